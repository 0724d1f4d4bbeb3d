#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/time/Time.h"
#include "platform/tweens/Ease.h"

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace QuillfenGames {

class SceneObject;
struct TweenState;

/// What a tween sets, kept inside the tween rather than on the heap. It does nothing once its owner is gone.
class TweenSetter {
public:
    static constexpr size_t Room = 48;

    template <class Function>
    static constexpr bool Fits = sizeof(Function) <= Room && alignof(Function) <= alignof(std::max_align_t) &&
                                 std::is_trivially_copyable_v<Function> && std::is_trivially_destructible_v<Function>;

    TweenSetter() = default;

    template <class Function>
        requires Fits<Function>
    TweenSetter(const Tracked& owner, Function function)
        : _owner(owner.Life()), _call([](const std::byte* room, float progress) {
              (*std::launder(reinterpret_cast<const Function*>(room)))(progress);
          }) {
        new (_room) Function(function);
    }

    bool IsSet() const { return _call != nullptr; }
    explicit operator bool() const { return _call && _owner.IsAlive(); }
    void operator()(float progress) const {
        if (*this)
            _call(_room, progress);
    }

private:
    Lifetime _owner;
    void (*_call)(const std::byte*, float) = nullptr;
    alignas(std::max_align_t) std::byte _room[Room]{};
};

/// Refers to a tween. A routine may co_await it. Once the tween is gone, or for an empty handle, nothing happens.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenState* state);

    /// OutQuad unless set.
    Tween Eased(Ease ease) const;
    /// Goes on while the game is paused.
    Tween OnRealTime() const;
    /// Plays this many times, every second one backwards.
    Tween Yoyo(int loops) const;
    Tween OnComplete(Callback<> callback) const;
    /// Stays after completing, to be restarted, until it is killed or its owner is gone.
    Tween Reusable() const;

    Tween Pause() const;
    /// Jumps to the beginning and plays.
    void Restart() const;
    /// Ends it where it stands, without completing it.
    void Kill() const;

    /// Completed, killed or without its owner.
    bool IsDone() const;

private:
    Ref<TweenState> _state;
};

/// Changes values over time. A tween sets its starting value at once and ends with the object that it changes.
class Tweens : public System<Tweens> {
public:
    Tweens();
    ~Tweens();

    /// Tweens::To(Object(), &SceneObject::SetLocalScale, Vec2(0), Vec2(1), 0.25f).Eased(Ease::OutBack)
    template <class Target, class Class, class Value>
    static Tween To(Target& target, void (Class::*set)(Value), std::decay_t<Value> from, std::decay_t<Value> to,
                    float seconds) {
        const auto apply = [=, &target](float t) { (target.*set)(t == 1 ? to : Lerp(from, to, t)); };
        if constexpr (TweenSetter::Fits<decltype(apply)>)
            return Start(seconds, TweenSetter(target, apply));
        else
            return Progress(seconds, {&target, apply});
    }

    /// Hands the eased progress, from 0 to 1, to the callback.
    static Tween Progress(float seconds, Callback<float> apply);

    /// Kicks the value away and lets it swing back to where it was. `vibrato` is in swings per second; `elasticity`,
    /// from 0 to 1, is how far it may swing to the other side.
    static Tween PunchScale(SceneObject& object, Vec2 punch, float seconds, int vibrato, float elasticity);
    static Tween PunchRotation(SceneObject& object, float degrees, float seconds, int vibrato, float elasticity);

    void Advance();

private:
    static Tween Start(float seconds, const TweenSetter& setter);
    static TweenState& Add(float seconds);

    std::vector<std::unique_ptr<TweenState>> _tweens;
};

} // namespace QuillfenGames
