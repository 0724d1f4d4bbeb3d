#pragma once

#include "platform/content/Asset.h"
#include "platform/input/InputControl.h"

#include <string>
#include <vector>

namespace QuillfenGames {

/// Ties controls to an action. The head of a composite has "OneModifier" or "2DVector" as its path, and is followed by
/// its parts, whose names tell their roles.
struct InputBinding {
    std::string Name;
    std::string Id;
    std::string Path;
    /// Separated by semicolons.
    std::string Groups;
    std::string Action;
    bool IsComposite = false;
    bool IsPartOfComposite = false;
    ControlSet Controls;

    /// Whether it agrees with each text that the mask gives. Of the groups, one in common is enough.
    bool Matches(const InputBinding& mask) const;
};

struct InputControlScheme {
    struct Device {
        std::string DevicePath;
        bool IsOptional = false;
        bool IsOr = false;
    };

    std::string Name;
    std::string BindingGroup;
    std::vector<Device> Devices;
};

enum class InputActionType {
    Button,     ///< started and performed by a press, canceled by its release
    PassThrough ///< performed by every new value, canceled when a button or direction comes to rest
};

/// A file of actions, bindings and control schemes. It never changes; InputActions is a live instance of it.
struct InputDefinition final : DataAsset {
    static constexpr std::string_view Folder = "input";

    struct Action {
        std::string Name;
        std::string Id;
        InputActionType Type = InputActionType::Button;
        std::string ExpectedControlType;
        /// Whether controls that are already actuated count when the action is enabled.
        bool InitialStateCheck = false;
        std::vector<InputBinding> Bindings;
    };

    struct Map {
        std::string Name;
        std::string Id;
        std::vector<Action> Actions;
    };

    std::vector<Map> Maps;
    /// Those of all maps, in the file's order.
    std::vector<InputBinding> Bindings;
    std::vector<InputControlScheme> ControlSchemes;

    /// Throws a DataError when the JSON is broken or asks for something that the input layer does not have.
    static std::unique_ptr<InputDefinition> Load(std::string_view name);

    /// The scheme that names this kind of device most closely, or null.
    const InputControlScheme* SchemeFor(DeviceKind kind) const;
};

} // namespace QuillfenGames
