# Debian packages, in three lists: what building and playing the game needs (scripts/run); what an
# install adds (scripts/install: help2man writes the man pages at build time, the desktop-file and
# AppStream validators check the install, gnuplot draws the plots of `quellix-engine report`); what the
# tests add (scripts/test: the test and benchmark libraries, a local HTTP server, the real-window test's
# virtual X server, its driver, screenshots, a look into the store and at the window's properties, Xlib
# for its window-close helper, a window manager for its fullscreen and resize; clang 14 and its runtime,
# which holds libFuzzer, for the fuzz targets; clang-format and clang-tidy for the checks; qemu-user to
# run the engine on a baseline x86-64 processor). Sourced by those three scripts.
QUELLIX_PLAY_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libcli11-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libfontconfig-dev fonts-dejavu-core
  libsqlite3-dev libcurl4-openssl-dev libtweeny-dev nlohmann-json3-dev libspdlog-dev
)
QUELLIX_INSTALL_PACKAGES=(
  help2man desktop-file-utils appstream man-db gnuplot-nox
)
QUELLIX_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  xvfb xdotool imagemagick sqlite3 x11-utils libx11-dev openbox
  clang-14 libclang-rt-14-dev clang-format clang-tidy qemu-user
)
QUELLIX_PACKAGES=("${QUELLIX_PLAY_PACKAGES[@]}" "${QUELLIX_INSTALL_PACKAGES[@]}" "${QUELLIX_TEST_PACKAGES[@]}")

# ensure_packages [PACKAGE...]: installs whatever of the packages named (all of QUELLIX_PACKAGES when
# none is) is missing. As root it runs apt-get; otherwise it prints the
# one command to run and exits with 1.
ensure_packages() {
  local missing=()
  local p
  local wanted=("$@")
  [ ${#wanted[@]} -eq 0 ] && wanted=("${QUELLIX_PACKAGES[@]}")
  for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run this, then try again:" >&2
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if ! apt-get install -y --no-install-recommends "${missing[@]}"; then
    apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}
