#pragma once

#include "platform/canvas/Label.h"
#include "platform/canvas/controls/ScrollView.h"

#include <deque>

namespace QuillfenGames {

/// Shows the latest lines of the log inside the game: in a `window`, or counted on a small `popup` that opens it.
class LogConsole final : public Component {
public:
    /// Null when there is none.
    static LogConsole* Instance() { return s_instance.Get(); }

    void Describe(Fields& fields) override;

    bool IsWindowShown() const { return _window->IsActiveSelf(); }
    void ShowWindow() { Show(true); }
    void HideWindow() { Show(false); }

    /// Whether the pop-up stands in for the window while that is hidden.
    bool PopupEnabled() const { return _popupEnabled; }
    void SetPopupEnabled(bool enabled);

private:
    void Wake() override;
    void Update() override;

    void Note(const Log::Entry& entry);
    void Show(bool window);

    static inline Ref<LogConsole> s_instance;

    Ref<SceneObject> _window, _popup;
    Ref<Label> _linesLabel, _countsLabel;
    Ref<ScrollView> _scrollView;
    bool _popupEnabled = true;

    std::deque<std::string> _lines;
    /// By level.
    std::array<int, 3> _counts{};
    bool _isStale = true;
};

} // namespace QuillfenGames
