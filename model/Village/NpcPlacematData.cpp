/*
 * Builds, copies and compares the records of what the player owns. A record carries two ids:
 * `npcId` names the catalogue entry, while `uniqueNpcId` tells one owned piece from another.
 */
#include "model/Village/NpcPlacematData.h"

#include "engine/Util/Guid.h"

#include <fmt/core.h>

namespace Vektal {

// Takes the first ten characters of a new GUID, so two copies of one decoration get different ids
// that begin alike.
std::string NpcPlacematData::NewDecorationId(std::string_view catalogueId) {
    constexpr std::size_t suffixLength = 10;
    return std::string(catalogueId) + Guid::New().substr(0, suffixLength);
}

// The id is the same at each call, "Bench" giving "Bench_FTUE", so the tutorial's piece can be
// found again without storing its id.
std::string NpcPlacematData::TutorialDecorationId(std::string_view catalogueId) {
    return std::string(catalogueId) + "_FTUE";
}

NpcPlacematData::NpcPlacematData(std::string catalogueId)
    : npcId(std::move(catalogueId)), location(LocationIds::Village) {}

NpcPlacematData::NpcPlacematData(std::string uniqueId, std::string catalogueId, std::string locationId, int2 tile,
                                 bool purchased)
    : uniqueNpcId(std::move(uniqueId)),
      npcId(std::move(catalogueId)),
      tilePosition(tile),
      location(std::move(locationId)),
      wasPurchased(purchased) {}

NpcPlacematData NpcPlacematData::SetTilePosition(int2 tile) const {
    NpcPlacematData moved = *this;
    moved.tilePosition = tile;
    return moved;
}

std::string NpcPlacematData::ToString() const {
    return fmt::format("NpcID:{}, Unique ID:{}, Location:{}", npcId, uniqueNpcId, location);
}

// Equal records have equal `uniqueNpcId`, so they also have equal hashes from `GetHashCode`, as
// hashed containers need.
bool NpcPlacematData::operator==(const NpcPlacematData& other) const {
    return tilePosition == other.tilePosition && uniqueNpcId == other.uniqueNpcId && npcId == other.npcId &&
           location == other.location;
}

} // namespace Vektal
