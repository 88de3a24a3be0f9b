/*
 * Shows a full-screen test ad over the game and tells its opener when the countdown ends and when
 * the player closes it. Open stores the content and callbacks, builds the look and pauses the app;
 * Tick moves a rewarded video's countdown on; Close takes the overlay down, resumes the app and
 * passes on whether the reward was earned. The labels and the progress bar are built once and then
 * changed by Tick through the references kept in the members.
 */
#include "desktop/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "desktop/ads/AdStandInLook.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectSize.h"

using namespace platform;

namespace desktop {

namespace {

// Laid out on the 720 x 1280 canvas and shrunk to fit a smaller one.
constexpr Vector2 kDesign{720.0f, 1280.0f};
constexpr Color kBackdrop = Color::FromBytes(14, 18, 32);
constexpr Color kCard = Color::FromBytes(27, 34, 56);
constexpr Color kCardRim = Color::FromBytes(52, 64, 106);
constexpr Color kMuted = Color::FromBytes(150, 158, 182);
constexpr Color kEarned = Color::FromBytes(127, 216, 143);

// The scale that makes the design fit the canvas, capped at 1 so that a larger canvas does not
// enlarge it. A 360 x 1280 canvas gives min(1, 0.5, 1) = 0.5.
float Fit() { return std::min({1.0f, Canvas::width() / kDesign.x, Canvas::height() / kDesign.y}); }

std::string Format(bool rewarded) { return rewarded ? "Rewarded video" : "Interstitial"; }

// Rounded up, so 4.2 seconds left reads "Reward in 5 s" and the text stays at 1 until the time is
// really up.
std::string CountdownText(float secondsLeft) {
    return "Reward in " + std::to_string(int(std::ceil(secondsLeft))) + " s";
}

}  // namespace

// The content and the start time must be set before Build, which reads the content to choose
// between the two looks. Either callback may be empty. The pause made here is undone by Close, so
// an overlay has to go away through Close for the app to run on.
AdOverlay* AdOverlay::Open(const Content& content, std::function<void()> countdownEnded,
                           std::function<void(bool rewardEarned)> closed) {
    SceneObject* root = SceneObject::Create(kObjectName);
    root->DontDestroyOnLoad();
    root->SetAsLastSibling();
    AdOverlay* overlay = root->AddComponent<AdOverlay>();
    overlay->content_ = content;
    overlay->countdownEnded_ = std::move(countdownEnded);
    overlay->closed_ = std::move(closed);
    overlay->openedAt_ = Time::realtimeAsDouble;
    overlay->Build();
    // Counts openings, not overlays on screen: Close does not lower it.
    ++opened_;
    Runtime::Pause(true);
    return overlay;
}

// Worked out from the real time since Open instead of adding up frames, so a missed or long frame
// cannot make it drift. The subtraction is done in double, and only the small difference becomes a
// float. An interstitial has nothing to wait for and gets 0.
float AdOverlay::secondsLeft() const {
    if (!content_.rewarded) return 0.0f;
    return std::max(0.0f, content_.countdown - float(Time::realtimeAsDouble - openedAt_));
}

void AdOverlay::Tick() {
    if (isClosed_ || !content_.rewarded) return;
    const float left = secondsLeft();
    // The filled share of the bar: with 3 of 5 seconds left it is 1 - 3 / 5 = 0.4. A countdown of
    // zero counts as full, which also avoids dividing by zero.
    if (Slider* bar = progress_.get())
        bar->SetValue(content_.countdown > 0.0f ? 1.0f - left / content_.countdown : 1.0f);
    if (left > 0.0f || rewardEarned_) {
        if (Text* label = countdownLabel_.get()) label->text = CountdownText(left);
        return;
    }
    // Set before the callback and never taken back: later ticks return above, so countdownEnded_
    // is called once per overlay.
    rewardEarned_ = true;
    if (Text* label = countdownLabel_.get()) {
        label->text = "Reward earned";
        label->color = kEarned;
    }
    if (Text* label = closeLabel_.get()) label->text = "Close \u2715";
    if (countdownEnded_) countdownEnded_();
}

// Ends the ad, whether or not the reward was earned; closing a rewarded video early reports false.
// A call after the overlay has closed does nothing.
void AdOverlay::Close() {
    if (isClosed_) return;
    Tick();  // a countdown that ran out in this frame, before this frame's Update saw it
    isClosed_ = true;
    gameObject()->SetActive(false);
    Destroy(gameObject());
    // The app resumes before the callback runs, so if the callback opens another overlay, that
    // one's pause comes last and holds.
    Runtime::Pause(false);
    if (closed_) closed_(rewardEarned_);
}

// ---- the look ----

void AdOverlay::Build() {
    SceneObject* root = gameObject();
    Image* backdrop = root->AddComponent<Image>(Sprite(), kBackdrop);
    backdrop->size = Canvas::size();
    backdrop->raycastTarget = true;  // every press lands on the ad

    const float fit = Fit();
    SceneObject* content = SceneObject::Create("Content", root);
    content->localScale = Vector3(fit, fit, 1.0f);
    // Canvas edges in the content's own units, hence the division by fit. On a 360 x 640 canvas
    // fit is 0.5 and top is 320 / 0.5 = 640, which the content's scale brings back to 320. On a
    // canvas taller than the design the bar and footer move out to the edges while the card stays
    // in the middle.
    const float top = Canvas::height() * 0.5f / fit, bottom = -top;
    BuildTopBar(content, top);
    BuildCard(content);
    BuildFooter(content, bottom);
}

void AdOverlay::BuildTopBar(SceneObject* content, float top) {
    const float y = top - 64.0f;
    AdStandInLook::AddBadge(content, 40.0f, Vector2(-300.0f, y));
    Text* title = AdStandInLook::AddText(content, "Source", content_.network + " \u00b7 " + Format(content_.rewarded),
                                         26, kMuted, Vector2(-34.0f, y));
    title->size = Vector2(420.0f, 40.0f);
    title->alignment = TextAnchor::MiddleLeft;

    // The close control: a direct child of the overlay, shrunk like the rest.
    const float fit = content->localScale.x;
    const Vector2 size(156.0f, 60.0f);
    Image* pill = AdStandInLook::AddImage(
        gameObject(), kCloseName,
        Sprite::RoundedRect(int(size.x), int(size.y), size.y * 0.5f, Color(1.0f, 1.0f, 1.0f, 0.14f), 2.0f,
                            Color(1.0f, 1.0f, 1.0f, 0.4f)),
        size, Vector2(258.0f * fit, y * fit));
    // The pill does not inherit the content's scale, so both its offset and its scale take fit
    // here. At 0.5 it is centred at x = 129 and drawn 78 wide.
    pill->gameObject()->localScale = Vector3(fit, fit, 1.0f);
    pill->raycastTarget = true;
    // A rewarded video with no countdown earns its reward at the first Tick, so it offers "Close"
    // from the start; otherwise Tick changes "Skip" to "Close" when the time is up.
    const bool waits = content_.rewarded && content_.countdown > 0.0f;
    closeLabel_ = AdStandInLook::AddText(pill->gameObject(), "Label", waits ? "Skip" : "Close \u2715", 26, Color::white,
                                         Vector2(), true);
    Button* button = pill->gameObject()->AddComponent<Button>();
    // Holds the overlay weakly, so a press delivered after the overlay is gone finds nothing to
    // close.
    button->onClick.AddListener([self = WeakRef<AdOverlay>(this)] {
        if (AdOverlay* overlay = self.get()) overlay->Close();
    });
}

void AdOverlay::BuildCard(SceneObject* content) {
    const Vector2 size(600.0f, 580.0f);
    Image* card = AdStandInLook::AddImage(content, "Card",
                                          Sprite::RoundedRect(int(size.x), int(size.y), 40.0f, kCard, 3.0f, kCardRim),
                                          size, Vector2(0.0f, 40.0f));
    SceneObject* c = card->gameObject();
    const Color accent = AdStandInLook::Accent(content_.network);
    Image* disc = AdStandInLook::AddImage(c, "Picture", Sprite::Circle(220, accent), Vector2(220.0f, 220.0f),
                                          Vector2(0.0f, 135.0f));
    if (content_.rewarded) {
        AdStandInLook::AddText(disc->gameObject(), "Play", "\u25b6", 100, Color::white, Vector2(10.0f, 0.0f));
    } else {
        AdStandInLook::AddText(disc->gameObject(), "Mark", "AD", 84, Color::white, Vector2(), true);
    }
    AdStandInLook::AddText(c, "Headline", "Test advertisement", 48, Color::white, Vector2(0.0f, -45.0f), true);
    AdStandInLook::AddText(c, "Format", content_.network + " \u00b7 " + Format(content_.rewarded), 32,
                           Color::Lerp(accent, Color::white, 0.45f), Vector2(0.0f, -105.0f));
    Text* note =
        AdStandInLook::AddText(c, "Note", "The desktop ad sandbox shows this in place of a real ad. Nothing is wrong.",
                               24, kMuted, Vector2(0.0f, -195.0f));
    note->size = Vector2(480.0f, 80.0f);
}

// The countdown label and the bar exist for rewarded videos only. An interstitial leaves both
// references empty, and Tick returns before it would use them.
void AdOverlay::BuildFooter(SceneObject* content, float bottom) {
    if (!content_.rewarded) {
        AdStandInLook::AddText(content, "Hint", "Close the ad to go back to the game", 26, kMuted,
                               Vector2(0.0f, bottom + 150.0f));
        return;
    }
    countdownLabel_ = AdStandInLook::AddText(content, "Countdown", CountdownText(content_.countdown), 30, Color::white,
                                             Vector2(0.0f, bottom + 196.0f), true);
    const Vector2 track(520.0f, 18.0f);
    Image* bar = AdStandInLook::AddImage(
        content, "Progress",
        Sprite::RoundedRect(int(track.x), int(track.y), track.y * 0.5f, Color::FromBytes(42, 51, 82)), track,
        Vector2(0.0f, bottom + 150.0f));
    // The fill runs inside the track's rounded ends.
    SceneObject* inner = SceneObject::Create("Bar", bar->gameObject());
    // 520 - 8 = 512 wide, which leaves 4 units free at each end of the track; the fill, 18 - 6 =
    // 12 high, leaves 3 above and below.
    inner->AddComponent<RectSize>(Vector2(track.x - 8.0f, track.y));
    Image* fill = AdStandInLook::AddImage(inner, "Fill", Sprite(), Vector2(0.0f, track.y - 6.0f), Vector2());
    fill->color = AdStandInLook::Accent(content_.network);
    Slider* slider = inner->AddComponent<Slider>();
    // The bar only displays progress: Tick sets its value, and the player cannot drag it forward.
    slider->interactable = false;
    slider->fillImage = fill;
    progress_ = slider;
}

}  // namespace desktop
