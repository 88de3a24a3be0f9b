#include "platform/tween/TweenBase.h"

#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

// Frame steps are float sums: a tween whose duration is a whole number of frames must end on that frame.
constexpr double kTimeEpsilon = 1e-6;
// tweeny quantises the progress to whole duration units (16-bit): the finest unit keeps the eased
// progress smooth, to 1/60000 of the way.
constexpr int kCurveUnits = 60000;

}  // namespace

TweenBase::TweenBase(SceneObject* target, float duration)
    : target_(target),
      hasTarget_(target != nullptr),
      curve_(tweeny::from(0.0f).to(1.0f).during(kCurveUnits)),
      duration_(duration) {
    SetEase(Ease::OutQuad);
}

void TweenBase::SetEase(Ease ease) {
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear: curve_.via(E::linear); break;
        case Ease::InQuad: curve_.via(E::quadraticIn); break;
        case Ease::OutQuad: curve_.via(E::quadraticOut); break;
        case Ease::InOutQuad: curve_.via(E::quadraticInOut); break;
        case Ease::InCubic: curve_.via(E::cubicIn); break;
        case Ease::OutCubic: curve_.via(E::cubicOut); break;
        case Ease::InOutCubic: curve_.via(E::cubicInOut); break;
        case Ease::InSine: curve_.via(E::sinusoidalIn); break;
        case Ease::OutSine: curve_.via(E::sinusoidalOut); break;
        case Ease::InOutSine: curve_.via(E::sinusoidalInOut); break;
        case Ease::InBack: curve_.via(E::backIn); break;
        case Ease::OutBack: curve_.via(E::backOut); break;
        case Ease::InOutBack: curve_.via(E::backInOut); break;
        case Ease::OutBounce: curve_.via(E::bounceOut); break;
    }
}

bool TweenBase::Advance(float deltaTime) {
    if (dead_) return false;
    if (hasTarget_ && !target_) {
        dead_ = true;  // its object was destroyed: the tween goes with it, without OnComplete
        return false;
    }
    elapsed_ += deltaTime;
    if (!started_) {
        if (elapsed_ + kTimeEpsilon < delay_) return true;
        started_ = true;
        if (delay_ > 0.0f) Begin();
    }
    const double running = elapsed_ - delay_;
    if (running + kTimeEpsilon >= duration_) {
        Finish();
        dead_ = true;
        if (onComplete_) {
            auto done = std::move(onComplete_);
            done();
        }
        return false;
    }
    Apply(curve_.seek(static_cast<float>(running / duration_)));
    return true;
}

}  // namespace platform
