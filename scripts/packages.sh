# Debian packages the build, the tests and the game need. Sourced by scripts/run, scripts/test and
# scripts/install. gnuplot draws the plots of `quellix-engine report` when it runs (the installed one
# too); help2man writes the man pages at build time; the desktop-file and AppStream validators check
# the install. The last line is the real-window test's: a virtual X server, its driver, screenshots, a
# look into the store, a look at the window's properties (xprop), and Xlib for its window-close helper. clang 14 and its compiler runtime (which
# holds libFuzzer, linked by -fsanitize=fuzzer) build the fuzz targets.
QUELLIX_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libcli11-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libfontconfig-dev fonts-dejavu-core
  libsqlite3-dev libcurl4-openssl-dev libtweeny-dev nlohmann-json3-dev libspdlog-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  gnuplot-nox help2man desktop-file-utils appstream man-db
  xvfb xdotool imagemagick sqlite3 x11-utils libx11-dev
  clang-14 libclang-rt-14-dev clang-format clang-tidy
)

# Installs whatever of QUELLIX_PACKAGES is missing. As root it runs apt-get; otherwise it prints the
# one command to run and exits with 1.
ensure_packages() {
  local missing=()
  local p
  for p in "${QUELLIX_PACKAGES[@]}"; do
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
