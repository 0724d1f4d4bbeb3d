/*
 * Flies a coin to the counter on the display and adds one to the count when it lands. The coin's
 * Start launches a routine that finds the counter, moves and scales the coin together, calls
 * Increase and then destroys the coin. The tweens run on real time, so a change in game speed does
 * not hold them up.
 */
#include "gameplay/bonus/BonusCounter.h"

#include "platform/world/Scenes.h"

namespace QuillfenGames::VeltrimPlok {

void CollectibleBonus_AnimateUICounter::Increase() {
    _counter->SetText(std::to_string(++_currentCount));

    // A coin may land while the icon still moves for the last one, so the old tweens must stop
    // before new ones drive it.
    _iconRotationAnimation.Kill();
    _iconScaleAnimation.Kill();
    _iconRotationAnimation = Tweens::To(*_coinIcon, &SceneObject::SetLocalRotation, 0, -90, _iconAnimationDuration)
                                 .Eased(_iconAnimationEase)
                                 .OnRealTime();
    _iconScaleAnimation =
        Tweens::To(*_coinIcon, &SceneObject::SetLocalScale, Vec2(1), Vec2(1.75f), _iconAnimationDuration)
            .Eased(_iconAnimationEase)
            .Yoyo(2)
            .OnRealTime();
}

void CollectibleBonus_FlyToUICounter::Start() {
    _ownRectTrans = Object().Find<UIRect>();
    Routines::Start(_Animate());
}

Routine CollectibleBonus_FlyToUICounter::_Animate() {
    const Ref<CollectibleBonus_AnimateUICounter> counter = Scenes::FindFirst<CollectibleBonus_AnimateUICounter>();
    if (!counter || !counter->Object().Find<UIRect>())
        co_return;

    SceneObject& coin = Object();
    Tweens::To(coin, &SceneObject::SetLocalScale, Vec2(0.5f), coin.LocalScale(), _animationDuration).OnRealTime();
    co_await Tweens::To(coin, &SceneObject::SetPosition, coin.Position(), counter->Object().Position(),
                        _animationDuration)
        .Eased(_ease)
        .OnRealTime();
    // The flight spans many frames, and the counter may have gone meanwhile.
    if (counter)
        counter->Increase();
    coin.Destroy();
}

} // namespace QuillfenGames::VeltrimPlok
