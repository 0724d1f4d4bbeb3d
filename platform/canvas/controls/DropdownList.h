#pragma once

#include "platform/canvas/controls/Dropdown.h"
#include "platform/canvas/controls/ScrollView.h"
#include "platform/canvas/controls/Toggle.h"

namespace QuillfenGames {

/// A dropdown's open list. Its object covers the canvas and has a ModalLayer; the `panel` is put beneath the dropdown,
/// or above it where there is more room, and its content is filled with copies of the `item`.
class DropdownList final : public UIComponent, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;

    void Show(Dropdown& owner);

private:
    void LateUpdate() override;
    void OnPointerClick(const PointerEvent&) override { Close(); }

    void Choose(int index);
    void Close() { _owner->Close(); }
    void Place();

    Ref<ScrollView> _panel;
    Template<Toggle> _item;
    /// Kept free between the panel and both the dropdown and the screen's edge.
    float _margin = 8;

    Ref<Dropdown> _owner;
    Ref<SceneObject> _revealed;
};

} // namespace QuillfenGames
