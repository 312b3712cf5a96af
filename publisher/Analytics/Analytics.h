#pragma once

#include "engine/Core/Singleton.h"
#include "model/Currency/Effectors.h"
#include "model/Rewards/RewardData.h"
#include "model/Rewards/RewardTypes.h"
#include "publisher/Analytics/AnalyticsBase.h"
#include "publisher/Analytics/AnalyticsHooks.h"
#include "services/Hearts/HeartService.h"

#include <functional>

namespace Vektal::Halvex {

/// Where the village hub's features report what has happened; it turns that into events of `FbAnalytics`. The reports
/// are static, and work with or without the component, which sits on the persistent "Halvex" node.
class Analytics : public AnalyticsBase, public AnalyticsHooks, public Singleton<Analytics> {
public:
    enum class ChallengeType { LevelChallenge, AreaChallenge, BruskChallenge };
    friend DESCRIBE_ENUM(ChallengeType, LevelChallenge, AreaChallenge, BruskChallenge);
    enum class StoryBlimk { Velvina, QuilloBlimk, TumbelBlimk, BruskBlimk };
    friend DESCRIBE_ENUM(StoryBlimk, Velvina, QuilloBlimk, TumbelBlimk, BruskBlimk);

    static void Describe(Fields<Analytics>& fields);

    void Awake() override;

    // Progress

    /// The first step also begins the tutorial, and the last one completes it.
    static void FTUELandmark_Event(int stepNumber);
    static void LevelStart_Event();
    static void LevelEnd_Event();
    static void UserProperties_Event();
    /// `newQuestId` is the one that takes a skipped quest's place.
    static void ToviksQuest_Event(ToviksQuestEffector effector, Text questId, Text newQuestId = {});
    static void End_Challenge(ChallengeType challengeType, int finalPosition, int finalScore);
    static void CompleteZoneEvent(Text locationId);
    /// Notes that the player has once come this far. Nothing is sent.
    static void Funnel_event(FunnelEvents funnelEvent);

    // Goods. A spend has a negative amount.

    static void Coins_Event(CoinEffector effector, int amount, Text details = {});
    static void Blimkberries_Event(BerryEffector effector, int amount, Text details = {});
    static void Lives_Event(LifeEffector effector, int amount, Text skuId = {});
    static void Chest_Event(RewardSequenceType chestEffector, ChestType chestType, const BoosterAmounts& rewardData,
                            Text npcReward, MissionRewardVisual missionRewardVisual = MissionRewardVisual::NA,
                            MissionRewardCadence missionRewardCadence = MissionRewardCadence::NA, Text skuId = {});
    static void BlimkUnlocked_Event(Text blimkName, RewardSequenceType rewardSequenceType);
    static void UnlockBlimk_Event(Text blimkName, RewardSequenceType rewardSequenceType);

    // Store and ads

    static void Store_Event(StoreEffectorEnum effector, Text rewardName, int rewardAmount, Text placement);
    /// After a completed real-money purchase.
    static void Iap_Event(const Product& product);
    /// What the product gives. Asking changes nothing.
    [[nodiscard]] static RewardData GetRewardDataForIAP(Text productId);
    /// Where the game sells a product that no store item describes (the flash sale), what it gives; an empty reward
    /// for a product that it does not sell. Asked after a message's saved reward and before the store's items.
    using ProductGoods = std::function<RewardData(Text productId)>;
    static void SetProductGoods(ProductGoods goods);
    /// The coins that a product gives, as `GetRewardDataForIAP` finds them: a coin pack's, a bundle's or a sale's.
    [[nodiscard]] static int GetCoinsForIAP(Text productId);
    static void AdView_Event(AdEventType triggerType, AdLocation adLocation, Text rewardType = {}, Text error = {});

    // Friends

    static void SocialActionEvent(SocialActionType socialActionType);
    void OnFBLoginSuccess() { SocialActionEvent(SocialActionType::LOGIN_FB); }

    // Load times. They are measured, and reported nowhere.

    static void BeginTrackLoadTime(LoadTimeTrackType type);
    static void EndTrackLoadTime();
    [[nodiscard]] static bool IsTrackingLoadTime();

    [[nodiscard]] AnalyticsParameters GetStandardPayload() const override;
    [[nodiscard]] AnalyticsParameters ModifyStandardPayload(const AnalyticsParameters& eventData) const override;

protected:
    void RunWhenInitialized() override {}
};

} // namespace Vektal::Halvex
