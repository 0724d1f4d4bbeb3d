/*
 * Polls a counter at every Update and restarts one prepared tween when the count has risen since
 * the last look. The base fetches the counter service and builds the tween in Start. The derived
 * classes supply the count and the storage for the last one seen, so the base needs no knowledge
 * of what is counted.
 */
#pragma once

#include "core/api/ServiceLocator.h"
#include "platform/tweens/Tweens.h"
#include "platform/world/Component.h"
#include "runs/api/RunCounters.h"

namespace QuillfenGames::VeltrimPlok {

/// Base of the icons that swell and shrink again whenever one of the run's counters goes up.
template <class Counter>
class IconPulse : public Component {
public:
    void Describe(Fields& fields) override {
        fields("_iconAnimationDuration", _iconAnimationDuration);
        fields("_iconAnimationEase", _iconAnimationEase);
        fields("_stepIcon", _stepIcon);
        fields("_targetScale", _targetScale);
    }

private:
    virtual int CountOf(const Counter& counter) const = 0;
    /// The count that the icon last pulsed for.
    virtual int& Shown() = 0;

    void Start() override {
        _counter = &Service<Counter>();
        // Built once and paused, then restarted for each pulse, which is why it has to be
        // reusable. The two passes go out to the target scale and back to 1, so at 0.3 seconds
        // each a pulse lasts 0.6.
        _pulse = Tweens::To(*_stepIcon, &SceneObject::SetLocalScale, Vec2(1), _targetScale, _iconAnimationDuration)
                     .Eased(_iconAnimationEase)
                     .Yoyo(2)
                     .OnRealTime()
                     .Reusable()
                     .Pause();
    }

    void Update() override {
        const int count = CountOf(*_counter);
        // The new count is stored even when it is lower, so after a fall from 7 to 0 the next rise
        // to 1 pulses again.
        if (count > std::exchange(Shown(), count))
            _pulse.Restart();
    }

    /// Of each way.
    float _iconAnimationDuration = 0.3f;
    Ease _iconAnimationEase = Ease::InOutCubic;
    Ref<SceneObject> _stepIcon;
    Vec2 _targetScale{1};
    Ref<Counter> _counter;
    Tween _pulse;
};

/// Once a second.
class UpdateLevelTime_AnimateUI final : public IconPulse<ILevelTimeController> {
    int CountOf(const ILevelTimeController& counter) const override {
        // The cast drops the fraction: 3.9 seconds counts as 3, and the next pulse comes when the
        // timer reaches 4.
        return static_cast<int>(counter.Timer().TotalSeconds());
    }
    int& Shown() override { return _currentTime; }

    int _currentTime = 0;
};

class UpdateLevelStep_AnimateUI final : public IconPulse<ILevelStepCountController> {
    int CountOf(const ILevelStepCountController& counter) const override { return counter.StepCount(); }
    int& Shown() override { return _currentStep; }

    int _currentStep = 0;
};

} // namespace QuillfenGames::VeltrimPlok
