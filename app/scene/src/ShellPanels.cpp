/*
 * Assembles the menu shell on a scene that already has its game objects: theme controller, home
 * panel, ranking, settings and quit question, then the screen fitting. Existing objects are found
 * by name, and the optional ones may be missing. The sound and theme switches on the home panel
 * and in the settings share the same controllers, so either one of a pair changes the same state.
 * The order in Build matters, because later parts read what earlier ones set.
 */
#include "app/scene/ShellPanels.h"

#include <utility>

#include "app/art/SpriteFactory.h"
#include "app/scene/HomePanelBuilder.h"
#include "app/scene/PanelWidgets.h"
#include "app/scene/QuitPanelBuilder.h"
#include "app/scene/RankingPanelBuilder.h"
#include "app/scene/SettingsPanelBuilder.h"
#include "game/shell/FixedObject.h"
#include "game/shell/SoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace app {

using namespace game;

using Accent = SpriteFactory::Accent;

namespace {

constexpr int kSwitchDiameter = 88;

// Depth first, with the object itself tested before its children. Active state is not checked, so
// hidden objects are found too.
SceneObject* FindBelow(SceneObject* object, std::string_view name) {
    if (object->name == name) return object;
    for (int i = 0; i < object->childCount(); ++i)
        if (SceneObject* found = FindBelow(object->GetChild(i), name)) return found;
    return nullptr;
}

// Null when no object has the name, so callers must test the result or store it where null is
// acceptable.
template <class T>
T* FindComponent(const Scene& scene, const char* objectName) {
    SceneObject* object = ShellPanels::FindNamed(scene, objectName);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// The effects player the scene was built with, or a silent one so the switches still work.
SoundController& EffectsPlayer(Scene& scene) {
    // Reusing the scene's own player keeps one set of sound pictures and handlers for all the
    // switches.
    if (SoundController* sound = FindComponent<SoundController>(scene, "SoundController")) return *sound;
    SceneObject* o = scene.CreateObject("SoundController");
    o->AddComponent<AudioSource>();
    return *o->AddComponent<SoundController>();
}

// Has to run before the home and settings panels are built: the settings switch copies OnSp for
// its first picture.
void UseSpeakerPictures(SoundController& sound) {
    sound.OnSp =
        SpriteFactory::RoundButton(Icon::Speaker, kSwitchDiameter, SpriteFactory::AccentColor(Accent::SoundOn, false));
    sound.OffSp = SpriteFactory::RoundButton(Icon::SpeakerOff, kSwitchDiameter,
                                             SpriteFactory::AccentColor(Accent::SoundOff, false));
}

// The sprites come by value and are moved on into the entry, which pairs one object with its
// picture for each theme.
void ListOnTheme(NightOrDayImageController& theme, SceneObject* object, Sprite day, Sprite night) {
    NightOrDayImageController::ObjectNightDay entry;
    entry.gameObjectNightDay = object;
    entry.DayIm = std::move(day);
    entry.nightIm = std::move(night);
    theme.NightDayList.push_back(std::move(entry));
}

// The scene's backdrop becomes a picture of each theme (no longer a tint), and the board's frame too.
void ThemeTheScene(const Scene& scene, NightOrDayImageController& theme) {
    if (Image* backdrop = FindComponent<Image>(scene, "Background")) {
        backdrop->color = Color::white;
        // Sets the picture for the theme in force now; the list entry below holds the pair for
        // later changes.
        backdrop->sprite = SpriteFactory::Backdrop(PanelWidgets::Night());
        ListOnTheme(theme, backdrop->gameObject(), SpriteFactory::Backdrop(false), SpriteFactory::Backdrop(true));
    }
    if (SceneObject* frame = ShellPanels::FindNamed(scene, "Frame"))
        ListOnTheme(theme, frame, SpriteFactory::BoardFrame(false), SpriteFactory::BoardFrame(true));
}

// The best-score text may be null, in which case only the theme is switched.
void BindThemeSwitch(Button& button, NightOrDayImageController& theme, Text* bestScore) {
    WeakRef<NightOrDayImageController> controller = &theme;
    WeakRef<Text> best = bestScore;
    PanelWidgets::OnClickWithSound(button, [controller, best] {
        if (NightOrDayImageController* c = controller.get()) c->OnButtonNightOrDay();
        // Runs after the controller's switch, so Night() is asked for the theme just chosen and
        // the text gets the matching colour.
        if (Text* text = best.get()) text->color = SpriteFactory::HeaderText(PanelWidgets::Night());
    });
}

// The switch clicks by itself once sound is on again; the home panel's audio follows the switch.
void BindSoundSwitch(Button& button, SoundController& sound, AudioSource* homeAudio) {
    WeakRef<SoundController> player = &sound;
    WeakRef<AudioSource> audio = homeAudio;
    button.onClick.AddListener([player, audio] {
        if (SoundController* s = player.get()) s->OnButtonSound();
        // Read after OnButtonSound, so the mute follows the new state and not the one before the
        // press.
        if (AudioSource* a = audio.get()) a->mute = !SoundController::SoundOn();
    });
}

// The dialog is captured by value, since the callers' variables are gone by the time the button is
// pressed.
void BindOpen(Button& button, const PanelWidgets::Dialog& dialog) {
    PanelWidgets::OnClickWithSound(button, [dialog] { PanelWidgets::Open(dialog); });
}

// Screen fitting of the title and the panels runs as it is created, so it is made hidden, given its
// objects, then shown.
SettingScreen* AddFitting(Scene& scene, SceneObject* parent, const HomePanelBuilder::Home& home) {
    SceneObject* o = scene.CreateObject("SettingScreen", parent);
    o->SetActive(false);
    SettingScreen* fitting = o->AddComponent<SettingScreen>();
    fitting->NameGame = home.titleHolder;
    fitting->PnButtonHome = home.buttons;
    // Looked up by name, so the pause and game-over panels must be in the scene before this runs;
    // a missing one is passed on as null.
    fitting->PnPause = ShellPanels::FindNamed(scene, ShellPanels::kPauseName);
    fitting->PnGameOver = ShellPanels::FindNamed(scene, ShellPanels::kGameOverName);
    fitting->fixedObj = FindComponent<FixedObject>(scene, "FixedObject");
    o->SetActive(true);
    return fitting;
}

}  // namespace

// Searches the roots in order and returns the first match, so a name used twice yields the earlier
// object.
SceneObject* ShellPanels::FindNamed(const Scene& scene, std::string_view name) {
    for (int i = 0; i < scene.rootCount(); ++i)
        if (SceneObject* found = FindBelow(scene.GetRoot(i), name)) return found;
    return nullptr;
}

ShellPanels::Built ShellPanels::Build(Scene& scene, SceneObject* canvasRoot) {
    Built built;
    SoundController& sound = EffectsPlayer(scene);
    UseSpeakerPictures(sound);
    // Made before the panels, which all take the theme by reference to list their own pictures on
    // it.
    NightOrDayImageController& theme =
        *scene.CreateObject("NightOrDay", canvasRoot)->AddComponent<NightOrDayImageController>();
    built.theme = &theme;
    ThemeTheScene(scene, theme);
    Text* bestScore = FindComponent<Text>(scene, "BestText");

    const HomePanelBuilder::Home home = HomePanelBuilder::Build(scene, canvasRoot, theme, sound);
    built.home = home.controller;
    theme.NameGame = home.title;
    const PanelWidgets::Dialog ranking = RankingPanelBuilder::Build(scene, canvasRoot, theme);
    const SettingsPanelBuilder::Settings settings = SettingsPanelBuilder::Build(scene, canvasRoot, theme, sound);
    built.rankingPanel = ranking.root;
    built.settingsPanel = settings.dialog.root;
    built.quit = QuitPanelBuilder::Build(scene, canvasRoot, theme);

    AudioSource* homeAudio = home.controller->GetComponent<AudioSource>();
    // Both switches get the same listener on the same player, so pressing either one also updates
    // the home panel's audio.
    for (Button* button : {home.sound, settings.sound}) BindSoundSwitch(*button, sound, homeAudio);
    for (Button* button : {home.theme, settings.theme}) BindThemeSwitch(*button, theme, bestScore);
    BindOpen(*home.rank, ranking);
    BindOpen(*home.setting, settings.dialog);
    // Registered without a closing callback, so how the back key closes these two is left to the
    // quit controller.
    built.quit->AddBackKeyPanel(ranking.root);
    built.quit->AddBackKeyPanel(settings.dialog.root);

    // Comes last because it takes the home panel's title holder and buttons.
    built.fitting = AddFitting(scene, canvasRoot, home);
    return built;
}

}  // namespace app
