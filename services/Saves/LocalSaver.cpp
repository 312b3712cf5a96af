#include "services/Saves/LocalSaver.h"

#include "engine/Core/PerRun.h"
#include "engine/Storage/Preferences.h"
#include "engine/Storage/SaveHealth.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/JsonRecord.h"
#include "engine/Util/Version.h"
#include "services/Encryption/Encryption.h"
#include "services/Record/BlimksPlayerDataConversor.h"
#include "services/Saves/RecordMerge.h"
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

constexpr std::string_view UnreadableSuffix = ".unreadable";

void SetAside(const std::string& userId, const std::string& slot, std::string_view reason) {
    std::string key = userId + std::string(UnreadableSuffix);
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
    SaveEntry entry{version, recordJson};
    if (!number || *number >= FirstEncrypted) {
        const bool compressed = number && *number < FirstUncompressed;
        entry.playerDataString = Encryption::Encrypt(compressed ? StringCompression::Zip(recordJson) : recordJson);
    }
    entry.digest = DigestOf(entry.playerDataString);
    return entry;
}

std::string SaveEntry::DigestOf(std::string_view playerDataString) {
    return Crypto::ToHex(Crypto::Sha256(playerDataString));
}

bool SaveEntry::IsWhole() const {
    return digest.empty() || digest == DigestOf(playerDataString);
}

std::optional<std::string> SaveEntry::Unpack() const {
    const auto number = Version::Parse(version);
    if (playerDataString.empty() || !IsWhole()) {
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
using ReadOutcome = std::variant<Readable, std::string_view>;

/// The record in a slot, and the version that wrote it; else why there is none.
ReadOutcome Read(const std::string& slot) {
    if (slot.empty()) {
        return "is empty";
    }
    auto entry = FromJsonText<SaveEntry>(slot);
    if (!entry) {
        return "is not a save entry";
    }
    if (!entry->IsWhole()) {
        return "was changed after it was written";
    }
    // The entry's version plays no part in reading it: this game has only ever written the encrypted form.
    const auto json = Encryption::TryDecrypt(entry->playerDataString);
    if (auto record = BlimksPlayerDataConversor::ConvertToBlimksPlayerData(json.value_or(""))) {
        RepairPlacements(record->placematPositions);
        return Readable{*std::move(record), std::move(entry->version)};
    }
    return json ? "holds no record" : "does not decrypt";
}

std::string SaveName(const std::string& userId) {
    return fmt::format("The collection record of {}", userId);
}

/// Takes in the records of that user which were set aside and read now, as one does when the key that wrote it is in
/// use again; each is merged into `record`, so that what was played since is kept too. True when one was.
bool TakeBackSetAside(const std::string& userId, std::optional<BlimksPlayerData>& record) {
    std::vector<std::string> taken;
    for (const std::string& key : Preferences::KeysStartingWith(userId + std::string(UnreadableSuffix))) {
        auto read = Read(Preferences::GetString(key));
        auto* readable = std::get_if<Readable>(&read);
        if (readable == nullptr) {
            continue;
        }
        Log::Warning("The save of {} that was kept as \"{}\" can be read now, and is taken back", userId, key);
        if (record) {
            std::string playerId = record->playerId.empty() ? readable->record.playerId : record->playerId;
            record = MergePlayerData(*record, readable->record);
            record->playerId = std::move(playerId);
        } else {
            record = std::move(readable->record);
        }
        taken.push_back(key);
    }
    // Only once the record that holds them is written: a crash before then takes them in again, which changes nothing.
    if (taken.empty() || !LocalSaver::Save(userId, *record)) {
        return !taken.empty();
    }
    for (const std::string& key : taken) {
        Preferences::DeleteKey(key);
    }
    Preferences::Save();
    return true;
}

} // namespace

std::optional<BlimksPlayerData> LocalSaver::Load(const std::string& userId) {
    const std::optional<std::string> slot = Preferences::GetStored(userId);
    // The copy of the preferences may hold the slot as it was before it went bad.
    const std::optional<std::string> kept = Preferences::GetKeptString(userId);
    std::optional<BlimksPlayerData> record;
    bool damaged = false;
    if (slot) {
        auto read = Read(*slot);
        if (auto* readable = std::get_if<Readable>(&read)) {
            (*knownSlots)[userId] = {*slot, std::move(readable->version), ToJsonText(readable->record.ToJson())};
            record = std::move(readable->record);
        } else {
            // Setting this one aside saves the preferences, and so replaces their copy: it is read before.
            SetAside(userId, *slot, std::get<std::string_view>(read));
            damaged = true;
        }
    } else if (kept) {
        // No save takes a slot away, so one that is gone while the copy holds it went with damage to the file.
        Log::Warning("Error: the save of {} is missing, but the copy of the preferences holds it", userId);
        damaged = true;
    }
    bool restored = false;
    if (damaged && kept && kept != slot) {
        auto read = Read(*kept);
        if (auto* readable = std::get_if<Readable>(&read)) {
            Preferences::SetString(userId, *kept);
            Preferences::Save();
            record = std::move(readable->record);
            restored = true;
        } else {
            SetAside(userId, *kept, std::get<std::string_view>(read));
        }
    }
    restored = TakeBackSetAside(userId, record) || restored;
    if (restored) {
        SaveHealth::Restored(SaveName(userId));
    } else if (damaged && !record) {
        SaveHealth::Lost(SaveName(userId));
    }
    return record;
}

bool LocalSaver::HasSaveData(const std::string& userId) {
    return Preferences::HasKey(userId);
}

} // namespace Vektal
