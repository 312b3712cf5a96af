#include "services/Saves/LocalSaver.h"

#include "engine/Storage/Preferences.h"
#include "engine/Storage/SaveHealth.h"
#include "engine/Util/JsonRecord.h"
#include "engine/Util/Version.h"
#include "services/Encryption/Encryption.h"
#include "services/Record/BlimksPlayerDataConversor.h"
#include "services/Saves/RecordRepair.h"

#include <variant>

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

SaveEntry SaveEntry::Pack(const std::string& version, const std::string& recordJson) {
    const auto number = Version::Parse(version);
    if (number && *number < FirstEncrypted) {
        return SaveEntry{version, recordJson};
    }
    const bool compressed = number && *number < FirstUncompressed;
    return SaveEntry{version, Encryption::Encrypt(compressed ? StringCompression::Zip(recordJson) : recordJson)};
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

bool LocalSaver::Save(const std::string& userId, const BlimksPlayerData& playerData) {
    // A version that is no number is a fault of the build, and must not cost the player their progress.
    const SaveEntry entry = SaveEntry::Pack(BlimksPlayerData::GetVersion(), ToJsonText(playerData.ToJson()));
    Preferences::SetString(userId, ToJsonText(ToJson(entry)));
    return Preferences::Save();
}

namespace {

/// The record in a slot; else why there is none.
std::variant<BlimksPlayerData, std::string_view> Read(const std::string& slot) {
    const auto entry = FromJsonText<SaveEntry>(slot);
    if (!entry) {
        return "is not a save entry";
    }
    // The entry's version plays no part: this game has only ever written the encrypted form.
    const auto json = Encryption::TryDecrypt(entry->playerDataString);
    if (auto record = BlimksPlayerDataConversor::ConvertToBlimksPlayerData(json.value_or(""))) {
        RepairPlacements(record->placematPositions);
        return *std::move(record);
    }
    return json ? "holds no record" : "does not decrypt";
}

} // namespace

std::optional<BlimksPlayerData> LocalSaver::Load(const std::string& userId) {
    const std::string slot = Preferences::GetString(userId);
    if (slot.empty()) {
        return std::nullopt;
    }
    auto read = Read(slot);
    if (auto* record = std::get_if<BlimksPlayerData>(&read)) {
        return std::move(*record);
    }
    // The copy of the preferences may hold the slot as it was before it went bad. Setting this one aside saves them.
    const auto kept = Preferences::GetKeptString(userId);
    SetAside(userId, slot, std::get<std::string_view>(read));
    auto restored = kept && *kept != slot ? Read(*kept) : read;
    if (auto* record = std::get_if<BlimksPlayerData>(&restored)) {
        SaveHealth::Restored(fmt::format("The collection record of {}", userId));
        Preferences::SetString(userId, *kept);
        Preferences::Save();
        return std::move(*record);
    }
    SaveHealth::Lost(fmt::format("The collection record of {}", userId));
    return std::nullopt;
}

bool LocalSaver::HasSaveData(const std::string& userId) {
    return Preferences::HasKey(userId);
}

} // namespace Vektal
