#!/usr/bin/env bash
# scripts/check-layers on a copy of the tree with planted includes: each include that a rule forbids
# is reported at the line it was planted on, and each one the layers allow is not. Verdicts are read
# at the planted lines alone, so that the cases do not depend on the rest of the tree.
set -uo pipefail
repo="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for folder in engine platform game desktop tools app tests bench; do cp -r "$repo/$folder" "$work/"; done
check="$repo/scripts/check-layers"

# Every case is planted at once, each on a line of its own; the check then names each forbidden
# line by its file and line number, and none of the allowed ones.
planted=()
# verdict | file (made when it does not exist) | planted line
while IFS='|' read -r verdict file line; do
  [ -z "$verdict" ] && continue
  mkdir -p "$(dirname "$work/$file")"
  printf '%s\n' "$line" >> "$work/$file"
  planted+=("$verdict|$file:$(wc -l < "$work/$file"):$line")
done <<'CASES'
reject|engine/include/engine/GameBoard.h|#include "platform/scene/Object.h"
reject|engine/src/Backend.cpp|#include <SDL2/SDL.h>
reject|engine/include/engine/Move.h|#include <nlohmann/json.hpp>
reject|engine/src/GameBoard.cpp|#include "game/gameflow/GameBoard.h"
accept|engine/src/GameBoard.cpp|#include <vector>
reject|platform/core/include/platform/scene/Object.h|#include "engine/GameBoard.h"
reject|platform/core/src/ui/Image.cpp|#include "game/playfield/SquareController.h"
reject|platform/core/include/platform/render/Texture.h|  #include "app/art/SpriteFactory.h"
reject|platform/core/src/prefs/Prefs.cpp|#include "tools/CommandLine.h"
reject|platform/core/src/net/WebRequest.cpp|#include "desktop/ads/DesktopMobileAds.h"
reject|platform/core/src/scene/Scene.cpp|#include "platform/sdl/SdlBackend.h"
reject|platform/core/src/runtime/Runtime.cpp|#include "platform/headless/HeadlessBackend.h"
reject|platform/core/src/scene/Component.cpp|#include "platform/routine/RoutineScheduler.h"
reject|platform/core/include/platform/scene/SceneObject.h|#include "platform/runtime/Runtime.h"
reject|platform/core/include/platform/math/Color.h|#include "platform/scene/Object.h"
reject|platform/core/src/services/Application.cpp|#include "platform/net/WebRequest.h"
reject|platform/core/src/render/DrawList.cpp|#include "platform/ui/Graphic.h"
reject|platform/core/src/tween/Tween.cpp|#include "platform/ui/Graphic.h"
reject|platform/core/src/input/Input.cpp|#include "platform/scene/Time.h"
reject|platform/core/src/extra/Extra.cpp|#include "platform/math/Color.h"
accept|platform/core/src/runtime/Runtime.cpp|#include "platform/audio/Audio.h"
accept|platform/core/src/ui/Image.cpp|#include "platform/services/Log.h"
accept|platform/core/src/render/Texture.cpp|#include <SDL.h>
reject|platform/sdl/src/SdlBackend.cpp|#include "platform/headless/HeadlessBackend.h"
reject|platform/headless/src/HeadlessBackend.cpp|#include "game/gameflow/GameBoard.h"
accept|platform/sdl/src/SdlBackend.cpp|#include "platform/runtime/Runtime.h"
reject|game/src/shell/FixedObject.cpp|#include "app/scene/GameSceneBuilder.h"
reject|game/src/playfield/OneSquare.cpp|#include "desktop/ads/DesktopMobileAds.h"
reject|game/src/playfield/OneSquare.cpp|#include <SDL.h>
reject|game/include/game/gameflow/ScoreManager.h|#include "platform/headless/HeadlessBackend.h"
reject|game/src/playfield/OneSquare.cpp|#include "tools/CommandLine.h"
reject|desktop/src/ads/AdOverlay.cpp|#include "app/scene/GameSceneBuilder.h"
reject|desktop/src/cloud/DesktopCloud.cpp|#include "platform/sdl/SdlBackend.h"
reject|tools/src/BoardArgs.cpp|#include "game/gameflow/GameBoard.h"
reject|tools/src/BoardArgs.cpp|#include <SDL2/SDL.h>
reject|app/art/src/SpriteFactory.cpp|#include "app/scene/GameSceneBuilder.h"
reject|app/art/src/IconShapes.cpp|#include "desktop/ads/DesktopMobileAds.h"
reject|app/scene/src/GameSceneBuilder.cpp|#include "app/main/CommandLineOptions.h"
reject|app/scene/src/BoardBuilder.cpp|#include "app/autoplay/AutoplayBot.h"
reject|app/scene/src/BoardBuilder.cpp|#include "platform/sdl/SdlBackend.h"
reject|app/scene/src/GameSceneBuilder.cpp|#include <SDL.h>
accept|app/scene/src/BoardBuilder.cpp|#include "desktop/ads/DesktopMobileAds.h"
reject|app/autoplay/src/AutoplayBot.cpp|#include "app/main/ReminderListing.h"
reject|app/autoplay/src/AutoplayBot.cpp|#include "app/main/CommandLineOptions.h"
reject|app/autoplay/src/AutoplayBot.cpp|#include "tools/CommandLine.h"
accept|app/autoplay/src/AutoplayBot.cpp|#include "platform/headless/HeadlessBackend.h"
reject|app/main/src/main.cpp|#include "tests/platform/HeadlessFixture.h"
reject|app/main/src/main.cpp|#include <SDL2/SDL.h>
accept|app/main/src/main.cpp|#include "tools/CommandLine.h"
reject|tests/game/shell/SceneLoadingTest.cpp|#include <SDL2/SDL.h>
reject|bench/runtime/UiBench.cpp|#include <SDL_ttf.h>
accept|tests/platform/ApplicationTest.cpp|#include <SDL2/SDL.h>
CASES

verdicts=$("$check" "$work" 2>&1)
failures=0
for case in "${planted[@]}"; do
  verdict=${case%%|*}
  at=${case#*|}
  if grep -q -F -- "$at" <<< "$verdicts"; then got=reject; else got=accept; fi
  if [ "$got" != "$verdict" ]; then
    echo "FAIL: expected $verdict, got $got: $at"
    failures=$((failures + 1))
  fi
done
[ $failures -eq 0 ] && echo "each of the ${#planted[@]} planted includes got the layers' verdict"
exit $failures
