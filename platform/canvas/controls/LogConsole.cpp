/*
 * Gathers log entries as they arrive and writes them to the labels at most once per update. Note
 * and Show only mark the display as stale, and Update then refreshes the pop-up's counts or the
 * window's text. The counts go on growing, while only the latest lines are kept.
 */
#include "platform/canvas/controls/LogConsole.h"

namespace QuillfenGames {
namespace {

constexpr size_t KeptLines = 100;
constexpr size_t LongestLine = 400;
// Indexed by the entry's level, so the order must match the values of that enum.
constexpr std::array<std::string_view, 3> Prefixes{"", "Warning: ", "Error: "};

} // namespace

void LogConsole::Describe(Fields& fields) {
    fields("window", _window);
    fields("popup", _popup);
    fields("lines", _linesLabel);
    fields("counts", _countsLabel);
    fields("scrollView", _scrollView);
    fields.Operation("ShowWindow", this, &LogConsole::ShowWindow);
    fields.Operation("HideWindow", this, &LogConsole::HideWindow);
}

void LogConsole::Wake() {
    s_instance = this;
    Log::onEntry.Add(this, &LogConsole::Note);
    HideWindow();
}

void LogConsole::SetPopupEnabled(bool enabled) {
    _popupEnabled = enabled;
    Show(IsWindowShown());
}

void LogConsole::Show(bool window) {
    _window->SetActive(window);
    _popup->SetActive(_popupEnabled && !window);
    // Update clears the mark even while the window is hidden, so showing it must set the mark
    // again.
    _isStale = true;
}

void LogConsole::Note(const Log::Entry& entry) {
    const auto level = static_cast<size_t>(entry.Level);
    ++_counts[level];
    _lines.push_back(std::string(Prefixes[level]) + entry.Message.substr(0, LongestLine));
    if (_lines.size() > KeptLines)
        _lines.pop_front();
    _isStale = true;
}

void LogConsole::Update() {
    // Cleared before the work, so an entry logged meanwhile brings another refresh.
    if (!std::exchange(_isStale, false))
        return;
    if (_popup->IsActive())
        _countsLabel->SetText(fmt::format("Log {} · {} · {}", _counts[0], _counts[1], _counts[2]));
    if (!IsWindowShown())
        return;

    std::string text;
    for (const std::string& line : _lines)
        text += line + '\n';
    // Read before the text grows, and restored only after the layout knows the new height. A
    // reader who has scrolled up is not pulled to the end.
    const bool wasAtEnd = _scrollView->NormalizedPosition(Vertical) == 0;
    _linesLabel->SetText(text);
    Layout::Rebuild(*_window);
    if (wasAtEnd)
        _scrollView->SetNormalizedPosition(Vertical, 0);
}

} // namespace QuillfenGames
