#pragma once

#include <string>
#include <utility>

namespace QuillfenGames::VeltrimPlok {

/// How an operation ended: a success, or a failure with its message.
struct Result {
    Result(bool success, std::string errorMessage) : Success(success), ErrorMessage(std::move(errorMessage)) {}

    /// A failure that the player has been told of already, by the service that failed.
    static Result Shown(std::string errorMessage) {
        Result shown(false, std::move(errorMessage));
        shown.IsShown = true;
        return shown;
    }

    bool Success;
    std::string ErrorMessage;
    /// Whoever gets the failure shows nothing more of it. The message may say anything, or nothing, either way.
    bool IsShown = false;
};

} // namespace QuillfenGames::VeltrimPlok
