#pragma once

#include "services/Record/BlimksPlayerData.h"

namespace Vektal {

/// What a user's slot in the preferences holds, as JSON.
struct SaveEntry {
    std::string version;
    /// The record: plain below version 0.2, compressed and encrypted below 0.3, and from then on encrypted.
    std::string playerDataString;

    /// A version that is no dotted number gets the newest form, which is how `Unpack` reads it.
    static SaveEntry Pack(const std::string& version, const std::string& recordJson);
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

/// False when the preferences could not be written. The slot then stays as it was on disk, and its new state goes
/// out with the next change or save of the preferences.
bool Save(const std::string& userId, const BlimksPlayerData& playerData);
/// A slot that cannot be read is copied to "<userId>.unreadable" (then "-2" and so on), out of the next save's way, and
/// the slot as the copy of the preferences holds it stands in, if that can be read.
std::optional<BlimksPlayerData> Load(const std::string& userId);
bool HasSaveData(const std::string& userId);

} // namespace LocalSaver
} // namespace Vektal
