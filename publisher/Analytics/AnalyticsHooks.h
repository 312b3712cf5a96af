#pragma once

#include "platform/Analytics/IAnalytics.h"
#include "publisher/Analytics/AnalyticsTypes.h"

namespace Vektal {
struct RewardData;
enum class IapStep;
enum class IapError;
} // namespace Vektal

namespace Vektal::Halvex {

/// The moments that the features report to `Analytics` and for which the catalogue has no event. They do nothing;
/// giving one an event needs no change in its callers.
struct AnalyticsHooks {
    using Text = std::string_view;

    static void Basic_Event(Text /*elementName*/) {}
    static void Custom_Event(Text /*eventName*/, const AnalyticsParameters& /*payload*/ = {}) {}
    static void FTUE_Event(Text /*eventName*/, const std::vector<std::string>& /*options*/ = {}) {}
    static void Tutorial_Event(Text /*name*/) {}

    static void VirtualPurchase_Event(Text /*productName*/, int /*productPrice*/, int /*levelNumber*/) {}
    static void CostumeEvent(Text /*name*/, Text /*type*/, Text /*costume*/, Text /*npcId*/, int /*price*/) {}
    static void IAP_STEP(Text /*purchaseAttemptId*/, Text /*sku*/, IapStep /*iapFunnelStep*/) {}
    static void IAP_FAILED(Text /*purchaseAttemptId*/, Text /*sku*/, IapStep /*notCompleted*/, IapError /*error*/) {}

    static void WimbeckEvent(Text /*eventName*/) {}
    static void WimbeckEventReward(Text /*eventName*/, const RewardData& /*rewardData*/, int /*boxAmount*/) {}
    static void BonusMission_Event(Text /*missionId*/, BonusMissionEffector /*effector*/, int /*progress*/,
                                   int /*goal*/) {}
    static void BlimkRequest_Event(BlimkRequestStateEnum /*requestState*/, Text /*blimkId*/, Text /*decorId*/) {}
    static void LevelsChallenge_Event(QuestEffector /*effector*/, Text /*activeEventId*/) {}
    static void Minimap_Event(MinimapEffector /*effector*/) {}
    static void Streak_Event(StreakEffector /*effector*/, Text /*streakEventId*/, Text /*rewardId*/,
                             int /*streakLevel*/) {}

    static void ABTest_Event() {}
    static void InternalABTestEvent(Text /*key*/) {}
    static void Load_Track(LoadTimeTrackType /*type*/, float /*timeToLoad*/) {}

    static void LogPlayerInventory() {}
    static void SetUserLevel(int /*level*/) {}
    static void SetUserAge() {}
    static void UpdatePlayerInventory() {}
    static void UpdateBoosterInventory() {}
    static void UpdateCoinCurrency() {}
    static void UpdateBlimkberryCurrency() {}
    static void UpdateLevelSession() {}
};

} // namespace Vektal::Halvex
