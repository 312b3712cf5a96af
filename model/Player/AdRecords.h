#pragma once

#include "engine/Core/Enum.h"
#include "engine/Data/TypeInfo.h"
#include "engine/Util/DateTime.h"

namespace Vektal {

/// Where the map hub shows an ad.
enum class AdPlacement { LevelWin, ShortViewStore, PrelevelPopup, ContinuePopup, BoosterPurchase };
DESCRIBE_ENUM(AdPlacement, LevelWin, ShortViewStore, PrelevelPopup, ContinuePopup, BoosterPurchase);

/// What the player has seen of one placement.
struct AdSaveData {
    bool operator==(const AdSaveData&) const = default;

    template <class Visit>
    void Members(Visit& visit) {
        visit("lastView", lastView);
        visit("timesViewed", timesViewed);
    }

    DateTime lastView;
    /// On the day of the last view.
    int timesViewed = 0;
};

/// The rules of one placement.
struct RemoteAdData {
    static void Describe(Fields<RemoteAdData>& fields);
    /// For records that hold these fields among their own.
    template <class T>
    static void DescribeIn(Fields<T>& fields) {
        fields.Add("ageRequirement", &RemoteAdData::ageRequirement);
        fields.Add("completedLevelRequirement", &RemoteAdData::completedLevelRequirement);
        fields.Add("instancesPerView", &RemoteAdData::instancesPerView);
        fields.Add("viewsPerDay", &RemoteAdData::viewsPerDay);
        fields.Add("cooldown", &RemoteAdData::cooldown);
        fields.Add("sessionGracePeriod", &RemoteAdData::sessionGracePeriod);
        fields.Add("iapGracePeriod", &RemoteAdData::iapGracePeriod);
    }

    template <class Visit>
    void Members(Visit& visit) {
        visit("ageRequirement", ageRequirement);
        visit("completedLevelRequirement", completedLevelRequirement);
        visit("instancesPerView", instancesPerView);
        visit("viewsPerDay", viewsPerDay);
        visit("cooldown", cooldown);
        visit("sessionGracePeriod", sessionGracePeriod);
        visit("iapGracePeriod", iapGracePeriod);
    }

    int ageRequirement = 0;
    int completedLevelRequirement = 0;
    int instancesPerView = 0;
    int viewsPerDay = 0;
    int cooldown = 0;
    int sessionGracePeriod = 0;
    int iapGracePeriod = 0;
};

} // namespace Vektal
