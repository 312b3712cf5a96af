/*
 * Checks how the record is kept on the device: as an encrypted entry in a preferences slot named
 * after the user, with the current slot's name stored beside it. The tests change the record, save
 * or break off a save, start again and compare what is read. Making file operations fail stands in
 * for a crash, so what survives must have been written before it.
 */
#include "engine/Storage/Files.h"
#include "engine/Storage/Preferences.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/JsonRecord.h"
#include "services/Encryption/Encryption.h"
#include "services/Saves/LocalSaver.h"
#include "tests/services/Saves/SaveServiceTest.h"

namespace Vektal {
namespace {

class LocalSaveTest : public SaveServiceTest {
protected:
    /// Starts again without the save that quitting makes.
    void CrashAndStartAgain() {
        // From the first operation on, the next 1000 fail, so the save made on quitting cannot
        // reach the disk. A count of 0 ends the failures.
        Files::FailOperation(1, 1000);
        StartAgain();
        Files::FailOperation(1, 0);
    }
};

TEST_F(LocalSaveTest, ANewPlayersSlotOpensWithOpenssl) {
    EXPECT_FALSE(Preferences::HasKey("currentUserId"));
    Saves().Save(false);
    EXPECT_EQ(Preferences::GetString("currentUserId"), "anonymousUser");
    const Json entry = ParseJson(Preferences::GetString("anonymousUser")).value();
    EXPECT_EQ(entry.at("version"), Settings::GetString("application.version"));

    // The decoded message is a 16-byte initialisation vector followed by the ciphertext, and the
    // key is the first 32 bytes of the decoded setting, as AES-256-CBC needs. Changing this layout
    // makes existing saves unreadable.
    const std::string message = Crypto::FromBase64(entry.at("playerDataString").get<std::string>()).value();
    const std::string key = Crypto::FromBase64(Settings::GetString("keys.encryption"))->substr(0, 32);
    Files::Write(Profile() / "cipher", message.substr(16));
    const std::string command =
        fmt::format("cd '{}' && openssl enc -d -aes-256-cbc -K {} -iv {} -in cipher -out plain", Profile().string(),
                    Crypto::ToHex(key), Crypto::ToHex(message.substr(0, 16)));
    ASSERT_EQ(std::system(command.c_str()), 0);
    const Json record = ParseJson(Files::Read(Profile() / "plain").value()).value();
    EXPECT_EQ(record.at("hearts"), 5);
    EXPECT_EQ(record.at("highestLevelCompletedIndex"), -2);
    EXPECT_EQ(record.at("pP").at("n").size(), 2);

    RunSeconds(1);
    CrashAndStartAgain();
    EXPECT_EQ(Record().ToJson(), record);
}

TEST_F(LocalSaveTest, PausingAndQuittingSaveWithoutTheNetwork) {
    const auto& spy = StandIns::HttpSpy::Install();
    Record().AddCoins(5);
    GetEngine().SetPaused(true);
    EXPECT_TRUE(spy.Requests().empty());
    // The cleared record cannot be written during the crash that follows, so the 5 coins must come
    // from the save made on pausing.
    Saves().ClearLocalPlayerData();
    CrashAndStartAgain();
    EXPECT_EQ(Record().GetCoins(), 5);

    Record().AddCoins(5);
    StartAgain();
    EXPECT_EQ(Record().GetCoins(), 10);
}

TEST_F(LocalSaveTest, ASaveThatBreaksOffLeavesTheOldStateOrTheNew) {
    Record().AddCoins(100);
    Saves().Save(false);
    // With a change of user, because the slot and the name of the slot must then both be written.
    int nth = 1;
    // Round nth lets nth - 1 operations through and fails from there on. As long as the save
    // breaks off, the old user must come back with 100 coins; once it gets through, the new user
    // has 150.
    for (; Saves().GetUserId() == "anonymousUser"; ++nth) {
        ASSERT_EQ(Record().GetCoins(), 100) << nth;
        ASSERT_LT(nth, 10);
        // A new name in each round, because a known account would bring its own record instead of
        // taking over this one.
        const std::string account = fmt::format("account{}", nth);
        Saves().SetAppleUserId(account);
        Record().AddCoins(50);
        Files::FailOperation(nth, 1000);
        Saves().Save(false);
        CrashAndStartAgain();
    }
    // The count ends one past the round that succeeded, so more than 3 means that at least the
    // first two rounds broke off.
    EXPECT_GT(nth, 3);
    EXPECT_EQ(Record().GetCoins(), 150);
}

TEST_F(LocalSaveTest, AnUnreadableSlotWithoutACopyIsKept) {
    const auto entry = [](const std::string& text) { return ToJsonText(ToJson(SaveEntry{"4.0", text})); };
    // The slots fail at different depths: no JSON, text too short to hold an initialisation
    // vector, a list where an object is expected, and an object whose content is refused.
    const Ids slots{"{broken", entry("AAAA"), entry(Encryption::Encrypt("[]")),
                    entry(Encryption::Encrypt(R"({"Version":"next"})"))};
    for (const std::string& slot : slots) {
        Restart();
        // With the previous copy in place, the slot could be restored from it instead of being set
        // aside.
        Files::Delete(Files::DataFolder() / "Preferences.db.previous");
        Preferences::SetString("anonymousUser", slot);
        EXPECT_FALSE(LocalSaver::Load("anonymousUser"));
        BlimksSaveService::CreateInstance();
        EXPECT_EQ(Record().hearts, 5);
        // This save reuses the slot, so the unreadable text has to be under a name of its own by
        // now. Numbered suffixes keep later finds from replacing earlier ones.
        Saves().Save(false);
    }
    Ids kept;
    for (const std::string suffix : {"", "-2", "-3", "-4"}) {
        kept.push_back(Preferences::GetString("anonymousUser.unreadable" + suffix));
    }
    EXPECT_EQ(kept, slots);
}

TEST_F(LocalSaveTest, TheRecordMovesToANewAccountAndAKnownAccountBringsItsOwn) {
    Record().AddCoins(10);
    Saves().SetAppleUserId("first");
    StartAgain();
    EXPECT_EQ(Saves().GetUserId(), "first");
    EXPECT_EQ(Record().appleId, "first");
    EXPECT_EQ(Record().playerId, BlimksSaveService::GetHashedDeviceId());

    Saves().SetFacebookUser("second");
    // A later Apple sign-in does not take the place of the Facebook user. The next 5 coins
    // therefore go to "second", and "first" still has its 10.
    Saves().SetAppleUserId("first");
    EXPECT_EQ(Saves().GetUserId(), "second");
    Record().AddCoins(5);
    Saves().SetUser("first");
    EXPECT_EQ(Record().GetCoins(), 10);
}

TEST_F(LocalSaveTest, ASaveOfTheRecordThatTheSlotHoldsLeavesTheSlotAsItIs) {
    const auto slot = [] { return Preferences::GetString("anonymousUser"); };
    Record().AddCoins(5);
    Saves().Save(false);
    const std::string written = slot();
    Saves().Save(false);
    EXPECT_EQ(slot(), written) << "after a save";
    CrashAndStartAgain();
    Saves().Save(false);
    EXPECT_EQ(slot(), written) << "after it was read";

    Record().AddCoins(1);
    Saves().Save(false);
    EXPECT_NE(slot(), written) << "a change";
    // The slot now holds 5 coins again and the record 6. A saver that only remembered its own last
    // write would skip this save.
    Preferences::SetString("anonymousUser", written);
    Saves().Save(false);
    EXPECT_NE(slot(), written) << "a slot that something else wrote";
    Preferences::DeleteKey("anonymousUser");
    Saves().Save(false);
    CrashAndStartAgain();
    EXPECT_EQ(Record().GetCoins(), 6) << "a slot that went";
}

TEST_F(LocalSaveTest, TheVersionChoosesTheFormOfAnEntry) {
    // Version 0.1 stores plain text, 0.2 zips and encrypts, and one that is no number encrypts
    // without zipping. Pack and Unpack must agree on the form, or an entry could not be read back.
    EXPECT_EQ(SaveEntry::Pack("0.1", "{}").playerDataString, "{}");
    EXPECT_EQ(StringCompression::Unzip(Encryption::Decrypt(SaveEntry::Pack("0.2", "{}").playerDataString)), "{}");
    EXPECT_EQ(Encryption::Decrypt(SaveEntry::Pack("beta", "{}").playerDataString), "{}");
    for (const std::string version : {"0.1", "0.2.9", "0.10", "beta"}) {
        EXPECT_EQ(SaveEntry::Pack(version, "{}").Unpack(), "{}") << version;
    }
}

TEST_F(LocalSaveTest, AVersionThatIsNoNumberStillSavesWhatWasShown) {
    Settings::Override("application.version", "beta");
    Record().AddCoins(30);
    EXPECT_TRUE(Saves().Save(false));
    EXPECT_EQ(ParseJson(Preferences::GetString("anonymousUser")).value().at("version"), "beta");
    CrashAndStartAgain();
    EXPECT_EQ(Record().GetCoins(), 30);
    // Nothing was logged as unreadable, so the coins came from the slot that was just written.
    EXPECT_EQ(Logged("cannot be read"), 0);
}

} // namespace
} // namespace Vektal
