#pragma once

#include "engine/Core/Singleton.h"
#include "engine/Data/Resources.h"
#include "model/Rewards/RewardTypes.h"

namespace Vektal {

/// A band of collected characters, and what reaching its top pays.
struct BlimkCollectionMissionData {
    static void Describe(Fields<BlimkCollectionMissionData>& fields);

    std::string missionId;
    /// The lowest count of the band.
    float minAmount = 0;
    /// The count that completes the mission; the band ends below it.
    float maxAmount = 0;
    std::string bundleId;
    ChestType rewardChestType = ChestType::None;
};

/// The missions, in the order of their bands.
class BlimkCollectionMissionDataBase : public DataAsset {
public:
    static void Describe(Fields<BlimkCollectionMissionDataBase>& fields);

    std::vector<BlimkCollectionMissionData> blimksMissions;
};

/// Finds the collection mission for a count of characters, and remembers it in the collection record until its
/// reward is collected. Made at start-up; it lasts for the run.
class BlimksCollectionMissionManager : public Component, public Singleton<BlimksCollectionMissionManager> {
public:
    static void Describe(Fields<BlimksCollectionMissionManager>& fields);
    static void CreateInstance();

    /// The remembered mission, whatever the count; else the first whose band holds the count and whose reward has
    /// not been collected, which is then remembered. Null when there is none.
    const BlimkCollectionMissionData* GetBlimkMission(float blimkAmount);

private:
    Ref<BlimkCollectionMissionDataBase> dataBase;
};

} // namespace Vektal
