#include "app/scene/HomePanelBuilder.h"

#include <algorithm>

#include "app/art/SoundFactory.h"
#include "app/scene/DecorBuilder.h"
#include "app/scene/GameSceneBuilder.h"
#include "app/scene/GameScreenLayout.h"
#include "app/scene/PanelWidgets.h"
#include "game/ads/sdk/AdSize.h"
#include "game/playfield/PieceController.h"
#include "game/playfield/SquareController.h"
#include "game/shell/HomeBestScore.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Tween.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/Canvas.h"

using namespace platform;

namespace app {

using namespace game;

using Accent = SpriteFactory::Accent;

namespace {

constexpr float kEdgeMargin = 16.0f;  // between a plate and the canvas edge
constexpr float kBoardGap = 18.0f;  // between a plate and the board's frame
constexpr float kMaxTitlePlateHeight = 300.0f;  // the buttons' plate lays its buttons out as in one of this height
constexpr float kMinTitlePlateHeight = 180.0f;
constexpr float kTitleContentsHeight = 250.0f;  // a shorter title plate shrinks its title and corner buttons
constexpr float kMinButtonsPlateHeight = 220.0f;
constexpr float kMinPlateWidth = 640.0f;  // the title and the three small buttons fit
constexpr float kPlateOverhang = 100.0f;  // a plate is this much wider than the board
constexpr int kCornerDiameter = 88;
constexpr int kSmallDiameter = 104;
constexpr float kSmallSpacing = 180.0f;
const Vector2 kPlaySize(360.0f, 118.0f);
constexpr int kTitleSize = 72;
constexpr int kBestScoreSize = 32;
constexpr float kTitleSeconds = 0.7f;

// Where the two plates go: the title's as tall as the room above the board allows; the buttons' from
// below the board down to the banner's strip, over the tray and the item bar.
struct Layout {
    float width = 0.0f;
    float height = 0.0f;  // the title plate's
    float topY = 0.0f;  // its centre
    float fit = 1.0f;  // how much its title and corner buttons shrink to fit it
    float lowerHeight = 0.0f;  // the buttons' plate's
    float bottomY = 0.0f;  // its centre

    // The buttons keep together in the middle of a tall plate, as in one of the title plate's height.
    float lowerContents() const { return std::min(lowerHeight, kMaxTitlePlateHeight); }
};

Layout PlateLayout() {
    const float board =
        PieceController::SizeOnePiecese * (float(SquareController::MaxSquare) + GameSceneBuilder::kFrameMargin);
    const float lift = GameScreenLayout::BoardLift();
    const float edge = Canvas::height() * 0.5f - kEdgeMargin;
    Layout layout;
    layout.width = std::min(Canvas::width() - 2.0f * kEdgeMargin, std::max(kMinPlateWidth, board + kPlateOverhang));
    layout.height = std::clamp(edge - (lift + board * 0.5f) - kBoardGap, kMinTitlePlateHeight, kMaxTitlePlateHeight);
    layout.topY = edge - layout.height * 0.5f;
    layout.fit = std::min(1.0f, layout.height / kTitleContentsHeight);
    // The banner's strip at the bottom edge is the ad's: a banner loaded later would cover buttons in it.
    const float floor = -Canvas::height() * 0.5f + AdSize::AnchoredAdaptiveFullWidth(Canvas::width()).height;
    layout.lowerHeight = std::max(kMinButtonsPlateHeight, (lift - board * 0.5f) - kBoardGap - floor);
    layout.bottomY = floor + layout.lowerHeight * 0.5f;
    return layout;
}

SceneObject* AddPlate(Scene& scene, SceneObject* parent, const char* name, Vector2 size, float y,
                      NightOrDayImageController& theme) {
    Image* plate =
        PanelWidgets::AddThemed(scene, parent, name, SpriteFactory::HomePlate(int(size.x), int(size.y), false),
                                SpriteFactory::HomePlate(int(size.x), int(size.y), true), size, theme);
    plate->gameObject()->localPosition = Vector3(0.0f, y);
    return plate->gameObject();
}

// The effects player's switch picture: it shows the sound setting from the player's start on.
Image* SoundSwitch(Scene& scene, SceneObject* parent, SoundController& sound) {
    Image* picture = PanelWidgets::AddImage(scene, parent, "SoundButton", sound.OnSp,
                                            Vector2(float(kCornerDiameter), float(kCornerDiameter)));
    sound.BtImSound = picture;
    return picture;
}

// The title a little below the plate's middle, clear of the corner buttons, the best score under it.
void AddTitle(Scene& scene, SceneObject* plate, const Layout& layout, HomePanelBuilder::Home& home) {
    home.titleHolder = scene.CreateObject("TitleHolder", plate);
    home.titleHolder->localPosition = Vector3(0.0f, -0.07f * layout.height);
    home.title = PanelWidgets::AddText(
        scene, home.titleHolder, "Title", HomePanelBuilder::kTitle, int(kTitleSize * layout.fit),
        PanelWidgets::Night() ? NightOrDayImageController::kNightTitle : NightOrDayImageController::kDayTitle);
    AnimationPlayer* animator = home.title->gameObject()->AddComponent<AnimationPlayer>();
    animator->AddClip(HomePanelBuilder::TitleClip());
    home.controller->NameAnimator = animator;

    Text* best = PanelWidgets::AddText(scene, plate, "BestScore", "", int(kBestScoreSize * layout.fit),
                                       HomePanelBuilder::kPlateText, false);
    best->gameObject()->localPosition = Vector3(0.0f, -0.29f * layout.height);
    best->gameObject()->AddComponent<HomeBestScore>();
}

void AddCornerButtons(Scene& scene, SceneObject* plate, const Layout& layout, NightOrDayImageController& theme,
                      SoundController& sound, HomePanelBuilder::Home& home) {
    const float x = layout.width * 0.5f - (kCornerDiameter * 0.5f + 18.0f) * layout.fit;
    const float y = layout.height * 0.5f - (kCornerDiameter * 0.5f + 14.0f) * layout.fit;
    const Vector3 scale(layout.fit, layout.fit, 1.0f);
    const Vector2 size{float(kCornerDiameter), float(kCornerDiameter)};
    Image* theming = PanelWidgets::AddThemed(
        scene, plate, "ThemeButton",
        SpriteFactory::RoundButton(Icon::Sun, kCornerDiameter, SpriteFactory::AccentColor(Accent::Day, false)),
        SpriteFactory::RoundButton(Icon::Moon, kCornerDiameter, SpriteFactory::AccentColor(Accent::Night, true)), size,
        theme);
    theming->gameObject()->localPosition = Vector3(-x, y);
    theming->gameObject()->localScale = scale;
    home.theme = PanelWidgets::MakeButton(theming);

    Image* switchPicture = SoundSwitch(scene, plate, sound);
    switchPicture->gameObject()->localPosition = Vector3(x, y);
    switchPicture->gameObject()->localScale = scale;
    home.sound = PanelWidgets::MakeButton(switchPicture);
}

// Play: a big green pill with its triangle; pressed, it clicks through the panel's own audio source.
void AddPlay(Scene& scene, SceneObject* buttons, const Layout& layout, NightOrDayImageController& theme,
             AudioSource& audio, HomePanelBuilder::Home& home) {
    const Icon play = Icon::Play;
    Button* button = PanelWidgets::AddPillButton(scene, buttons, "Play", "PLAY", Accent::Play, kPlaySize, theme, &play);
    button->gameObject()->localPosition = Vector3(0.0f, layout.lowerContents() * 0.22f);
    WeakRef<HomeController> controller = home.controller;
    WeakRef<AudioSource> click = &audio;
    button->onPress.AddListener([controller, click] {
        if (AudioSource* source = click.get()) source->PlayOneShot(source->clip);
        if (HomeController* c = controller.get()) c->ClickPlayBt();
    });
    button->onRelease.AddListener([controller] {
        if (HomeController* c = controller.get()) c->OnUpButtonPlay();
    });
    home.controller->btPlay = button->gameObject();
}

void AddSmallButtons(Scene& scene, SceneObject* buttons, const Layout& layout, NightOrDayImageController& theme,
                     SoundController& sound, HomePanelBuilder::Home& home) {
    const float y = -layout.lowerContents() * 0.28f;
    home.rank =
        PanelWidgets::AddRoundButton(scene, buttons, "Ranking", Icon::Trophy, Accent::Ranking, kSmallDiameter, theme);
    home.rank->gameObject()->localPosition = Vector3(-kSmallSpacing, y);
    Button* rate =
        PanelWidgets::AddRoundButton(scene, buttons, "Rating", Icon::Star, Accent::Rating, kSmallDiameter, theme);
    rate->gameObject()->localPosition = Vector3(0.0f, y);
    WeakRef<SoundController> links = &sound;
    rate->onClick.AddListener([links] {
        if (SoundController* s = links.get()) s->Rating();
    });
    home.setting =
        PanelWidgets::AddRoundButton(scene, buttons, "Settings", Icon::Gear, Accent::Settings, kSmallDiameter, theme);
    home.setting->gameObject()->localPosition = Vector3(kSmallSpacing, y);
    home.controller->btRank = home.rank->gameObject();
    home.controller->btRate = rate->gameObject();
    home.controller->btSetting = home.setting->gameObject();
}

}  // namespace

AnimationClip HomePanelBuilder::TitleClip() {
    AnimationClip clip(HomeController::kTitleClip);
    clip.Call(0.0f,
              [](SceneObject& title) {
                  title.localScale = Vector3(0.6f, 0.6f, 1.0f);
                  title.localPosition = Vector3(0.0f, 40.0f);
              })
        .Tween(0.0f,
               [](SceneObject& title) { return Tween::Scale(&title, 1.0f, kTitleSeconds).SetEase(Ease::OutBack); })
        .Tween(0.0f, [](SceneObject& title) {
            return Tween::MoveLocal(&title, Vector3(0.0f, 0.0f), kTitleSeconds).SetEase(Ease::OutBounce);
        });
    return clip;
}

HomePanelBuilder::Home HomePanelBuilder::Build(Scene& scene, SceneObject* parent, NightOrDayImageController& theme,
                                               SoundController& sound) {
    Home home;
    // The blocker: clear, full-screen, taking the presses the plates and buttons do not.
    Image* blocker = PanelWidgets::AddImage(scene, parent, "HomePanel", Sprite(), Canvas::size());
    blocker->color = Color::clear;
    blocker->raycastTarget = true;
    SceneObject* panel = blocker->gameObject();
    AudioSource* audio = panel->AddComponent<AudioSource>();
    audio->clip = SoundFactory::Make("ClickSound");
    home.controller = panel->AddComponent<HomeController>();

    const Layout layout = PlateLayout();
    SceneObject* top = AddPlate(scene, panel, "TitlePlate", Vector2(layout.width, layout.height), layout.topY, theme);
    AddTitle(scene, top, layout, home);
    AddCornerButtons(scene, top, layout, theme, sound, home);

    // The lower plate is the group the narrow-canvas fitting shrinks.
    home.buttons =
        AddPlate(scene, panel, "PnButtonHome", Vector2(layout.width, layout.lowerHeight), layout.bottomY, theme);
    AddPlay(scene, home.buttons, layout, theme, *audio, home);
    AddSmallButtons(scene, home.buttons, layout, theme, sound, home);
    DecorBuilder::AddStars(scene, panel);
    return home;
}

}  // namespace app
