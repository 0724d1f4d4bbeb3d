#pragma once

#include "platform/audio/AudioAsset.h"
#include "platform/canvas/UIRect.h"

namespace QuillfenGames::SceneManagement {

/// Grows a circle from the middle of the screen's bottom edge until it covers the screen, and shrinks it away again.
/// It runs on real time, so a pause does not hold it up.
class UICircularMask final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("_duration", _duration);
        fields("_playOnAwake", _playOnAwake);
        fields("_circularMask", _circularMask);
        fields("_showSound", _showSound);
        fields("_hideSound", _hideSound);
        fields.Operation("AnimIn", this, &UICircularMask::AnimIn);
        fields.Operation("AnimOut", this, &UICircularMask::AnimOut);
    }

    void AnimIn() { Routines::Start(_AnimIn()); }
    void AnimOut() { Routines::Start(_AnimOut()); }
    Routine _AnimIn();
    Routine _AnimOut();

    /// The diameter, in the circle's own units, that reaches a little beyond the top corners.
    float CalculateTargetSize() const;

private:
    void Wake() override;
    void Start() override;
    void OnResized();
    Routine _Resize(float diameter);

    float _duration = 0.5f;
    bool _playOnAwake = false;
    Ref<UIRect> _circularMask;
    Asset<Sound> _showSound, _hideSound;
};

} // namespace QuillfenGames::SceneManagement
