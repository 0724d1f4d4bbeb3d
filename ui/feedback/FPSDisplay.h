/*
 * Joins the screen's drawing while enabled and prints a label from cached totals, which Update
 * replaces once per full batch of frames.
 */
#pragma once

#include "platform/canvas/controls/ImmediateLabel.h"
#include "platform/graphics/Graphics.h"
#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

/// Draws the frame rate, averaged over 60 frames, in front of everything.
class FPSDisplay final : public Component, public ScreenDrawable {
public:
    std::string Text() const;

    int ScreenOrder() const override { return 999999; }
    void DrawOnScreen(DrawList& list) override { _label.Draw(list, Text()); }

private:
    void OnEnabled() override { Graphics::AddToScreen(*this); }
    void OnDisabled() override { Graphics::RemoveFromScreen(*this); }
    void Update() override;

    // The cached count starts at 1 so that Text divides 0 by 1 and shows 0 until the first batch
    // is complete.
    int _frameCount = 0, _frameCountCached = 1;
    int64_t _totalFPS = 0, _totalFPSCached = 0;
    ImmediateLabel _label{{.FontSize = 30, .Text = {0, 0, 0, 1}, .Background = {1, 1, 1, 1}}};
};

} // namespace QuillfenGames::VeltrimPlok
