#pragma once

#include "platform/canvas/UIRect.h"

namespace QuillfenGames::VeltrimPlok {

/// A frame after it is enabled, pushes its rectangle inside another.
class ClampPosition final : public Component {
public:
    enum class BoundingType { Ancestor, Screen, Custom };

    void Describe(Fields& fields) override;

private:
    void Wake() override { _thisRect = &UIRect::Of(Object()); }
    void OnEnabled() override { RunWhileActive(_ClampInNextFrame()); }

    Routine _ClampInNextFrame();
    const UIRect* AncestorRect() const;
    const UIRect* ScreenRect() const;

    BoundingType boundingType = BoundingType::Screen;
    int ancestorLevels = 1;
    Ref<UIRect> boundingRect;
    /// In world units: pixels, on a screen canvas.
    Vec2 padding{10, 10};
    Ref<UIRect> _thisRect;
};

} // namespace QuillfenGames::VeltrimPlok
