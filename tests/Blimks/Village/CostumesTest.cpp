/*
 * Checks the costume manager against the village's costume catalogue and the player's save record.
 * The fixture creates the save service before the manager, because the manager is built on the
 * service's instance. From there tests work from both ends: some write to the record and ask the
 * manager, others act through the manager and read the record or the manager's lists back.
 * Expected ids, skins and names are written out, so a change of the catalogue's data can fail
 * these tests with no change of code.
 */
#include "Blimks/Village/Costumes/CostumesManager.h"

#include "engine/Skeleton/SkeletonData.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

class CostumesTest : public EngineTest {
protected:
    // The services come up with the fixture; a test that calls Restart has to call Start again
    // before it touches them.
    CostumesTest() { Start(); }

    void Start() {
        BlimksSaveService::CreateInstance();
        CostumesManager::CreateInstance(BlimksSaveService::Instance());
    }

    static CostumesManager& Costumes() { return *CostumesManager::Instance(); }
    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }
};

TEST_F(CostumesTest, TheCatalogueTakesEachCostumesLookFromTheMapsList) {
    const CostumeData* winter = Costumes().GetCostumeData("Velvina_Winter");
    ASSERT_NE(winter, nullptr);
    EXPECT_EQ(winter->npcId, "Velvina");
    EXPECT_EQ(winter->spineSkinName, "Winter");
    // One underscore parts character from skin and the second belongs to the skin's own name, so
    // Brusk__Default gives _Default where Velvina_Winter gives Winter.
    EXPECT_EQ(Costumes().GetCostumeSpineSkin("Brusk__Default"), "_Default");
    EXPECT_EQ(Costumes().GetCostumeThumbnail("Velvina_Winter").Id(), "Characters/Portraits/Velvina_Winter");
    EXPECT_EQ(Costumes().GetCostumeName("Velvina_Winter"), "Winter");
    EXPECT_EQ(Costumes().GetCostumeName("Nothing"), "");
    EXPECT_EQ(Costumes().GetCostumeSpineSkin("Nothing"), "");
    EXPECT_EQ(Costumes().GetCostumeData("Nothing"), nullptr);

    std::vector<std::string> brusk;
    for (const CostumeData* costume : Costumes().GetNpcCostumesData("BruskBlimk")) {
        brusk.push_back(costume->id);
    }
    EXPECT_EQ(brusk, (std::vector<std::string>{"Brusk__Default", "Brusk_Miner", "Brusk_Chef"}));

    // Every costume of the village is a skin of its character's own skeleton, and of the shared one of its gender.
    const auto* boys = Resources::Load<SkeletonData>("Characters/BlimkBOYS_SkeletonData");
    const auto* girls = Resources::Load<SkeletonData>("Characters/GIRLS_SkeletonData");
    for (const CostumeData* costume : Costumes().GetNpcCostumesData("Velvina")) {
        // The shared skeleton keeps the default look under the bare name: _Default is looked up as
        // Velvina, Winter as Velvina_Winter.
        EXPECT_NE(
            girls->FindSkin(costume->spineSkinName == "_Default" ? "Velvina" : "Velvina_" + costume->spineSkinName),
            nullptr);
    }
    EXPECT_NE(boys->FindSkin("Tumbel_Bee"), nullptr);
}

TEST_F(CostumesTest, ACostumeUnlocksAtItsLevel) {
    // Brusk's miner comes at level 12.
    Record().highestLevelCompletedIndex = 9;
    // Level 12 works out as index plus two: 9 gives 11, still locked, and 10 gives 12.
    EXPECT_TRUE(Costumes().IsCostumeLocked("Brusk_Miner"));
    Record().highestLevelCompletedIndex = 10;
    EXPECT_FALSE(Costumes().IsCostumeLocked("Brusk_Miner"));
    // An unknown id counts as not locked, so this answer does not tell that the costume exists.
    EXPECT_FALSE(Costumes().IsCostumeLocked("Nothing"));
}

TEST_F(CostumesTest, OwnedCostumesAreKeptOnTheDeviceOnceEach) {
    Costumes().AddCostumeToPlayer("Brusk_Chef");
    Costumes().AddCostumeToPlayer("Brusk__Default");
    Costumes().AddCostumeToPlayer("Brusk_Chef");
    // The second gain of Brusk_Chef adds nothing and does not move it behind the default.
    EXPECT_EQ(*Costumes().GetPlayerOwnedCostumes(), (std::vector<std::string>{"Brusk_Chef", "Brusk__Default"}));
    EXPECT_EQ(Costumes().GetNpcOwnedCostumesData("BruskBlimk"),
              (std::vector<std::string>{"Brusk__Default", "Brusk_Chef"}))
        << "in the catalogue's order, not the order of gain";

    Restart();
    Start();
    // The services are new by now, so the list has to come from what was stored.
    EXPECT_EQ(Record().ownedCostumes, (std::vector<std::string>{"Brusk_Chef", "Brusk__Default"}));
}

TEST_F(CostumesTest, EachCharacterWearsOneCostume) {
    EXPECT_EQ(Costumes().GetSelectedCostume("Velvina"), "");
    Costumes().SelectNpcCostume("Velvina", "Velvina_Winter");
    Costumes().SelectNpcCostume("BruskBlimk", "Brusk_Chef");
    Costumes().SelectNpcCostume("Velvina", "Velvina_Royal");
    // Velvina's second choice replaced her first, so three selections leave two entries.
    EXPECT_EQ(Costumes().GetPlayerSelectedCostumes()->size(), 2U);
    EXPECT_EQ(Costumes().GetSelectedCostume("Velvina"), "Velvina_Royal");
    EXPECT_EQ(Costumes().GetSelectedCostumeSkin("Velvina"), "Royal");
    EXPECT_TRUE(Costumes().IsCostumeEquipped("Brusk_Chef")) << "whoever asks";
    EXPECT_FALSE(Costumes().IsCostumeEquipped("Velvina_Winter"));

    // A record merged from elsewhere may name a character twice, or a costume that is gone: the last known one counts.
    Record().npcSelectedCostumes.push_back({"BruskBlimk", "Brusk_Miner"});
    Record().npcSelectedCostumes.push_back({"BruskBlimk", "Brusk_Gone"});
    // The id is the last entry's even when the catalogue lacks it, while the skin falls back to
    // the last entry that is known, here Miner.
    EXPECT_EQ(Costumes().GetSelectedCostume("BruskBlimk"), "Brusk_Gone");
    EXPECT_EQ(Costumes().GetSelectedCostumeSkin("BruskBlimk"), "Miner");
}

TEST_F(CostumesTest, ThumbnailsAreFoundByName) {
    const auto* thumbnails = Resources::Load<CostumesThumbnailDatabase>("Village/Costumes/CostumesThumbnailDatabase");
    EXPECT_EQ(thumbnails->GetSprite("Characters/Portraits/Brusk_Chef").Id(), "Characters/Portraits/Brusk_Chef");
    EXPECT_FALSE(thumbnails->GetSprite(""));
    EXPECT_FALSE(thumbnails->GetSprite("Characters/Portraits/Nobody"));
}

} // namespace
} // namespace Vektal
