#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Task.h"
#include "publisher/Analytics/AnalyticsTypes.h"
#include "services/Backend/FbModule.h"

namespace Vektal {

struct FbGetAnaliticsResult {
    bool IsSuccess = false;
};

/// The catalogue of the village hub's events, in their wire form. Each begins with the player's four balances, and is
/// logged at once. Only enabling and the login need the module itself, `FbModule::Get<FbAnalytics>()`.
class FbAnalytics : public FbModule {
public:
    using Text = std::string_view;
    using ResultCallback = std::function<void(const FbGetAnaliticsResult&)>;

    /// These two report nothing when the backend turns out to be unavailable.
    Task<> EnableAnalytics(ResultCallback result = {});
    Task<> LoginAnalytics(ResultCallback result = {});

    static void SpendVirtualCurrencyAnalytics(Text itemName, int itemValue, VirtualCurrency currency);
    static void EarnVirtualCurrencyAnalytics(Text sourceId, int value, VirtualCurrency currency);
    static void TutorialBeginAnalytics();
    static void TutorialCompleteAnalytics();
    static void LevelStartAnalytics();
    static void LevelEndAnalytics();
    static void FTUELandmarkAnalytics(int stepNumber);
    static void SocialActionAnalytics(Text socialActionId);
    static void AdViewAnalytics(Text adType, Text adName, Text adState);
    static void NewQuestAnalytics(Text questId);
    static void CollectQuestAnalytics(Text questId);
    static void RefreshQuestAnalytics(Text olderQuestId, Text newQuestId);
    static void UnlockBlimkAnalytics(int unlockType, int blimkType, Text blimkId);
    static void UnlockZoneAnalytics(Text zoneId);
    static void CompleteZoneAnalytics(Text zoneId);
    static void EndChallengeAnalytics(Text challengeId, int finalPosition, int finalScore);
    /// Sets a property of the user, and logs no event.
    static void UserPropertiesAnalytics();

    Event<FbGetAnaliticsResult> OnEnableAnalytics;
    Event<FbGetAnaliticsResult> OnLoginAnalytics;
};

} // namespace Vektal
