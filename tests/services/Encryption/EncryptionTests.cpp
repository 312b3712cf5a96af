/*
 * Checks the layout of encrypted messages, the refusal of damaged ones, and the preferences that
 * are stored through the same encryption. A message is a 16-byte vector followed by cipher blocks,
 * and Decrypt expects the whole of it as Base64.
 */
#include "engine/Storage/Preferences.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Crypto.h"
#include "services/Encryption/Encryption.h"
#include "services/Encryption/SecurePlayerPrefs.h"
#include "tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Vektal {
namespace {

using EncryptionTest = EngineTest;

TEST_F(EncryptionTest, AMessageIsAFreshVectorAndPaddedBlocks) {
    // The sizes are vector plus padded text. An empty text still fills one block, 16 + 16 = 32,
    // and so do the 8 UTF-8 bytes of the second. Sixteen bytes need another block for the padding,
    // 16 + 32 = 48.
    for (const auto& [text, size] :
         {std::pair<std::string, size_t>{"", 32}, {"blåbær", 32}, {"sixteen letters.", 48}}) {
        const std::string message = Encryption::EncryptStringToBytes(text);
        EXPECT_EQ(message.size(), size);
        EXPECT_EQ(Encryption::Decrypt(Crypto::ToBase64(message)), text);
        // With the vector given, the result is repeatable and holds the blocks without the vector.
        EXPECT_EQ(Encryption::Encrypt(text, message.substr(0, 16)), message.substr(16));
        EXPECT_NE(Encryption::Encrypt(text), Encryption::Encrypt(text));
    }
}

TEST_F(EncryptionTest, RefusesDamagedMessagesAndAKeyThatCannotBeUsedForItsDefault) {
    // The first is not Base64, the second has a vector but no block, and the third ends in a block
    // of 4 bytes.
    for (const std::string& text :
         {std::string("{}"), Crypto::ToBase64(std::string(16, 'x')), Crypto::ToBase64(std::string(20, 'x'))}) {
        EXPECT_THROW(Encryption::Decrypt(text), DecryptionError) << text;
        EXPECT_FALSE(Encryption::TryDecrypt(text));
    }
    const std::string written = Encryption::Encrypt("x");
    // A 16-byte key would work the cipher too, and write what no other build reads.
    for (const std::string& key : {Crypto::ToBase64(std::string(16, 'k')), std::string("not base64 !!!")}) {
        Restart();
        Settings::Override("keys.encryption", key);
        EXPECT_EQ(Encryption::Decrypt(Encryption::Encrypt("y")), "y") << key;
        // Shows that the default key is in use; the round trip above would pass with another
        // working key too.
        EXPECT_EQ(Encryption::Decrypt(written), "x") << key;
        EXPECT_THAT(Settings::UserFileProblem(),
                    testing::Optional(testing::HasSubstr("keys.encryption is not Base64 of 32 bytes")));
    }
}

TEST_F(EncryptionTest, SecurePreferencesHideKeyAndValue) {
    SecurePlayerPrefs::SetInt("number", -7);
    SecurePlayerPrefs::SetString("word", "12x");
    SecurePlayerPrefs::SetString("blank", "");
    SecurePlayerPrefs::SetString("", "lost");
    Restart();

    EXPECT_FALSE(Preferences::HasKey("number"));
    EXPECT_EQ(Encryption::Decrypt(Preferences::GetString(Crypto::ToBase64(Crypto::Sha512("number")))), "-7");
    EXPECT_EQ(SecurePlayerPrefs::GetInt("number", 1), -7);
    // Text that is not wholly a number gives the default, not the leading 12.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("word", 1), 1);
    // A stored empty value counts as present, whereas a value under an empty name is not kept.
    EXPECT_EQ(SecurePlayerPrefs::GetString("blank", "default"), "");
    EXPECT_EQ(SecurePlayerPrefs::GetString("", "default"), "default");
    SecurePlayerPrefs::DeleteKey("word");
    EXPECT_EQ(SecurePlayerPrefs::GetString("word", "default"), "default");
}

} // namespace
} // namespace Vektal
