#!/usr/bin/env bash
# The layer check passes on the tree as it is and fails on each planted upward include.
set -uo pipefail
repo="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$repo"/engine "$repo"/platform "$repo"/game "$repo"/tools "$work"/
check="$repo/scripts/check-layers"

"$check" "$work" >/dev/null 2>&1 || { echo "FAIL: the unchanged tree is rejected"; "$check" "$work"; exit 1; }

failures=0
# file | planted line
while IFS='|' read -r file line; do
  cp "$work/$file" "$work/$file.orig"
  printf '%s\n' "$line" >> "$work/$file"
  if "$check" "$work" >/dev/null 2>&1; then
    echo "FAIL: accepted $line in $file"
    failures=$((failures + 1))
  fi
  mv "$work/$file.orig" "$work/$file"
done <<'CASES'
engine/GameBoard.h|#include "platform/scene/Object.h"
engine/Backend.cpp|#include <SDL2/SDL.h>
engine/Move.h|#include <nlohmann/json.hpp>
engine/GameBoard.cpp|#include "game/gameflow/GameBoard.h"
platform/scene/Object.h|#include "engine/GameBoard.h"
platform/ui/Image.cpp|#include "game/playfield/SquareController.h"
platform/render/Texture.h|  #include "app/SpriteFactory.h"
platform/prefs/Prefs.cpp|#include "tools/CommandLine.h"
platform/scene/Scene.cpp|#include "platform/sdl/SdlBackend.h"
game/shell/FixedObject.cpp|#include "app/GameSceneBuilder.h"
game/playfield/OneSquare.cpp|#include <SDL.h>
game/gameflow/ScoreManager.h|#include "platform/headless/HeadlessBackend.h"
tools/BoardArgs.cpp|#include "game/gameflow/GameBoard.h"
CASES

"$check" "$work" >/dev/null 2>&1 || { echo "FAIL: restoring the files did not restore the verdict"; exit 1; }
[ $failures -eq 0 ] && echo "every planted upward include was caught"
exit $failures
