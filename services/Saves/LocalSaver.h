#pragma once

#include "services/Record/BlimksPlayerData.h"

namespace Vektal {

/// What a user's slot in the preferences holds, as JSON.
struct SaveEntry {
    std::string version;
    /// The record: plain below version 0.2, compressed and encrypted below 0.3, and from then on encrypted.
    std::string playerDataString;

    /// None for a version that is no dotted number.
    static std::optional<SaveEntry> Pack(const std::string& version, const std::string& recordJson);
    /// The record's JSON again.
    [[nodiscard]] std::optional<std::string> Unpack() const;

    template <class Visit>
    void Members(Visit& visit) {
        visit("version", version);
        visit("playerDataString", playerDataString);
    }
};

/// Keeps one collection record for each user in the preferences, under the user's id.
namespace LocalSaver {

/// When it fails, the slot stays as it was, and the answer is false.
bool Save(const std::string& userId, const BlimksPlayerData& playerData);
/// A slot that cannot be read is copied to "<userId>.unreadable" (then "-2" and so on), out of the next save's way.
std::optional<BlimksPlayerData> Load(const std::string& userId);
bool HasSaveData(const std::string& userId);

} // namespace LocalSaver
} // namespace Vektal
