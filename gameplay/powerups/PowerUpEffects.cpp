/*
 * Holds what each effect does to the actor and how it takes that back. ApplyEffect looks up the
 * components it changes and keeps references to them, and RemoveEffect works on those references,
 * so it relies on ApplyEffect having run on the same copy.
 */
#include "gameplay/powerups/PowerUpEffects.h"

#include "platform/physics/Colliders.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

// The values are child indices, so the order must match the actor's hierarchy: Body is 2, the
// third child.
enum class Piece { Pivot0, Pivot1, Body, Trail, Stripes };

SceneObject& PieceOf(const SceneObject& actor, Piece piece) {
    return actor.Child(0).Child(static_cast<size_t>(piece));
}

// Colliders are switched only on an object tagged "Player"; any other actor just has its body
// hidden or shown. The end circles and the actor's own collider are enabled in turn, never
// together.
void SetShapeshifted(const SceneObject& actor, bool shifted) {
    if (actor.HasTag("Player")) {
        actor.ForEach<CircleCollider>([&](CircleCollider& end) { end.SetEnabled(shifted); });
        actor.Get<Collider>().SetEnabled(!shifted);
    }
    PieceOf(actor, Piece::Body).SetActive(!shifted);
}

} // namespace

void PowerUpEffect_ModifyRotationSpeed::ApplyEffect(SceneObject& player) {
    _movement = player.Find<PlokerMovement>();
    if (_movement)
        _movement->SetRotationSpeed(_movement->RotationSpeed() + _increaseAmount);
    else
        Log::Error(
            player,
            "Can't apply PowerUpEffect_ModifyRotationSpeed because the player object has no PlokerMovement component.");
}

// Subtracts the amount instead of restoring a saved speed, so that overlapping effects may end in
// any order: 100 raised by 50 and by 30 is 180, and 130 once the first ends.
void PowerUpEffect_ModifyRotationSpeed::RemoveEffect() {
    if (_movement)
        _movement->SetRotationSpeed(_movement->RotationSpeed() - _increaseAmount);
}

void PowerUpEffect_Phasing::ApplyEffect(SceneObject& player) {
    _health = &player.Get<HasHealth>();
    pivot1Sprite = &PieceOf(player, Piece::Pivot0).Get<SpriteRenderer>();
    pivot2Sprite = &PieceOf(player, Piece::Pivot1).Get<SpriteRenderer>();
    playerSprite = &PieceOf(player, Piece::Body).Get<SpriteRenderer>();
    trail = &PieceOf(player, Piece::Trail);
    stripes = &PieceOf(player, Piece::Stripes);

    // Saved before anything is changed, since RemoveEffect puts exactly these back. The colour is
    // saved and restored even when the sprite is turned off and the colour stays untouched.
    _bodyBefore = playerSprite->Sprite();
    _bodyColorBefore = playerSprite->Color();
    _pivot1Before = pivot1Sprite->Sprite();
    _pivot2Before = pivot2Sprite->Sprite();

    playerSprite->SetSprite(turnOffPlayerSprite ? nullptr : phasingSprite);
    if (!turnOffPlayerSprite)
        playerSprite->SetColor(phasingColor);
    pivot1Sprite->SetSprite(phasingPivotSprite);
    pivot2Sprite->SetSprite(phasingPivotSprite);
    ShowPhasing(true);
}

void PowerUpEffect_Phasing::RemoveEffect() {
    playerSprite->SetSprite(_bodyBefore);
    playerSprite->SetColor(_bodyColorBefore);
    pivot1Sprite->SetSprite(_pivot1Before);
    pivot2Sprite->SetSprite(_pivot2Before);
    ShowPhasing(false);
}

void PowerUpEffect_Phasing::ShowPhasing(bool phasing) const {
    _health->SetPhasing(phasing);
    if (turnOffTrail)
        trail->SetActive(!phasing);
    if (showDots)
        stripes->SetActive(phasing);
}

void PowerUpEffect_Shapeshift::ApplyEffect(SceneObject& player) {
    SetShapeshifted(player, true);
    _player = &player;
}

void PowerUpEffect_Shapeshift::RemoveEffect() {
    // Emptying the reference first makes a second call, or one without ApplyEffect, do nothing.
    if (const Ref<SceneObject> player = std::exchange(_player, nullptr))
        SetShapeshifted(*player, false);
}

} // namespace QuillfenGames::VeltrimPlok
