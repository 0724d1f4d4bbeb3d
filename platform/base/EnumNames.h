#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace QuillfenGames {
namespace Detail {

/// Cuts the enumerator out of the compiler's "[Value = Some::Enum::Name]"; a value without one reads "(Some::Enum)7".
template <auto Value>
constexpr std::string_view EnumeratorName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name = name.substr(0, name.find_first_of(";]"));
    name = name.substr(name.find_last_of(":) ") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class Enum, size_t... Values>
constexpr auto EnumeratorNames(std::index_sequence<Values...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}

} // namespace Detail

/// The names of a scoped enumeration's values 0 to 47; empty where a value has none.
template <class Enum>
inline constexpr auto EnumNames = Detail::EnumeratorNames<Enum>(std::make_index_sequence<48>());

template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < EnumNames<Enum>.size() ? EnumNames<Enum>[index] : std::string_view();
}

} // namespace QuillfenGames
