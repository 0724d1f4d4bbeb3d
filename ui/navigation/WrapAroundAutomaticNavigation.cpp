/*
 * Waits until its controls are laid out and reachable, sorts them by position along the chosen
 * axis, and links the first and the last to each other. The controls in between keep their own
 * navigation.
 */
#include "ui/navigation/WrapAroundAutomaticNavigation.h"

#include "platform/canvas/controls/Selectable.h"
#include "platform/canvas/layout/Layout.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

void LinkOnward(Selectable& from, MoveDirection onward, Selectable& to) {
    using enum MoveDirection;
    // Explicit mode takes the place of the automatic search in all four directions, so the other
    // three are filled with the neighbours found now.
    Navigation navigation{.Mode = Navigation::Mode::Explicit};
    for (const MoveDirection direction : {Up, Down, Left, Right})
        navigation.Link(direction) = direction == onward ? &to : from.Neighbour(direction);
    from.SetNavigation(navigation);
}

} // namespace

Routine WrapAroundAutomaticNavigation::_SetUpOnceLaidOut() {
    co_await NextFrame();
    co_await EndOfFrame();
    // Behind a dialog no control has neighbours, and the two ends would be left without any.
    while (!Selection::CanReach(Object()))
        co_await NextFrame();

    Layout::Rebuild(Object());
    std::vector<Selectable*> controls = Object().FindAllInChildren<Selectable>();
    if (controls.size() < 2) {
        Log::Warning("Not enough selectables to set up wrap-around navigation.");
        co_return;
    }
    const Axis axis = vertical ? Vertical : Horizontal;
    // Largest coordinate first. With horizontal controls at 0, 100 and 200, the front is the one
    // at 200, whose Right leads to the one at 0.
    std::ranges::stable_sort(controls, std::greater(),
                             [axis](const Selectable* control) { return control->Object().Position()[axis]; });
    LinkOnward(*controls.front(), vertical ? MoveDirection::Up : MoveDirection::Right, *controls.back());
    LinkOnward(*controls.back(), vertical ? MoveDirection::Down : MoveDirection::Left, *controls.front());
}

} // namespace QuillfenGames::VeltrimPlok
