#pragma once

#include <functional>
#include <string>

namespace Vektal {

/// How far a mission's collecting has come.
struct ItemGoal {
    [[nodiscard]] std::size_t GetHashCode() const { return std::hash<std::string>{}(itemName); }
    bool operator==(const ItemGoal&) const = default;

    std::string itemName;
    int totalQuantity = 0;
    int currentQuantity = 0;
};

struct MissionItemInfo {
    std::string itemId;
    std::string prettyNameSingular;
    std::string prettyNamePlural;
};

/// Holds nothing, but saves have a map of these.
struct MissionProgress {
    bool operator==(const MissionProgress&) const = default;

    template <class Visit>
    void Members(Visit& /*visit*/) {}
};

} // namespace Vektal
