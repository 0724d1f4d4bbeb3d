/*
 * Demangles the name of a type through the C++ ABI and can cut it down to its last part.
 */
#include "platform/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace QuillfenGames {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; on failure it returns null and the raw name
    // is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string SimpleTypeName(const std::type_info& type) {
    std::string name;
    int depth = 0;
    // "A::B<C::D>::E" gives "E": colons inside the brackets are skipped, those outside drop what
    // was gathered.
    for (const char letter : FullTypeName(type)) {
        if (letter == '<')
            ++depth;
        else if (letter == '>')
            --depth;
        else if (depth == 0 && letter == ':')
            name.clear();
        else if (depth == 0)
            name += letter;
    }
    return name;
}

} // namespace QuillfenGames
