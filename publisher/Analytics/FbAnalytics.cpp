/*
 * Builds the payloads of the catalogue's events and passes them to the platform's cloud analytics.
 * The static event methods share one path: they gather their own parameters and hand them to
 * `Send`, which puts the balances in front and logs the event within the same call.
 * `EnableAnalytics` and `LoginAnalytics` are coroutines that first wait for the cloud backend's
 * dependency check, then call the service directly and leave it to `Report` to tell the callback
 * and the event. The level events take no arguments: their values are read from
 * `FirebaseConstants` at the moment of the call, so they must be sent while the shared statistics
 * still describe the level that is meant.
 */
#include "publisher/Analytics/FbAnalytics.h"

#include "platform/Analytics/IAnalytics.h"
#include "platform/Cloud/ICloudBackend.h"
#include "platform/Platform.h"
#include "publisher/Analytics/FirebaseConstants.h"

namespace Vektal {
namespace {

using namespace FirebaseConstants;

// Copies the text into a string of its own, so the parameter does not depend on the buffer behind
// the caller's view.
AnalyticsParameter TextParameter(const char* name, std::string_view value) {
    return {name, std::string(value)};
}

// The balances are read on each call, so an event shows what the player record holds at that
// moment. `own` is appended without a check for equal names, so an event must not reuse one of the
// four balance names.
void Send(std::string_view name, const AnalyticsParameters& own = {}) {
    AnalyticsParameters parameters{{"resource_balance_gold", ResourceBalanceGold()},
                                   {"resource_balance_berries", ResourceBalanceBerries()},
                                   {"resource_balance_booster", ResourceBalanceBooster()},
                                   {"resource_balance_pu", ResourceBalancePu()}};
    parameters.insert(parameters.end(), own.begin(), own.end());
    Platform::CloudAnalytics().LogEvent(name, parameters);
}

// The callback runs before the event's listeners, and both get the same result. Other statuses
// return early, so `IsSuccess` is true whenever a listener hears of it, and nobody should wait
// here for a false one.
void Report(DependencyStatus status, const FbAnalytics::ResultCallback& callback,
            const Event<FbGetAnaliticsResult>& event) {
    if (status != DependencyStatus::Available) {
        return;
    }
    const FbGetAnaliticsResult result{.IsSuccess = true};
    // Calling an empty `std::function` throws, and an empty one is the default argument of both
    // callers.
    if (callback) {
        callback(result);
    }
    event.Invoke(result);
}

} // namespace

// `result` is taken by value, so it lives in the coroutine's frame and is still there after the
// wait. `OnEnableAnalytics` is a member and is reached after the wait too, so the module has to
// outlive the task.
Task<> FbAnalytics::EnableAnalytics(ResultCallback result) {
    const DependencyStatus status = co_await Platform::CloudBackend().CheckAndFixDependencies();
    Platform::CloudAnalytics().SetCollectionEnabled(true);
    Report(status, result, OnEnableAnalytics);
}

// The event goes straight to the service and not through `Send`, so it carries no parameters, not
// even the balances.
Task<> FbAnalytics::LoginAnalytics(ResultCallback result) {
    const DependencyStatus status = co_await Platform::CloudBackend().CheckAndFixDependencies();
    Platform::CloudAnalytics().LogEvent("login", {});
    Report(status, result, OnLoginAnalytics);
}

// The amount is sent as text, so 250 goes out as "250", and the currency by the name of its enum
// value.
void FbAnalytics::SpendVirtualCurrencyAnalytics(Text itemName, int itemValue, VirtualCurrency currency) {
    Send("spend_virtual_currency", {{"virtual_currency_name", EnumName(currency)},
                                    {"value", std::to_string(itemValue)},
                                    TextParameter("item_name", itemName)});
}

void FbAnalytics::EarnVirtualCurrencyAnalytics(Text sourceId, int value, VirtualCurrency currency) {
    Send("earn_virtual_currency", {{"virtual_currency_name", EnumName(currency)},
                                   {"value", std::to_string(value)},
                                   TextParameter("source_id", sourceId)});
}

void FbAnalytics::TutorialBeginAnalytics() {
    Send("tutorial_begin");
}

void FbAnalytics::TutorialCompleteAnalytics() {
    Send("tutorial_complete");
}

// The mission number comes from the current statistics and the win rate behind the difficulty from
// `LastLevel`, so both must already describe the new level.
void FbAnalytics::LevelStartAnalytics() {
    Send("level_start", {{"mission_id", LevelMissionId()},
                         {"level_name", LevelName()},
                         {"difficulty", LevelDifficulty()},
                         {"level_type", LevelType()}});
}

// The outcome must be stored, and the flags for challenge and minimap levels still set, when this
// is called. `UserLevelStats::FinishTracking` keeps to that: it stores the outcome before its
// events and clears the flags after them.
void FbAnalytics::LevelEndAnalytics() {
    Send("level_end", {{"mission_id", LevelMissionId()},
                       {"level_name", LevelName()},
                       {"success", LevelSuccess()},
                       {"difficulty", LevelDifficulty()},
                       {"mission_initials", LevelMissionInitials()},
                       {"mission_results", LevelMissionResults()},
                       {"mission_help", LevelMissionHelp()},
                       {"level_type", LevelType()}});
}

void FbAnalytics::FTUELandmarkAnalytics(int stepNumber) {
    Send("ftue_landmark", {{"step_number", stepNumber}});
}

void FbAnalytics::SocialActionAnalytics(Text socialActionId) {
    Send("social_action", {TextParameter("social_action_id", socialActionId)});
}

void FbAnalytics::AdViewAnalytics(Text adType, Text adName, Text adState) {
    Send("ad_view",
         {TextParameter("ad_type", adType), TextParameter("ad_name", adName), TextParameter("ad_state", adState)});
}

void FbAnalytics::NewQuestAnalytics(Text questId) {
    Send("new_quest", {TextParameter("quest_id", questId)});
}

void FbAnalytics::CollectQuestAnalytics(Text questId) {
    Send("collect_quest", {TextParameter("quest_id", questId)});
}

void FbAnalytics::RefreshQuestAnalytics(Text olderQuestId, Text newQuestId) {
    Send("refresh_quest", {TextParameter("older_quest_id", olderQuestId), TextParameter("new_quest_id", newQuestId)});
}

void FbAnalytics::UnlockBlimkAnalytics(int unlockType, int blimkType, Text blimkId) {
    Send("unlock_blimk", {{"unlock_type", unlockType}, {"blimk_type", blimkType}, TextParameter("blimk_id", blimkId)});
}

void FbAnalytics::UnlockZoneAnalytics(Text zoneId) {
    Send("unlock_zone", {TextParameter("zone_id", zoneId)});
}

void FbAnalytics::CompleteZoneAnalytics(Text zoneId) {
    Send("complete_zone", {TextParameter("zone_id", zoneId)});
}

void FbAnalytics::EndChallengeAnalytics(Text challengeId, int finalPosition, int finalScore) {
    Send(
        "end_challenge",
        {TextParameter("challenge_type", challengeId), {"final_position", finalPosition}, {"final_score", finalScore}});
}

// With a `highestLevelCompletedIndex` of 4 the property becomes "6".
void FbAnalytics::UserPropertiesAnalytics() {
    Platform::CloudAnalytics().SetUserProperty("max_level", std::to_string(MaxLevel()));
}

} // namespace Vektal
