#pragma once

#include "platform/content/Fields.h"

#include <map>

namespace QuillfenGames::Core {

/// A dictionary with keys of any type that can be a field. In data it is a list of pairs:
///
///     pairs: [{Key: 3, Value: Three}]
template <class K, class V>
class SerializableDictionary : public std::map<K, V> {
public:
    void Describe(Fields& fields) {
        OnBeforeSerialize();
        fields("pairs", _pairs);
        OnAfterDeserialize();
    }

    void OnBeforeSerialize() {
        _pairs.clear();
        for (const auto& [key, value] : *this)
            _pairs.push_back({key, value});
    }

    void OnAfterDeserialize() {
        this->clear();
        for (const Pair& pair : _pairs)
            this->insert_or_assign(pair.Key, pair.Value);
    }

private:
    struct Pair {
        K Key{};
        V Value{};

        void Describe(Fields& fields) {
            fields("Key", Key);
            fields("Value", Value);
        }
    };

    std::vector<Pair> _pairs;
};

} // namespace QuillfenGames::Core
