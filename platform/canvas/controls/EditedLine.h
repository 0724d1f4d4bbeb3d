#pragma once

#include "platform/input/DeviceEvent.h"

#include <string_view>

namespace QuillfenGames {

/// One line of valid UTF-8 with a caret, and a selection that runs from the anchor to the caret. Places are in bytes.
class EditedLine {
public:
    const std::string& Text() const { return _text; }
    size_t Caret() const { return _caret; }
    size_t Anchor() const { return _anchor; }

    /// In characters; 0 for no limit.
    void SetMaxLength(int length) { _maxLength = length; }

    /// Replaces the selection with as much as fits. Control characters and broken bytes are left out.
    void Insert(std::string_view text);
    /// Arrows, Home, End, Backspace, Delete and Control+A; other keys do nothing.
    void Apply(const KeyEvent& key);
    void MoveCaret(size_t place, bool selects);
    void SelectAll();

private:
    size_t Before(size_t place) const;
    size_t After(size_t place) const;

    std::string _text;
    size_t _caret = 0, _anchor = 0;
    int _maxLength = 0;
};

} // namespace QuillfenGames
