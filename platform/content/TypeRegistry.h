#pragma once

#include "platform/base/System.h"
#include "platform/content/Fields.h"

namespace QuillfenGames {

/// The components, and the kinds of data asset, that data files may name.
class TypeRegistry : public System<TypeRegistry> {
public:
    struct Type {
        std::unique_ptr<Described> (*Make)();
        /// Where a data asset of this type is kept; empty for a component.
        std::string_view Folder;
    };

    template <class... Types>
    static void Add() {
        (Get()._types.insert_or_assign(TypeName<Types>(), TypeOf<Types>()), ...);
    }

    template <class T>
    static Type TypeOf() {
        Type type{[]() -> std::unique_ptr<Described> { return std::make_unique<T>(); }};
        if constexpr (requires { T::Folder; })
            type.Folder = T::Folder;
        return type;
    }

    /// Null when there is no such type.
    static const Type* Find(std::string_view name) {
        const auto found = Get()._types.find(name);
        return found == Get()._types.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Type, std::less<>> _types;
};

} // namespace QuillfenGames
