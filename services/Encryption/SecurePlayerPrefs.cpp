/*
 * Keeps each value in the preferences under the hash of its key, which is the same each time and
 * so finds the entry again. Integers travel as text through the string functions, so they share
 * the rules for empty keys and encryption.
 */
#include "services/Encryption/SecurePlayerPrefs.h"

#include "engine/Storage/Preferences.h"
#include "engine/Util/Strings.h"
#include "services/Encryption/Encryption.h"

namespace Vektal::SecurePlayerPrefs {

bool HasKey(std::string_view key) {
    return !key.empty() && Preferences::HasKey(Hasher::Hash(key));
}

void DeleteKey(std::string_view key) {
    if (!key.empty()) {
        Preferences::DeleteKey(Hasher::Hash(key));
    }
}

int GetInt(std::string_view key, int defaultValue) {
    // A missing key reads as empty text, and text that does not parse gives the default. A value
    // that does not decrypt still throws.
    return Strings::ParseInt(GetString(key)).value_or(defaultValue);
}

void SetInt(std::string_view key, int newValue) {
    SetString(key, std::to_string(newValue));
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    if (!HasKey(key)) {
        return std::string(defaultValue);
    }
    const std::string stored = Preferences::GetString(Hasher::Hash(key));
    // `SetString` stores an empty value unencrypted, and `Decrypt` would throw on it for being too
    // short.
    return stored.empty() ? stored : Encryption::Decrypt(stored);
}

void SetString(std::string_view key, std::string_view newValue) {
    if (!key.empty()) {
        Preferences::SetString(Hasher::Hash(key), newValue.empty() ? "" : Encryption::Encrypt(newValue));
    }
}

void Save() {
    Preferences::Save();
}

} // namespace Vektal::SecurePlayerPrefs
