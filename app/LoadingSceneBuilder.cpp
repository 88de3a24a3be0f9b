/*
 * Lays out the loading screen as one tree: the root carries the backdrop, and the title plate and
 * the hint hang below it. The component added to the root at the end is told which scene follows.
 */
#include "app/LoadingSceneBuilder.h"

#include "app/GameSceneBuilder.h"
#include "app/LoadingScreen.h"
#include "app/SpriteFactory.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

using namespace platform;

void LoadingSceneBuilder::Build(Scene& scene) {
    const bool night = GameSceneBuilder::IsNight();
    SceneObject* root = scene.CreateObject("Loading");
    Image* back = root->AddComponent<Image>(Sprite(), night ? SpriteFactory::NightBackground() : SpriteFactory::DayBackground());
    back->size = Canvas::size();
    back->raycastTarget = false;

    SceneObject* plate = scene.CreateObject("TitlePlate", root);
    // The sprite's pixels match the size set below; if they differ, the rounded corners stretch.
    Image* plateImage = plate->AddComponent<Image>(SpriteFactory::Panel(520, 160));
    plateImage->size = Vector2(520.0f, 160.0f);
    plateImage->raycastTarget = false;
    scene.CreateObject("Title", plate)->AddComponent<Text>("QUELLIX MORDU", 52, Color::white);

    SceneObject* hint = scene.CreateObject("Hint", root);
    // With the 160-unit plate centred on the root, its lower edge is at -80, 80 units above the
    // hint's centre.
    hint->localPosition = Vector3(0.0f, -160.0f);
    hint->AddComponent<Text>("Loading...", 30, night ? Color::FromBytes(200, 206, 230) : Color::FromBytes(90, 80, 64));

    root->AddComponent<LoadingScreen>()->nextScene = GameSceneBuilder::kBuildIndex;
}
