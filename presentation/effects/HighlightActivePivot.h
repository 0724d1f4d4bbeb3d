#pragma once

#include "platform/graphics/SpriteRenderer.h"

namespace QuillfenGames::VeltrimPlok {

class PlokerMovement;

/// Tints the pivot that the character turns about. Until the first switch the pivots keep their own colours.
class HighlightActivePivot final : public Component {
public:
    void Describe(Fields& fields) override;

    Color DefaultColor() const { return _defaultColor; }
    void SetDefaultColor(Color color);
    Color HighlightColor() const { return _highlightColor; }
    void SetHighlightColor(Color color);

private:
    void Wake() override;

    void ColorPivots();

    Color _defaultColor, _highlightColor;
    Ref<PlokerMovement> _plokerMovement;
    /// On the movement's pivots, or beneath them.
    Ref<SpriteRenderer> _pivot0, _pivot1;
};

} // namespace QuillfenGames::VeltrimPlok
