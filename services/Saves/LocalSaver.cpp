#include "services/Saves/LocalSaver.h"

#include "engine/Storage/Preferences.h"
#include "engine/Util/JsonRecord.h"
#include "engine/Util/Version.h"
#include "services/Encryption/Encryption.h"
#include "services/Record/BlimksPlayerDataConversor.h"
#include "services/Saves/RecordRepair.h"

namespace Vektal {
namespace {

constexpr Version FirstEncrypted{0, 2};
constexpr Version FirstUncompressed{0, 3};

void SetAside(const std::string& userId, const std::string& slot, std::string_view reason) {
    std::string key = userId + ".unreadable";
    // Every start until the next save meets the same slot, and one copy of it is enough.
    for (int number = 2; Preferences::GetString(key, slot) != slot; ++number) {
        key = fmt::format("{}.unreadable-{}", userId, number);
    }
    Preferences::SetString(key, slot);
    Preferences::Save();
    Log::Warning("Error: the save of {} {}. It is kept as \"{}\".", userId, reason, key);
}

} // namespace

std::optional<SaveEntry> SaveEntry::Pack(const std::string& version, const std::string& recordJson) {
    const auto number = Version::Parse(version);
    if (!number) {
        return std::nullopt;
    }
    if (*number < FirstEncrypted) {
        return SaveEntry{version, recordJson};
    }
    return SaveEntry{
        version, Encryption::Encrypt(*number < FirstUncompressed ? StringCompression::Zip(recordJson) : recordJson)};
}

std::optional<std::string> SaveEntry::Unpack() const {
    const auto number = Version::Parse(version);
    if (playerDataString.empty()) {
        return std::nullopt;
    }
    if (number && *number < FirstEncrypted) {
        return playerDataString;
    }
    auto bytes = Encryption::TryDecrypt(playerDataString);
    return bytes && number && *number < FirstUncompressed ? StringCompression::Unzip(*bytes) : std::move(bytes);
}

void LocalSaver::Save(const std::string& userId, const BlimksPlayerData& playerData) {
    const std::string version = BlimksPlayerData::GetVersion();
    const auto entry = SaveEntry::Pack(version, ToJsonText(playerData.ToJson()));
    if (!entry) {
        Log::Error("Cannot save: \"{}\" is not a version.", version);
        return;
    }
    Preferences::SetString(userId, ToJsonText(ToJson(*entry)));
    Preferences::Save();
}

std::optional<BlimksPlayerData> LocalSaver::Load(const std::string& userId) {
    const std::string slot = Preferences::GetString(userId);
    if (slot.empty()) {
        return std::nullopt;
    }
    const auto entry = FromJsonText<SaveEntry>(slot);
    if (!entry) {
        SetAside(userId, slot, "is not a save entry");
        return std::nullopt;
    }
    // The entry's version plays no part: this game has only ever written the encrypted form.
    const auto json = Encryption::TryDecrypt(entry->playerDataString);
    auto record = BlimksPlayerDataConversor::ConvertToBlimksPlayerData(json.value_or(""));
    if (!record) {
        SetAside(userId, slot, json ? "holds no record" : "does not decrypt");
    } else {
        RepairPlacements(record->placematPositions);
    }
    return record;
}

bool LocalSaver::HasSaveData(const std::string& userId) {
    return Preferences::HasKey(userId);
}

} // namespace Vektal
