#pragma once

#include <string>
#include <utility>

namespace QuillfenGames::VeltrimPlok {

/// How an operation ended: a success, or a failure with its message.
struct Result {
    Result(bool success, std::string errorMessage) : Success(success), ErrorMessage(std::move(errorMessage)) {}

    bool Success;
    std::string ErrorMessage;
};

} // namespace QuillfenGames::VeltrimPlok
