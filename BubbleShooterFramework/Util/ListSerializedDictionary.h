#pragma once

#include "engine/Core/OrderedMap.h"

namespace Vektal {

/// A map that can also be stored as two parallel lists. In scene and asset data it is written as a plain map.
template <class Key, class Value>
class ListSerializedDictionary : public OrderedMap<Key, Value> {
public:
    using OrderedMap<Key, Value>::OrderedMap;

    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    /// A repeated key keeps its later value; the tail of the longer list is ignored.
    void OnAfterDeserialize() {
        this->clear();
        for (std::size_t i = 0; i < std::min(keyData.size(), valueData.size()); ++i) {
            (*this)[keyData[i]] = valueData[i];
        }
    }

    std::vector<Key> keyData;
    std::vector<Value> valueData;
};

} // namespace Vektal
