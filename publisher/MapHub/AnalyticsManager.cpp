/*
 * Turns what happens in the map hub into named analytics events with flat parameters. Each
 * SendEvent_ method fills a Parameters object and passes it to SendEvent, which hands it to
 * EngineAnalyticsManager; nothing is kept between calls. A single empty optional is left out of
 * the event, while several values under one key become one text joined by "_". The order of the
 * values in such a text is its format, so a value that is added or moved shifts the meaning of
 * those after it.
 */
#include "publisher/MapHub/AnalyticsManager.h"

#include "engine/Util/Json.h"
#include "publisher/LevelStats/UserLevelStats.h"
#include "publisher/MapHub/EngineAnalyticsManager.h"

namespace Vektal {
namespace {

// Names are matched exactly, including case. A resource that can be bought with virtual currency
// needs a row here, or its purchase is sent without the resource.
constexpr auto ResourceCategories = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"AimLineBooster", "pBooster"},
    {"DragonflyBooster", "pBooster"},
    {"ExtraBubblesBooster", "pBooster"},
    {"RainbowBubbleBooster", "iBooster"},
    {"HorizontalZapBooster", "iBooster"},
    {"VerticalWhirlBooster", "iBooster"},
    {"ColorClearBooster", "iBooster"},
    {"SuperFillBooster", "SuperFill"},
    {"LowBubblesBooster", "LowBubbles"},
    {"LivesRefill", "LivesRefill"},
});

std::optional<std::string_view> CategoryOf(std::string_view resource) {
    for (const auto& [name, category] : ResourceCategories) {
        if (name == resource) {
            return category;
        }
    }
    return std::nullopt;
}

// LevelStart sends these as numbers, Pop as 0 up to OtherBoss as 3, so their order is part of the
// event's format.
enum class MissionType { Pop, Rescue, Skarn, OtherBoss };

MissionType MissionTypeOf(GameMode mode) {
    switch (mode) {
    case GameMode::PopBubbles:
        return MissionType::Pop;
    case GameMode::RescueBlimk:
        return MissionType::Rescue;
    case GameMode::BossSkarn:
        return MissionType::Skarn;
    // A mode without a case of its own is reported as 3, and so is a newly added one.
    default:
        return MissionType::OtherBoss;
    }
}

// A missing list stays missing and drops its parameter, while an empty list is still sent as an
// array.
std::optional<std::string> ToJsonArray(const AnalyticsManager::OptionalList& list) {
    return list ? std::optional(ToJsonText(Json(*list))) : std::nullopt;
}

} // namespace

void AnalyticsManager::Initialize(bool acceptConsent) {
    // The task is not awaited, so this does not tell the caller whether or when collection has
    // started.
    EngineAnalyticsManager::TryStartDataCollection(acceptConsent);
}

void AnalyticsManager::SendEvent(std::string_view eventName, const Parameters& parameters) {
    EngineAnalyticsManager::SendEvent(eventName, parameters.GetDictionary());
}

void AnalyticsManager::SendEvent_ResourceBalance(OptionalInt coins, OptionalInt stars, OptionalInt aimLine,
                                                 OptionalInt dragonfly, OptionalInt extraBubbles,
                                                 OptionalInt rainbowBubble, OptionalInt horizontalZap,
                                                 OptionalInt verticalWhirl, OptionalInt colorClear) {
    Parameters parameters;
    parameters.Add("resourceBalance_coins", coins).Add("resourceBalance_stars", stars);
    // The first booster stands for its group: without aimLine, dragonfly and extraBubbles are not
    // sent either. Given 2, 0 and 5, the text is "2_0_5".
    if (aimLine) {
        parameters.Add("resourceBalance_pBoosters", aimLine, dragonfly, extraBubbles);
    }
    // The same holds for these four, with rainbowBubble deciding.
    if (rainbowBubble) {
        parameters.Add("resourceBalance_iBoosters", rainbowBubble, horizontalZap, verticalWhirl, colorClear);
    }
    SendEvent("resourceBalance", parameters);
}

void AnalyticsManager::SendEvent_UnlimitedLives(int amount) {
    SendEvent("unlimitedLives", Parameters().Add("unlimitedLives_time", amount));
}

void AnalyticsManager::SendEvent_EarnVirtualCurrency(std::string_view currencyName, int coinsEarned,
                                                     const OptionalText& iapID, OptionalInt levelType, int levelID,
                                                     const OptionalText& chestPlacement, const OptionalText& chestID) {
    constexpr std::string_view SourceKey = "earn_vCurrency_sourceID";
    Parameters parameters;
    // Name and amount share one text, such as "coins_500".
    parameters.Add("earn_vCurrency_vCurrency_name", currencyName, coinsEarned);
    if (iapID) {
        // For a purchase "pack1" at level 12 worth 500 this gives "IAP_pack1_12_500".
        parameters.Add(SourceKey, "IAP", iapID, levelID, coinsEarned);
    } else if (levelType) {
        parameters.Add(SourceKey, "levelWin", levelType, levelID, coinsEarned);
    } else if (chestPlacement) {
        // A missing chestID keeps its place as an empty slot, as in "Chest_map_12__50", so the
        // amount stays in fifth position.
        parameters.Add(SourceKey, "Chest", chestPlacement, levelID, chestID, coinsEarned);
    }
    // With none of the three sources the event still goes out, only without the source key.
    SendEvent("earn_vCurrency", parameters);
}

void AnalyticsManager::SendEvent_SpendVirtualCurrency(std::string_view currencyName, int coinsSpent,
                                                      OptionalInt levelID, OptionalInt continueTier,
                                                      std::string_view resource, const OptionalText& costumeID) {
    constexpr std::string_view ResourceKey = "spend_vCurrency_resource";
    Parameters parameters;
    parameters.Add("spend_vCurrency_vCurrency_name", currencyName, coinsSpent);
    if (costumeID) {
        // A costume has a key of its own and leaves the resource key unset.
        parameters.Add("spend_vCurrency_costume", costumeID, coinsSpent);
    } else if (continueTier) {
        // The second continue at level 12 for 900 gives "Continue_12_2_900".
        parameters.Add(ResourceKey, "Continue", levelID, continueTier, coinsSpent);
    } else if (const auto category = CategoryOf(resource)) {
        // The category leads the text, as in "iBooster_RainbowBubbleBooster_12_50".
        parameters.Add(ResourceKey, category, resource, levelID, coinsSpent);
    } else {
        // Only the resource is lost: the event below is still sent with the currency and the
        // amount.
        Log::Error("SpendVirtualCurrency Analytics: Unknown booster name {}", resource);
    }
    SendEvent("spend_vCurrency", parameters);
}

void AnalyticsManager::SendEvent_SpendRealCurrency(std::string_view currencyName, double moneySpent, int levelID,
                                                   std::string_view bundle) {
    // The level is turned into text first, so this parameter is stored as text and not as a
    // number.
    SendEvent("spend_rCurrency", Parameters()
                                     .Add("spend_rCurrency_rCurrency_name", currencyName, moneySpent)
                                     .Add("spend_rCurrency_levelID", std::to_string(levelID))
                                     .Add("spend_rCurrency_bundle", bundle));
}

void AnalyticsManager::SendEvent_FTUE(OptionalInt step, OptionalInt start, OptionalInt end) {
    // Steps that are not given are left out, so one method serves for a step, a start and an end.
    SendEvent("ftue", Parameters().Add("ftue_step", step).Add("ftue_start", start).Add("ftue_end", end));
}

void AnalyticsManager::SendEvent_SagaProgression(std::string_view currentLevel, int progressionTypeA,
                                                 int progressionTypeB, int progressionTypeC) {
    SendEvent("sagaProgression",
              Parameters()
                  .Add("sagaProgression_currentLevel", currentLevel)
                  .Add("sagaProgression_completed", progressionTypeA, progressionTypeB, progressionTypeC));
}

void AnalyticsManager::SendEvent_LevelStart(std::string_view attemptID, std::string_view levelID, GameMode gameMode,
                                            int state, bool hardLevel, int initialBubbleCount,
                                            int bubblesNeededForSuper) {
    // The attemptID is also sent by SendEvent_LevelEnd, which lets the two events of an attempt be
    // matched.
    SendEvent("levelStart", Parameters()
                                .Add("attemptID", attemptID)
                                .Add("levelStart_levelID", levelID)
                                .Add("levelStart_missionType", static_cast<int>(MissionTypeOf(gameMode)))
                                .Add("levelStart_levelType", state)
                                .Add("levelStart_hardLabel", hardLevel)
                                .Add("levelStart_attemptInitials", initialBubbleCount, bubblesNeededForSuper));
}

void AnalyticsManager::SendEvent_LevelEnd(std::string_view attemptID, const LevelStatistics& stats) {
    // The aim line took the place of the village's super fill, and is counted in its field.
    const bool aimLine = stats.boostersUsed_superfill > 0;
    // The five results and the ten helps are read by position. Flags are widened with int{} so
    // that they appear as 1 or 0, and the time is cut to whole seconds, 83.9 becoming 83.
    SendEvent("levelEnd",
              Parameters()
                  .Add("attemptID", attemptID)
                  .Add("levelEnd_success", SuccessCode(stats.levelOutcome))
                  .Add("levelEnd_attemptResults", stats.bubblesUsed, stats.bubblesRemaining, stats.superUsedAmount,
                       stats.completionRate, static_cast<int>(stats.timeSpent.TotalSeconds()))
                  .Add("levelEnd_attemptHelp", stats.superFillAmount, int{aimLine}, int{stats.boostersUsed_starShower},
                       int{stats.boostersUsed_extraBubbles}, stats.boostersUsed_rainbowBubble,
                       stats.boostersUsed_horizontalZap, stats.boostersUsed_verticalZap, stats.boostersUsed_colorClear,
                       stats.loseTier, stats.boostersPurchased_lowBubbles));
}

void AnalyticsManager::SendEvent_AdView(AdPlacement placement, int state) {
    // The type is derived from the placement, not from the ad that was shown: LevelWin is the
    // interstitial one, as in AdManager::CheckRequirements. The state goes out as text.
    SendEvent("adView", Parameters()
                            .Add("ad_name", EnumName(placement))
                            .Add("adView_type", placement == AdPlacement::LevelWin ? "interstitial" : "rewarded")
                            .Add("adView_state", std::to_string(state)));
}

void AnalyticsManager::SendEvent_Costume(const OptionalList& unlocked, const OptionalList& owned,
                                         const OptionalText& equipped) {
    // Both lists travel as JSON text, one parameter each, and whatever is not given is left out.
    SendEvent("costume", Parameters()
                             .Add("costume_unlocked", ToJsonArray(unlocked))
                             .Add("costume_owned", ToJsonArray(owned))
                             .Add("costume_equipped", equipped));
}

} // namespace Vektal
