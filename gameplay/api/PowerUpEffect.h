#pragma once

#include "platform/base/Event.h"
#include "platform/graphics/Sprite.h"
#include "platform/storage/Cryptography.h"
#include "platform/world/SceneObject.h"

namespace QuillfenGames::VeltrimPlok {

/// What a second pickup does while the effect is active: add to it, or start its time again.
enum class PowerUpEffectType { Stackable, Refreshable };

/// A timed change to an actor. The shared asset is never applied, only copies of it.
class PowerUpEffect : public DataAsset {
public:
    static constexpr std::string_view Folder = "powerups";

    struct PowerUpEffectEndedEventArgs {
        Ref<PowerUpEffect> Effect;
    };

    PowerUpEffectType EffectType = PowerUpEffectType::Stackable;
    /// In seconds of game time.
    float Duration = 5;
    Asset<Sprite> Icon;
    /// Left where the pickup was.
    Asset<Sprite> IconCollected;

    /// By then the effect is off the actor, and the copy is destroyed straight afterwards.
    Event<PowerUpEffectEndedEventArgs> onPowerUpEffectExpired;
    Event<PowerUpEffectEndedEventArgs> onPowerUpEffectCanceled;
    Event<Ref<PowerUpEffect>> onPowerUpEffectReset;

    void Describe(Fields& fields) override;

    /// Without listeners.
    virtual std::unique_ptr<PowerUpEffect> Copy() const = 0;

    const std::string& ID() const { return _id; }
    float Progress() const { return Clamp01(1 / Duration * _timer); }

    void Apply(SceneObject& player) { ApplyEffect(player); }
    void UpdateTimer(float deltaTime);
    void CheckExpired();
    void ResetTimer();
    void Cancel() { End(onPowerUpEffectCanceled); }

    /// How its owner lets go of a copy that is ending: the copy then lasts until its other listeners have heard.
    void OwnSelf(std::unique_ptr<PowerUpEffect> self) { _self.Pointer = std::move(self); }
    void DestroySelf() { _self.Pointer.reset(); }

protected:
    virtual void ApplyEffect(SceneObject& player) = 0;
    virtual void RemoveEffect() = 0;

private:
    struct Self {
        Self() = default;
        Self(const Self&) {}
        std::unique_ptr<PowerUpEffect> Pointer;
    };

    void End(const Event<PowerUpEffectEndedEventArgs>& announcement);

    std::string _id = Cryptography::NewGuid();
    float _timer = 0;
    Self _self;
};

} // namespace QuillfenGames::VeltrimPlok
