#include "services/Saves/LocalSaver.h"

#include "engine/Core/PerRun.h"
#include "engine/Storage/Preferences.h"
#include "engine/Storage/SaveHealth.h"
#include "engine/Util/JsonRecord.h"
#include "engine/Util/Version.h"
#include "services/Encryption/Encryption.h"
#include "services/Record/BlimksPlayerDataConversor.h"
#include "services/Saves/RecordRepair.h"

#include <map>
#include <variant>

namespace Vektal {
namespace {

constexpr Version FirstEncrypted{0, 2};
constexpr Version FirstUncompressed{0, 3};

/// A user's slot as this run last wrote or read it, with the record that it holds.
struct Slot {
    std::string entry;
    std::string version;
    std::string recordJson;
};
PerRun<std::map<std::string, Slot, std::less<>>> knownSlots;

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
    std::string version = BlimksPlayerData::GetVersion();
    std::string recordJson = ToJsonText(playerData.ToJson());
    // A slot on disk that holds this very record is left as it is, rather than encrypted and written again: several
    // services save as they start, each with nothing new. The slot must still be as it was left, since anything may
    // replace it.
    const auto known = knownSlots->find(userId);
    if (known != knownSlots->end() && known->second.version == version && known->second.recordJson == recordJson &&
        Preferences::GetString(userId) == known->second.entry) {
        return Preferences::Save();
    }
    // A version that is no number is a fault of the build, and must not cost the player their progress.
    std::string entry = ToJsonText(ToJson(SaveEntry::Pack(version, recordJson)));
    Preferences::SetString(userId, entry);
    // One that could not be written is written afresh by the next save, as it always was.
    if (!Preferences::Save()) {
        knownSlots->erase(userId);
        return false;
    }
    (*knownSlots)[userId] = {std::move(entry), std::move(version), std::move(recordJson)};
    return true;
}

namespace {

struct Readable {
    BlimksPlayerData record;
    std::string version;
};

/// The record in a slot, and the version that wrote it; else why there is none.
std::variant<Readable, std::string_view> Read(const std::string& slot) {
    auto entry = FromJsonText<SaveEntry>(slot);
    if (!entry) {
        return "is not a save entry";
    }
    // The entry's version plays no part in reading it: this game has only ever written the encrypted form.
    const auto json = Encryption::TryDecrypt(entry->playerDataString);
    if (auto record = BlimksPlayerDataConversor::ConvertToBlimksPlayerData(json.value_or(""))) {
        RepairPlacements(record->placematPositions);
        return Readable{*std::move(record), std::move(entry->version)};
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
    if (auto* readable = std::get_if<Readable>(&read)) {
        (*knownSlots)[userId] = {slot, std::move(readable->version), ToJsonText(readable->record.ToJson())};
        return std::move(readable->record);
    }
    // The copy of the preferences may hold the slot as it was before it went bad. Setting this one aside saves them.
    const auto kept = Preferences::GetKeptString(userId);
    SetAside(userId, slot, std::get<std::string_view>(read));
    auto restored = kept && *kept != slot ? Read(*kept) : read;
    if (auto* readable = std::get_if<Readable>(&restored)) {
        SaveHealth::Restored(fmt::format("The collection record of {}", userId));
        Preferences::SetString(userId, *kept);
        Preferences::Save();
        return std::move(readable->record);
    }
    SaveHealth::Lost(fmt::format("The collection record of {}", userId));
    return std::nullopt;
}

bool LocalSaver::HasSaveData(const std::string& userId) {
    return Preferences::HasKey(userId);
}

} // namespace Vektal
