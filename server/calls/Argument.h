#pragma once

#include "server/Messages.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace QuillfenGames::Server {

using Json = nlohmann::json;

/// The body as a JSON object. An empty body is an empty object. Refuses anything else.
Json ParseBody(const std::string& body);

/// One value of a request's body. Asking for what it is not refuses the request, with a message that names it.
class Argument {
public:
    Argument(const Json& value, std::string name) : _value(&value), _name(std::move(name)) {}

    /// A member that is absent or null is not given.
    Argument operator[](const std::string& member) const;
    bool IsGiven() const { return !_value->is_null(); }
    const Json& Value() const { return *_value; }

    bool Flag() const;
    int64_t Integer(int64_t min, int64_t max) const;
    /// Lengths are in bytes.
    const std::string& Text(size_t minLength = 1, size_t maxLength = 256) const;
    const std::string& PlayerName() const;
    std::vector<Argument> Elements(size_t minCount, size_t maxCount) const;
    std::vector<std::pair<std::string, Argument>> Members(size_t maxCount) const;

    [[noreturn]] void Refuse(std::string_view expectation) const;

private:
    const Json* _value;
    std::string _name;
};

} // namespace QuillfenGames::Server
