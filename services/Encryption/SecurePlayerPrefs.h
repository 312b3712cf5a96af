#pragma once

#include <string>
#include <string_view>

/// Preferences whose keys are hashed and whose values are encrypted. An empty key holds nothing. Reading a value that
/// does not decrypt throws `DecryptionError`.
namespace Vektal::SecurePlayerPrefs {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int newValue);

std::string GetString(std::string_view key, std::string_view defaultValue = {});
void SetString(std::string_view key, std::string_view newValue);

void Save();

} // namespace Vektal::SecurePlayerPrefs
