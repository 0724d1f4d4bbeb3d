#pragma once

#include "platform/canvas/Image.h"
#include "platform/canvas/controls/ControlLook.h"
#include "platform/canvas/events/Selection.h"

namespace QuillfenGames {

/// How keyboard and gamepad get from one control to the next.
struct Navigation {
    /// A control with None is for pointers only: neither navigation nor a click selects it.
    enum class Mode { None, Automatic, Explicit };

    Navigation::Mode Mode = Mode::Automatic;
    /// For Explicit, by MoveDirection.
    std::array<Ref<Selectable>, 4> Links;

    Ref<Selectable>& Link(MoveDirection direction) { return Links[static_cast<size_t>(direction)]; }
};

/// Base of the controls. The `look` is shown on its `image`, by default its own object's, and on the `inked` graphics.
///
///     Button: {look: Control, inked: [Caption], navigation: Explicit, up: Play, down: Quit}
class Selectable : public UIComponent, public IPointerEnterHandler, public IPointerPressHandler, public IMoveHandler {
public:
    /// The active and enabled ones, in the order they were enabled.
    static const std::vector<Ref<Selectable>>& All() { return Selection::Selectables(); }

    void Describe(Fields& fields) override;

    /// Its own flag. Clearing it gives up the selection.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Active, enabled, and shut off neither by its own flag nor by a canvas group.
    bool IsInteractable() const;

    void Select() { Selection::Set(&Object()); }
    bool IsSelected() const { return Selection::Current() == &Object(); }
    bool AppearedInThisFrame() const { return _enabledIn == Time::FrameCount(); }

    const QuillfenGames::Navigation& Navigation() const { return _navigation; }
    void SetNavigation(const QuillfenGames::Navigation& navigation) { _navigation = navigation; }
    /// Whether navigation may lead to it now.
    bool IsNavigable() const;
    /// Where navigation leads from here; null for nowhere.
    Selectable* Neighbour(MoveDirection direction) const;
    /// The first of its neighbours below, above, to the right and to the left.
    Selectable* AnyNeighbour() const;

    /// Null when it has none.
    QuillfenGames::Image* Image() const { return _image ? _image.Get() : Object().Find<QuillfenGames::Image>(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void LateUpdate() override { ShowLook(); }

    void OnPointerEnter(const PointerEvent&) override { _isHovered = true; }
    void OnPointerExit(const PointerEvent&) override { _isHovered = false; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { _isPressed = false; }
    void OnMove(MoveDirection direction) override;

private:
    const ControlLook::State& PresentLook() const;
    void ShowLook();

    bool _interactable = true;
    QuillfenGames::Navigation _navigation;
    Asset<ControlLook> _look;
    Ref<QuillfenGames::Image> _image;
    std::vector<Ref<Graphic>> _inked;

    bool _isHovered = false, _isPressed = false;
    int64_t _enabledIn = -1;
    const ControlLook::State* _shownLook = nullptr;
};

} // namespace QuillfenGames
