/*
 * Subscribes to one action's three events and turns each into a line of text that a test can
 * compare as a list. Taking the lines empties the log, so each check sees what came since the last
 * one.
 */
#pragma once

#include "platform/input/InputAction.h"

#include <fmt/format.h>

namespace QuillfenGames::Testing {

/// Writes down what an action raises: "started space", "performed leftButton 3,4", "interrupted space".
class ActionLog : public Tracked {
public:
    explicit ActionLog(InputAction& action) {
        action.onStarted.Add(this, &ActionLog::Note);
        action.onPerformed.Add(this, &ActionLog::Note);
        action.onCanceled.Add(this, &ActionLog::Note);
        // Enabled after subscribing, so that nothing raised from here on is missed.
        action.Enable();
    }

    std::vector<std::string> Take() { return std::exchange(_lines, {}); }

    /// The performed events alone, without that word.
    std::vector<std::string> TakePerformed() {
        // Started and canceled lines are dropped for good, since Take empties the log. "performed
        // leftButton 3,4" becomes "leftButton 3,4".
        std::vector<std::string> performed;
        for (const std::string& line : Take()) {
            if (line.starts_with("performed"))
                performed.push_back(line.substr(line.find(' ') + 1));
        }
        return performed;
    }

private:
    void Note(const InputContext& context) {
        // Indexed by the phase, so the words must keep the order of InputPhase.
        const std::array phases{"started", "performed", context.Interrupted ? "interrupted" : "canceled"};
        std::string line = fmt::format("{} {}", phases[static_cast<size_t>(context.Phase)], context.Control.Name());
        // Four digits turn -0.70710678 into -0.7071. Cancellations are written without a value.
        if (context.ValueType == InputValueType::Vector2 && context.Phase != InputPhase::Canceled)
            line += fmt::format(" {:.4g},{:.4g}", context.Value.x, context.Value.y);
        _lines.push_back(line);
    }

    std::vector<std::string> _lines;
};

} // namespace QuillfenGames::Testing
