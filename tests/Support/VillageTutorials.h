#pragma once

#include "Blimks/Tutorial/Village/OtherFtues.h"
#include "engine/Storage/Preferences.h"
#include "services/Record/BlimksPlayerData.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Vektal {

/// The markers of the village tutorial's beats.
inline constexpr std::array<std::string_view, 14> VillageTutorialMarkers{"velvinaFTUE",
                                                                         "rLFTUE",
                                                                         "remFTUE",
                                                                         "rem2FTUE",
                                                                         "rem3FTUE",
                                                                         "lVFTUE",
                                                                         "dVFTUE",
                                                                         "bruFTUE",
                                                                         "quiFTUE",
                                                                         "tumFTUE",
                                                                         "INITIAL_LOCATION_FTUE",
                                                                         "blimks_initial_ftue_play_button",
                                                                         "warFTUE",
                                                                         "setFTUE"};

/// Counts every beat of the village tutorial as shown in the record and on the device, so that a test of the village
/// meets none of them; or, with false, as a new player's, so that each comes when the level calls for it. The
/// coin store's tutorial and the first request keep their own flags, which also hold back the timed requests.
inline void MarkVillageTutorialsSeen(BlimksPlayerData& record, bool seen = true) {
    std::erase_if(record.completedFtues, [](const std::string& marker) {
        return std::ranges::find(VillageTutorialMarkers, marker) != VillageTutorialMarkers.end() && marker != "setFTUE";
    });
    if (seen) {
        for (std::string_view marker : VillageTutorialMarkers) {
            if (marker != "setFTUE") {
                record.completedFtues.emplace_back(marker);
            }
        }
    }
    for (bool BlimksPlayerData::* flag :
         {&BlimksPlayerData::shopFTUEPopupShown, &BlimksPlayerData::placementStorageFTUEShown,
          &BlimksPlayerData::carouselFTUEShown, &BlimksPlayerData::rewardedAdsFTUEShown,
          &BlimksPlayerData::hasSeenQuestFtue, &BlimksPlayerData::blimkberryFTUEShown}) {
        record.*flag = seen;
    }
    Preferences::SetInt(UpdateBlimksFTUEAction::DeviceKey, seen ? 1 : 0);
}

} // namespace Vektal
