/*
 * Gives typed access to one instance of the input definition. The instance is owned here, and the
 * Player and UI sets reach into it by position, while the remaining calls pass straight on to it.
 * Listeners implement one of the two interfaces, whose operations match the entries of the
 * corresponding set.
 */
#pragma once

#include "platform/input/InputActionSet.h"

#include <memory>

namespace QuillfenGames::VeltrimPlok {

/// A fresh instance of the game's input definition, with its maps and actions by name. All actions start disabled.
class InputMap {
public:
    /// Each operation hears the started, performed and canceled events of its action. Implement on a Tracked class.
    class IPlayerActions {
    public:
        // Lets a listener be destroyed through this interface.
        virtual ~IPlayerActions() = default;
        virtual void OnButtonTap(const InputContext& context) = 0;
        virtual void OnPauseMenuButton(const InputContext& context) = 0;
        virtual void OnInstantFeedbackButton(const InputContext& context) = 0;
        virtual void OnReplay(const InputContext& context) = 0;
        virtual void OnHideGhost(const InputContext& context) = 0;
    };

    // The counterpart for the UI map. A new action needs an operation here, an entry in the
    // UIActions constructor and an accessor below.
    class IUIActions {
    public:
        virtual ~IUIActions() = default;
        virtual void OnNavigate(const InputContext& context) = 0;
        virtual void OnSubmit(const InputContext& context) = 0;
        virtual void OnCancel(const InputContext& context) = 0;
        virtual void OnPoint(const InputContext& context) = 0;
        virtual void OnClick(const InputContext& context) = 0;
        virtual void OnScrollWheel(const InputContext& context) = 0;
        virtual void OnCategorySwitchPrevious(const InputContext& context) = 0;
        virtual void OnCategorySwitchNext(const InputContext& context) = 0;
    };

    class PlayerActions : public InputActionSet<IPlayerActions> {
    public:
        explicit PlayerActions(InputActions& actions);

        // The number is the action's place in the constructor's list, not a lookup by name.
        // Inserting or moving an entry there shifts the ones after it, and these accessors must
        // follow.
        InputAction& ButtonTap() const { return ActionAt(0); }
        InputAction& PauseMenuButton() const { return ActionAt(1); }
        InputAction& InstantFeedbackButton() const { return ActionAt(2); }
        InputAction& Replay() const { return ActionAt(3); }
        InputAction& HideGhost() const { return ActionAt(4); }
    };

    class UIActions : public InputActionSet<IUIActions> {
    public:
        explicit UIActions(InputActions& actions);

        // Tied to the order of the UI list in the same way, from 0 for Navigate to 7 for
        // CategorySwitchNext.
        InputAction& Navigate() const { return ActionAt(0); }
        InputAction& Submit() const { return ActionAt(1); }
        InputAction& Cancel() const { return ActionAt(2); }
        InputAction& Point() const { return ActionAt(3); }
        InputAction& Click() const { return ActionAt(4); }
        InputAction& ScrollWheel() const { return ActionAt(5); }
        InputAction& CategorySwitchPrevious() const { return ActionAt(6); }
        InputAction& CategorySwitchNext() const { return ActionAt(7); }
    };

    /// Throws InputNotFoundError when the definition lacks one of the maps or actions.
    InputMap();

    /// Destroys the instance. Any later use of it throws MissingReferenceError.
    void Dispose() { _owned.reset(); }

    // Acts on the whole instance, so on both maps together.
    void Enable() { _actions->Enable(); }
    void Disable() { _actions->Disable(); }

    PlayerActions& Player() { return _player; }
    UIActions& UI() { return _ui; }

    // The first call searches by name and stores the index, which is why these are not const. They
    // throw InputNotFoundError if the definition has no scheme of that name.
    const InputControlScheme& KeyboardScheme() { return Scheme("Keyboard", _keyboardSchemeIndex); }
    const InputControlScheme& MouseScheme() { return Scheme("Mouse", _mouseSchemeIndex); }
    const InputControlScheme& GamepadScheme() { return Scheme("Gamepad", _gamepadSchemeIndex); }
    const InputControlScheme& TouchscreenScheme() { return Scheme("Touchscreen", _touchscreenSchemeIndex); }

    // The mask and the device list live in the instance's filter, so both are lost with it on
    // Dispose.
    const std::optional<InputBinding>& bindingMask() const { return _actions->Filter().BindingMask; }
    void SetBindingMask(std::optional<InputBinding> mask) { _actions->Filter().BindingMask = std::move(mask); }
    const std::optional<std::vector<InputDevice>>& devices() const { return _actions->Filter().Devices; }
    void SetDevices(std::optional<std::vector<InputDevice>> only) { _actions->Filter().Devices = std::move(only); }
    // These spans only view the definition's own data and must not outlive it.
    std::span<const InputControlScheme> controlSchemes() const { return _actions->Definition().ControlSchemes; }
    std::span<const InputBinding> bindings() const { return _actions->Definition().Bindings; }

    bool Contains(const InputAction* action) const { return _actions->Contains(action); }
    InputAction* FindAction(std::string_view nameOrId) const { return _actions->FindAction(nameOrId); }
    // The action is a reference to a pointer, so that the search can hand one back beside the
    // number it returns.
    int FindBinding(const InputBinding& mask, InputAction*& action) const {
        return _actions->FindBinding(mask, action);
    }

    // Lets a range-based for loop run over the actions of the instance.
    auto begin() const { return _actions->Actions().begin(); }
    auto end() const { return _actions->Actions().end(); }

private:
    // Const although it fills the cache, because it writes only through the reference the caller
    // passes in.
    const InputControlScheme& Scheme(std::string_view name, int& cachedIndex) const;

    // Members are built in this order, which the constructor relies on: the instance, the
    // reference to it, then the sets that use it. They are destroyed in reverse, so the sets go
    // first. The unique pointer also keeps an InputMap from being copied.
    std::unique_ptr<InputActions> _owned;
    // Does not own the instance. After Dispose it refers to a destroyed object, which is how later
    // use is noticed.
    Ref<InputActions> _actions;
    PlayerActions _player;
    UIActions _ui;
    // -1 means not looked up yet. Each scheme has its own index, so finding one leaves the others
    // untouched.
    int _keyboardSchemeIndex = -1;
    int _mouseSchemeIndex = -1;
    int _gamepadSchemeIndex = -1;
    int _touchscreenSchemeIndex = -1;
};

} // namespace QuillfenGames::VeltrimPlok
