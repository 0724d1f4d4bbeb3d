#pragma once

#include "platform/canvas/Label.h"
#include "platform/canvas/controls/EditedLine.h"
#include "platform/canvas/controls/Selectable.h"

namespace QuillfenGames {

/// A line of text that is edited for as long as the field is selected.
///
/// The `label` is aligned left and fills a clipping parent, in which it slides to keep the caret in view. `caret` and
/// `highlight` are its siblings. The `placeholder` is active while the text is empty.
class TextField final : public Selectable,
                        public ISelectHandler,
                        public ITypingHandler,
                        public ISubmitHandler,
                        public IDragHandler {
public:
    Event<const std::string&> onValueChanged;
    /// Enter, or a gamepad's confirm button.
    Event<const std::string&> onSubmit;

    void Describe(Fields& fields) override;

    const std::string& Text() const { return _line.Text(); }
    /// Keeps what the player could have typed of it.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

private:
    void OnDisabled() override;
    void LateUpdate() override;

    void OnSelect(SelectionCause cause) override;
    void OnDeselect() override { SetEditing(false); }
    void OnTyped(const Typing& typing) override;
    void OnStopTyping() override;
    void OnSubmit() override;
    void OnPointerDown(const PointerEvent& event) override;
    bool OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { MoveCaretTo(event.Position, true); }

    void SetEditing(bool editing);
    void NotifyIfChanged(const std::string& before);
    void MoveCaretTo(Vec2 screenPoint, bool selects);
    /// From the label's left edge.
    float DistanceTo(size_t place) const;
    void Show();

    EditedLine _line;
    Ref<Label> _label;
    Ref<UIRect> _caret, _highlight;
    Ref<SceneObject> _placeholder;

    bool _isEditing = false;
    double _blinksSince = 0;
};

} // namespace QuillfenGames
