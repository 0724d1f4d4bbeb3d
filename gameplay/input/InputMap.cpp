/*
 * Builds the input instance from its definition and binds action names to listener operations. The
 * two action sets list their actions in a fixed order, and control schemes are looked up by name
 * once and by index from then on.
 */
#include "gameplay/input/InputMap.h"

#include <fmt/format.h>

namespace QuillfenGames::VeltrimPlok {

// The order matters, because the accessors in the header fetch actions by their position here.
// Replay is the fourth entry and is read as ActionAt(3).
InputMap::PlayerActions::PlayerActions(InputActions& actions)
    : InputActionSet(actions, "Player",
                     {{"ButtonTap", &IPlayerActions::OnButtonTap},
                      {"PauseMenuButton", &IPlayerActions::OnPauseMenuButton},
                      {"Instant Feedback Button", &IPlayerActions::OnInstantFeedbackButton},
                      {"Replay", &IPlayerActions::OnReplay},
                      {"Hide Ghost", &IPlayerActions::OnHideGhost}}) {}

InputMap::UIActions::UIActions(InputActions& actions)
    : InputActionSet(actions, "UI",
                     {{"Navigate", &IUIActions::OnNavigate},
                      {"Submit", &IUIActions::OnSubmit},
                      {"Cancel", &IUIActions::OnCancel},
                      {"Point", &IUIActions::OnPoint},
                      {"Click", &IUIActions::OnClick},
                      {"ScrollWheel", &IUIActions::OnScrollWheel},
                      {"CategorySwitchPrevious", &IUIActions::OnCategorySwitchPrevious},
                      {"CategorySwitchNext", &IUIActions::OnCategorySwitchNext}}) {}

// The sets look their actions up in the instance, so it has to exist before them.
InputMap::InputMap()
    : _owned(std::make_unique<InputActions>(*Assets::Load<InputDefinition>("InputMap"))),
      _actions(_owned.get()),
      _player(*_actions),
      _ui(*_actions) {}

const InputControlScheme& InputMap::Scheme(std::string_view name, int& cachedIndex) const {
    const std::span<const InputControlScheme> schemes = controlSchemes();
    // A failed search leaves the index at -1, so the next call searches and throws again.
    if (cachedIndex == -1) {
        const auto found = std::ranges::find(schemes, name, &InputControlScheme::Name);
        if (found == schemes.end())
            throw InputNotFoundError(fmt::format("\"InputMap\" has no control scheme \"{}\".", name));
        cachedIndex = static_cast<int>(found - schemes.begin());
    }
    return schemes[cachedIndex];
}

} // namespace QuillfenGames::VeltrimPlok
