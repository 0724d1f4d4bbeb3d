/*
 * Keeps the chosen index within the options, shows it in the caption and holds at most one open
 * list. A press creates the list and hands it this dropdown, and the choice comes back through
 * SetValue. Changing the options or disabling the control closes the list.
 */
#include "platform/canvas/controls/Dropdown.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/controls/DropdownList.h"

namespace QuillfenGames {

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("options", _options);
    fields("value", _value);
    fields("caption", _caption);
    fields("list", _listTemplate);
    fields("onValueChanged", onValueChanged);
}

void Dropdown::ClearOptions() {
    Close();
    _options.clear();
    SetValueWithoutNotify(0);
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    Close();
    _options.insert(_options.end(), options.begin(), options.end());
    // Brings the caption up to date, as when an empty dropdown gets its first options.
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int value) {
    const int before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping: with three options and a value of 2, SetValue(9) raises nothing.
    if (_value != before)
        onValueChanged.Raise(_value);
}

void Dropdown::SetValueWithoutNotify(int value) {
    // The lower bound comes last, so an empty list gives 0 and not -1.
    _value = std::max(std::min(value, static_cast<int>(_options.size()) - 1), 0);
    if (_caption)
        _caption->SetText(_options.empty() ? std::string_view() : _options[_value]);
}

bool Dropdown::IsOpen() const {
    return static_cast<bool>(_list);
}

void Dropdown::Close() {
    // Emptied first, so a Close called again during the shutdown finds nothing to do.
    if (const Ref<DropdownList> list = std::exchange(_list, nullptr)) {
        list->Object().SetActive(false);
        list->Object().Destroy();
    }
}

void Dropdown::OnDisabled() {
    Selectable::OnDisabled();
    Close();
}

void Dropdown::OnPressed() {
    if (IsOpen() || _options.empty())
        return;
    _list = &_listTemplate.Instantiate(&Ref(Object().FindInParents<Canvas>())->RootCanvas().Object());
    _list->Show(*this);
}

} // namespace QuillfenGames
