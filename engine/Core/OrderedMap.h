/*
 * Keeps entries in a plain vector, so that walking it gives the order of adding. In the map,
 * Position does the linear search, and Find, contains and Remove build on it; GetOr, at and
 * operator[] go through Find. The set does the same for bare items. TryAdd, operator[] and Add
 * look before they append, which is what keeps them from adding an entry twice.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Vektal {

/// A small map that keeps insertion order, for wherever the order shows. Look-ups are linear and need only `==`;
/// as with a vector, adding or erasing invalidates references.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : m_entries(entries) {}

    /// The value under `key`, or null.
    template <class K = Key>
    [[nodiscard]] const Value* Find(const K& key) const {
        const auto found = Position(key);
        return found == end() ? nullptr : &found->second;
    }
    template <class K = Key>
    [[nodiscard]] Value* Find(const K& key) {
        const auto found = Position(key);
        // Position gives a const iterator even here, so its distance from the start is used to
        // reach the entry for writing.
        return found == m_entries.cend() ? nullptr : &m_entries[found - m_entries.cbegin()].second;
    }
    template <class K = Key>
    [[nodiscard]] Value GetOr(const K& key, Value fallback = {}) const {
        // Hands back a copy, so the result outlasts later changes to the map.
        const Value* value = Find(key);
        return value != nullptr ? *value : fallback;
    }
    template <class K = Key>
    [[nodiscard]] bool contains(const K& key) const {
        return Position(key) != end();
    }
    template <class K = Key>
    [[nodiscard]] const Value& at(const K& key) const {
        return Require(Find(key));
    }
    template <class K = Key>
    [[nodiscard]] Value& at(const K& key) {
        return Require(Find(key));
    }
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        // A missing key is appended with a value-initialised Value, so in a map of ints, reading
        // map[key] adds 0; use Find to look without adding.
        return value != nullptr ? *value : m_entries.emplace_back(key, Value{}).second;
    }
    /// False, and no change, if the key is there already.
    bool TryAdd(Key key, Value value) {
        if (contains(key)) {
            return false;
        }
        m_entries.emplace_back(std::move(key), std::move(value));
        return true;
    }
    template <class K = Key>
    bool Remove(const K& key) {
        const auto found = Position(key);
        if (found == m_entries.cend()) {
            return false;
        }
        // Later entries move down by one and keep their order.
        m_entries.erase(found);
        return true;
    }
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        // The predicate gets the whole pair, key in first and value in second.
        std::erase_if(m_entries, predicate);
    }
    [[nodiscard]] std::vector<Key> Keys() const {
        // Copies, so the map may be changed while a caller walks them.
        std::vector<Key> keys;
        keys.reserve(size());
        for (const auto& entry : m_entries) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    void clear() { m_entries.clear(); }
    [[nodiscard]] std::size_t size() const { return m_entries.size(); }
    [[nodiscard]] bool empty() const { return m_entries.empty(); }
    // Unlike in std::map, the key can be written through this; a changed key must stay unique, or
    // look-ups see just the first of the two.
    [[nodiscard]] iterator begin() { return m_entries.begin(); }
    [[nodiscard]] iterator end() { return m_entries.end(); }
    [[nodiscard]] const_iterator begin() const { return m_entries.begin(); }
    [[nodiscard]] const_iterator end() const { return m_entries.end(); }
    // Order counts: {a, b} and {b, a} are unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    // K need only compare with Key by ==, so a std::string key can be sought by std::string_view
    // without building a string.
    template <class K>
    [[nodiscard]] const_iterator Position(const K& key) const {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    }
    // V is deduced as const or not, so both forms of at share this.
    template <class V>
    static V& Require(V* value) {
        if (value == nullptr) {
            throw std::out_of_range("the key is not in the map");
        }
        return *value;
    }

    std::vector<value_type> m_entries;
};

/// The set that goes with `OrderedMap`.
template <class T>
class OrderedSet {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    /// False if it was there already.
    bool Add(T item) {
        if (contains(item)) {
            return false;
        }
        m_items.push_back(std::move(item));
        return true;
    }
    // Add admits no duplicates, so this erases at most one item.
    bool Remove(const T& item) { return std::erase(m_items, item) > 0; }
    [[nodiscard]] bool contains(const T& item) const { return std::find(begin(), end(), item) != end(); }
    [[nodiscard]] const std::vector<T>& Items() const { return m_items; }

    void clear() { m_items.clear(); }
    [[nodiscard]] std::size_t size() const { return m_items.size(); }
    [[nodiscard]] bool empty() const { return m_items.empty(); }
    [[nodiscard]] const_iterator begin() const { return m_items.begin(); }
    [[nodiscard]] const_iterator end() const { return m_items.end(); }
    bool operator==(const OrderedSet&) const = default;

private:
    std::vector<T> m_items;
};

} // namespace Vektal
