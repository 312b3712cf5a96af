/*
 * Keeps the characters and decorations a player owns, the state of each location's requests, and
 * the lists of unlocked and rewarded locations. Placed entries in placematPositions are the source
 * for ownership and for who is in a location. The request methods look up a location's state,
 * change it in place, and use those entries to work out how many extra rewards are still open.
 */
#include "model/Village/CollectionLocationDatabase.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Record/BlimksPlayerData.h"
#include "services/Record/IdLists.h"

namespace Vektal {

std::vector<std::string> BlimksPlayerData::GetOwnedNpcs() const {
    std::vector<std::string> owned;
    for (const NpcPlacematData& entry : placematPositions.npcs) {
        // Several placed copies of one decoration yield a single id, at the place of the first.
        IdLists::AddOnce(owned, entry.npcId);
    }
    return owned;
}

// A BLIMK can be owned once, while other types may repeat as long as their unique ids differ. An
// entry already held changes nothing and raises no event.
void BlimksPlayerData::AddNpcToInventory(const std::string& npcId, const BlimkDatabase& database, bool wasPurchased,
                                         const std::string& locationId, int2 tilePosition, bool makeUniqueId) {
    const NpcType type = database.GetNpcType(npcId);
    if (type == NpcType::OTHER) {
        return;
    }
    // Both ids start out as npcId, and a BLIMK keeps it that way.
    NpcPlacematData entry(npcId, npcId, locationId, tilePosition, wasPurchased);
    if (type != NpcType::BLIMK) {
        entry.uniqueNpcId =
            makeUniqueId ? NpcPlacematData::NewDecorationId(npcId) : NpcPlacematData::TutorialDecorationId(npcId);
    }
    // Chooses the field to compare. For a BLIMK the entry's uniqueNpcId equals its npcId, so the
    // count below looks for the same character anywhere.
    const auto identity = type == NpcType::BLIMK ? &NpcPlacematData::npcId : &NpcPlacematData::uniqueNpcId;
    if (std::ranges::count(placematPositions.npcs, entry.uniqueNpcId, identity) > 0) {
        return;
    }
    // The event is raised only for the first of a kind, and before the entry is stored, so a
    // listener does not yet find it in placematPositions.
    if (IdLists::AddOnce(unlockedNPCs, entry.npcId)) {
        OnNpcUnlocked.InvokeSafely();
    }
    placematPositions.npcs.push_back(std::move(entry));
}

std::vector<std::string> BlimksPlayerData::GetNPCInLocation(std::string_view locationId, NpcType npcType,
                                                            bool allowDuplicates) const {
    const BlimkDatabase& database = *BlimkDatabase::Instance();
    std::vector<std::string> ids;
    for (const NpcPlacematData& entry : placematPositions.npcs) {
        if (!entry.npcId.empty() && entry.location == locationId && database.GetNpcType(entry.npcId) == npcType &&
            (allowDuplicates || !IdLists::Has(ids, entry.npcId))) {
            ids.push_back(entry.npcId);
        }
    }
    return ids;
}

bool BlimksPlayerData::IsDecorationBuiltOnLocation(const std::string& decorationId) const {
    const DecorationData* decoration = BlimkDatabase::Instance()->TryGetDecorationData(decorationId);
    // A decoration counts only in the location its own data names; the same one placed elsewhere
    // does not.
    return decoration != nullptr && std::ranges::any_of(placematPositions.npcs, [&](const NpcPlacematData& entry) {
               return entry.npcId == decorationId && entry.location == decoration->npcUnlockLocation;
           });
}

void BlimksPlayerData::AddPlayerLocation(const std::string& locationId) {
    if (GetPlayerLocation(locationId) == nullptr) {
        playerLocations.push_back({.locationId = locationId});
    }
}

// Searches from the back, so the latest of several states with the same id wins. The pointer leads
// into playerLocations and is not to be kept across AddPlayerLocation, which may move the
// elements.
PlayerRequestLocationData* BlimksPlayerData::GetPlayerLocation(std::string_view locationId) {
    const auto last = std::ranges::find(playerLocations.rbegin(), playerLocations.rend(), locationId,
                                        &PlayerRequestLocationData::locationId);
    return last != playerLocations.rend() ? &*last : nullptr;
}

void BlimksPlayerData::SetCoinsCollectedPlayerLocation(const std::string& locationId, bool isMainBlimk) {
    PlayerRequestLocationData* state = GetPlayerLocation(locationId);
    if (state == nullptr) {
        return;
    }
    // Only the first collection after a reset sets the time, and later ones leave it alone.
    if (state->lastTimeRequested == PlayerRequestLocationData::NotStarted) {
        state->lastTimeRequested = Clock::Today().Ticks();
    }
    if (isMainBlimk) {
        state->mainBlimkCollected = true;
    } else {
        ++state->extraBlimkCollected;
    }
}

// The rewards of characters who are not there count as collected, so that one stays open for each who is.
void BlimksPlayerData::RefreshPlayerLocation(const std::string& locationId) {
    if (PlayerRequestLocationData* state = GetPlayerLocation(locationId)) {
        LocationManager* locations = LocationManager::Instance();
        const auto rewards = locations != nullptr ? locations->GetLocationRewardConfig(locationId) : std::nullopt;
        // One is taken off for the main character. With at most 3 extra rewards and 2 characters
        // present, 1 is extra, so 2 count as collected and 1 stays open.
        const int extraBlimks = static_cast<int>(GetNPCInLocation(locationId, NpcType::BLIMK, false).size()) - 1;
        // Overwrites the count of extras collected so far. Without a reward setup the maximum is
        // 0, and more characters than rewards would go below zero but for the max.
        state->extraBlimkCollected = std::max((rewards ? rewards->maxExtraBlimks : 0) - extraBlimks, 0);
    }
}

void BlimksPlayerData::CompletePlayerLocationRequest(const std::string& locationId) {
    if (PlayerRequestLocationData* state = GetPlayerLocation(locationId)) {
        RefreshPlayerLocation(locationId);
        state->isRequested = true;
    }
}

void BlimksPlayerData::ResetPlayerLocationRequest(const std::string& locationId) {
    if (PlayerRequestLocationData* state = GetPlayerLocation(locationId)) {
        state->lastTimeRequested = PlayerRequestLocationData::NotStarted;
        state->mainBlimkCollected = false;
        // Sets the extra count anew, which is why only the main character's flag is cleared by
        // hand above.
        RefreshPlayerLocation(locationId);
    }
}

void BlimksPlayerData::CorrectUnlockedLocations(const CollectionLocationDatabase& locations) {
    const auto opened = locations.GetAllUnlockedLocationIds(highestLevelCompletedIndex);
    // The union only adds: a location unlocked earlier stays, even if the level reached would not
    // open it.
    UnlockedCollectionLocations = IdLists::Union(opened, UnlockedCollectionLocations);
}

void BlimksPlayerData::CorrectRewardedDecorationLocation() {
    // The exchange clears the flag while testing it, so the list is filled at most once per load.
    // It copies the unlocked locations as they stand, so any correction to those has to come
    // before.
    if (std::exchange(m_lacksRewardedLocations, false)) {
        RewardedDecorationLocations = UnlockedCollectionLocations;
    }
}

} // namespace Vektal
