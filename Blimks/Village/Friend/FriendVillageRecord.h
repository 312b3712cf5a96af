#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace Vektal {

class BlimksPlayerData;
struct LoadPlayerResult;

/// What a visit makes of the cloud store's answer for a friend's collection record. A record that is missing,
/// damaged or too large to show is refused with a reason in the log, and the visit shows no village.
struct FriendVillageRecord {
    /// More placements or characters than any village holds: the record is not drawn.
    static constexpr std::size_t MostPlacements = 2000;
    static constexpr std::size_t MostUnlockedNpcs = 2000;

    /// The friend's record, its placements without a location moved to the first village; null when refused.
    std::shared_ptr<BlimksPlayerData> record;
    /// Why it was refused; empty when it was not.
    std::string refusal;

    [[nodiscard]] static FriendVillageRecord Read(LoadPlayerResult answer);
};

} // namespace Vektal
