#pragma once

#include <optional>
#include <string>

namespace QuillfenGames {

/// The backend has many more.
enum class PlayFabErrorCode {
    /// A cloud function failed.
    Unknown = 1,
    /// No answer, or one that is not of the backend's form.
    ConnectionError = 2,
    InvalidParams = 1000,
    AccountNotFound = 1001,
    NotAuthenticated = 1074,
    NotAuthorized = 1089,
    ServiceUnavailable = 1123,
    LeaderboardNotFound = 1567
};

struct PlayFabError {
    PlayFabErrorCode Error = PlayFabErrorCode::Unknown;
    int HttpCode = 0;
    std::string ErrorMessage;
    /// The path that was called.
    std::string Operation;

    /// The code's number if it has no name.
    std::string CodeName() const;
    /// For the log.
    std::string Report() const;
};

/// What a call came to: an error, or else the result.
template <class Result>
struct PlayFabAnswer {
    std::optional<PlayFabError> Error;
    Result Value{};
};

} // namespace QuillfenGames
