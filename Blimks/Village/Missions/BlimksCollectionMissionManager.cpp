/*
 * Picks the collection mission that applies to a number of characters and describes the mission
 * data to the field system. CreateInstance has to run before others can reach the manager through
 * its singleton. GetBlimkMission then reads the table in dataBase together with the player's
 * record, where the active mission and the completed ones are kept.
 */
#include "Blimks/Village/Missions/BlimksCollectionMissionManager.h"

#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Data/Prefab.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

void BlimkCollectionMissionData::Describe(Fields<BlimkCollectionMissionData>& fields) {
    fields.Add("missionId", &BlimkCollectionMissionData::missionId);
    fields.Add("minAmount", &BlimkCollectionMissionData::minAmount);
    fields.Add("maxAmount", &BlimkCollectionMissionData::maxAmount);
    fields.Add("bundleId", &BlimkCollectionMissionData::bundleId);
    fields.Add("rewardChestType", &BlimkCollectionMissionData::rewardChestType);
}

void BlimkCollectionMissionDataBase::Describe(Fields<BlimkCollectionMissionDataBase>& fields) {
    fields.Add("blimksMissions", &BlimkCollectionMissionDataBase::blimksMissions);
}

void BlimksCollectionMissionManager::Describe(Fields<BlimksCollectionMissionManager>& fields) {
    fields.Add("dataBase", &BlimksCollectionMissionManager::dataBase);
}

void BlimksCollectionMissionManager::CreateInstance() {
    auto* manager = Instantiate<BlimksCollectionMissionManager>(Prefab::Load("BlimksCollectionMissionManager"));
    // The node is kept across scenes because the instance set below points at a component on it.
    Scenes::KeepAcrossScenes(manager->GetNode());
    SetInstance(manager);
}

const BlimkCollectionMissionData* BlimksCollectionMissionManager::GetBlimkMission(float blimkAmount) {
    BlimksSaveService* saveService = BlimksSaveService::Instance();
    if (!dataBase || dataBase->blimksMissions.empty() || saveService == nullptr) {
        return nullptr;
    }
    BlimksPlayerData& record = saveService->GetPlayerData();
    const auto& missions = dataBase->blimksMissions;
    // A mission whose reward has been collected is never taken up again, whatever count asks: else it would pay
    // twice.
    const auto collected = [&](const BlimkCollectionMissionData& mission) {
        return std::ranges::find(record.blimkCollectionMissionsCompleted, mission.missionId) !=
               record.blimkCollectionMissionsCompleted.end();
    };
    // An empty id means that no mission is active, and only then does the count matter. With bands
    // 0 to 10 and 10 to 25, a count of 10 falls in the second, as the upper bound is excluded.
    const auto found =
        record.activeBlimkCollectionMissions.empty()
            ? std::ranges::find_if(missions,
                                   [&](const BlimkCollectionMissionData& mission) {
                                       return mission.minAmount <= blimkAmount && blimkAmount < mission.maxAmount &&
                                              !collected(mission);
                                   })
            : std::ranges::find(missions, record.activeBlimkCollectionMissions, &BlimkCollectionMissionData::missionId);
    // Also reached when the remembered id is not in the table; the record is then left as it was.
    if (found == missions.end()) {
        return nullptr;
    }
    // Changes the record in memory only; this method does not save it. The pointer returned leads
    // into the table, so it holds only as long as the table is unchanged.
    record.activeBlimkCollectionMissions = found->missionId;
    return &*found;
}

} // namespace Vektal
