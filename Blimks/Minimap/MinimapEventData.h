#pragma once

#include "Blimks/Level/MinimapRun.h"
#include "engine/Core/Enum.h"
#include "engine/Core/OrderedMap.h"
#include "engine/Data/Resources.h"
#include "engine/Data/TypeInfo.h"
#include "engine/Util/DateTime.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vektal {

/// "HH:MM:SS" with all the hours, each part at least two digits; "00:00:00" for a span of zero or less.
[[nodiscard]] std::string MinimapCountdownText(TimeSpan span);

/// A reward along the map, paid after the win of one level.
struct MinimapRewardCheckpointData {
    static constexpr const char* BLIMKBERRY_REWARD = "blimkberry";

    static void Describe(Fields<MinimapRewardCheckpointData>& fields);

    template <class Visit>
    void Members(Visit& visit) {
        visit("levelIndex", levelIndex);
        visit("rewardId", rewardId);
        visit("minAmount", minAmount);
        visit("maxAmount", maxAmount);
    }

    /// "{levelIndex,rewardId,minAmount,maxAmount}".
    [[nodiscard]] std::string ToText() const;
    /// None, with the reason logged, for fewer than four parts or a level that is not a number.
    [[nodiscard]] static std::optional<MinimapRewardCheckpointData> FromText(std::string_view text);
    /// Checkpoints joined by "+"; those that do not read are left out. None for empty text.
    [[nodiscard]] static std::optional<std::vector<MinimapRewardCheckpointData>> ListFromText(std::string_view text);

    /// The number of the level (from 1) after whose win it pays.
    int levelIndex = -1;
    /// `BLIMKBERRY_REWARD`, or the name of a chest.
    std::string rewardId;
    /// Berries only: from `minAmount`, and below `maxAmount`.
    int minAmount = 0;
    int maxAmount = 0;
};

/// One event of the minimap table.
struct MinimapEventData {
    static constexpr const char* DEFAULT_PLAYABLE_BLIMK_ID = "Default";

    static void Describe(Fields<MinimapEventData>& fields);

    template <class Visit>
    void Members(Visit& visit) {
        visit("ID", ID);
        visit("minVersion", minVersion);
        visit("requiredLevel", requiredLevel);
        visit("maxLevel", maxLevel);
        visit("header_id", header_id);
        visit("eventFtueBlurb_id", eventFtueBlurb_id);
        visit("eventPreLevelBlurb_id", eventPreLevelBlurb_id);
        visit("eventTimeRunningOutBlurb_id", eventTimeRunningOutBlurb_id);
        visit("facebookWinShare_id", facebookWinShare_id);
        visit("facebookWinImage_id", facebookWinImage_id);
        visit("startDateTime", startDateTime);
        visit("endDateTime", endDateTime);
        visit("rewardPool", rewardPool);
        visit("levelsFileList", levelsFileList);
        visit("hoursBeforeComingSoon", hoursBeforeComingSoon);
        visit("filesToDownload", filesToDownload);
        visit("type", type);
        visit("isRoguelike", isRoguelike);
        visit("playableBlimkId", playableBlimkId);
        visit("rewardCheckpoints", rewardCheckpoints);
        visit("showReward", showReward);
        visit("loadFilesBeforeSceneLoad", loadFilesBeforeSceneLoad);
    }

    [[nodiscard]] int numberOfLevels() const { return levelsFileList ? static_cast<int>(levelsFileList->size()) : 0; }
    /// The dates as UTC: the text is the device's wall-clock time. None while it does not read.
    [[nodiscard]] std::optional<DateTime> parsedStartTime() const;
    [[nodiscard]] std::optional<DateTime> parsedEndTime() const;

    std::string ID;
    std::string minVersion;
    int requiredLevel = 0;
    /// 0: no upper bound.
    int maxLevel = 0;
    std::string header_id;
    std::string eventFtueBlurb_id;
    std::string eventPreLevelBlurb_id;
    std::string eventTimeRunningOutBlurb_id;
    std::string facebookWinShare_id;
    std::string facebookWinImage_id;
    std::string startDateTime = "mm/dd/yyyy hh:mm:ss";
    std::string endDateTime = "mm/dd/yyyy hh:mm:ss";
    std::optional<std::vector<std::string>> rewardPool;
    /// Level n is entry n - 1.
    std::optional<std::vector<std::string>> levelsFileList;
    int hoursBeforeComingSoon = 0;
    std::map<std::string, std::string> filesToDownload;
    MinimapEventType type = MinimapEventType::None;
    bool isRoguelike = true;
    std::string playableBlimkId;
    std::optional<std::vector<MinimapRewardCheckpointData>> rewardCheckpoints;
    bool showReward = true;
    std::map<std::string, std::vector<std::string>> loadFilesBeforeSceneLoad;

private:
    mutable std::optional<DateTime> m_parsedStart;
    mutable std::optional<DateTime> m_parsedEnd;
};

struct MinimapEventCohort {
    static void Describe(Fields<MinimapEventCohort>& fields);

    template <class Visit>
    void Members(Visit& visit) {
        visit("name", name);
        visit("minimapEvents", minimapEvents);
    }

    /// The first with that id; none for an empty id.
    [[nodiscard]] const MinimapEventData* GetMinimapEventData(std::string_view minimapEventId) const;
    /// By required level, highest first, then by id, descending.
    void Sort();

    std::string name = "CONTROL";
    std::vector<MinimapEventData> minimapEvents;
};

/// The minimap events by cohort. What it hands out is good until its cohorts are replaced.
class MinimapEventDatabase : public DataAsset {
public:
    static void Describe(Fields<MinimapEventDatabase>& fields);

    void OnLoaded(const Data& /*source*/) override { m_lookup.reset(); }

    [[nodiscard]] const MinimapEventData* GetMinimapEventData(std::string_view id, std::string_view cohort) const;
    /// The cohort's events that this version of the game may show, in table order; of two with one id the first.
    [[nodiscard]] std::vector<const MinimapEventData*> GetMinimapEventData(std::string_view cohort) const;

    void SetCohorts(std::vector<MinimapEventCohort> cohorts);
    [[nodiscard]] const std::vector<MinimapEventCohort>& Cohorts() const { return cohorts; }
    /// For an editor: what it hands out is good until the cohorts change again.
    [[nodiscard]] std::vector<MinimapEventCohort>& EditCohorts() {
        m_lookup.reset();
        return cohorts;
    }
    /// False, with nothing changed, if it does not read as a list of cohorts. Throws `DecryptionError`.
    bool LoadFromJsonString(std::string_view encrypted);
    bool LoadFromJsonFile(const std::filesystem::path& path);
    /// Adds ".json" to the name.
    bool SaveToJson(const std::string& fileName) const;

    /// Whether `appVersion` is at least `minVersion`; an empty minimum passes, an unreadable one fails.
    [[nodiscard]] static bool PassesVersion(std::string_view minVersion, std::string_view appVersion);

private:
    using Lookup = OrderedMap<std::string, OrderedMap<std::string, const MinimapEventData*>>;
    const Lookup& GetLookup() const;

    std::vector<MinimapEventCohort> cohorts;
    mutable std::optional<Lookup> m_lookup;
};

} // namespace Vektal
