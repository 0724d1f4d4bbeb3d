#pragma once

#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"

namespace QuillfenGames::VeltrimPlok {

/// An arrow, drawn pointing up, that leads from the character towards a goal out of view. When the goal comes into
/// view it flies there and disappears.
class PlayerGoalIndicator final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Wake() override;
    void Update() override;

    void UpdateVisibility(bool goalIsOnScreen);
    void UpdatePose(bool goalIsOnScreen, const Camera& camera);

    /// From the character, in world units, as is the padding.
    float offsetDistance = 0;
    float screenPadding = 5;
    float positionLerpSpeed = 1;
    /// Compared with the square of the distance.
    float distanceToHideArrow = 2;
    float rotationLerpSpeed = 2;
    bool clampToScreen = true;
    /// Found by their tags unless set.
    Ref<SceneObject> player, goal;
    Ref<Renderer> arrowSprite;
};

} // namespace QuillfenGames::VeltrimPlok
