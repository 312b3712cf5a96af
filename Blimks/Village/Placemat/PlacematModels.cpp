/*
 * Gives access to the stored placements and the current location through two kinds of model. One
 * fetches the player's record from the save service at each call, the other works on a record of
 * its own. Both hand out pointers into the record, so a caller's changes land in it directly.
 * Without a record, reads give null or an empty string and writes do nothing.
 */
#include "Blimks/Village/Placemat/IPlacematModel.h"

#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

PlacematPlayerData* IPlacematModel::Placemat() const {
    BlimksPlayerData* record = PlayerData();
    return record != nullptr ? &record->placematPositions : nullptr;
}

std::vector<NpcPlacematData>* LocalPlayerPlacematModel::Npcs() const {
    PlacematPlayerData* placemat = Placemat();
    return placemat != nullptr ? &placemat->npcs : nullptr;
}

void LocalPlayerPlacematModel::SetNpcs(std::vector<NpcPlacematData> npcs) {
    if (PlacematPlayerData* placemat = Placemat()) {
        placemat->npcs = std::move(npcs);
    }
}

std::string LocalPlayerPlacematModel::LocationId() const {
    const BlimksPlayerData* record = PlayerData();
    return record != nullptr ? record->CurrentCollectionLocationId : std::string();
}

void LocalPlayerPlacematModel::SetLocationId(std::string locationId) {
    if (BlimksPlayerData* record = PlayerData()) {
        record->CurrentCollectionLocationId = std::move(locationId);
    }
}

// Asked for afresh at each call, so the model keeps no pointer that could outlast the service.
BlimksPlayerData* LocalPlayerPlacematModel::PlayerData() const {
    BlimksSaveService* saveService = BlimksSaveService::Instance();
    return saveService != nullptr ? &saveService->GetPlayerData() : nullptr;
}

std::vector<NpcPlacematData>* CachedPlacematModel::Npcs() const {
    PlacematPlayerData* placemat = Placemat();
    return placemat != nullptr ? &placemat->npcs : nullptr;
}

void CachedPlacematModel::SetNpcs(std::vector<NpcPlacematData> npcs) {
    if (m_playerData) {
        // This replaces the whole list, so placement pointers taken from Npcs() earlier no longer
        // hold.
        m_playerData->placematPositions.npcs = std::move(npcs);
    }
}

std::string CachedPlacematModel::LocationId() const {
    return m_playerData ? m_playerData->CurrentCollectionLocationId : std::string();
}

void CachedPlacematModel::SetLocationId(std::string locationId) {
    if (m_playerData) {
        m_playerData->CurrentCollectionLocationId = std::move(locationId);
    }
}

} // namespace Vektal
