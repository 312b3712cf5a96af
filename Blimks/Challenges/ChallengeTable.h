#pragma once

#include "engine/Util/DateTime.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vektal {

/// What a timed goal counts. Play feeds only the first three.
enum class EventMissionType { PopBubbles = 0, UseSuper = 1, WinLevels = 2, RescueDroffles = 3, BeatBoss = 4 };

/// The zone whose art and texts dress an area challenge; `Default` is the fallback dressing.
enum class AreaChallengeZone { Default = 0, Village, Jungle, Theater, Beach, Desert, Ice, Space, Forest };

/// One challenge of either table. The level-cap table leaves the level window, zone and pool at their defaults.
struct ChallengeModeData {
    /// A rank band and the crowns that it earns.
    struct RewardDataForCrowns {
        int from = 0;
        int to = 0;
        int amount = 0;

        template <class Visit>
        void Members(Visit& visit) {
            visit("from", from);
            visit("to", to);
            visit("amount", amount);
        }
    };

    std::string ID;
    bool drawer = false;
    int minLevelToApply = 50;
    /// -1: no upper bound.
    int maxLevelToApply = -1;
    std::string startDateTime = "mm/dd/yyyy hh:mm:ss";
    std::string endDateTime = "mm/dd/yyyy hh:mm:ss";
    /// Worked out from the texts after each load; never read from a file.
    DateTime parsedStartTime;
    DateTime parsedEndTime;
    std::string blurbId;
    int numberOfPlayersToGetCrown = 100;
    EventMissionType missionType = EventMissionType::PopBubbles;
    /// Colour masks that count for `PopBubbles`; empty counts every coloured bubble.
    std::vector<int> color;
    /// Super type names that count for `UseSuper` and `WinLevels`; empty counts any.
    std::vector<std::string> superType;
    std::vector<int> superSelect;
    std::vector<RewardDataForCrowns> rewards;
    int zone = 0;
    int rewardPool = 0;
    std::string MinVersion = "0.0.0";

    template <class Visit>
    void Members(Visit& visit) {
        visit("ID", ID);
        visit("drawer", drawer);
        visit("minLevelToApply", minLevelToApply);
        visit("maxLevelToApply", maxLevelToApply);
        visit("startDateTime", startDateTime);
        visit("endDateTime", endDateTime);
        visit("blurbId", blurbId);
        visit("numberOfPlayersToGetCrown", numberOfPlayersToGetCrown);
        visit("missionType", missionType);
        visit("color", color);
        visit("superType", superType);
        visit("superSelect", superSelect);
        visit("rewards", rewards);
        visit("zone", zone);
        visit("rewardPool", rewardPool);
        visit("MinVersion", MinVersion);
    }
};

using AreaChallengeModeData = ChallengeModeData;

/// A challenge table, as downloaded: plain JSON `{"data": [...], "stopLogSpam": false}`.
struct ChallengeModeDatabase {
    static constexpr const char* AREA_JSON_FILENAME = "AreaChallengeList.json";
    static constexpr const char* LEVEL_CAP_JSON_FILENAME = "ChallengeList.json";

    std::vector<ChallengeModeData> data;
    bool stopLogSpam = false;

    template <class Visit>
    void Members(Visit& visit) {
        visit("data", data);
        visit("stopLogSpam", stopLogSpam);
    }

    /// None when the text is not such an object.
    static std::optional<ChallengeModeDatabase> FromJsonText(std::string_view text);

    /// Works out the parsed times of each eligible entry.
    void ParseTimes();
    [[nodiscard]] std::vector<const ChallengeModeData*> GetChallenges() const;
    /// The first eligible entry of that id, or null with a warning.
    [[nodiscard]] const ChallengeModeData* GetChallengeInfo(std::string_view id) const;
    /// Crowns above 0 and an app version at least `MinVersion`.
    [[nodiscard]] static bool IsEligible(const ChallengeModeData& challenge);
    /// The last entry that starts after `now` and before `now + days` and has not ended; else a default record.
    [[nodiscard]] ChallengeModeData GetNextAreaChallengeModeData(double days, DateTime now) const;
    /// The last entry whose end lies after both `now + days` and the device's local clock; else a default record.
    [[nodiscard]] ChallengeModeData GetNextChallengeModeData(double days, DateTime now) const;
};

namespace ChallengeTimes {

/// "MM-dd-yyyy HH:mm:ss" is UTC as written; "MM/dd/yyyy HH:mm:ss" and any other readable form are device-local.
std::optional<DateTime> ParseTableTime(std::string_view text);

/// The shared countdown (`TimeSpanExtensions::ToCountdownString`): "1d 03h" with at least a whole day and hour left,
/// else "48:00:05"; "00:00:00" when nothing (or nothing known) remains.
std::string RemainingText(std::optional<TimeSpan> remaining);
/// What a challenge's button says of its time: the countdown, "Expired" once nothing remains, and nothing while the
/// server's time is not known yet, when the challenge is neither running out nor over.
std::string ButtonText(std::optional<TimeSpan> remaining);

} // namespace ChallengeTimes

} // namespace Vektal
