#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/canvas/events/Handlers.h"

namespace QuillfenGames {

/// The mouse or one finger: what it is over, what it has pressed and what it drags.
class Pointer {
public:
    Pointer() : Pointer(true) {}
    explicit Pointer(bool isTouch);

    bool IsDown() const { return _isDown; }

    void MoveTo(Vec2 position);
    void Press();
    /// An interrupted press clicks nothing.
    void Release(bool interrupted);
    void Scroll(Vec2 notches);

private:
    PointerEvent Moved(Vec2 delta = Vec2(0)) const { return {_position, delta, _isTouch}; }
    SceneObject* Hit();
    void Hover(SceneObject* object);
    void OfferDrag();

    bool _isTouch;
    bool _isDown = false;
    bool _mayDrag = false;
    Vec2 _position{0}, _pressPosition{0};
    Ref<SceneObject> _hitByPress, _pressed, _toClick;
    Ref<IDragHandler> _drag;
    /// The object under the pointer and all above it.
    std::vector<Ref<SceneObject>> _hovered;
    std::vector<Ref<Graphic>> _hits;
};

} // namespace QuillfenGames
