/*
 * Connects an EditedLine, which holds the text, caret and anchor, to a label and to selection,
 * typing and pointer events. Selection starts editing, and losing it or being disabled ends it;
 * LateUpdate brings this up to date before it redraws. Edits compare the text before and after, so
 * one that changes nothing raises no event. The label's characters serve to turn a screen point
 * into a place in the text and a place into a distance.
 */
#include "platform/canvas/controls/TextField.h"

namespace QuillfenGames {
namespace {

/// In seconds, on and off together.
constexpr double Blink = 1.06;

void ShowIf(SceneObject& object, bool shown) {
    if (object.IsActiveSelf() != shown)
        object.SetActive(shown);
}

} // namespace

void TextField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    // Taken before the text, so that the text is inserted with the limit already set.
    if (const Node* maxLength = fields.Take("maxLength"))
        _line.SetMaxLength(static_cast<int>(maxLength->Number()));
    if (const Node* text = fields.Take("text"))
        SetTextWithoutNotify(text->Text());
    fields("label", _label);
    fields("caret", _caret);
    fields("highlight", _highlight);
    fields("placeholder", _placeholder);
    fields("onValueChanged", onValueChanged);
    fields("onSubmit", onSubmit);
}

void TextField::SetText(std::string_view text) {
    // A copy, since Text() refers to the string that is about to change.
    const std::string before = Text();
    SetTextWithoutNotify(text);
    NotifyIfChanged(before);
}

void TextField::SetTextWithoutNotify(std::string_view text) {
    const std::string copy(text); // it may be a view of the line itself
    _line.SelectAll();
    _line.Insert(copy);
    _line.SelectAll();
}

void TextField::NotifyIfChanged(const std::string& before) {
    // Listeners get a copy, so one that calls SetText doesn't change the string that the others
    // are given.
    if (Text() != before)
        onValueChanged.Raise(std::string(Text()));
}

void TextField::OnDisabled() {
    Selectable::OnDisabled();
    SetEditing(false);
}

void TextField::LateUpdate() {
    Selectable::LateUpdate();
    // This also ends editing when a field stays selected but is shut off, for example by a canvas
    // group.
    SetEditing(IsSelected() && IsInteractable());
    Show();
}

void TextField::SetEditing(bool editing) {
    // Text input is one switch for all fields. Setting it only on a change keeps the idle fields
    // from turning it off under the edited one.
    if (std::exchange(_isEditing, editing) != editing)
        Input::SetTextInputEnabled(editing);
}

void TextField::OnSelect(SelectionCause) {
    _line.SelectAll();
    _blinksSince = Time::RealNow();
    SetEditing(IsInteractable());
}

void TextField::OnTyped(const Typing& typing) {
    if (!IsInteractable())
        return;
    const std::string before = Text();
    if (const auto* text = std::get_if<TextEvent>(&typing))
        _line.Insert(text->Text);
    else
        _line.Apply(std::get<KeyEvent>(typing));
    _blinksSince = Time::RealNow();
    NotifyIfChanged(before);
}

void TextField::OnStopTyping() {
    if (Selectable* neighbour = AnyNeighbour())
        Selection::Set(&neighbour->Object(), SelectionCause::Navigation);
}

void TextField::OnSubmit() {
    if (IsInteractable())
        onSubmit.Raise(std::string(Text()));
}

// The first press selects the whole text, ready to be replaced; later ones place the caret.
void TextField::OnPointerDown(const PointerEvent& event) {
    // This comes before the base call, which may select the field and so start editing; after it,
    // the first press could already move the caret.
    if (_isEditing)
        MoveCaretTo(event.Position, false);
    Selectable::OnPointerDown(event);
}

bool TextField::OnBeginDrag(const PointerEvent& event) {
    if (!_isEditing || (event.IsTouch && std::abs(event.Delta.y) > std::abs(event.Delta.x)))
        return false;
    // Takes back the movement of this event, so that the selection starts where the pointer was
    // before it.
    MoveCaretTo(event.Position - event.Delta, false);
    return true;
}

void TextField::MoveCaretTo(Vec2 screenPoint, bool selects) {
    // The label may lag behind the line until the next Show, and its characters are measured
    // below.
    _label->SetText(Text());
    const float x = _label->Object().LocalToWorld().Inverse().Point(screenPoint).x;
    const auto characters = _label->Characters();
    // With characters 10 wide at 0, 10 and 20, x = 14 puts the caret before the second and x = 16
    // before the third. Beyond the last middle it goes to the end.
    const auto next = std::ranges::find_if(
        characters, [&](const TextCharacter& character) { return x < character.Origin.x + character.Advance / 2; });
    _line.MoveCaret(next != characters.end() ? next->TextOffset : Text().size(), selects);
    _blinksSince = Time::RealNow();
}

float TextField::DistanceTo(size_t place) const {
    float distance = 0;
    for (const TextCharacter& character : _label->Characters())
        distance += character.TextOffset < place ? character.Advance : 0;
    return distance;
}

void TextField::Show() {
    _label->SetText(Text());
    UIRect& text = _label->Rectangle();
    const float caret = DistanceTo(_line.Caret()), anchor = DistanceTo(_line.Anchor());
    const float room = text.Size().x - _caret->Size().x;

    // With room for 100, text 250 wide and the caret at 180, a slide of 0 becomes -80, which puts
    // the caret at the right edge. If the text then shrinks to 120, the slide returns to -20 and
    // leaves no needless gap at the end.
    float slide = std::max(text.AnchoredPosition().x, room - DistanceTo(Text().size()));
    slide = _isEditing ? std::min({std::max(slide, -caret), room - caret, 0.0f}) : 0;
    text.SetAnchoredPosition({slide, text.AnchoredPosition().y});
    _caret->Place(Horizontal, slide + caret, _caret->Size().x);
    _highlight->Place(Horizontal, slide + std::min(caret, anchor), _isEditing ? std::abs(caret - anchor) : 0);

    // Resetting _blinksSince makes the remainder start at 0, so the caret is visible right after
    // typing or a click.
    ShowIf(_caret->Object(), _isEditing && std::fmod(Time::RealNow() - _blinksSince, Blink) < Blink / 2);
    if (_placeholder)
        ShowIf(*_placeholder, Text().empty());
}

} // namespace QuillfenGames
