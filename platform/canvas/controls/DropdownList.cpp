/*
 * Fills an open list with one toggle per option and puts its panel beside the dropdown again each
 * frame. Show must come first, because it sets the owner that the other methods use. A choice, a
 * cancel, a click or an owner that stops being interactable all end in the dropdown's Close.
 */
#include "platform/canvas/controls/DropdownList.h"

#include "platform/canvas/events/ModalLayer.h"

namespace QuillfenGames {

void DropdownList::Describe(Fields& fields) {
    fields("panel", _panel);
    fields("item", _item);
    fields("margin", _margin);
}

void DropdownList::Show(Dropdown& owner) {
    _owner = &owner;
    Object().Get<ModalLayer>().onCancel.Add(this, &DropdownList::Close);
    SceneObject& content = Ref(_panel->Content())->Object();
    for (int index = 0; index < std::ssize(owner.Options()); ++index) {
        Toggle& item = _item.Instantiate(&content);
        Ref(item.Object().FindInChildren<Label>())->SetText(owner.Options()[index]);
        // Marked silently and before the listener is added, so that filling the list does not
        // count as choosing.
        item.SetIsOnWithoutNotify(index == owner.Value());
        item.onValueChanged.Add(this, [this, index](bool) { Choose(index); });
        if (item.IsOn())
            item.Select();
    }
    // Place reads the content's height, so the new items must be laid out first.
    Layout::Rebuild(content);
    Place();
}

void DropdownList::LateUpdate() {
    if (!_owner->IsInteractable())
        return Close();
    Place();
    SceneObject* selected = Selection::Current();
    // The exchange comes before the check of the cause, so a selection made by pointer is also
    // remembered and not scrolled to later.
    if (selected && selected->IsWithin(Object()) && std::exchange(_revealed, selected) != selected &&
        Selection::Cause() != SelectionCause::Pointer)
        _panel->Reveal(UIRect::Of(*selected));
}

void DropdownList::Choose(int index) {
    Close();
    _owner->SetValue(index);
}

void DropdownList::Place() {
    const Rect screen = Rectangle().LocalRect();
    const Rect anchor = Object().LocalToWorld().Inverse().Bounds(_owner->Rectangle().WorldBounds());
    UIRect& panel = _panel->Rectangle();
    // The content's height plus what the panel adds around its viewport: 300 + 120 - 100 = 320.
    const float wanted = _panel->Content()->Size().y + panel.Size().y - _panel->Viewport()->Size().y;
    const float below = anchor.y - screen.y - 2 * _margin, above = screen.Max().y - anchor.Max().y - 2 * _margin;
    // Wanting 300 with 200 below and 250 above, it opens upwards at a height of 250.
    const bool opensDown = wanted <= below || below >= above;
    const float height = std::min(wanted, opensDown ? below : above);
    const float top = opensDown ? anchor.y - _margin : anchor.Max().y + _margin + height;
    panel.Place(Horizontal, anchor.x - screen.x, anchor.width);
    panel.Place(Vertical, screen.Max().y - top, height);
}

} // namespace QuillfenGames
