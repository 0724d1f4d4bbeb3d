#pragma once

#include "platform/graphics/BlendShapeRenderer.h"
#include "presentation/animation/Keyframe.h"
#include "presentation/animation/KeyframeAnimator.h"

namespace QuillfenGames::VeltrimPlok {

/// Drives the weight of one blend shape. One that does not loop stops at its end, and so leaves the weight to others.
class AnimateBlendShape final : public KeyframeAnimator {
public:
    void Describe(Fields& fields) override {
        KeyframeAnimator::Describe(fields);
        fields("_description", _description);
        fields("_target", _target);
        fields("_blendShapeIndex", _blendShapeIndex);
        fields("_keyframes", _keyframes);
    }

    bool KeyframeListHasDuplicateTimestamps() const {
        return VeltrimPlok::KeyframeListHasDuplicateTimestamps(_keyframes);
    }
    bool KeyframeListIsNotOrdered() const { return VeltrimPlok::KeyframeListIsNotOrdered(_keyframes); }

private:
    void Start() override {
        if (PlayOnAwake())
            Play();
    }

    void Apply(float easedProgress) override {
        if (!_keyframes.empty())
            _target->SetBlendShapeWeight(_blendShapeIndex, ValueAt(_keyframes, easedProgress));
        if (HasEnded())
            Stop();
    }

    /// A note for whoever edits the level.
    std::string _description;
    Ref<BlendShapeRenderer> _target;
    int _blendShapeIndex = 0;
    Keyframes<float> _keyframes;
};

} // namespace QuillfenGames::VeltrimPlok
