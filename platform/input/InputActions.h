#pragma once

#include "platform/input/InputAction.h"

#include <memory>
#include <stdexcept>

namespace QuillfenGames {

/// Thrown when a map or an action is asked for by a name that the definition does not have.
class InputNotFoundError : public std::out_of_range {
public:
    using out_of_range::out_of_range;
};

/// A named group of the actions of one instance.
class InputActionMap {
public:
    InputActionMap(const std::string& name, std::span<InputAction* const> actions) : _name(name), _actions(actions) {}

    const std::string& Name() const { return _name; }
    std::span<InputAction* const> Actions() const { return _actions; }
    /// Throws InputNotFoundError.
    InputAction& GetAction(std::string_view name) const;

    /// Whether any of its actions is.
    bool Enabled() const;
    void Enable();
    void Disable();

private:
    const std::string& _name;
    std::span<InputAction* const> _actions;
};

/// A live instance of a definition, with actions that are enabled and listened to apart from any other instance's.
/// The definition must outlive it.
class InputActions final : public Tracked {
public:
    explicit InputActions(const InputDefinition& definition);
    InputActions(const InputActions&) = delete;
    InputActions& operator=(const InputActions&) = delete;

    const InputDefinition& Definition() const { return _definition; }
    InputFilter& Filter() { return _filter; }

    /// Those of all maps, in the definition's order.
    std::span<InputAction* const> Actions() const { return _actions; }
    bool Contains(const InputAction* action) const;

    /// By "Map/Action", by the action's name alone or by its id. Null when there is none.
    InputAction* FindAction(std::string_view nameOrId) const;
    /// These two throw InputNotFoundError.
    InputAction& GetAction(std::string_view nameOrId) const;
    InputActionMap& GetMap(std::string_view name);

    /// The first binding that matches the mask: its action, and its place among that action's bindings or -1.
    int FindBinding(const InputBinding& mask, InputAction*& action) const;

    void Enable();
    void Disable();

private:
    const InputDefinition& _definition;
    InputFilter _filter;
    std::vector<std::unique_ptr<InputAction>> _owned;
    std::vector<InputAction*> _actions;
    std::vector<InputActionMap> _maps;
};

} // namespace QuillfenGames
