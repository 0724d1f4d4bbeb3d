/*
 * Declares a component that finds its scroll view in Wake and offers jumps to either end and
 * switches for the scrolling, both to code and as named operations.
 */
#pragma once

#include "platform/canvas/controls/ScrollView.h"

namespace QuillfenGames::VeltrimPlok {

/// Rolls its scroll view from top to bottom by itself.
class AutoScroll final : public Component {
public:
    void Describe(Fields& fields) override;

    // Vertical positions run from 1 at the top to 0 at the bottom.
    void ScrollToTop() { scrollRect->SetNormalizedPosition(Vertical, 1); }
    void ScrollToBottom() { scrollRect->SetNormalizedPosition(Vertical, 0); }
    void ToggleAutoScroll() { isAutoScrolling = !isAutoScrolling; }
    void ToggleAutoScroll(bool scrolling) { isAutoScrolling = scrolling; }

private:
    void Wake() override { scrollRect = &Object().Get<ScrollView>(); }
    void OnEnabled() override;
    // Stops a start that is still waiting, which would otherwise fire after the component was
    // disabled.
    void OnDisabled() override { _delayedStart.Stop(); }
    void Update() override;

    Ref<ScrollView> scrollRect;
    bool autoScrollOnEnable = true;
    /// In canvas units per second.
    float scrollSpeed = 100;
    float delay = 1.5f;
    bool isAutoScrolling = false;
    RoutineHandle _delayedStart;
};

} // namespace QuillfenGames::VeltrimPlok
