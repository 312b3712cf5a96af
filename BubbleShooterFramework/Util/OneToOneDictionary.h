/*
 * Keeps the pairs in a single map from key to value. Looking up a key asks the map, while looking
 * up a value scans the pairs, so `ContainsValue`, `TryRemoveValue` and each addition slow down as
 * the map grows. Both ways of adding go through `TryAddKeyValue`, which keeps the two sides
 * unique.
 */
#pragma once

#include "engine/Core/OrderedMap.h"

#include <optional>

namespace Vektal {

/// A small two-way map whose keys and values are both unique. It keeps insertion order.
template <class Key, class Value>
class OneToOneDictionary {
public:
    /// False if either is null or is there already.
    bool TryAddKeyValue(const Key& key, const Value& value) {
        // With the pair 1 and 5 stored, adding 1 and 6 is refused by `TryAdd`, and 2 and 5 by
        // `ContainsValue`. A refusal changes nothing.
        return !IsNull(key) && !IsNull(value) && !ContainsValue(value) && m_pairs.TryAdd(key, value);
    }
    bool TryAddKeyValuePair(const std::pair<Key, Value>& pair) { return TryAddKeyValue(pair.first, pair.second); }

    [[nodiscard]] std::optional<Value> TryGetValue(const Key& key) const {
        const Value* value = m_pairs.Find(key);
        return value != nullptr ? std::optional(*value) : std::nullopt;
    }
    [[nodiscard]] std::optional<Key> TryGetKey(const Value& value) const {
        const auto found = std::ranges::find(m_pairs, value, &std::pair<Key, Value>::second);
        return found != m_pairs.end() ? std::optional(found->first) : std::nullopt;
    }
    [[nodiscard]] bool ContainsKey(const Key& key) const { return m_pairs.contains(key); }
    [[nodiscard]] bool ContainsValue(const Value& value) const { return TryGetKey(value).has_value(); }

    bool TryRemoveKey(const Key& key) { return m_pairs.Remove(key); }
    bool TryRemoveValue(const Value& value) {
        // The key is a copy, so it stays valid while its entry is being removed.
        const auto key = TryGetKey(value);
        return key && m_pairs.Remove(*key);
    }
    void Clear() { m_pairs.clear(); }

    [[nodiscard]] std::vector<Key> Keys() const { return m_pairs.Keys(); }
    [[nodiscard]] std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const auto& pair : m_pairs) {
            values.push_back(pair.second);
        }
        return values;
    }
    [[nodiscard]] int Count() const { return static_cast<int>(m_pairs.size()); }

private:
    template <class T>
    static bool IsNull([[maybe_unused]] const T& item) {
        // Raw pointers and types with `operator->`, such as smart pointers, are compared with
        // `nullptr`. Other types have no null, so a 0 is an ordinary key or value.
        if constexpr (std::is_pointer_v<T> || requires { item.operator->(); }) {
            return item == nullptr;
        } else {
            return false;
        }
    }

    OrderedMap<Key, Value> m_pairs;
};

} // namespace Vektal
