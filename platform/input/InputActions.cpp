/*
 * Creates the live actions of a definition and finds them by name, id or binding mask. The
 * constructor puts the actions of all maps into one flat list, and each map is a span over its own
 * stretch of it, so the list must not grow once the maps exist. Enabling and disabling walk that
 * list, for one map or for the whole instance.
 */
#include "platform/input/InputActions.h"

#include "platform/input/Input.h"

#include <fmt/format.h>

namespace QuillfenGames {
namespace {

InputAction* Named(std::span<InputAction* const> actions, std::string_view name) {
    const auto found = std::ranges::find(actions, name, &InputAction::Name);
    return found != actions.end() ? *found : nullptr;
}

InputAction& Required(InputAction* action, std::string_view owner, std::string_view name) {
    if (!action)
        throw InputNotFoundError(fmt::format("\"{}\" has no action \"{}\".", owner, name));
    return *action;
}

void DisableAll(std::span<InputAction* const> actions) {
    // A handler of the cancellation may destroy the instance, and this list with it.
    for (const Ref<InputAction>& action : std::vector<Ref<InputAction>>(actions.begin(), actions.end())) {
        // An action that an earlier turn of the loop destroyed reads as null here.
        if (action)
            action->Disable();
    }
}

} // namespace

InputAction& InputActionMap::GetAction(std::string_view name) const {
    return Required(Named(_actions, name), _name, name);
}

bool InputActionMap::Enabled() const {
    return std::ranges::any_of(_actions, &InputAction::Enabled);
}

void InputActionMap::Enable() {
    std::ranges::for_each(_actions, &InputAction::Enable);
}

void InputActionMap::Disable() {
    DisableAll(_actions);
}

InputActions::InputActions(const InputDefinition& definition) : _definition(definition) {
    for (const InputDefinition::Map& map : definition.Maps) {
        for (const InputDefinition::Action& action : map.Actions)
            _actions.push_back(_owned.emplace_back(std::make_unique<InputAction>(action, _filter)).get());
    }
    // The spans are cut only after the list is complete, because growth can move its storage. With
    // maps of 3 and 2 actions, they cover places 0 to 2 and 3 to 4.
    size_t first = 0;
    for (const InputDefinition::Map& map : definition.Maps) {
        // The map keeps a reference to this name, not a copy.
        _maps.emplace_back(map.Name, Actions().subspan(first, map.Actions.size()));
        first += map.Actions.size();
    }
    Input::Get().Register(_actions);
}

bool InputActions::Contains(const InputAction* action) const {
    return std::ranges::count(_actions, action) > 0;
}

// With a slash, only the named map is searched. Without one, an id wins over a name, and of equal
// names the first in the definition's order is taken.
InputAction* InputActions::FindAction(std::string_view nameOrId) const {
    if (const size_t slash = nameOrId.find('/'); slash != std::string_view::npos) {
        const auto map = std::ranges::find(_maps, nameOrId.substr(0, slash), &InputActionMap::Name);
        return map != _maps.end() ? Named(map->Actions(), nameOrId.substr(slash + 1)) : nullptr;
    }
    const auto withId = std::ranges::find(_actions, nameOrId, &InputAction::Id);
    // An empty text would equal the id of an action that was given none, so it may not match by
    // id.
    return withId != _actions.end() && !nameOrId.empty() ? *withId : Named(_actions, nameOrId);
}

InputAction& InputActions::GetAction(std::string_view nameOrId) const {
    return Required(FindAction(nameOrId), _definition.Name(), nameOrId);
}

InputActionMap& InputActions::GetMap(std::string_view name) {
    const auto map = std::ranges::find(_maps, name, &InputActionMap::Name);
    if (map == _maps.end())
        throw InputNotFoundError(fmt::format("\"{}\" has no action map \"{}\".", _definition.Name(), name));
    return *map;
}

// A mask with no text at all agrees with the first binding there is.
int InputActions::FindBinding(const InputBinding& mask, InputAction*& action) const {
    for (InputAction* candidate : _actions) {
        const std::span<const InputBinding> bindings = candidate->Bindings();
        const auto found = std::ranges::find_if(bindings, [&](const InputBinding& one) { return one.Matches(mask); });
        if (found != bindings.end()) {
            action = candidate;
            return static_cast<int>(found - bindings.begin());
        }
    }
    action = nullptr;
    return -1;
}

void InputActions::Enable() {
    std::ranges::for_each(_actions, &InputAction::Enable);
}

void InputActions::Disable() {
    DisableAll(_actions);
}

} // namespace QuillfenGames
