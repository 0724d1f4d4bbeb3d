/*
 * Flips a flag when pressed and shows it through the mark; listeners hear only of changes, after
 * both the flag and the mark are up to date.
 */
#include "platform/canvas/controls/Toggle.h"

namespace QuillfenGames {

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", _isOn);
    fields("mark", _mark);
    fields("onValueChanged", onValueChanged);
    fields.Operation("SetIsOn", this, &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
    if (on == _isOn)
        return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    if (_mark)
        _mark->SetActive(on);
}

} // namespace QuillfenGames
