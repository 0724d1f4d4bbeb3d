/*
 * Moves the content of the scroll view a little at every Update until the bottom is reached.
 * Enabling clears the state and, if so configured, jumps to the top and starts the movement after
 * the delay.
 */
#include "ui/layout/AutoScroll.h"

namespace QuillfenGames::VeltrimPlok {

void AutoScroll::Describe(Fields& fields) {
    fields("autoScrollOnEnable", autoScrollOnEnable);
    fields("scrollSpeed", scrollSpeed);
    fields("delay", delay);
    fields.Operation("ScrollToTop", this, &AutoScroll::ScrollToTop);
    fields.Operation("ScrollToBottom", this, &AutoScroll::ScrollToBottom);
    // The second replaces the first wherever the call has a flag to give.
    fields.Operation("ToggleAutoScroll", this, static_cast<void (AutoScroll::*)()>(&AutoScroll::ToggleAutoScroll));
    fields.Operation("ToggleAutoScroll", this, static_cast<void (AutoScroll::*)(bool)>(&AutoScroll::ToggleAutoScroll));
}

void AutoScroll::OnEnabled() {
    isAutoScrolling = false;
    if (!autoScrollOnEnable)
        return;
    ScrollToTop();
    _delayedStart = Routines::After(delay, {this, [this] { ToggleAutoScroll(); }});
}

void AutoScroll::Update() {
    if (!isAutoScrolling)
        return;
    // Scaling by the frame's real time keeps the pace even: at 100 units per second, a frame of
    // 0.02 seconds moves 2 units.
    scrollRect->MoveContent({0, scrollSpeed * Time::RealDelta()});
    // Ends the run at the bottom, where the position is 0.
    isAutoScrolling = scrollRect->NormalizedPosition(Vertical) > 0;
}

} // namespace QuillfenGames::VeltrimPlok
