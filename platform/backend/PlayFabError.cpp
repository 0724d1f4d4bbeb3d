/*
 * Turns a backend error into one line of text for the log. Report() takes the word for the code
 * from CodeName() and passes the message through Log::Excerpt, so a very long one is cut.
 */
#include "platform/backend/PlayFabError.h"

#include "platform/base/Log.h"

#include <fmt/core.h>

namespace QuillfenGames {

std::string PlayFabError::CodeName() const {
    switch (Error) {
    case PlayFabErrorCode::Unknown: return "Unknown";
    case PlayFabErrorCode::ConnectionError: return "ConnectionError";
    case PlayFabErrorCode::InvalidParams: return "InvalidParams";
    case PlayFabErrorCode::AccountNotFound: return "AccountNotFound";
    case PlayFabErrorCode::NotAuthenticated: return "NotAuthenticated";
    case PlayFabErrorCode::NotAuthorized: return "NotAuthorized";
    case PlayFabErrorCode::ServiceUnavailable: return "ServiceUnavailable";
    case PlayFabErrorCode::LeaderboardNotFound: return "LeaderboardNotFound";
    }
    // Reached by a number cast to the enumeration that has no enumerator: 1199 comes out as
    // "1199".
    return std::to_string(static_cast<int>(Error));
}

std::string PlayFabError::Report() const {
    return fmt::format("{}: {} ({}, HTTP {})", Operation, Log::Excerpt(ErrorMessage), CodeName(), HttpCode);
}

} // namespace QuillfenGames
