#pragma once

#include "services/Record/BlimksPlayerData.h"

namespace Vektal {

/// What a user's slot in the preferences holds, as JSON.
struct SaveEntry {
    std::string version;
    /// The record: plain below version 0.2, compressed and encrypted below 0.3, and from then on encrypted.
    std::string playerDataString;
    /// The SHA-256 of `playerDataString`, in hexadecimal: a change to the string that still reads, such as one in the
    /// vector in front of the cipher text, would change the record without a word. Entries of older builds have none.
    std::string digest;

    /// A version that is no dotted number gets the newest form, which is how `Unpack` reads it.
    static SaveEntry Pack(const std::string& version, const std::string& recordJson);
    /// The record's JSON again.
    [[nodiscard]] std::optional<std::string> Unpack() const;
    [[nodiscard]] static std::string DigestOf(std::string_view playerDataString);
    /// Whether the string is as it was written, so far as the digest tells: one without a digest is taken as it is.
    [[nodiscard]] bool IsWhole() const;

    template <class Visit>
    void Members(Visit& visit) {
        visit("version", version);
        visit("playerDataString", playerDataString);
        visit("digest", digest);
    }
};

/// Keeps one collection record for each user in the preferences, under the user's id.
namespace LocalSaver {

/// False when the preferences could not be written. The slot then stays as it was on disk, and its new state goes
/// out with the next change or save of the preferences.
bool Save(const std::string& userId, const BlimksPlayerData& playerData);
/// A slot that cannot be read (empty, of another type, or damaged) is copied to "<userId>.unreadable" (then "-2" and so
/// on), out of the next save's way, and the slot as the copy of the preferences holds it stands in, if that can be
/// read. So does the copy's slot where the slot has gone. A record set aside before that reads now is merged in and
/// its copy let go. Each restores or loses the record as `SaveHealth` is told; a user who never had a slot has none.
std::optional<BlimksPlayerData> Load(const std::string& userId);
bool HasSaveData(const std::string& userId);

} // namespace LocalSaver
} // namespace Vektal
