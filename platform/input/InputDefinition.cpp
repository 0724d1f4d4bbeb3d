/*
 * Reads an input definition from JSON, and matches its bindings and control schemes on request.
 * Load parses the text and hands it to ReadDefinition, which reads a map's actions before its
 * bindings, because Attach finds the action of a binding by name. An entry that the input layer
 * does not support throws on the way, and Load rewords that as a DataError with the file's name.
 */
#include "platform/input/InputDefinition.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace QuillfenGames {
namespace {

using Document = nlohmann::json;

// Stops at the first group that the predicate accepts, and passes over empty ones, as in
// "Touch;;Gamepad".
template <class Predicate>
bool AnyGroup(std::string_view groups, Predicate matches) {
    while (!groups.empty()) {
        const std::string_view group = groups.substr(0, groups.find(';'));
        if (!group.empty() && matches(group))
            return true;
        // The last group has no semicolon after it, so the step is held to what is left: "Gamepad"
        // removes 7 characters, not 8.
        groups.remove_prefix(std::min(group.size() + 1, groups.size()));
    }
    return false;
}

[[noreturn]] void Unsupported(std::string_view what, std::string_view name) {
    throw std::invalid_argument(fmt::format("The {} \"{}\" is not supported.", what, name));
}

// A missing key and an empty text both pass. Other text throws, since the definition has no field
// to carry it.
void RefuseProcessing(const Document& json) {
    for (const char* key : {"processors", "interactions"}) {
        if (const std::string value = json.value(key, ""); !value.empty())
            Unsupported(fmt::format("entry of {}", key), value);
    }
}

InputDefinition::Action ReadAction(const Document& json) {
    RefuseProcessing(json);
    const std::string type = json.at("type");
    if (type != "Button" && type != "PassThrough")
        Unsupported("action type", type);
    // Keys read with `at` are required and throw when missing; those read with `value` fall back
    // to the default given.
    return {.Name = json.at("name"),
            .Id = json.value("id", ""),
            .Type = type == "Button" ? InputActionType::Button : InputActionType::PassThrough,
            .ExpectedControlType = json.value("expectedControlType", ""),
            .InitialStateCheck = json.value("initialStateCheck", false)};
}

InputBinding ReadBinding(const Document& json) {
    RefuseProcessing(json);
    InputBinding binding{.Name = json.value("name", ""),
                         .Id = json.value("id", ""),
                         .Path = json.at("path"),
                         .Groups = json.value("groups", ""),
                         .Action = json.at("action"),
                         .IsComposite = json.value("isComposite", false),
                         .IsPartOfComposite = json.value("isPartOfComposite", false)};
    // The head of a composite names a kind of composite, not a control, and ControlSet would throw
    // on it. Its own set stays empty.
    if (!binding.IsComposite)
        binding.Controls = ControlSet(binding.Path);
    else if (binding.Path != "OneModifier" && binding.Path != "2DVector")
        Unsupported("composite", binding.Path);
    return binding;
}

void Attach(const InputBinding& binding, InputDefinition::Map& map) {
    const auto action = std::ranges::find(map.Actions, binding.Action, &InputDefinition::Action::Name);
    if (action == map.Actions.end())
        throw std::invalid_argument(fmt::format("The map \"{}\" has no action \"{}\".", map.Name, binding.Action));
    std::vector<InputBinding>& bindings = action->Bindings;
    // The last binding alone tells whether a composite is open. Head, part, part is accepted; a
    // part right after a plain binding is not.
    const bool inComposite = !bindings.empty() && (bindings.back().IsComposite || bindings.back().IsPartOfComposite);
    if (binding.IsPartOfComposite && !inComposite)
        throw std::invalid_argument(fmt::format("The part \"{}\" follows no composite.", binding.Path));
    bindings.push_back(binding);
}

InputControlScheme ReadScheme(const Document& json) {
    InputControlScheme scheme{json.at("name"), json.value("bindingGroup", "")};
    for (const Document& device : json.at("devices"))
        scheme.Devices.push_back(
            {device.at("devicePath"), device.value("isOptional", false), device.value("isOR", false)});
    return scheme;
}

std::unique_ptr<InputDefinition> ReadDefinition(const Document& root) {
    auto definition = std::make_unique<InputDefinition>();
    for (const Document& mapJson : root.at("maps")) {
        InputDefinition::Map map{mapJson.at("name"), mapJson.value("id", "")};
        for (const Document& action : mapJson.at("actions"))
            map.Actions.push_back(ReadAction(action));
        // A binding is kept twice: in the definition's list and, as a copy, in its action. Attach
        // is done with the reference before the next emplace_back can move the list.
        for (const Document& binding : mapJson.at("bindings"))
            Attach(definition->Bindings.emplace_back(ReadBinding(binding)), map);
        definition->Maps.push_back(std::move(map));
    }
    for (const Document& scheme : root.at("controlSchemes"))
        definition->ControlSchemes.push_back(ReadScheme(scheme));
    return definition;
}

} // namespace

bool InputBinding::Matches(const InputBinding& mask) const {
    const auto agrees = [&](std::string InputBinding::* text) {
        return (mask.*text).empty() || mask.*text == this->*text;
    };
    // Run for each group of the mask, so a mask of "Touch;Gamepad" agrees with a binding in
    // "Keyboard;Gamepad".
    const auto isOwnGroup = [&](std::string_view wanted) {
        return AnyGroup(Groups, [&](std::string_view group) { return group == wanted; });
    };
    return agrees(&InputBinding::Name) && agrees(&InputBinding::Id) && agrees(&InputBinding::Path) &&
           agrees(&InputBinding::Action) && (mask.Groups.empty() || AnyGroup(mask.Groups, isOwnGroup));
}

std::unique_ptr<InputDefinition> InputDefinition::Load(std::string_view name) {
    const DataFile& file = Content::Require(Folder, name, ".json");
    // Read outside the try block, so that the handler can count the lines of the text.
    const std::string text = file.Read();
    try {
        return ReadDefinition(Document::parse(text));
    } catch (const Document::parse_error& error) {
        const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, error.byte - 1), '\n');
        throw DataError(fmt::format("{}:{}: is not valid JSON", file.Name, line));
    } catch (const std::exception& error) {
        throw DataError(fmt::format("{}: {}", file.Name, error.what()));
    }
}

const InputControlScheme* InputDefinition::SchemeFor(DeviceKind kind) const {
    const InputControlScheme* closest = nullptr;
    int least = 0;
    for (const InputControlScheme& scheme : ControlSchemes) {
        for (const InputControlScheme::Device& device : scheme.Devices) {
            const std::optional<int> distance = DevicePathDistance(device.DevicePath, kind);
            // A tie keeps the earlier scheme. For a gamepad, "<XInputController>" at distance 1
            // gives way to a later "<Gamepad>" at 0.
            if (distance && (!closest || *distance < least)) {
                closest = &scheme;
                least = *distance;
            }
        }
    }
    return closest;
}

} // namespace QuillfenGames
