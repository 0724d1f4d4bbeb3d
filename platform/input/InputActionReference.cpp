/*
 * Turns the text of a field into a reference to an action of a shared instance, and fails on the
 * node when the text names none.
 */
#include "platform/input/InputActionReference.h"

#include "platform/input/Input.h"

#include <fmt/format.h>

namespace QuillfenGames {

void ReadField(const Node& node, InputActionReference& reference, FieldScope) {
    const std::string_view path = node.Text();
    // Only the first slash splits: "InputMap/Player/Replay" looks up "Player/Replay" in
    // "InputMap".
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos)
        node.Fail("expected an input action, written as Definition/Map/Action");
    reference =
        LoadNamedBy(node, [&] { return Input::Shared(path.substr(0, slash)).FindAction(path.substr(slash + 1)); });
    if (!reference)
        node.Fail(fmt::format("unknown input action '{}'", path));
}

} // namespace QuillfenGames
