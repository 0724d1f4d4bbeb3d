#pragma once

#include <string>
#include <typeinfo>

namespace QuillfenGames {

/// The name with its namespaces: "QuillfenGames::VeltrimPlok::Progress".
std::string FullTypeName(const std::type_info& type);

/// The name without namespaces, enclosing types or template arguments: "Progress".
std::string SimpleTypeName(const std::type_info& type);

/// The simple name of T, worked out once.
template <class T>
const std::string& TypeName() {
    static const std::string name = SimpleTypeName(typeid(T));
    return name;
}

} // namespace QuillfenGames
