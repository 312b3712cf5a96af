/*
 * Checks how a collection mission is chosen from a count. The fixture supplies two missions; each
 * lookup goes through the manager, which may both read and write the mission id remembered in the
 * save record. That id is shared state, so a test sets or clears it before each question.
 */
#include "Blimks/Village/Missions/BlimksCollectionMissionManager.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {

namespace {

class CollectionMissions : public EngineTest {
protected:
    CollectionMissions() {
        BlimksSaveService::CreateInstance();
        Resources::AddText("Catalogues/BlimkCollectionMissionDataBase.asset.yaml", R"(
type: BlimkCollectionMissionDataBase
blimksMissions:
  - { missionId: first, minAmount: 1, maxAmount: 3, rewardChestType: Wood }
  - { missionId: second, minAmount: 3, maxAmount: 6, bundleId: bundle.second }
)");
        BlimksCollectionMissionManager::CreateInstance();
    }

    static std::string MissionFor(float count) {
        const BlimkCollectionMissionData* mission = BlimksCollectionMissionManager::Instance()->GetBlimkMission(count);
        return mission != nullptr ? mission->missionId : "none";
    }
    static std::string& Remembered() { return BlimksSaveService::Record().activeBlimkCollectionMissions; }
};

// The upper bound is exclusive: 3 is past first (1 to 3) and opens second (3 to 6). A remembered
// id that the catalogue knows wins over the range, so 9 still gives first. The unknown id gone
// gives no mission and stays in the record.
TEST_F(CollectionMissions, TheMissionGoesByTheCountUntilItsRewardIsCollected) {
    const struct {
        float count;
        const char* remembered;
        const char* mission;
        const char* rememberedAfter;
    } cases[] = {
        {0, "", "none", ""},
        {1, "", "first", "first"},
        {3, "", "second", "second"},
        {9, "", "none", ""},
        {9, "first", "first", "first"},
        {2, "gone", "none", "gone"},
        {5.5f, "", "second", "second"},
    };
    for (const auto& [count, remembered, mission, rememberedAfter] : cases) {
        Remembered() = remembered;
        EXPECT_EQ(MissionFor(count), mission) << count << " with " << remembered;
        EXPECT_EQ(Remembered(), rememberedAfter) << count << " with " << remembered;
    }
}

TEST_F(CollectionMissions, TheBuiltInMissionsFollowOneAnother) {
    Restart();
    BlimksSaveService::CreateInstance();
    BlimksCollectionMissionManager::CreateInstance();
    float count = 1;
    for (int mission = 0; mission < 6; ++mission) {
        // A remembered mission would be returned again whatever the count.
        Remembered().clear();
        const BlimkCollectionMissionData* found = BlimksCollectionMissionManager::Instance()->GetBlimkMission(count);
        ASSERT_NE(found, nullptr) << count;
        EXPECT_NE(found->rewardChestType, ChestType::None);
        // The exclusive maximum must be the next mission's minimum; a gap between them fails the
        // next round's null check.
        count = found->maxAmount;
    }
}

} // namespace

} // namespace Vektal
