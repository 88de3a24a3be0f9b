/*
 * Plays named clips on the component's object by turning their entries into tweens. Play() stops
 * what was running and schedules the new clip in one go, after which the tween list does the
 * timing. The handles kept in playing_ are what Stop() kills and IsPlaying() asks.
 */
#include "platform/ui/AnimationPlayer.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"
#include "platform/services/Log.h"
#include "platform/tween/Tween.h"

namespace platform {

// A clip whose name is already present takes the old one's place, so names stay unique among the
// clips added here.
AnimationClip& AnimationPlayer::AddClip(AnimationClip clip) {
    for (AnimationClip& existing : clips)
        if (existing.name() == clip.name()) return existing = std::move(clip);
    clips.push_back(std::move(clip));
    return clips.back();
}

const AnimationClip* AnimationPlayer::GetClip(std::string_view name) const {
    for (const AnimationClip& clip : clips)
        if (clip.name() == name) return &clip;
    return nullptr;
}

bool AnimationPlayer::Play(std::string_view name) {
    const AnimationClip* clip = GetClip(name);
    SceneObject* object = gameObject();
    if (!clip) {
        Log::Error("AnimationPlayer on " + (object ? object->name : std::string("?")) + ": no clip named " +
                   std::string(name));
        // An unknown name returns before Stop(), so the current clip plays on; an inactive player,
        // below, does stop it.
        return false;
    }
    Stop();
    if (!object || !isActiveAndEnabled()) return false;
    playing_->clip = clip->name();
    // Every step is scheduled now as a tween delayed by its time, so the clip keeps exact game time
    // whatever the frame rate, and a stop is killing what was scheduled.
    for (const AnimationClip::Entry& entry : clip->entries_) {
        if (entry.start) {
            TweenHandle tween = entry.start(*object);
            tween.SetDelay(entry.at);
            playing_->tweens.push_back(tween);
        } else if (entry.action) {
            // Actions due at once run inside Play() and leave no handle, so a clip made only of
            // these is never reported as playing.
            if (entry.at <= 0.0f) {
                entry.action(*object);
                continue;
            }
            WeakRef<SceneObject> target(object);
            // Copied, since the clip may be replaced before the call is due.
            auto action = entry.action;
            // Serves as a timer: the tween has no length and an empty setter, and its completion
            // after the delay runs the action. With the object as owner, it ends without the call
            // if the object is destroyed first.
            TweenHandle call = Tween::Value<float>(
                0.0f, 1.0f, 0.0f, [](const float&) {}, object);
            call.SetDelay(entry.at).OnComplete([target, action] {
                if (SceneObject* o = target.get()) action(*o);
            });
            playing_->tweens.push_back(call);
        }
    }
    return true;
}

void AnimationPlayer::Stop() {
    for (TweenHandle& tween : playing_->tweens) tween.Kill();
    playing_->tweens.clear();
    playing_->clip.clear();
}

bool AnimationPlayer::IsPlaying() const {
    for (const TweenHandle& tween : playing_->tweens)
        if (tween.IsActive()) return true;
    return false;
}

// The name stays set after a clip has run out, so it proves nothing without a live tween.
bool AnimationPlayer::IsPlaying(std::string_view name) const { return playing_->clip == name && IsPlaying(); }

}  // namespace platform
