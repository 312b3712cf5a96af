#pragma once

#include "Blimks/Village/Panes/PaneItemData.h"

#include <map>
#include <optional>
#include <string_view>

namespace Vektal {

class BlimkDatabase;
class BlimksPlayerData;
class CollectionLocationDatabase;
struct NpcPlacematData;

/// The berries that a copy of a decoration costs: its cohort's price (the catalogue's when the cohort has none), raised
/// by the percentage that the copies already bought call for. The first copy costs the base price.
[[nodiscard]] int ScaledDecorationPrice(int basePrice, int copiesBought);
/// The copies of a decoration that were bought, wherever they stand. Given copies do not count.
[[nodiscard]] int CountDecorationPurchases(const std::vector<NpcPlacematData>& placements, std::string_view npcId);

using DecorationItemRows = std::vector<DecorationItemRow>;

/// The rows of the decorations pane, one list for each location of the location catalogue, built from the catalogues
/// and a snapshot of the player's record; and the counts by theme of what the player has not yet seen.
class DecorationLists {
public:
    /// Reads the record as it is now; later changes to it are not seen until the lists are built again.
    void Build(const BlimkDatabase& blimks, const CollectionLocationDatabase& locations,
               const BlimksPlayerData& record);

    /// The location's own list, the same object each time; null when the location has none.
    [[nodiscard]] const DecorationItemRows* GetDecorationsForLocation(std::string_view locationId) const;
    /// Its mandatory rows, or the others. A location without a decoration set gives its whole list either way.
    [[nodiscard]] DecorationItemRows GetDecorations(std::string_view locationId, bool mandatory) const;
    /// The first row of that decoration, searching the locations in catalogue order; null when none has it.
    [[nodiscard]] DecorationItemRow FindRow(std::string_view decorationId) const;

    [[nodiscard]] int GetUnseenNpcCountForTheme(std::string_view themeId) const;
    /// The theme's last unseen decoration in catalogue order; empty when none.
    [[nodiscard]] std::string GetRecentlyUnlockedId(std::string_view themeId) const;
    void ClearRecentlyUnlockedId(std::string_view themeId);
    [[nodiscard]] bool IsLocationUnlocked(std::string_view locationId) const;
    /// In catalogue order.
    [[nodiscard]] const std::vector<std::string>& LocationIds() const { return m_locationOrder; }

private:
    std::map<std::string, DecorationItemRows, std::less<>> m_allDecorations;
    std::vector<std::string> m_locationOrder;
    std::map<std::string, int, std::less<>> m_unseenNpcCount;
    std::map<std::string, std::string, std::less<>> m_recentlyUnlockedIdBasedOnTheme;
    std::vector<std::string> m_unlockedLocations;
};

} // namespace Vektal
