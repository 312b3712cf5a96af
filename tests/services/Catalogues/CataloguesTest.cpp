/*
 * Tests the catalogue tables: what they look up, and which replacements they accept. Replacement
 * tables are encrypted JSON, and each loader decides whether a bad one is refused, thrown at or
 * replaced by the built-in rows. The location tests use a download manager with one file, where
 * the test writes the file first and then raises the event that makes LocationManager read it.
 */
#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "engine/Storage/Files.h"
#include "services/Catalogues/BoosterDatabase.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Catalogues/QuestDatabase.h"
#include "services/Catalogues/RewardDatabase.h"
#include "services/Encryption/Encryption.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {

namespace {

using Catalogues = EngineTest;

TEST_F(Catalogues, ABoosterOpensOnceItsLevelIsCompleted) {
    const BoosterDatabase& boosters = *BoosterDatabase::Instance();
    const int level = boosters.GetRequiredLevelToComplete(BoosterType::SuperFill);
    // The boundary is inclusive: the booster is locked one level short of the required level and
    // open at that level itself.
    EXPECT_TRUE(boosters.BoosterIsLocked(BoosterType::SuperFill, level - 1));
    EXPECT_FALSE(boosters.BoosterIsLocked(BoosterType::SuperFill, level));
    EXPECT_EQ(boosters.GetBoosterTypeByUnlockLevel(level), BoosterType::SuperFill);
    EXPECT_EQ(boosters.GetLocalizedName(BoosterType::SuperFill), "Super Fill");
    // CoinsSingle has no level that opens it, so even 999 leaves it locked, and its name is empty.
    EXPECT_TRUE(boosters.BoosterIsLocked(BoosterType::CoinsSingle, 999));
    EXPECT_EQ(boosters.GetLocalizedName(BoosterType::CoinsSingle), "");
}

TEST_F(Catalogues, OnlyASoundRewardTableReplacesTheRows) {
    RewardDatabase& rewards = *Resources::Load<RewardDatabase>("Catalogues/RewardDatabase");
    // Three ways to be unsound: text that was never encrypted, JSON cut short, and JSON that is
    // null. Each returns false, and the rows loaded before stay in use.
    for (const std::string& damaged : {std::string("plain"), Encryption::Encrypt("[{"), Encryption::Encrypt("null")}) {
        EXPECT_FALSE(rewards.LoadFromJsonString(damaged));
    }
    EXPECT_FALSE(rewards.GetRewards("CONTROL").empty());

    // The row without a cohort is dropped, which leaves one cohort. Row A gives no weight and gets
    // 1, its booster number 6 reads as CoinsSingle, and a null NPCID is accepted.
    ASSERT_TRUE(rewards.LoadFromJsonString(Encryption::Encrypt(
        R"([{"pool": 1}, {"cohort": "A", "pool": 2, "boosters": [{"booster": 6, "quantity": 9, "NPCID": null}]}])")));
    // Saves and loads again before checking, so the values below have also survived the trip
    // through the file.
    ASSERT_TRUE(rewards.SaveToJson(Profile() / "table"));
    ASSERT_TRUE(rewards.LoadFromJsonFile(Profile() / "table"));
    EXPECT_EQ(rewards.CohortedRewards().size(), 1);
    EXPECT_EQ(rewards.GetRewards("A").at(0).weight, 1);
    EXPECT_EQ(rewards.GetRewards("A").at(0).boosters.at(0), BoosterTouple(BoosterType::CoinsSingle, 9));
}

TEST_F(Catalogues, QuestsAreFoundByCohortAndId) {
    QuestDatabase quests;
    // All three rows share an id. The one without a cohort is not found under an empty cohort, and
    // of the two for A the first wins: its difficulty of 2 gives the Gold chest.
    ASSERT_TRUE(quests.LoadFromJsonString(Encryption::Encrypt(
        R"([{"id": "q"}, {"id": "q", "cohort": "A", "questDifficulty": 2}, {"id": "q", "cohort": "A"}])")));
    EXPECT_FALSE(quests.LoadFromJsonString(Encryption::Encrypt("{}")));
    // Text that cannot be decrypted throws here, whereas the reward table returns false for it.
    // The lookups afterwards still find the earlier rows.
    EXPECT_THROW(quests.LoadFromJsonString("plain"), DecryptionError);
    EXPECT_EQ(quests.GetQuestData("q", "A")->RewardType(), ChestType::Gold);
    EXPECT_EQ(quests.GetQuestData("q", ""), nullptr);
}

/// Holds one file, which is never up to date.
struct OneDownload : Object, IDownloadManager {
    explicit OneDownload(std::filesystem::path path) : file(std::move(path)) {}

    bool IsInitialized() const override { return false; }
    bool IsDownloaded(const std::string& /*name*/) const override { return Files::Exists(file); }
    bool IsDownloadedAndUpToDate(const std::string& /*name*/) const override { return false; }
    std::optional<std::filesystem::path> GetDownloadedFilePath(const std::string& /*name*/) const override {
        return file;
    }
    void RequestDownload(const std::string& /*name*/, DownloadPriority /*priority*/) override { ++requests; }

    // Writes a table with one location, differing only in its key Blimk, so that KeyBlimk tells
    // which table is in use. The doubled braces are how fmt writes a single one.
    void Hold(std::string_view keyBlimk) const {
        Files::Write(file, Encryption::Encrypt(fmt::format(
                               R"([{{"locationId": "villageLocation", "keyBlimk": {{"id": "{}"}}}}])", keyBlimk)));
    }

    std::filesystem::path file;
    int requests = 0;
};

std::string KeyBlimk() {
    return LocationManager::Instance()->GetLocationKeyBlimk("villageLocation").value().id;
}

TEST_F(Catalogues, TheLocationsFollowTheirDownload) {
    OneDownload downloads(Profile() / "locations");
    downloads.Hold("BruskBlimk");
    // The file is read on creation, though the download manager is not initialised yet. Its
    // InitializedEvent then leads to one request, because the copy is never up to date.
    LocationManager::CreateInstance(nullptr, &downloads);
    EXPECT_EQ(KeyBlimk(), "BruskBlimk");
    downloads.InitializedEvent.Invoke();
    EXPECT_EQ(downloads.requests, 1);

    // A failed result for another file changes nothing. For the location file it brings back the
    // built-in table, although the old download is still on the disk, and a later success reads
    // the file again.
    downloads.DownloadResultEvent.Invoke("Other.json", false);
    EXPECT_EQ(KeyBlimk(), "BruskBlimk");
    downloads.DownloadResultEvent.Invoke(LocationManager::jsonFileName, false);
    EXPECT_EQ(KeyBlimk(), "TovikBlimk");
    EXPECT_TRUE(LocationManager::Instance()->IsMandatoryDecoration("BlimkHousePinkDecor"));
    downloads.Hold("QuilloBlimk");
    downloads.DownloadResultEvent.Invoke(LocationManager::jsonFileName, true);
    EXPECT_EQ(KeyBlimk(), "QuilloBlimk");
    EXPECT_FALSE(LocationManager::Instance()->GetLocationRewardConfig("villageLocation"));
}

TEST_F(Catalogues, LocationsThatAreDamagedCutShortOrNameWhatIsNotThereGiveWayToTheBuiltInOnes) {
    OneDownload downloads(Profile() / "locations");
    const std::string sound = R"({"locationId": "villageLocation", "keyBlimk": {"id": "BruskBlimk"}})";
    struct Bad {
        std::string text;
        std::string reason;
    };
    // The second text is cut after 40 characters, inside the name keyBlimk. The last holds a sound
    // row before a bad one, and since the built-in key Blimk is expected, one bad row rejects the
    // whole table.
    for (const Bad& bad :
         {Bad{"cut sho", "damaged"},
          {Encryption::Encrypt("[" + sound.substr(0, 40)), "damaged"},
          {Encryption::Encrypt(R"([{"locationId": "marsLocation"}])"), "marsLocation"},
          {Encryption::Encrypt(R"([{"locationId": "moonLocation", "storyBlimk": {"id": "Nobody"}}])"), "Nobody"},
          {Encryption::Encrypt("[" + sound +
                               R"(, {"locationId": "gymLocation", "decorationSet": )"
                               R"({"mandatoryDecorations": ["GymTargetDecor", "GymSofaDecor"]}}])"),
           "GymSofaDecor"}}) {
        Files::Write(downloads.file, bad.text);
        // Two cases share the reason "damaged", so each is measured by how much the count grows,
        // not by the total.
        const int before = Logged(bad.reason);
        LocationManager::CreateInstance(nullptr, &downloads);
        EXPECT_EQ(Logged(bad.reason), before + 1) << bad.text;
        EXPECT_EQ(KeyBlimk(), "TovikBlimk") << bad.text;
        // Removes the manager at once, so that the next CreateInstance begins afresh and reads the
        // next case's file.
        DestroyImmediate(LocationManager::Instance()->GetNode());
    }
}

} // namespace

} // namespace Vektal
