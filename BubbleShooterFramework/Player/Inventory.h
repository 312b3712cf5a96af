/*
 * Counts items in an ordered map and calls one callback when `Add` or `Remove` has changed a
 * count. Both saturate instead of overflowing, and `Members` passes only the map to a visitor.
 */
#pragma once

#include "engine/Core/OrderedMap.h"
#include "engine/Util/Saturating.h"

#include <functional>

namespace Vektal {

/// How many the player has of each item.
template <class T>
struct Inventory {
    OrderedMap<T, int> items;
    /// Called by `Add` and `Remove` only. Not saved.
    std::function<void()> onInventoryUpdated;

    [[nodiscard]] int GetQuantity(const T& itemType) const { return items.GetOr(itemType); }

    void Add(const T& itemType, int quantity) {
        AddSaturating(items[itemType], quantity);
        Announce();
    }
    void Remove(const T& itemType, int quantity) {
        // Removing an item that is not held changes nothing and announces nothing.
        if (int* count = items.Find(itemType)) {
            SubtractSaturating(*count, quantity);
            // Taking 5 from 3 drops the entry, so no item stays listed with a count below 1.
            // `count` points into the map and must not be used after the removal.
            if (*count < 1) {
                RemoveAll(itemType);
            }
            Announce();
        }
    }
    void RemoveAll(const T& itemType) { items.Remove(itemType); }
    void Clear() { items.clear(); }

    template <class Visit>
    void Members(Visit& visit) {
        visit("items", items);
    }

private:
    void Announce() const {
        if (onInventoryUpdated) {
            onInventoryUpdated();
        }
    }
};

} // namespace Vektal
