/*
 * Runs PlayerDataManager and PlayerFile through whole engine runs and checks what ends up on disk.
 * A test typically puts bytes at SavePath, has ReadyPlayer load or create the player, changes that
 * player in memory, then ends the run and reads the file back. Restart saves on the way out and
 * Kill does not, so the choice between them decides which bytes the next start finds.
 * Files::FailOperation takes the first operation to fail and how many fail from there, and a count
 * of 0 ends the failures.
 */
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Preferences.h"
#include "engine/Util/Clock.h"
#include "engine/Util/JsonRecord.h"
#include "services/PlayerStore/PlayerReports.h"
#include "tests/Driver/ReadyPlayer.h"
#include "tests/Support/EngineTest.h"

#include <sys/resource.h>

#include <csignal>

namespace Vektal {
namespace {

// Large enough to act as a disk that keeps failing until FailOperation(1, 0) is called.
constexpr int ManyOperations = 1000;

class PlayerStore : public EngineTest {
protected:
    static Files::Path SavePath(std::string_view suffix = "") {
        return Files::DataFolder() / fmt::format("NewPlayerData.json{}", suffix);
    }
    static std::string SavedBytes() { return Files::Read(SavePath()).value_or(""); }
    // Decodes the bytes on disk without going through the manager, so a test sees what was stored
    // and not what is in memory.
    static PlayerClassData Saved() { return PlayerFile::Decode(SavedBytes()); }

    /// Ends the run without the save that quitting makes.
    void Kill() {
        // The node has to go before Restart, because a manager that is still alive then would save
        // as the engine quits.
        DestroyImmediate(PlayerDataManager::Instance()->GetNode());
        Restart();
    }
};

/// No field has its default value.
PlayerClassData Veteran() {
    // The offset gives the times a fraction of a second, so a format that keeps whole seconds only
    // would fail the round trip.
    const DateTime now = Clock::UtcNow() + TimeSpan(1234567);
    PlayerClassData record;
    record.CurrentPlayerLevel = 3;
    record.LastPlaceId = 4;
    record.IsMinor = record.AcceptConsent = record.IsMusicOn = record.IsSfxOn = true;
    record.FTUEStep = 5;
    record.CurrentCharacter = "Brusk";
    record.CurrentCharacterSkin = "Brusk__Chef";
    record.AttemptId = 6;
    record.PlayerId = "device";
    record.PurchaseHistory = {"pack"};
    record.OffersSeenHistory = {"offer"};
    record.TotalRealCurrencySpent = 4.99f;
    record.RegisterDate = now.AddDays(-9);
    record.LastPurchaseTime = now.AddDays(-8);
    record.NoAdsPurchaseDate = now.AddDays(-7);
    record.unlimitedLivesStartDate = now.AddHours(-1);
    record.unlimitedLivesEndDate = now.AddHours(1);
    record.NoAdsPeriod = 7;
    record.LevelProgress = {{1, 900, 4}, {2, 800, 1}};
    record.PlayerInventory = {
        {{"AimLineBooster", 2}}, {{"Coins", -5}, {"Global_Stars", 1}}, {{"Brusk__Chef", "Brusk"}}};
    record.UnseenCostumes = {"Brusk__Chef"};
    record.AdsData = {{AdPlacement::ContinuePopup, {now, 2}}};
    record.HeartReplenishStartTimeInTicks = now.Ticks();
    record.welcomeEndDate = now.AddDays(1);
    record.normalOfferEndDate = now.AddDays(2);
    record.normalOfferGraceTime = now.AddDays(3);
    record.PlayerName = "Zoë  O'Neil";
    return record;
}

TEST_F(PlayerStore, ANewPlayerIsSavedWithTheStartingInventoryAndTheFreeCostumes) {
    Resources::AddText("Tables/BlimksCostumeList.asset.yaml", R"(
type: BlimksCostumeList
Items:
  - { dataName: a, costumeName: Free, npcId: Velvina }
  - { dataName: b, costumeName: Free, npcId: Brusk }
  - { dataName: c, costumeName: Priced, price: 1 }
  - { dataName: d, costumeName: Later, levelUnlock: 1 })");
    ReadyPlayer();

    const PlayerClassData saved = Saved();
    EXPECT_EQ(saved.CurrentPlayerLevel, 1);
    EXPECT_TRUE(saved.IsMinor && saved.IsMusicOn && saved.IsSfxOn);
    // Two rows share the name Free and the first one wins, so the costume belongs to Velvina and
    // not to Brusk. The rows with a price or a level to unlock are not given away.
    EXPECT_EQ(saved.PlayerInventory.characters, (StringStringDictionary{{"Free", "Velvina"}}));
    EXPECT_EQ(saved.PlayerInventory.resources.at("Hearts"), 5);
    EXPECT_EQ(saved.PlayerInventory.boosters.size(), 8U);
    EXPECT_EQ(saved.AdsData.size(), 5U);
}

TEST_F(PlayerStore, EveryFieldSurvivesALoadAndASave) {
    const PlayerClassData veteran = Veteran();
    Files::Write(SavePath(), PlayerFile::Encode(veteran));
    PlayerDataManager& player = ReadyPlayer();
    // With the handwritten file gone, the comparison below can only pass on bytes that
    // SavePlayerData wrote itself.
    Files::Delete(SavePath());

    ASSERT_TRUE(player.SavePlayerData());
    EXPECT_EQ(ToJson(Saved()), ToJson(veteran));
    // The clock stands between the start an hour ago and the end an hour ahead.
    EXPECT_TRUE(player.isUnlimitedHeartsActive);
}

TEST_F(PlayerStore, TheFileIsGzippedJsonInAFrame) {
    ReadyPlayer();
    const std::string bytes = SavedBytes();
    // The frame takes 28 bytes: 27 in front of the payload and one behind it.
    const size_t size = bytes.size() - 28;

    // The explicit length of 22 is needed because the literal starts with a zero byte, where a
    // plain C string would end.
    EXPECT_EQ(bytes.substr(0, 22), std::string("\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\x0F\1\0\0\0", 22));
    // The payload size is stored low byte first in four bytes. A size of 700 gives 188, 2, 0, 0,
    // as 2 * 256 + 188 = 700. Two computed bytes are enough while the payload stays under 65536.
    EXPECT_EQ(bytes.substr(22, 5), (std::string{char(size % 256), char(size / 256), 0, 0, 2}));
    EXPECT_EQ(bytes.back(), '\x0B');
    // As the command line opens it.
    Files::Write(Profile() / "payload.gz", bytes.substr(27, size));
    const std::string command = fmt::format("cd '{}' && gzip -d payload.gz", Profile().string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    const Json json = ParseJson(Files::Read(Profile() / "payload").value()).value();
    EXPECT_EQ(json["RegisterDate"], "2027-01-13T12:00:00Z");
    EXPECT_EQ(json["AdsData"]["LevelWin"]["timesViewed"], 0);
}

TEST_F(PlayerStore, ALoadMendsWhatAnOldSaveLacks) {
    PlayerClassData record = Veteran();
    record.PlayerInventory.resources.Remove("Global_Stars");
    record.LevelProgress = {{1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {4, 0, 4}};
    // One second past the end is enough for the load to switch unlimited hearts off and put their
    // start back to MinValue.
    record.unlimitedLivesEndDate = Clock::UtcNow().AddSeconds(-1);
    record.HeartReplenishStartTimeInTicks = -1;
    record.IsMusicOn = false;
    Files::Write(SavePath(), PlayerFile::Encode(record));

    const PlayerDataManager& player = ReadyPlayer();
    EXPECT_EQ(player.PlayerInventory.resources.at("Global_Stars"), 9);
    EXPECT_FALSE(player.isUnlimitedHeartsActive);
    EXPECT_EQ(player.UnlimitedHeartsStartTime, DateTime::MinValue());
    EXPECT_EQ(player.CurrentPlayerLevel, 3);
    EXPECT_EQ(AudioManager::Instance()->BgmVolume(), 0);
}

TEST_F(PlayerStore, AnUnreadableSaveIsSetAsideAndPlayGoesOn) {
    const std::string good = PlayerFile::Encode(Veteran());
    std::string flipped = good;
    // A single changed bit in the middle falls inside the compressed payload, not in the frame.
    flipped[good.size() / 2] ^= 1;
    PlayerClassData impossible = Veteran();
    // This save is framed and packed correctly, so it is refused for its content alone: a
    // LevelState of 5 is out of range.
    impossible.LevelProgress[0].LevelState = 5;

    for (const std::string& bytes : {std::string(), std::string("garbage"), good.substr(0, good.size() - 9),
                                     good + "\x0B", flipped, PlayerFile::Encode(impossible)}) {
        Files::Write(SavePath(), bytes);
        // Without the earlier copy, the bad bytes are all there is to load, and a new player at
        // level 1 has to appear.
        Files::Delete(SavePath(".previous"));
        EXPECT_EQ(ReadyPlayer().CurrentPlayerLevel, 1);
        EXPECT_EQ(Saved().PlayerInventory.resources.at("Hearts"), 5);
        EXPECT_EQ(Files::Read(SavePath(".unreadable")), bytes);
        // Removed so that the next round cannot pass on the file set aside in this one.
        Files::Delete(SavePath(".unreadable"));
        Restart();
    }
    EXPECT_EQ(Logged("cannot be read and is set aside"), 6);
}

TEST_F(PlayerStore, AnUnreadableSaveThatWillNotMoveIsNotWrittenOver) {
    Files::Write(SavePath(), "garbage");
    PlayerFile file(PlayerDataManager::SaveFileName);
    // The next two file operations fail, which makes both Read and the first Write give up. The
    // second Write meets a working disk, moves the old bytes aside and only then saves.
    Files::FailOperation(1, 2);
    EXPECT_FALSE(file.Read());
    EXPECT_FALSE(file.Write(Veteran()));
    EXPECT_EQ(SavedBytes(), "garbage");

    EXPECT_TRUE(file.Write(Veteran()));
    EXPECT_EQ(Files::Read(SavePath(".unreadable")), "garbage");
}

TEST_F(PlayerStore, ASaveThatGoesBadDuringARunIsRewrittenFromMemory) {
    PlayerDataManager& player = ReadyPlayer(7);
    Files::Write(SavePath(), "garbage");
    // Loading again in mid-run must not replace the player in memory with a new one, so level 7
    // goes back to disk.
    player.LoadOrCreatePlayer();
    EXPECT_EQ(Saved().CurrentPlayerLevel, 7);
}

TEST_F(PlayerStore, WhicheverStepOfASaveFailsTheNextStartFindsAWholePlayer) {
    ReadyPlayer(2);
    int failures = 0;
    // Each round lets one more operation succeed before the disk fails: the first fails from
    // operation 1 on, the second from operation 2 on. The loop ends with the first save that goes
    // through, so failures counts the failed saves before it.
    for (bool saved = false; !saved; failures += saved ? 0 : 1) {
        // Stops the loop if no save ever succeeds.
        ASSERT_LT(failures, 10);
        PlayerDataManager& player = ReadyPlayer();
        player.CurrentPlayerLevel = 3;
        player.LevelProgress.resize(2);
        Files::FailOperation(failures + 1, ManyOperations);
        saved = player.SavePlayerData();
        Files::FailOperation(1, 0);
        Kill();

        const int level = ReadyPlayer().CurrentPlayerLevel;
        // A save that reports success must be found again. After a failed one either level is
        // fine, since the new file may already be in place when a later step fails.
        EXPECT_TRUE(level == 3 || (level == 2 && !saved));
        // Level and progress list were changed together, so a list of level - 1 entries shows that
        // the record is not a mix of two saves.
        EXPECT_EQ(std::ssize(ReadyPlayer().LevelProgress), level - 1);
    }
    EXPECT_GT(failures, 0);
}

TEST_F(PlayerStore, ADiskThatFillsUpHalfwayThroughASaveLeavesTheLastOne) {
    PlayerDataManager& player = ReadyPlayer(2);
    const std::string before = SavedBytes();
    player.CurrentPlayerLevel = 3;

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Half the size of the last save cuts the new one off partway. Keeping the hard limit lets the
    // process raise the soft limit again afterwards.
    const rlimit cramped{before.size() / 2, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
    // the write fails with an error that the save can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &cramped);
    const bool saved = player.SavePlayerData();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(PlayerStore, ProgressMadeWhileTheDiskIsFullOutlastsAResumeAndIsSavedAtTheEnd) {
    PlayerDataManager& player = ReadyPlayer();
    const int coins = player.CoinsAmount();
    Files::FailOperation(1, ManyOperations);
    player.AddCoins(50);
    // Pausing tries to save and fails. Resuming must then keep the coins in memory and not fall
    // back to the older file.
    GetEngine().SetPaused(true);
    GetEngine().SetPaused(false);
    EXPECT_EQ(player.CoinsAmount(), coins + 50);
    EXPECT_EQ(Saved().PlayerInventory.resources.at("Coins"), coins);

    Files::FailOperation(1, 0);
    // The disk works again, so the save made on quitting stores the 50 coins.
    Restart();
    EXPECT_EQ(ReadyPlayer().CoinsAmount(), coins + 50);
}

TEST_F(PlayerStore, AStoreThatHasLoadedNothingSavesNothing) {
    const std::string bytes = PlayerFile::Encode(Veteran());
    Files::Write(SavePath(), bytes);
    // The manager is created without ReadyPlayer and so never loads the file. Running frames,
    // pausing and quitting must all leave the veteran's bytes as they are.
    EXPECT_EQ(Instantiate<PlayerDataManager>(Prefab::Load("CoreServices"))->HeartsRemaining(), 9);
    RunFrames();
    GetEngine().SetPaused(true);
    Restart();
    EXPECT_EQ(SavedBytes(), bytes);
}

TEST_F(PlayerStore, TheInventoryFileAndTheForcedSaveBringBackEarlierStates) {
    PlayerDataManager& player = ReadyPlayer(4);
    const int coins = player.CoinsAmount();
    player.LoadPlayerData();
    player.SaveInventoryData();
    player.AddCoins(1);

    player.LoadInventoryData();
    // The coin added after SaveInventoryData is gone, while the level, which is not part of the
    // inventory, stays at 4.
    EXPECT_EQ(player.CoinsAmount(), coins);
    EXPECT_EQ(player.CurrentPlayerLevel, 4);
    player.ForceSavePlayerData();
    EXPECT_EQ(Saved().PlayerInventory.resources.at("Coins"), coins);
}

TEST_F(PlayerStore, StarsCountOnceTheChestIsUnlocked) {
    Resources::AddText("Tables/UnlockList.asset.yaml",
                       "{ type: UnlockList, Items: [{ dataName: StarChestButton, LevelUnlock: 10 }] }");
    std::vector<int> reported;
    PlayerReports::ResourceBalanceEvent.Add([&](const auto& balance) { reported.push_back(*balance.stars); });

    ReadyPlayer(10).AddStars(100);
    // At level 10 the 100 stars above were neither counted nor reported. Once the ninth level's
    // entry has state 2, stars count.
    ReadyPlayer().LevelProgress[8].LevelState = 2;
    ReadyPlayer().AddStars(1);
    ReadyPlayer(11).AddStars(2);

    // The event carries the running total, not the amount added: 1, then 1 + 2 = 3.
    EXPECT_EQ(reported, (std::vector{1, 3}));
    EXPECT_EQ(ReadyPlayer().PlayerInventory.resources.at("Global_Stars"), 3);
    EXPECT_EQ(Preferences::GetInt("AddedStars"), 3);
}

} // namespace
} // namespace Vektal
