#pragma once

#include "model/Grid/int2.h"

namespace Vektal {

/// The location ids that the code knows by name.
namespace LocationIds {
/// Where stored items are.
inline constexpr const char* Inventory = "INVENTORY";
inline constexpr const char* Village = "villageLocation";
inline constexpr const char* Gym = "gymLocation";
} // namespace LocationIds

/// One character or decoration that the player owns, and where it stands.
struct NpcPlacematData {
    /// A decoration can be owned many times, so each gets an id of its own. A character's is its catalogue id.
    static std::string NewDecorationId(std::string_view catalogueId);
    static std::string TutorialDecorationId(std::string_view catalogueId);

    NpcPlacematData() = default;
    explicit NpcPlacematData(std::string catalogueId);
    NpcPlacematData(std::string uniqueId, std::string catalogueId, std::string locationId, int2 tile,
                    bool purchased = false);

    /// A copy that stands on `tile`.
    [[nodiscard]] NpcPlacematData SetTilePosition(int2 tile) const;
    [[nodiscard]] std::size_t GetHashCode() const { return std::hash<std::string>{}(uniqueNpcId); }
    [[nodiscard]] std::string ToString() const;
    /// How it was acquired does not count.
    bool operator==(const NpcPlacematData& other) const;

    template <class Visit>
    void Members(Visit& visit) {
        visit("uNId", uniqueNpcId);
        visit("nId", npcId);
        visit("tP", tilePosition);
        visit("l", location);
        visit("wP", wasPurchased);
        visit("wR", wasRefunded);
    }

    std::string uniqueNpcId;
    std::string npcId;
    /// The bottom-left tile of its footprint.
    int2 tilePosition;
    std::string location;
    bool wasPurchased = false;
    bool wasRefunded = false;
};

/// Everything that the player owns, in the order in which it came.
struct PlacematPlayerData {
    static constexpr int MaxItemsPerLocation = 60;

    template <class Visit>
    void Members(Visit& visit) {
        visit("n", npcs);
        visit("tSHBA", TileSpacesHaveBeenAssigned);
    }

    std::vector<NpcPlacematData> npcs;
    /// The one-time move from free positions to tiles has run.
    bool TileSpacesHaveBeenAssigned = false;
};

} // namespace Vektal
