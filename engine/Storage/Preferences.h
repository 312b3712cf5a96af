#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The persistent key-value store, for small state and the player's choices. A key holds one value of one type; reading
/// it as another type gives the default. A change is written at once, so it outlives a crash of the game.
namespace Vektal::Preferences {

bool HasKey(std::string_view key);

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
/// What the key holds, written out as text whatever its type (a number in decimal); none when the key is missing. For
/// telling a key that holds nothing of use from one that is not there.
std::optional<std::string> GetStored(std::string_view key);
/// The keys that begin so, in order.
std::vector<std::string> KeysStartingWith(std::string_view prefix);
/// The text that the copy made at the last `Save` holds for the key, for when what the key holds now makes no sense.
/// None without a copy, or a text there.
std::optional<std::string> GetKeptString(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void DeleteKey(std::string_view key);
void DeleteAll();

/// Makes the changes safe against a power cut too, and then keeps a copy of all the preferences beside their file,
/// which stands in for it when it is lost or damaged. False when some could not be written: they still hold for this
/// run and are tried again with the next change.
bool Save();

} // namespace Vektal::Preferences
