/*
 * Exercises the storage layer through files under the test's own folders: plain writes,
 * preferences, layered settings and the lock on a profile. Several tests put a state on disk or
 * into m_options and then call Restart(), so that what they read back has to come from storage and
 * not from values still in memory. Failures are provoked with Files::FailOperation or with damaged
 * text, and the tests look at what is left behind as well as at the returned result.
 */
#include "engine/Storage/Files.h"
#include "engine/Storage/Preferences.h"
#include "engine/Storage/ProfileLock.h"
#include "engine/Storage/Settings.h"
#include "tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Vektal {
namespace {

using StorageTest = EngineTest;

TEST_F(StorageTest, AFailedWriteLeavesTheOldFile) {
    // Nothing in the test creates the folder "new", so the first write has to make it.
    const auto file = Profile() / "new" / "save";
    Files::FailOperation(2);
    EXPECT_TRUE(Files::Write(file, "first"));
    EXPECT_FALSE(Files::Write(file, "second"));
    EXPECT_EQ(Files::Read(file), "first");
    // The target is now a folder, which a write must refuse rather than replace.
    EXPECT_FALSE(Files::Write(file.parent_path(), "a folder is in the way"));
    EXPECT_TRUE(Files::Write(file, "third"));
    // The folder may hold the file alone: neither the failed write nor the replacing one may leave
    // a helper file beside it.
    EXPECT_EQ(Files::List(file.parent_path()), std::vector{file});
}

TEST_F(StorageTest, SettingAsideNeverOverwritesAnEarlierCopy) {
    const auto file = Profile() / "save";
    Files::Write(file, "one");
    const auto first = Files::SetAside(file).value();
    Files::Write(file, "two");
    // The same path is set aside twice, so the second copy needs a name of its own; reusing the
    // first would lose "one".
    EXPECT_EQ(Files::Read(Files::SetAside(file).value()), "two");
    EXPECT_EQ(Files::Read(first), "one");
}

TEST_F(StorageTest, NamesFromOutsideStayInside) {
    EXPECT_EQ(Files::Inside("/a", "b/c d..e"), "/a/b/c d..e");
    // "b/../../c" climbs one level above /a, while the dots in "d..e" above are part of an
    // ordinary name. The last entry gives its length, 2, because a plain literal would end at the
    // null character and test just "b".
    for (const std::string& name : std::vector<std::string>{"", "..", "b/../../c", "/etc", "b\\c", {"b\0", 2}}) {
        EXPECT_FALSE(Files::Inside("/a", name)) << name;
    }
}

TEST_F(StorageTest, PreferencesKeepTheirTypesOverARestart) {
    Preferences::SetInt("int", 3);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", "12");
    Preferences::SetString("empty", "");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Restart();
    EXPECT_EQ(Preferences::GetInt("int"), 3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    // 2 would fit an int and "12" could be parsed as one, yet a value asked for as another type
    // yields the caller's default.
    EXPECT_EQ(Preferences::GetInt("float", -1), -1);
    EXPECT_EQ(Preferences::GetInt("text", -1), -1);
    // A stored empty text is a value, so the default must not replace it.
    EXPECT_EQ(Preferences::GetString("empty", "default"), "");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(StorageTest, PreferencesThatCouldNotBeWrittenAreWrittenLater) {
    Files::FailOperation(1, 2);
    Preferences::SetInt("coins", 5);
    EXPECT_FALSE(Preferences::Save());
    // Nothing changed between the two saves, so a failed save has to keep its values pending or
    // this one would have nothing to write.
    EXPECT_TRUE(Preferences::Save());
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
}

TEST_F(StorageTest, ADamagedPreferencesFileIsSetAside) {
    Restart();
    const std::string junk(4096, 'x');
    Files::Write(Files::DataFolder() / "Preferences.db", junk);
    Preferences::SetInt("coins", 5);
    EXPECT_TRUE(Preferences::Save());
    // The unreadable bytes are kept under another name before the new file takes their place, and
    // the save itself still succeeds.
    EXPECT_EQ(Files::Read(Files::DataFolder() / "Preferences.db.unreadable"), junk);
}

TEST_F(StorageTest, TheCommandLineBeatsTheUsersFileWhichBeatsTheDefaults) {
    Files::Write(m_options.configFolder / "settings.yaml", "device: { id: file, locale: fr, memoryMegabytes: lots }");
    // Settings in m_options take effect at the restart, so they have to be in place before it.
    m_options.settings["device.id"] = "command line";
    Restart();
    EXPECT_EQ(Settings::GetString("device.id"), "command line");
    EXPECT_EQ(Settings::GetString("device.locale"), "fr");
    // "lots" is no number, so this one value reads as 0 while the locale from the same file still
    // counts.
    EXPECT_EQ(Settings::GetInt("device.memoryMegabytes"), 0);
    EXPECT_THAT(Settings::UserFileProblem(),
                testing::Optional(testing::HasSubstr("device.memoryMegabytes is of the wrong kind")));
    EXPECT_FALSE(Settings::UserFileRefusedWhole());
    const auto refusal = Settings::UserFileRefusal();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->why, Settings::Refusal::Why::ValueWrongKind);
    EXPECT_EQ(refusal->key, "device.memoryMegabytes");
    // A key that is not known throws instead of giving an empty text, which would hide a
    // misspelling.
    EXPECT_THROW(Settings::GetString("device.colour"), std::out_of_range);
}

TEST_F(StorageTest, AUsersFileThatCannotBeReadIsNotUsedAtAllAndSaysWhy) {
    AllowError("none of its settings are used");
    const auto file = m_options.configFolder / "settings.yaml";
    std::string bomb = "device: { id: file }\na0: &a0 [x, y, z]\n";
    for (int level = 1; level <= 9; ++level) {
        bomb += fmt::format("a{1}: &a{1} [*a{0}, *a{0}, *a{0}, *a{0}, *a{0}, *a{0}, *a{0}, *a{0}]\n", level - 1, level);
    }
    using Why = Settings::Refusal::Why;
    // The problem in English for the log, and in parts for the player's own language.
    const struct {
        std::string text;
        // Begins with a colon because it is joined to the file's path, as in "path:3: ". Just the
        // start of the message is compared.
        std::string problem;
        Why why;
        int line;
        // Empty where the trouble belongs to the file and not to one key.
        std::string key;
    } cases[] = {
        {bomb, ":7: its aliases would repeat more than 100000 values", Why::FileTooManyCopies, 7, ""},
        {"device: { id: file }\nstandIns: [unclosed\n", ":3: ", Why::FileUnreadable, 3, ""},
        {"device: { id: file }\ndevice: { id: again }\n", ":2: 'device' is written twice", Why::FileWrittenTwice, 2,
         "device"},
        {"device: { id: *nowhere }\n", ":1: the referenced anchor is not defined", Why::FileUndefinedAnchor, 1, ""},
        {"standIns: [x, { y: z }]\n", ":1: expected a text", Why::FileWrongKind, 1, ""},
    };
    for (const auto& each : cases) {
        Files::Write(file, each.text);
        Restart();
        // Several of these files hold a good id before the faulty part, yet it must not be used:
        // the file counts as a whole or not at all.
        EXPECT_EQ(Settings::GetString("device.id"), "");
        EXPECT_THAT(Settings::UserFileProblem(), testing::Optional(testing::StartsWith(file.string() + each.problem)));
        EXPECT_TRUE(Settings::UserFileRefusedWhole());
        const auto refusal = Settings::UserFileRefusal();
        ASSERT_TRUE(refusal) << each.text;
        EXPECT_EQ(refusal->why, each.why) << each.text;
        EXPECT_EQ(refusal->file, file.string());
        EXPECT_EQ(refusal->line, each.line) << each.text;
        EXPECT_EQ(refusal->key, each.key);
    }
    // A good file after the bad ones shows that a restart also clears the earlier refusal.
    Files::Write(file, "device: { id: file }");
    Restart();
    EXPECT_EQ(Settings::UserFileProblem(), std::nullopt);
    EXPECT_FALSE(Settings::UserFileRefusal());
}

TEST_F(StorageTest, ADurationIsHeldBetweenNoneAndADay) {
    // Values past either end are held at that end. nan compares false with both bounds, so a clamp
    // alone would let it through; it has to give 6 instead.
    const std::pair<const char*, float> cases[] = {
        {"1e30", Settings::LongestSeconds}, {"-4", 0}, {"nan", 6}, {"2.5", 2.5F}};
    for (const auto& [text, seconds] : cases) {
        Settings::Override("standIns.slowSeconds", text);
        EXPECT_EQ(Settings::GetSeconds("standIns.slowSeconds"), seconds) << text;
    }
}

TEST_F(StorageTest, OnlyOneCopyHoldsAProfile) {
    // An optional lets the test release the lock at a chosen moment with reset(), and in_place
    // builds the lock inside it without a move.
    std::optional<ProfileLock> first(std::in_place, Profile() / "other");
    // The second attempt comes from the same process, so the lock must also hold against its own
    // owner.
    EXPECT_THROW(ProfileLock(Profile() / "other"), std::runtime_error);
    first.reset();
    EXPECT_NO_THROW(ProfileLock(Profile() / "other"));
}

} // namespace
} // namespace Vektal
