/*
 * Brings UI elements in with a slide and an optional fade. Wake hides the elements that should not
 * be seen early, Play schedules each one after its delay, and Animate shows it and starts its
 * tweens. Delays and tweens all run on real time, and the tweens are kept so that they can be
 * killed with the component.
 */
#include "ui/effects/AnimateUIElementsIn.h"

#include "platform/canvas/layout/Layout.h"

namespace QuillfenGames::VeltrimPlok {

void UIAnimation::Describe(Fields& fields) {
    fields("Element", Element);
    fields("CanvasGroup", CanvasGroup);
    fields("Delay", Delay);
    fields("Duration", Duration);
    fields("Direction", Direction);
    fields("Ease", Ease);
    fields("DisableUntilAnimationStarts", DisableUntilAnimationStarts);
}

void AnimateUIElementsIn::Describe(Fields& fields) {
    fields("_playOnStart", _playOnStart);
    fields("_elements", _elements);
    fields.Operation("Play", this, &AnimateUIElementsIn::Play);
}

void AnimateUIElementsIn::Wake() {
    for (UIAnimation& animation : _elements) {
        // Clears the flag for an element that is missing or already inactive, so Animate will not
        // switch on something that was hidden on purpose.
        animation.DisableUntilAnimationStarts &= animation.Element && animation.Element->Object().IsActiveSelf();
        if (animation.DisableUntilAnimationStarts)
            animation.Element->Object().SetActive(false);
    }
}

void AnimateUIElementsIn::Start() {
    if (_playOnStart)
        Play();
}

void AnimateUIElementsIn::Play() {
    Layout::Rebuild(Object());
    for (const UIAnimation& animation : _elements) {
        if (!animation.Element)
            continue;
        // The lambda holds its own copy of the animation, so it does not depend on the list while
        // it waits.
        Routines::After(animation.Delay, {this, [this, animation] { Animate(animation); }}, Clock::Real);
        // Set now rather than when the fade starts, or the element would be visible during its
        // delay.
        if (animation.CanvasGroup)
            animation.CanvasGroup->SetAlpha(0);
    }
}

void AnimateUIElementsIn::Animate(const UIAnimation& animation) {
    // Checked again, since the element may have gone during the delay.
    if (!animation.Element)
        return;
    UIRect& element = *animation.Element;
    if (animation.DisableUntilAnimationStarts)
        element.Object().SetActive(true);

    // Where a layout puts the element somewhere else meanwhile, as on a resize, that becomes its place.
    auto slide = [&element, offset = animation.Direction, place = Vec2(0),
                  shownAt = Vec2(NAN)](float progress) mutable {
        // shownAt starts as NaN, which equals nothing, so the first step always takes the current
        // position as the place. With place (100, 0) and offset (-250, 0), the element is at
        // (-150, 0) for progress 0, (-25, 0) for 0.5 and (100, 0) for 1.
        if (element.AnchoredPosition() != shownAt)
            place = element.AnchoredPosition();
        shownAt = place + offset * (1 - progress);
        element.SetAnchoredPosition(shownAt);
    };
    _tweens.push_back(Tweens::Progress(animation.Duration, {&element, slide}).Eased(animation.Ease).OnRealTime());
    if (animation.CanvasGroup) {
        const Tween fade = Tweens::To(*animation.CanvasGroup, &CanvasGroup::SetAlpha, 0, 1, animation.Duration);
        _tweens.push_back(fade.Eased(Ease::Linear).OnRealTime());
    }
}

} // namespace QuillfenGames::VeltrimPlok
