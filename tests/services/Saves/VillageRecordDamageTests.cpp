#include "engine/Storage/Database.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/Preferences.h"
#include "engine/Storage/SaveHealth.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/JsonRecord.h"
#include "services/Encryption/Encryption.h"
#include "tests/Driver/Damage.h"
#include "tests/services/Saves/SaveServiceTest.h"

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace Vektal {
namespace {

using SaveHealth::Notice;

constexpr int Level = 28;
constexpr int Coins = 9999;
constexpr int Berries = 555;
constexpr std::string_view Slot = "anonymousUser";
constexpr uid_t Nobody = 65534;

/// Runs SQL on the preferences' file while the game is not running.
void Change(const char* sql, const std::vector<Database::Value>& parameters = {}) {
    Database(DataFile("Preferences.db")).Run(sql, parameters);
}

/// Opens the preferences as a user who is not root, for whom a file that its owner may not read is unreadable. The
/// folder and the other files are opened to all for the while.
void OpenPreferencesAsAnotherUser() {
    if (::geteuid() != 0) {
        std::ignore = Preferences::HasKey("");
        return;
    }
    for (const Files::Path& folder : {Files::DataFolder().parent_path(), Files::DataFolder()}) {
        ::chmod(folder.c_str(), 0777);
    }
    for (const Files::Path& file : Files::List(Files::DataFolder())) {
        if (file.filename() != "Preferences.db") {
            ::chmod(file.c_str(), 0666);
        }
    }
    ASSERT_EQ(::setegid(Nobody), 0);
    ASSERT_EQ(::seteuid(Nobody), 0);
    std::ignore = Preferences::HasKey("");
    ASSERT_EQ(::seteuid(0), 0);
    ASSERT_EQ(::setegid(0), 0);
}

/// A player at village level 28 with 9,999 coins and 555 berries, who has quit once.
class VillageRecordDamage : public SaveServiceTest {
protected:
    void MakeVeteran() {
        Record().highestLevelCompletedIndex = Level - 2;
        Record().AddCoins(Coins);
        Record().AddBlimkBerries(Berries);
        ASSERT_TRUE(Saves().Save(false));
        m_veteran = Whole();
        Restart();
    }

    static void Start() { BlimksSaveService::CreateInstance(); }
    static std::string Whole() { return ToJsonText(Record().ToJson()); }

    static std::string Progress() {
        return fmt::format("level {}, {} coins, {} berries", Record().NextLevelNumber(), Record().GetCoins(),
                           Record().GetBlimkBerries());
    }

    /// The preferences and files that hold what could not be read.
    static std::vector<std::string> SetAside() {
        std::vector<std::string> names = Preferences::KeysStartingWith(std::string(Slot) + ".unreadable");
        for (const auto& file : Files::List(Files::DataFolder())) {
            if (file.filename().string().find(".unreadable") != std::string::npos) {
                names.push_back(file.filename().string());
            }
        }
        return names;
    }

    std::string m_veteran;
};

TEST_F(VillageRecordDamage, EachDamageBringsTheRecordBackFromItsCopyOrSaysHonestlyThatItStartsAnew) {
    const std::string veteran = fmt::format("level {}, {} coins, {} berries", Level, Coins, Berries);
    const std::string fresh = "level 1, 0 coins, 0 berries";
    struct Case {
        const char* name;
        std::function<void()> harm;
        std::string progress;
        Notice notice;
        std::vector<std::string> setAside;
    };
    const std::vector<Case> cases{
        {"a byte of the slot's key",
         [] {
             const Files::Path file = DataFile("Preferences.db");
             std::string bytes = Files::Read(file).value();
             const size_t key = bytes.find(R"(anonymousUser{"version")");
             ASSERT_NE(key, std::string::npos);
             bytes[key + 3] ^= 1;
             Files::Write(file, bytes);
         },
         veteran,
         Notice::Restored,
         {"Preferences.db.unreadable"}},
        // As the database's checks would not see it.
        {"another key for the slot",
         [] { Change("UPDATE preferences SET key = 'anonymousUsex' WHERE key = ?", {std::string(Slot)}); },
         veteran,
         Notice::Restored,
         {}},
        {"an empty slot",
         [] { Change("UPDATE preferences SET value = '' WHERE key = ?", {std::string(Slot)}); },
         veteran,
         Notice::Restored,
         {"anonymousUser.unreadable"}},
        // A bit flipped where a block of the cipher starts can leave a record that reads but is not the one saved.
        {"another record that the key reads in the slot",
         [] {
             const auto rows = Database(DataFile("Preferences.db"))
                                   .Run("SELECT value FROM preferences WHERE key = ?", {std::string(Slot)});
             Json entry = ParseJson(rows.at(0).Text(0)).value();
             entry["playerDataString"] = Encryption::Encrypt(ToJsonText(BlimksSaveService::GetNewSave().ToJson()));
             Change("UPDATE preferences SET value = ? WHERE key = ?", {ToJsonText(entry), std::string(Slot)});
         },
         veteran,
         Notice::Restored,
         {"anonymousUser.unreadable"}},
        {"a NULL slot",
         [] { Change("UPDATE preferences SET value = NULL WHERE key = ?", {std::string(Slot)}); },
         veteran,
         Notice::Restored,
         {"anonymousUser.unreadable"}},
        {"a number in the slot",
         [] { Change("UPDATE preferences SET value = 12345 WHERE key = ?", {std::string(Slot)}); },
         veteran,
         Notice::Restored,
         {"anonymousUser.unreadable"}},
        {"the slot's row deleted",
         [] { Change("DELETE FROM preferences WHERE key = ?", {std::string(Slot)}); },
         veteran,
         Notice::Restored,
         {}},
        {"currentUserId empty",
         [] { Change("UPDATE preferences SET value = '' WHERE key = 'currentUserId'"); },
         veteran,
         Notice::Restored,
         {}},
        {"currentUserId foreign",
         [] { Change("UPDATE preferences SET value = 'someoneElse' WHERE key = 'currentUserId'"); },
         veteran,
         Notice::Restored,
         {}},
        {"the file unreadable",
         [] { ::chmod(DataFile("Preferences.db").c_str(), 0); },
         veteran,
         Notice::Restored,
         {"Preferences.db.unreadable"}},
        {"the file and its copy empty",
         [] {
             Inflict(Harm::Empty, DataFile("Preferences.db"));
             Inflict(Harm::Empty, DataFile("Preferences.db.previous"));
         },
         fresh,
         Notice::Lost,
         {"Preferences.db.previous.unreadable", "Preferences.db.unreadable"}},
        {"the slot and its copy empty",
         [] {
             Change("UPDATE preferences SET value = '' WHERE key = ?", {std::string(Slot)});
             Database copy(DataFile("Preferences.db.previous"));
             copy.Run("UPDATE preferences SET value = '' WHERE key = ?", {std::string(Slot)});
         },
         fresh,
         Notice::Lost,
         {"anonymousUser.unreadable"}},
    };
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.name);
        Restart();
        Files::DeleteFolder(Files::DataFolder());
        Start();
        MakeVeteran();
        damage.harm();
        OpenPreferencesAsAnotherUser();
        Start();
        EXPECT_EQ(Progress(), damage.progress);
        EXPECT_EQ(SaveHealth::Untold(), damage.notice);
        EXPECT_EQ(SetAside(), damage.setAside);
        EXPECT_TRUE(Saves().Save(false));

        // What came back is the newest save and its copy, and what starts anew is never taken for a good record.
        Restart();
        Files::Delete(DataFile("Preferences.db"));
        Start();
        EXPECT_EQ(Progress(), damage.progress);
        EXPECT_EQ(SaveHealth::Untold(), Notice::Restored);
        EXPECT_EQ(SetAside().size(), damage.setAside.size());
    }
}

TEST_F(VillageRecordDamage, ARecordKeptUnderAnotherKeyComesBackWithTheKey) {
    MakeVeteran();
    const std::string another = Crypto::ToBase64(std::string(32, 'k'));
    m_options.settings["keys.encryption"] = another;
    Restart();
    Start();
    EXPECT_EQ(Progress(), "level 1, 0 coins, 0 berries");
    EXPECT_EQ(SaveHealth::Untold(), Notice::Lost);
    EXPECT_EQ(SetAside(), std::vector<std::string>{"anonymousUser.unreadable"});
    Record().AddCoins(7);
    Saves().Save(false);

    m_options.settings.Remove(std::string("keys.encryption"));
    Restart();
    Start();
    EXPECT_EQ(Progress(), fmt::format("level {}, {} coins, {} berries", Level, Coins, Berries));
    EXPECT_EQ(SaveHealth::Untold(), Notice::Restored);
    // What was played under the other key is kept for it in turn.
    EXPECT_EQ(SetAside(), std::vector<std::string>{"anonymousUser.unreadable-2"});

    // And each key reads what was played under it.
    m_options.settings["keys.encryption"] = another;
    Restart();
    Start();
    EXPECT_EQ(Progress(), "level 1, 7 coins, 0 berries");
}

/// Each shard flips every eighth byte, so that the sweep runs side by side.
constexpr size_t Shards = 8;
class ByteFlipSweep : public VillageRecordDamage, public testing::WithParamInterface<size_t> {};

TEST_P(ByteFlipSweep, AByteFlippedAnywhereInThePreferencesLosesNothing) {
    MakeVeteran();
    const std::string file = Files::Read(DataFile("Preferences.db")).value();
    const std::string copy = Files::Read(DataFile("Preferences.db.previous")).value();
    ASSERT_FALSE(Files::Present(DataFile("Preferences.db-wal")));
    std::vector<size_t> lost;
    for (size_t offset = GetParam(); offset < file.size(); offset += Shards) {
        std::string flipped = file;
        flipped[offset] ^= 1;
        Files::DeleteFolder(Files::DataFolder());
        Files::Write(DataFile("Preferences.db"), flipped);
        Files::Write(DataFile("Preferences.db.previous"), copy);
        Start();
        if (Whole() != m_veteran) {
            lost.push_back(offset);
        }
        Restart();
    }
    EXPECT_EQ(lost, std::vector<size_t>{}) << "the offsets, of " << file.size() << ", whose flip lost the record";
}

#ifdef BLIMKS_EMULATED
// Under emulation one shard, every eighth byte of each part of the file, is enough to try the reading on that
// processor; the host sweeps them all.
INSTANTIATE_TEST_SUITE_P(Shards, ByteFlipSweep, testing::Values(size_t{0}));
#else
INSTANTIATE_TEST_SUITE_P(Shards, ByteFlipSweep, testing::Range(size_t{0}, Shards));
#endif

} // namespace
} // namespace Vektal
