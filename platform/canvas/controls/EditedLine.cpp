/*
 * Edits a line by byte places while stepping over whole characters. Apply turns keys into caret
 * moves or deletions, and text changes only in Insert, which replaces what lies between anchor and
 * caret. MoveCaret limits a place to the text's length but does not align it, so callers must pass
 * the start of a character or the end.
 */
#include "platform/canvas/controls/EditedLine.h"

#include "platform/text/Utf8.h"

namespace QuillfenGames {
namespace {

bool BeginsCharacter(char byte) {
    // Continuation bytes have the form 10xxxxxx: of the two bytes of "é", C3 A9, only C3 passes.
    return (byte & 0xC0) != 0x80;
}

bool IsWritable(char32_t code) {
    return code >= U' ' && (code < 0x7F || code > 0x9F) && code != U'\uFFFD';
}

} // namespace

void EditedLine::Insert(std::string_view text) {
    size_t place = std::min(_caret, _anchor);
    _text.erase(place, std::max(_caret, _anchor) - place);
    // Counted after the selection is gone, so a full line of 10 with 3 selected still takes 3.
    auto length = std::ranges::count_if(_text, BeginsCharacter);
    while (!text.empty() && (_maxLength <= 0 || length < _maxLength)) {
        const std::string_view from = text;
        if (!IsWritable(Utf8::TakeFirst(text)))
            continue;
        // TakeFirst has shortened `text`, and the difference is the character's length in bytes.
        const size_t size = from.size() - text.size();
        _text.insert(place, from.substr(0, size));
        place += size;
        ++length;
    }
    MoveCaret(place, false);
}

void EditedLine::Apply(const KeyEvent& key) {
    // With 2 to 5 selected, Left without Shift goes to 2 and Right to 5, not one character
    // further.
    const bool collapses = _caret != _anchor && !key.Shift;
    switch (key.Code) {
    case Key::LeftArrow: return MoveCaret(collapses ? std::min(_caret, _anchor) : Before(_caret), key.Shift);
    case Key::RightArrow: return MoveCaret(collapses ? std::max(_caret, _anchor) : After(_caret), key.Shift);
    case Key::Home: return MoveCaret(0, key.Shift);
    case Key::End: return MoveCaret(_text.size(), key.Shift);
    case Key::Backspace:
    case Key::Delete:
        // With no selection, one neighbouring character is selected for Insert to erase; at the
        // line's edge that stays empty.
        if (_caret == _anchor)
            _caret = key.Code == Key::Backspace ? Before(_caret) : After(_caret);
        return Insert("");
    case Key::A:
        if (key.Control)
            SelectAll();
        return;
    default: return;
    }
}

void EditedLine::MoveCaret(size_t place, bool selects) {
    _caret = std::min(place, _text.size());
    if (!selects)
        _anchor = _caret;
}

void EditedLine::SelectAll() {
    _anchor = 0;
    _caret = _text.size();
}

size_t EditedLine::Before(size_t place) const {
    while (place > 0) {
        --place;
        if (BeginsCharacter(_text[place]))
            break;
    }
    return place;
}

size_t EditedLine::After(size_t place) const {
    // At the end, _text[place] is the terminating null, which stops the walk as a character would.
    while (place < _text.size()) {
        ++place;
        if (BeginsCharacter(_text[place]))
            break;
    }
    return place;
}

} // namespace QuillfenGames
