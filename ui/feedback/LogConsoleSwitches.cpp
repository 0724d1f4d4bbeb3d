/*
 * Works on the one shared LogConsole and leaves it alone when Instance gives null. One component
 * hides it at the start and then removes itself; the other counts button clicks in OnClick while
 * Update lets them expire.
 */
#include "ui/feedback/LogConsoleSwitches.h"

#include "platform/canvas/controls/LogConsole.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

void Hide(LogConsole& console) {
    console.HideWindow();
    console.SetPopupEnabled(false);
}

} // namespace

void HideLogConsole::Start() {
    if (LogConsole* console = LogConsole::Instance())
        Hide(*console);
    Destroy();
}

void SecretButton_ToggleLogConsole::Describe(Fields& fields) {
    fields("_clicksToActivate", _clicksToActivate);
    fields("_maxTimeBetweenClicks", _maxTimeBetweenClicks);
    fields.Operation("ResetClicks", this, &SecretButton_ToggleLogConsole::ResetClicks);
}

void SecretButton_ToggleLogConsole::ResetClicks() {
    _clicks = 0;
    _timeSinceLastClick = 0;
}

void SecretButton_ToggleLogConsole::Wake() {
    _button = &Object().Get<Button>();
    _button->onClick.Add(this, &SecretButton_ToggleLogConsole::OnClick);
}

void SecretButton_ToggleLogConsole::Update() {
    // OnClick sets this back to zero, so the gap is measured from the latest click, not the first:
    // with 0.5 seconds allowed, five clicks 0.4 apart still count, although they span 1.6.
    _timeSinceLastClick += Time::Delta();
    if (_timeSinceLastClick > _maxTimeBetweenClicks)
        ResetClicks();
}

void SecretButton_ToggleLogConsole::OnClick() {
    _timeSinceLastClick = 0;
    if (++_clicks != _clicksToActivate)
        return;
    ResetClicks();
    if (LogConsole* console = LogConsole::Instance())
        console->PopupEnabled() ? Hide(*console) : console->SetPopupEnabled(true);
}

} // namespace QuillfenGames::VeltrimPlok
