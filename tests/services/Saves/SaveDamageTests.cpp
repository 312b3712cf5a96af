/*
 * Damages or blocks the save files of an experienced player and checks what the next start brings
 * back and what the player is told. Progress is spread over two stores, the player's JSON file and
 * the preferences database, which also holds the coin record's slot. A test builds the veteran,
 * ends the run, harms the files while nothing is running, then starts again and compares progress,
 * files set aside and the pending notice. A notice stays pending until it is marked as told.
 */
#include "engine/Storage/FileDescriptor.h"
#include "engine/Storage/Preferences.h"
#include "engine/Storage/SaveHealth.h"
#include "tests/Driver/Damage.h"
#include "tests/Driver/ReadyPlayer.h"
#include "tests/services/Saves/SaveServiceTest.h"

#include <linux/fs.h>
#include <sys/ioctl.h>

namespace Vektal {
namespace {

using SaveHealth::Notice;

constexpr int Level = 12;
// The two coin amounts differ, so a failed comparison shows which store a number came from.
constexpr int Coins = 4321;
constexpr int RecordCoins = 40;
constexpr std::string_view PlayerSave = "NewPlayerData.json";
constexpr std::string_view PreferencesSave = "Preferences.db";
constexpr int ManyFailures = 100000;

/// Keeps a file from being changed, replaced or removed for as long as it lives, as `chattr +i` does.
class Immutable {
public:
    // Setting the flag fails where the file system does not have it or the process lacks the
    // right, so Held must be asked before relying on the lock.
    explicit Immutable(Files::Path file) : m_file(std::move(file)) { m_held = Set(true); }
    // A copy would lift the flag when it goes, while the original still counts on it.
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    ~Immutable() { Lift(); }

    [[nodiscard]] bool Held() const { return m_held; }
    // Forgets the lock only when the flag was really taken off, so the destructor tries again
    // after a failed attempt and does nothing after a successful one.
    void Lift() { m_held = m_held && !Set(false); }

private:
    bool Set(bool on) const {
        // Opened for reading, because an immutable file cannot be opened for writing and the flag
        // could then never be lifted.
        const FileDescriptor file(m_file, O_RDONLY);
        int flags = 0;
        if (!file.IsOpen() || ::ioctl(file.Number(), FS_IOC_GETFLAGS, &flags) != 0) {
            return false;
        }
        // The call replaces the whole set of flags, so the others are read first and passed back
        // unchanged.
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        return ::ioctl(file.Number(), FS_IOC_SETFLAGS, &flags) == 0;
    }

    Files::Path m_file;
    bool m_held = false;
};

/// A player at level 12 with coins in both stores and an answer in the preferences, who has quit once.
class SaveDamage : public EngineTest {
protected:
    void MakeVeteran() {
        PlayerDataManager& player = ReadyPlayer(Level);
        // Adds the difference, because the ready player may already have coins.
        player.AddCoins(Coins - player.CoinsAmount());
        BlimksSaveService::CreateInstance();
        BlimksSaveService::Record().AddCoins(RecordCoins);
        BlimksSaveService::Instance()->Save(false);
        Preferences::SetInt("AnAnswer", 1);
        Preferences::Save();
        Restart();
    }

    static void Start() {
        ReadyPlayer();
        BlimksSaveService::CreateInstance();
    }

    /// Ends the run without the saves that quitting makes.
    void Kill() {
        // With both nodes gone before the restart, neither is there to save when the run ends.
        DestroyImmediate(PlayerDataManager::Instance()->GetNode());
        DestroyImmediate(BlimksSaveService::Instance()->GetNode());
        Restart();
    }

    static std::string Progress() {
        const PlayerDataManager& player = *PlayerDataManager::Instance();
        return fmt::format("level {}, {} coins, {} in the record, answer {}", player.CurrentPlayerLevel,
                           player.CoinsAmount(), BlimksSaveService::Record().GetCoins(),
                           Preferences::GetInt("AnAnswer"));
    }

    /// The files, folders and preferences that were found unreadable.
    static std::vector<std::string> SetAside() {
        std::vector<std::string> names;
        for (const auto& file : Files::List(Files::DataFolder())) {
            if (file.string().find(".unreadable") != std::string::npos) {
                names.push_back(file.filename().string());
            }
        }
        if (Preferences::HasKey("anonymousUser.unreadable")) {
            names.emplace_back("anonymousUser.unreadable");
        }
        // A damaged store that had turned into a folder is asked for by name, apart from the
        // listing of files above.
        for (const auto& folder : {PlayerSave, PreferencesSave}) {
            if (Files::FolderExists(DataFile(fmt::format("{}.unreadable", folder)))) {
                names.push_back(fmt::format("{}.unreadable", folder));
            }
        }
        return names;
    }
};

TEST_F(SaveDamage, AnySaveThatCannotBeReadComesBackFromItsCopyAndThePlayerIsToldOnce) {
    const std::string veteran =
        fmt::format("level {}, {} coins, {} in the record, answer 1", Level, Coins, RecordCoins);
    struct Case {
        std::string_view file;
        Harm harm;
        std::vector<std::string> setAside;
    };
    // A deleted file leaves nothing to set aside, so those cases expect an empty list, though the
    // copy is restored and told of just the same.
    const std::vector<Case> cases{
        {PlayerSave, Harm::FlipAByte, {"NewPlayerData.json.unreadable"}},
        {PlayerSave, Harm::Truncate, {"NewPlayerData.json.unreadable"}},
        {PlayerSave, Harm::Empty, {"NewPlayerData.json.unreadable"}},
        {PlayerSave, Harm::Folder, {"NewPlayerData.json.unreadable"}},
        {PlayerSave, Harm::Delete, {}},
        // The database's own checks miss a byte in a value, but the slot's do not.
        {PreferencesSave, Harm::FlipAByte, {"anonymousUser.unreadable"}},
        {PreferencesSave, Harm::Truncate, {"Preferences.db.unreadable"}},
        {PreferencesSave, Harm::Empty, {"Preferences.db.unreadable"}},
        {PreferencesSave, Harm::Folder, {"Preferences.db.unreadable"}},
        {PreferencesSave, Harm::Delete, {}},
    };
    for (const Case& damage : cases) {
        SCOPED_TRACE(fmt::format("{} suffers harm {}", damage.file, static_cast<int>(damage.harm)));
        Files::DeleteFolder(Files::DataFolder());
        MakeVeteran();
        // The veteran's run has ended, so nothing running can write over the damage before the
        // next start reads it.
        Inflict(damage.harm, DataFile(damage.file));

        Start();
        EXPECT_EQ(Progress(), veteran);
        EXPECT_EQ(SaveHealth::Untold(), Notice::Restored);
        EXPECT_EQ(SetAside(), damage.setAside);
        SaveHealth::Told(Notice::Restored);
        EXPECT_EQ(SaveHealth::Untold(), std::nullopt);

        // What was restored is the newest save again.
        Restart();
        Start();
        EXPECT_EQ(Progress(), veteran);
        EXPECT_EQ(SaveHealth::Untold(), std::nullopt);
        Restart();
    }
}

TEST_F(SaveDamage, WithoutAGoodCopyThePlayerStartsAnewAndIsToldSo) {
    MakeVeteran();
    Inflict(Harm::FlipAByte, DataFile(PlayerSave));
    // The copy is harmed as well, so there is nothing to restore from. Both files are still set
    // aside and not thrown away.
    Inflict(Harm::Truncate, DataFile("NewPlayerData.json.previous"));
    Start();
    EXPECT_EQ(PlayerDataManager::Instance()->CurrentPlayerLevel, 1);
    EXPECT_EQ(SaveHealth::Untold(), Notice::Lost);
    EXPECT_EQ(SetAside(),
              (std::vector<std::string>{"NewPlayerData.json.previous.unreadable", "NewPlayerData.json.unreadable"}));

    // A fresh profile has nothing to restore, and nothing to tell.
    Restart();
    Files::DeleteFolder(Files::DataFolder());
    Start();
    // A missing save without any trace of an earlier one is a new player, not a loss.
    EXPECT_EQ(SaveHealth::Untold(), std::nullopt);
}

TEST_F(SaveDamage, ASaveThatCannotBeWrittenIsToldOnceAndTriedUntilItIsWritten) {
    enum class Block { FullDisk, ImmutableSave, ImmutablePreferences };
    for (const Block block : {Block::FullDisk, Block::ImmutableSave, Block::ImmutablePreferences}) {
        SCOPED_TRACE(fmt::format("block {}", static_cast<int>(block)));
        Files::DeleteFolder(Files::DataFolder());
        MakeVeteran();
        Start();
        // Filled later, once the veteran's files exist. Its destructor lifts the flag even when
        // the test leaves early, so the file can be removed afterwards.
        std::optional<Immutable> immutable;
        if (block == Block::FullDisk) {
            Files::FailOperation(1, ManyFailures);
        } else {
            // The flag is set between two runs, so the run under test meets the blocked file from
            // its start.
            Restart();
            immutable.emplace(DataFile(block == Block::ImmutableSave ? PlayerSave : PreferencesSave));
            if (!immutable->Held()) {
                GTEST_SKIP() << "making a file immutable needs the right to";
            }
            Start();
        }

        PlayerDataManager& player = *PlayerDataManager::Instance();
        ++player.CurrentPlayerLevel;
        player.AddCoins(5);
        BlimksSaveService::Record().AddCoins(5);
        const bool recordSaved = BlimksSaveService::Instance()->Save(true);
        // The record lives in the preferences, so its save succeeds only when the blocked file is
        // the player's JSON.
        EXPECT_EQ(recordSaved, block == Block::ImmutableSave);
        EXPECT_TRUE(SaveHealth::IsBehind());
        EXPECT_EQ(SaveHealth::Untold(), Notice::Unsaved);
        SaveHealth::Told(Notice::Unsaved);
        // The retries fail too, and are not told of again.
        RunSeconds(3 * SaveHealth::RetrySeconds);
        EXPECT_EQ(SaveHealth::Untold(), std::nullopt);

        Files::FailOperation(1, 0);
        if (immutable) {
            immutable->Lift();
        }
        // One second more than the interval, so that at least one retry falls after the block is
        // gone.
        RunSeconds(SaveHealth::RetrySeconds + 1);
        EXPECT_FALSE(SaveHealth::IsBehind());
        // Killed without a quitting save, so level 13 and the 4326 and 45 coins can only come from
        // the retry.
        Kill();
        Start();
        EXPECT_EQ(Progress(),
                  fmt::format("level {}, {} coins, {} in the record, answer 1", Level + 1, Coins + 5, RecordCoins + 5));
        EXPECT_EQ(SaveHealth::Untold(), std::nullopt);
        Restart();
    }
}

} // namespace
} // namespace Vektal
