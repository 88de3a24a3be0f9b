/*
 * Plays the part of the Vexa SDK, with scripted loads and shows for a table of placements. Load
 * takes an entry from the sandbox and stores it in the placement after the delay; Show uses up
 * that load and opens the overlay, whose close is turned into a completion state. Listeners are
 * called through Tell or TellAfter, so never from inside the call that caused the event.
 */
#include "desktop/ads/DesktopVexaSdk.h"

#include <functional>

#include "desktop/ads/AdEventClock.h"
#include "desktop/ads/AdOverlay.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/WeakRef.h"

using namespace platform;

namespace desktop {

using namespace game;

using Outcome = AdSandbox::Outcome;

namespace {

// A listener as the SDK keeps it: one that is also a scene object or component is not called once it
// has been destroyed.
template <class Listener>
class Kept {
public:
    // The cast finds out whether the listener is also an Object. A nonzero id is remembered as
    // owned_, which lets get() tell a destroyed object from a listener that never was one.
    explicit Kept(Listener* listener)
        : listener_(listener), owner_(dynamic_cast<Object*>(listener)), owned_(owner_.id() != 0) {}
    Listener* get() const { return owned_ && !owner_ ? nullptr : listener_; }

private:
    Listener* listener_;
    // Must stay declared before owned_, which is initialised from it.
    WeakRef<Object> owner_;
    bool owned_;
};

// Calls the listener in the next frame, on the main thread.
template <class Listener>
void Tell(Listener* listener, std::function<void(Listener&)> call) {
    if (listener == nullptr) return;
    MainThread::Post([kept = Kept<Listener>(listener), call = std::move(call)] {
        if (Listener* l = kept.get()) call(*l);
    });
}

// Calls the listener once `seconds` of real time have passed, on the main thread.
template <class Listener>
void TellAfter(float seconds, Listener* listener, std::function<void(Listener&)> call) {
    if (listener == nullptr) return;
    AdEventClock::After(seconds, [kept = Kept<Listener>(listener), call = std::move(call)] {
        if (Listener* l = kept.get()) call(*l);
    });
}

// Three scripted outcomes fix the state whatever the player did. For the others a rewarded ad
// closed before its reward was earned counts as skipped, while an ad without a reward counts as
// completed.
VexaShowCompletionState StateAtClose(Outcome outcome, bool rewarded, bool rewardEarned) {
    switch (outcome) {
        case Outcome::Skip: return VexaShowCompletionState::Skipped;
        case Outcome::Indeterminate: return VexaShowCompletionState::Indeterminate;
        case Outcome::Complete: return VexaShowCompletionState::Completed;
        default:
            return !rewarded || rewardEarned ? VexaShowCompletionState::Completed : VexaShowCompletionState::Skipped;
    }
}

}  // namespace

void DesktopVexaSdk::Initialize(const std::string&, bool, VexaInitializationListener* listener) {
    // The flag is set by a posted action, so a Load made straight after Initialize in the same
    // frame still fails with the Initialize error.
    MainThread::Post([this] { initialized_ = true; });
    Tell<VexaInitializationListener>(listener, [](VexaInitializationListener& l) { l.OnInitializationComplete(); });
}

// The pointer leads into the map itself, so changes made through it last; it is null for an
// unknown id.
DesktopVexaSdk::Placement* DesktopVexaSdk::Find(const std::string& placementId) {
    auto found = placements_.find(placementId);
    return found != placements_.end() ? &found->second : nullptr;
}

void DesktopVexaSdk::Load(const std::string& placementId, VexaLoadListener* listener) {
    Placement* placement = Find(placementId);
    if (!initialized_ || placement == nullptr) {
        // A missing initialisation is reported first, even when the placement is unknown too.
        const VexaLoadError error = initialized_ ? VexaLoadError::InvalidArgument : VexaLoadError::Initialize;
        const std::string message = initialized_ ? "no such placement" : "the SDK is not initialised";
        Tell<VexaLoadListener>(listener, [placementId, error, message](VexaLoadListener& l) {
            l.OnAdFailedToLoad(placementId, error, message);
        });
        return;
    }
    placement->loaded = false;  // a new load replaces the ad loaded before
    // Taken when Load is called, so the script is used up in the order of the calls and not in the
    // order in which the delays end.
    const AdSandbox::Entry entry = sandbox_->Next(placement->slot);
    TellAfter<VexaLoadListener>(entry.loadDelay, listener, [this, placementId, entry](VexaLoadListener& l) {
        if (entry.outcome == Outcome::FailLoad) {
            l.OnAdFailedToLoad(placementId, VexaLoadError::NoFill, "no fill (scripted in ads-sandbox.json)");
            return;
        }
        // Looked up again by id instead of holding a pointer over the delay; Load has already
        // turned away unknown ids.
        Placement& loaded = *Find(placementId);
        loaded.loaded = true;
        // Kept with the placement, because Show needs its outcome and countdown later.
        loaded.entry = entry;
        l.OnAdLoaded(placementId);
    });
}

void DesktopVexaSdk::Show(const std::string& placementId, VexaShowListener* listener) {
    Placement* placement = Find(placementId);
    // A scripted show failure counts only for a loaded placement. It gives Internal and uses up
    // the load, so the next Show without a new load gives NotReady.
    if (placement == nullptr || !placement->loaded || placement->entry.outcome == Outcome::FailShow) {
        const VexaShowError error =
            placement != nullptr && placement->loaded ? VexaShowError::Internal : VexaShowError::NotReady;
        const std::string message = error == VexaShowError::Internal ? "the show failed (scripted in ads-sandbox.json)"
                                                                     : "the placement is not ready";
        if (placement != nullptr) placement->loaded = false;
        Tell<VexaShowListener>(listener, [placementId, error, message](VexaShowListener& l) {
            l.OnShowFailure(placementId, error, message);
        });
        return;
    }
    placement->loaded = false;
    // The placement is copied, so a load that ends before this call runs cannot change the ad
    // being shown.
    Tell<VexaShowListener>(listener, [this, placementId, shown = *placement, listener](VexaShowListener& l) {
        Open(placementId, shown, listener);
        l.OnShowStart(placementId);
    });
}

void DesktopVexaSdk::Open(const std::string& placementId, const Placement& placement, VexaShowListener* listener) {
    AdOverlay::Open(
        {"Vexa", placement.rewarded, placement.entry.countdown}, {},
        [placementId, outcome = placement.entry.outcome, rewarded = placement.rewarded, listener](bool earned) {
            const VexaShowCompletionState state = StateAtClose(outcome, rewarded, earned);
            Tell<VexaShowListener>(listener,
                                   [placementId, state](VexaShowListener& l) { l.OnShowComplete(placementId, state); });
        });
}

}  // namespace desktop
