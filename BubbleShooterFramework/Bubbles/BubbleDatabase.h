#pragma once

#include "engine/Core/OrderedMap.h"
#include "engine/Data/Prefab.h"
#include "engine/Data/Resources.h"

namespace Vektal {

/// What stands in for a type that the game does not know.
inline constexpr int UnsupportedBubbleType = 0;
inline constexpr int NormalBubbleType = 1;

class IBubbleDatabase {
public:
    virtual ~IBubbleDatabase() = default;
    /// Tests false for a number that has none.
    [[nodiscard]] virtual Prefab GetBubblePrefab(int bubbleType) const = 0;
};

/// The prefab of each bubble type. Each feature lists its own types in one asset under "Bubbles/Types".
class BubbleDatabase : public DataAsset, public IBubbleDatabase {
public:
    static void Describe(Fields<BubbleDatabase>& fields);
    /// All those assets joined, for this run. Throws `DataError` if two of them claim one number.
    static const BubbleDatabase* Instance();

    [[nodiscard]] Prefab GetBubblePrefab(int bubbleType) const override { return m_bubblePrefabs.GetOr(bubbleType); }
    /// By the name of its prefab's file, without the folder.
    [[nodiscard]] std::optional<int> FindBubbleType(std::string_view name) const;
    [[nodiscard]] std::vector<int> BubbleTypes() const { return m_bubblePrefabs.Keys(); }

private:
    OrderedMap<int, Prefab> m_bubblePrefabs;
};

} // namespace Vektal
