/*
 * Decides from three stored numbers whether to ask for a rating: a refusal, a rating given, and
 * the runs counted since the last reset. Awake raises the count, CanPrompt reads all three, and
 * the other methods, which data can call by name, change them.
 */
#include "BubbleShooterFramework/WorldMap/RateThisAppManager.h"

#include "engine/Core/PerRun.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Preferences.h"
#include "engine/Storage/Settings.h"
#include "platform/Platform.h"

namespace Vektal {
namespace {

constexpr std::string_view DontAskAgainKey = "rate_dontAskAgain";
constexpr std::string_view AppOpenCountKey = "rate_appOpenCount";
constexpr std::string_view HasRatedKey = "rate_hasRated";

PerRun<bool> counted;

} // namespace

void RateThisAppManager::Describe(Fields<RateThisAppManager>& fields) {
    fields.Method("Prompt", &RateThisAppManager::Prompt);
    fields.Method("RemindMeLater", &RateThisAppManager::RemindMeLater);
    fields.Method("NeverAskAgain", &RateThisAppManager::NeverAskAgain);
    fields.Method("Rate", &RateThisAppManager::Rate);
}

void RateThisAppManager::Awake() {
    // Later managers in the same run find true here and leave the count alone.
    if (!std::exchange(*counted, true)) {
        Preferences::SetInt(AppOpenCountKey, Preferences::GetInt(AppOpenCountKey) + 1);
    }
}

bool RateThisAppManager::CanPrompt() const {
    // From a count of 0, the first run makes it 1 and the second 2, which is enough. Either flag
    // at 1 blocks the prompt whatever the count.
    return Preferences::GetInt(DontAskAgainKey) != 1 && Preferences::GetInt(HasRatedKey) != 1 &&
           Preferences::GetInt(AppOpenCountKey) >= OpenCountBeforePrompt;
}

void RateThisAppManager::Prompt() {
    Platform::OpenUrl(Settings::GetString("rating.storePageUrl"));
    Preferences::SetInt(AppOpenCountKey, 0);
}

void RateThisAppManager::RemindMeLater() {
    // This also takes back an earlier NeverAskAgain.
    Preferences::SetInt(DontAskAgainKey, 0);
    Preferences::SetInt(AppOpenCountKey, 0);
}

void RateThisAppManager::NeverAskAgain() {
    Preferences::SetInt(DontAskAgainKey, 1);
}

void RateThisAppManager::Rate() {
    Preferences::SetInt(HasRatedKey, 1);
}

} // namespace Vektal
