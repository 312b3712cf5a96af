/*
 * Stores the answer about targeted ads in three places: the preferences, the player store and the
 * save record. Both buttons end in Answer, which also reports a player who has newly opted in. The
 * preferences keep two separate facts, that the question was answered and that the player is opted
 * in, so a no is still an answer. The age has to be recorded first, since a yes without one does
 * not opt in.
 */
#include "Blimks/AgeGate/TargetedAdsConsent.h"

#include "engine/Data/Fields.h"
#include "engine/Storage/Preferences.h"
#include "engine/System/Device.h"
#include "publisher/Ads/Advertising.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Privacy/AdTargeting.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {
namespace {

constexpr std::string_view AnsweredKey = "SaveAdvertisementConsentKey";
constexpr std::string_view OptedInKey = Halvex::Advertising::TargetedAdsConsentPopupShownPlayerprefsKey;

void ReportOptIn() {
    AnalyticsParameters payload{{"itemName", std::string("targetAds-opted-IN")}};
    if (AdTargeting::IsAllowed()) {
        payload.push_back({"adid_google", Device::AdvertisingId()});
    }
    Halvex::Analytics::Custom_Event("privacy", payload);
}

} // namespace

void TargetedAdsConsent::Describe(Fields<TargetedAdsConsent>& fields) {
    fields.Method("Accept", &TargetedAdsConsent::Accept);
    fields.Method("Decline", &TargetedAdsConsent::Decline);
}

bool TargetedAdsConsent::IsAnswered() {
    return Preferences::GetInt(AnsweredKey) == 1;
}

void TargetedAdsConsent::Answer(bool accepted) {
    // Read before the new value is written below, or a change could not be told from a repeat.
    const bool wasOptedIn = Preferences::GetInt(OptedInKey) == 1;
    const bool isOptedIn = accepted && CoppaCompliance::AgeSet() && !CoppaCompliance::IsMinor();
    Preferences::SetInt(AnsweredKey, 1);
    Preferences::SetInt(OptedInKey, isOptedIn ? 1 : 0);
    Preferences::Save();

    PlayerDataManager& store = *PlayerDataManager::Instance();
    store.AcceptConsent = accepted;
    store.SavePlayerData();
    BlimksSaveService::Record().hasOptedInForTargetedAds = isOptedIn;
    BlimksSaveService::Instance()->Save(false);

    // A second yes in a row reports nothing; a yes after a no does.
    if (isOptedIn && !wasOptedIn) {
        ReportOptIn();
    }
}

} // namespace Vektal
