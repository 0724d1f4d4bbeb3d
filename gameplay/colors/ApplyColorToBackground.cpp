/*
 * Shows a new background colour as a disc growing from the place of the change. The disc and the
 * sprite mask run side by side with the same radius, duration and ease, which keeps their edges
 * together.
 */
#include "gameplay/colors/ApplyColorToBackground.h"

#include "platform/canvas/Canvas.h"

namespace QuillfenGames::VeltrimPlok {

Routine BackgroundColorCircle::_AnimateCircle(float targetRadius, float duration, Ease ease) {
    // The size is a full width in canvas units, so a radius of 30 gives 60 world units' worth.
    const float diameter = targetRadius * Canvas::UnitsPerWorldUnit * 2;
    co_await Tweens::To(*_rectTransform, &UIRect::SetSizeDelta, Vec2(0), Vec2(diameter), duration).Eased(ease);
}

Routine ColorElementsCircleMask::_AnimateMask(float targetRadius, float duration, Ease ease) {
    // A change during an earlier growth takes the mask over and starts it from nothing again.
    _growth.Kill();
    _growth = Tweens::To(Object(), &SceneObject::SetLocalScale, Vec2(0), Vec2(targetRadius), duration).Eased(ease);
    co_await _growth;
    if (_growth.IsDone()) // otherwise a later change has taken the mask over
        Object().SetLocalScale(Vec2(RadiusAtRest));
}

void ApplyColorToBackground::ApplyColor(OnLevelColorChangedEventArgs args) {
    if (!_colorCircleTemplate)
        return;
    // This is a squared length, so it catches origins within 0.00001 units of zero.
    if (glm::dot(args.Origin, args.Origin) < 1e-10f)
        _background->SetColor(args.NewColor->Color());
    else
        Routines::Start(_CircleAnimation(args));
}

Routine ApplyColorToBackground::_CircleAnimation(OnLevelColorChangedEventArgs args) {
    const Ref<BackgroundColorCircle> circle =
        &_colorCircleTemplate.Instantiate(args.Origin, 0, _colorCircleParent.Get());
    circle->SetColor(args.NewColor);
    const RoutineHandle growing = Routines::Start(circle->_AnimateCircle(_targetRadius, _duration, _ease));

    _colorElementsMask->Object().SetPosition(args.Origin);
    Routines::Start(_colorElementsMask->_AnimateMask(_targetRadius, _duration, _ease));

    co_await growing;
    // Coloured before the disc goes, so that the old colour is not uncovered.
    _background->SetColor(args.NewColor->Color());
    circle->Object().Destroy();
}

} // namespace QuillfenGames::VeltrimPlok
