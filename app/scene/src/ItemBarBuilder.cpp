#include "app/scene/ItemBarBuilder.h"

#include <string>
#include <utility>

#include "app/art/SpriteFactory.h"
#include "app/scene/GameSceneBuilder.h"
#include "app/scene/GameScreenLayout.h"
#include "app/scene/PanelWidgets.h"
#include "app/scene/TrayBuilder.h"
#include "game/gameflow/BlastBurst.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/ItemBlock1x1.h"
#include "game/gameflow/ItemBoom.h"
#include "game/gameflow/ItemChangeBlock.h"
#include "game/gameflow/ItemController.h"
#include "game/gameflow/ItemInit.h"
#include "game/playfield/PieceController.h"
#include "game/playfield/SquareController.h"
#include "platform/ui/Canvas.h"

using namespace platform;

namespace app {

using namespace game;

using Accent = SpriteFactory::Accent;

namespace {

constexpr float kBadgeShare = 0.4f;  // a corner badge's diameter, in button sides
constexpr float kBadgeAt = 0.34f;  // its centre from the button's centre, in x and in y, in sides
constexpr float kCountFont = 0.26f;  // the count's height, in button sides
constexpr float kBombCells = 1.9f;  // the bomb over the board, in cells
constexpr float kBlastCells = 4.5f;  // its blast at full size, in cells: it covers the cross's middle

struct Item {
    Icon icon;
    Accent accent;
};
constexpr Item kItems[3] = {
    {Icon::ChangeBlocks, Accent::ChangeBlocks}, {Icon::Bomb, Accent::Bomb}, {Icon::SingleCell, Accent::SingleCell}};

// An image in the stored theme's picture, listed to follow the theme.
Image* AddThemed(Scene& scene, SceneObject* parent, const std::string& name, Sprite day, Sprite night, float side,
                 ItemBarBuilder::Bar& bar) {
    return PanelWidgets::AddThemed(scene, parent, name, std::move(day), std::move(night), Vector2(side, side),
                                   bar.themed);
}

Image* AddRound(Scene& scene, SceneObject* parent, const std::string& name, Icon icon, Accent accent, float side,
                ItemBarBuilder::Bar& bar) {
    const int pixels = int(side);
    return AddThemed(scene, parent, name,
                     SpriteFactory::RoundButton(icon, pixels, SpriteFactory::AccentColor(accent, false)),
                     SpriteFactory::RoundButton(icon, pixels, SpriteFactory::AccentColor(accent, true)), side, bar);
}

// A disc of the badge colour with a light rim.
Sprite CountDisc(int diameter, bool night) {
    const Color fill = SpriteFactory::AccentColor(Accent::Badge, night);
    return Sprite::RoundedRect(diameter, diameter, static_cast<float>(diameter) * 0.5f, fill, 2.5f,
                               Color::Lerp(fill, Color::white, 0.7f), "count_badge");
}

// The corner of a button holds one badge at a time as a player sees it: the count, covered by the video
// badge when no use is left, covered by the "used" mark once used.
void AddBadges(Scene& scene, SceneObject* button, ItemInit& init, ItemBarBuilder::Bar& bar) {
    const float side = ItemBarBuilder::ButtonSide(), badge = kBadgeShare * side;
    const Vector3 corner(kBadgeAt * side, kBadgeAt * side);
    Image* disc =
        AddThemed(scene, button, "Count", CountDisc(int(badge), false), CountDisc(int(badge), true), badge, bar);
    disc->gameObject()->localPosition = corner;
    init.txNumber =
        PanelWidgets::AddText(scene, disc->gameObject(), "Number", "", int(kCountFont * side), Color::white);
    Image* video = AddRound(scene, button, "Video", Icon::Video, Accent::Badge, badge, bar);
    video->gameObject()->localPosition = corner;
    init.ImVideo = video;
    Image* used = AddRound(scene, button, "Used", Icon::Used, Accent::Used, badge, bar);
    used->gameObject()->localPosition = corner;
    init.imageUsed = used->gameObject();
}

ItemInit* AddButton(Scene& scene, SceneObject* root, int item, ItemBarBuilder::Bar& bar) {
    const float side = ItemBarBuilder::ButtonSide();
    Image* picture =
        AddRound(scene, root, ItemBarBuilder::kNames[item], kItems[item].icon, kItems[item].accent, side, bar);
    picture->gameObject()->localPosition = Vector3(TrayBuilder::SlotPosition(item).x, GameScreenLayout::ItemBarY());
    Button* button = PanelWidgets::MakeButton(picture);
    bar.buttons[size_t(item)] = button;
    ItemInit* init = picture->gameObject()->AddComponent<ItemInit>();
    init->number = item;
    init->buttonItem = button;
    AddBadges(scene, picture->gameObject(), *init, bar);
    return init;
}

// The middle of the cross the bomb clears: between rows 3 and 4 and columns 3 and 4.
Vector3 CrossCentre() {
    const int m = SquareController::MaxSquare;
    const float s = PieceController::SizeOnePiecese;
    const Vector2 a = GameSceneBuilder::CellCentre(3, 3, m, s), b = GameSceneBuilder::CellCentre(4, 4, m, s);
    return Vector3((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
}

void AddBlast(Scene& scene, SceneObject* root, ItemBoom& bomb) {
    const float s = PieceController::SizeOnePiecese;
    const float iconSide = kBombCells * s, blastSide = kBlastCells * s;
    Image* icon = PanelWidgets::AddImage(scene, root, "BombIcon", SpriteFactory::BombPicture(int(iconSide)),
                                         Vector2(iconSide, iconSide));
    icon->gameObject()->localPosition = CrossCentre();
    icon->gameObject()->SetActive(false);
    bomb.iconBomb = icon;
    Image* blast = PanelWidgets::AddImage(scene, root, "Blast", SpriteFactory::Blast(int(blastSide)),
                                          Vector2(blastSide, blastSide));
    blast->gameObject()->localPosition = CrossCentre();
    blast->gameObject()->SetActive(false);  // before its burst is added: it bursts when it is shown
    blast->gameObject()->AddComponent<BlastBurst>();
    bomb.effect = blast->gameObject();
}

template <class T>
void OnClick(Button& button, T* component, void (T::*handler)()) {
    const WeakRef<T> target = component;
    PanelWidgets::OnClickWithSound(button, [target, handler] {
        if (T* t = target.get()) (t->*handler)();
    });
}

}  // namespace

float ItemBarBuilder::ButtonSide() { return kButtonShare * Canvas::width(); }

float ItemBarBuilder::HalfHeight() { return 0.5f * ButtonSide(); }

ItemBarBuilder::Bar ItemBarBuilder::Build(Scene& scene, GameController& driver) {
    Bar bar;
    SceneObject* root = scene.CreateObject("ItemBar");
    bar.controller = root->AddComponent<ItemController>();
    driver.itemController = bar.controller;
    for (int item = 0; item < ItemController::kItems; ++item)
        bar.controller->Item.push_back(AddButton(scene, root, item, bar));

    SceneObject* changeBlocks = bar.buttons[0]->gameObject();
    OnClick(*bar.buttons[0], changeBlocks->AddComponent<ItemChangeBlock>(), &ItemChangeBlock::Item3);
    bar.bomb = bar.buttons[1]->gameObject()->AddComponent<ItemBoom>();
    // The confirm-and-watch path only: the direct handlers stay unbound, so no press uses the bomb twice.
    OnClick(*bar.buttons[1], bar.bomb, &ItemBoom::OnUseBoom);
    AddBlast(scene, root, *bar.bomb);
    // A piece let go over the single-cell button uses it; a press on it only says a video would be shown.
    OnClick(*bar.buttons[2], bar.buttons[2]->gameObject()->AddComponent<ItemBlock1x1>(), &ItemBlock1x1::OnWatchVideo);
    return bar;
}

void ItemBarBuilder::FollowTheme(const Bar& bar, NightOrDayImageController& theme) {
    for (const NightOrDayImageController::ObjectNightDay& entry : bar.themed) theme.NightDayList.push_back(entry);
}

}  // namespace app
