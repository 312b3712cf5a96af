#pragma once

#include "BubbleShooterFramework/Levels/GameMode.h"
#include "engine/Core/Singleton.h"
#include "model/Player/AdRecords.h"
#include "publisher/MapHub/Parameters.h"

namespace Vektal {

struct LevelStatistics;

/// The map hub's events, in their wire form. The object is kept across scenes, but the operations need none.
class AnalyticsManager : public Component, public Singleton<AnalyticsManager> {
public:
    using OptionalInt = std::optional<int>;
    using OptionalText = std::optional<std::string>;
    using OptionalList = std::optional<std::vector<std::string>>;

    void Awake() override { ClaimPersistentInstance(); }

    /// The title calls it with the player's answer to the consent popup. Without consent, no event is kept.
    static void Initialize(bool acceptConsent);
    static void SendEvent(std::string_view eventName, const Parameters& parameters);

    static void SendEvent_ResourceBalance(OptionalInt coins, OptionalInt stars, OptionalInt aimLine = {},
                                          OptionalInt dragonfly = {}, OptionalInt extraBubbles = {},
                                          OptionalInt rainbowBubble = {}, OptionalInt horizontalZap = {},
                                          OptionalInt verticalWhirl = {}, OptionalInt colorClear = {});
    static void SendEvent_UnlimitedLives(int amount);
    /// The source is the first that is given of a purchase, a won level and a chest.
    static void SendEvent_EarnVirtualCurrency(std::string_view currencyName, int coinsEarned, const OptionalText& iapID,
                                              OptionalInt levelType, int levelID,
                                              const OptionalText& chestPlacement = {},
                                              const OptionalText& chestID = {});
    /// What was bought is the first that is given of a costume, a continue and a resource.
    static void SendEvent_SpendVirtualCurrency(std::string_view currencyName, int coinsSpent, OptionalInt levelID,
                                               OptionalInt continueTier, std::string_view resource = {},
                                               const OptionalText& costumeID = {});
    static void SendEvent_SpendRealCurrency(std::string_view currencyName, double moneySpent, int levelID,
                                            std::string_view bundle);
    static void SendEvent_FTUE(OptionalInt step, OptionalInt start = {}, OptionalInt end = {});
    static void SendEvent_SagaProgression(std::string_view currentLevel, int progressionTypeA, int progressionTypeB,
                                          int progressionTypeC);
    static void SendEvent_LevelStart(std::string_view attemptID, std::string_view levelID, GameMode gameMode, int state,
                                     bool hardLevel, int initialBubbleCount, int bubblesNeededForSuper);
    static void SendEvent_LevelEnd(std::string_view attemptID, const LevelStatistics& stats);
    static void SendEvent_AdView(AdPlacement placement, int state);
    static void SendEvent_Costume(const OptionalList& unlocked, const OptionalList& owned,
                                  const OptionalText& equipped);
};

} // namespace Vektal
