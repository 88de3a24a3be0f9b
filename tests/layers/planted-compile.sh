#!/usr/bin/env bash
# The build itself refuses an upward include: each library compiles with its own include folder and
# those of the libraries it links, and nothing else. For each case, a real source of the library is
# copied with one include planted at its top and compiled with exactly that file's command from the
# build (syntax only); the copy must fail because the header is not found. The unplanted copy of
# each source must compile, so that a failure means the header, not the copy.
# Usage: planted-compile.sh REPO BUILD_DIR. Exits 77 (skipped) when the build has no
# compile_commands.json.
set -uo pipefail
repo=$(cd "$1" && pwd)
commands="$2/compile_commands.json"
[ -f "$commands" ] || { echo "no $commands: nothing to compile against"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The compile command of <source> (absolute), as CMake wrote it: a shell command line, one line of
# JSON, just above the entry's "file". Its folder is the line above that.
command_of() { grep -F -B1 "\"file\": \"$1\"" "$commands" | head -1 | sed -E 's/^ *"command": "(.*)",$/\1/'; }
folder_of() { grep -F -B2 "\"file\": \"$1\"" "$commands" | head -1 | sed -E 's/^ *"directory": "(.*)",$/\1/'; }

# compile <source> <copy>: the source's own command on the copy, syntax only, its output into <copy>.log.
compile() {
  local source="$repo/$1" copy="$2" line
  line=$(command_of "$source")
  [ -n "$line" ] || { echo "no compile command for $1" > "$copy.log"; return 2; }
  line=${line//\\\"/\"}
  line=${line//\\\\/\\}
  local -a argv out=()
  eval "argv=($line)"
  local i
  for ((i = 0; i < ${#argv[@]}; i++)); do
    case "${argv[i]}" in
      -o) i=$((i + 1)) ;;
      "$source") out+=("$copy") ;;
      *) out+=("${argv[i]}") ;;
    esac
  done
  (cd "$(folder_of "$source")" && "${out[@]}" -fsyntax-only) > "$copy.log" 2>&1
}

# source of the library | planted include. SDL is planted as <SDL.h>, the form only the runtime's
# targets can find (through SDL's own folder); <SDL2/SDL.h> is found through /usr/include by every
# target, so that spelling is scripts/check-layers' to catch.
cases=(
  'game/src/playfield/OneSquare.cpp|#include <SDL.h>'
  'game/src/playfield/OneSquare.cpp|#include <SDL_ttf.h>'
  'game/src/playfield/OneSquare.cpp|#include "platform/sdl/SdlBackend.h"'
  'game/src/playfield/OneSquare.cpp|#include "app/scene/GameSceneBuilder.h"'
  'game/src/playfield/OneSquare.cpp|#include "desktop/ads/DesktopMobileAds.h"'
  'app/scene/src/GameSceneBuilder.cpp|#include <SDL.h>'
  'app/scene/src/GameSceneBuilder.cpp|#include <SDL_ttf.h>'
  'app/scene/src/GameSceneBuilder.cpp|#include "app/main/CommandLineOptions.h"'
  'app/scene/src/GameSceneBuilder.cpp|#include "app/autoplay/AutoplayBot.h"'
  'app/autoplay/src/AutoplayBot.cpp|#include "app/main/CommandLineOptions.h"'
  'app/art/src/SpriteFactory.cpp|#include "app/scene/GameSceneBuilder.h"'
  'platform/core/src/ui/Image.cpp|#include "game/playfield/SquareController.h"'
  'platform/core/src/ui/Image.cpp|#include "app/scene/GameSceneBuilder.h"'
  'platform/core/src/ui/Image.cpp|#include "platform/sdl/SdlBackend.h"'
  'platform/core/src/ui/Image.cpp|#include "engine/GameBoard.h"'
  'engine/src/GameBoard.cpp|#include "platform/scene/Object.h"'
  'engine/src/GameBoard.cpp|#include "game/gameflow/GameBoard.h"'
  'tools/src/BoardArgs.cpp|#include "game/gameflow/GameBoard.h"'
)

# Every compile runs at once; the verdicts are read when all are done.
declare -A controls=()
n=0
for case in "${cases[@]}"; do
  source=${case%%|*}
  if [ -z "${controls[$source]+seen}" ]; then
    controls[$source]="$work/control$n/$(basename "$source")"
    mkdir -p "$work/control$n"
    cp "$repo/$source" "${controls[$source]}"
    { compile "$source" "${controls[$source]}"; echo $? > "${controls[$source]}.rc"; } &
  fi
  mkdir -p "$work/case$n"
  copy="$work/case$n/$(basename "$source")"
  { printf '%s\n' "${case#*|}"; cat "$repo/$source"; } > "$copy"
  compile "$source" "$copy" &
  n=$((n + 1))
done
wait

failures=0
for source in "${!controls[@]}"; do
  [ "$(cat "${controls[$source]}.rc")" = 0 ] && continue
  echo "FAIL: $source does not compile as copied:"
  head -5 "${controls[$source]}.log"
  failures=$((failures + 1))
done
n=0
for case in "${cases[@]}"; do
  source=${case%%|*}
  include=${case#*|}
  header=$(sed -E 's/^#include [<"](.*)[>"]$/\1/' <<< "$include")
  if ! grep -q -F "$header: No such file or directory" "$work/case$n/$(basename "$source").log"; then
    echo "FAIL: $source compiled past $include (the header is on its include path)"
    failures=$((failures + 1))
  fi
  n=$((n + 1))
done
[ $failures -eq 0 ] && echo "each of the ${#cases[@]} planted includes failed to compile, and every control compiled"
exit $failures
