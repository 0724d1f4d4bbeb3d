/*
 * Animates the circle's size between zero and a diameter that covers the screen, with a sound at
 * each start. The routines finish when the tween does, so callers can wait for them, and a resize
 * of the object's own rectangle sets the covering size at once.
 */
#include "core/loading/UICircularMask.h"

#include "platform/audio/Audio.h"
#include "platform/host/Screen.h"
#include "platform/tweens/Tweens.h"

namespace QuillfenGames::SceneManagement {

Routine UICircularMask::_AnimIn() {
    _circularMask->SetSizeDelta(Vec2(0));
    co_await NextFrame();
    if (_showSound)
        Audio::Play(_showSound);
    else
        Log::Warning(*this, "No show sound assigned to UICircularMask");
    _circularMask->SetSizeDelta(Vec2(0)); // again, in case the screen was resized meanwhile
    co_await _Resize(CalculateTargetSize());
}

Routine UICircularMask::_AnimOut() {
    if (_hideSound)
        Audio::Play(_hideSound);
    else
        Log::Warning(*this, "No hide sound assigned to UICircularMask");
    co_await _Resize(0);
}

Routine UICircularMask::_Resize(float diameter) {
    UIRect& circle = *_circularMask;
    co_await Tweens::To(circle, &UIRect::SetSizeDelta, circle.SizeDelta(), Vec2(diameter), _duration)
        .Eased(Ease::InExpo)
        .OnRealTime();
}

float UICircularMask::CalculateTargetSize() const {
    // The circle's centre is at the bottom middle, so the radius is the distance to a top corner.
    // For 1920 by 1080 that is about 1445, which gives 2900 at a world scale of 1.
    return 2 * glm::length(Screen::Size() * Vec2(0.5f, 1)) / _circularMask->Object().WorldScale().x + 10;
}

void UICircularMask::Wake() {
    UIRect::Of(Object()).onResized.Add(this, &UICircularMask::OnResized);
}

void UICircularMask::Start() {
    if (_playOnAwake)
        AnimIn();
}

void UICircularMask::OnResized() {
    if (IsEnabled() && _circularMask)
        _circularMask->SetSizeDelta(Vec2(CalculateTargetSize()));
}

} // namespace QuillfenGames::SceneManagement
