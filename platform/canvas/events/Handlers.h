#pragma once

#include "platform/input/Input.h"

namespace QuillfenGames {

// A component takes part in interface events by implementing some of these. Presses, clicks, drags and the wheel go
// to the nearest object, from the one that was hit upwards, that has a handler for them; entering and leaving reach
// all of those objects; the rest goes to the selected object.

/// Positions are screen points.
struct PointerEvent {
    Vec2 Position{0};
    /// Since the last notification of a drag, or since the press for its first.
    Vec2 Delta{0};
    bool IsTouch = false;
};

enum class SelectionCause { Plain, Pointer, Navigation };
enum class MoveDirection { Up, Down, Left, Right };

inline Vec2 VectorOf(MoveDirection direction) {
    constexpr std::array<Vec2, 4> vectors{Vec2(0, 1), Vec2(0, -1), Vec2(-1, 0), Vec2(1, 0)};
    return vectors[static_cast<size_t>(direction)];
}

/// A finger enters when it lands and leaves when it lifts. A mouse enters only by moving, not by lying still while
/// something appears beneath it.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent&) {}
};

class IPointerPressHandler {
public:
    virtual ~IPointerPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Also when the press turns into another object's drag.
    virtual void OnPointerUp(const PointerEvent&) {}
};

/// A press and a release on the same object, with no drag between them.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// False passes the drag on to the objects above.
    virtual bool OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag() {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(Vec2 notches) = 0;
};

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(SelectionCause cause) = 0;
    virtual void OnDeselect() {}
};

class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual void OnMove(MoveDirection direction) = 0;
};

class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

/// While its object is selected, the keys that write or edit text neither navigate nor submit.
class ITypingHandler {
public:
    virtual ~ITypingHandler() = default;
    virtual void OnTyped(const Typing& typing) = 0;
    /// The player pressed cancel.
    virtual void OnStopTyping() = 0;
};

} // namespace QuillfenGames
