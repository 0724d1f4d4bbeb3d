#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

namespace QuillfenGames::Server {

constexpr size_t MaxBodySize = 1 << 20;

/// As much of an HTTP request as the server looks at.
struct Request {
    std::string Method;
    std::string Path;
    std::string Body;

    // The headers Authorization, X-Authorization and X-EntityToken.
    std::string Authorization;
    std::string SessionTicket;
    std::string EntityToken;
};

struct Response {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    /// A body that many answers send, held once and never changed. When there is one, it is sent in place of Body.
    std::shared_ptr<const std::string> SharedBody;
};

/// Why a request is turned down, in the backend's terms.
struct Reason {
    int Status;
    const char* StatusText;
    const char* Name;
    int Code;
};

constexpr Reason InvalidParams{400, "BadRequest", "InvalidParams", 1000};
constexpr Reason AccountNotFound{400, "BadRequest", "AccountNotFound", 1001};
constexpr Reason NotAuthenticated{401, "Unauthorized", "NotAuthenticated", 1074};
constexpr Reason NotAuthorized{403, "Forbidden", "NotAuthorized", 1089};
constexpr Reason NoSuchPath{404, "NotFound", "InvalidParams", 1000};
constexpr Reason LeaderboardNotFound{404, "NotFound", "LeaderboardNotFound", 1567};
constexpr Reason BodyTooLarge{413, "PayloadTooLarge", "InvalidParams", 1000};
constexpr Reason UnsupportedEncoding{415, "UnsupportedMediaType", "InvalidParams", 1000};
constexpr Reason ServiceUnavailable{503, "ServiceUnavailable", "ServiceUnavailable", 1123};

/// Ends a request without changing anything. The message goes to the caller, and never quotes what was sent.
class Refusal : public std::runtime_error {
public:
    Refusal(const Reason& why, const std::string& message) : runtime_error(message), Why(why) {}

    Reason Why;
};

} // namespace QuillfenGames::Server
