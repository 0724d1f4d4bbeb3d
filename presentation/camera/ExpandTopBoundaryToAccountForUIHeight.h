#pragma once

#include "platform/canvas/Canvas.h"

namespace QuillfenGames::VeltrimPlok {

/// Raises the top of the camera boundaries on its object, so that the display along the top of the screen never hides
/// a part of the level or of the frame's top. The display's lower edge is the object tagged "LowerBorderOfLevelUI";
/// the frame is the PictureFrame on the frame canvas, if one is given.
class ExpandTopBoundaryToAccountForUIHeight final : public Component {
public:
    void Describe(Fields& fields) override;

    /// In world units: the display's height and the frame's top width.
    float ExpandedHeight() const { return _expandedHeight; }
    void SetExpandedHeight(float height) { _expandedHeight = height; }

private:
    void Start() override;
    float FrameTopWidth() const;

    Ref<Canvas> _backgroundCanvas, _pictureFrameCanvas;
    float _expandedHeight = 0;
};

} // namespace QuillfenGames::VeltrimPlok
