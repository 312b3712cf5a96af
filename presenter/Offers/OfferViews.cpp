/*
 * Keeps an offer's countdown label up to date and fills its popup with the bundle's rewards. The
 * countdown reads end times from the player store each frame, and at the end has OfferManager hide
 * the pack.
 */
#include "presenter/Offers/OfferViews.h"

#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "presenter/Offers/OfferManager.h"
#include "presenter/Shop/RewardItem.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

void TimeLeftHandler::Describe(Fields<TimeLeftHandler>& fields) {
    fields.Add("timeToCheck", &TimeLeftHandler::m_timeToCheck);
}

void TimeLeftHandler::Update() {
    // Until the offers are loaded the label keeps its text and nothing is hidden, even if the
    // stored end time has passed.
    if (const OfferManager* offers = OfferManager::Instance(); offers == nullptr || !offers->OffersLoaded()) {
        return;
    }
    const PlayerDataManager& player = *PlayerDataManager::Instance();
    const bool isStarter = m_timeToCheck == OfferType::Starter;
    // Any type but Starter counts down the welcome pack's end.
    const std::string left = OfferManager::TimeLeft(isStarter ? player.normalOfferEndTime : player.welcomeOfferEndTime);
    GetComponent<Text>()->SetText(left);
    if (left != OfferManager::Over) {
        return;
    }
    if (isStarter) {
        OfferManager::DeactivateNormalOfferGO();
    } else {
        OfferManager::DeactivateWelcomeOfferGO();
    }
    // There is no popup above a label that sits on a map button or shop card.
    if (auto* popup = GetComponentInParent<NamedPopup>()) {
        popup->Hide();
    }
}

void TimeLeftHandler::FillWithSampleData() {
    GetComponent<Text>()->SetText("23:41:08");
}

void OfferContents::Describe(Fields<OfferContents>& fields) {
    fields.Add("bundle", &OfferContents::m_bundle);
    fields.Add("coins", &OfferContents::m_coins);
    fields.Add("boosters", &OfferContents::m_boosters);
}

void OfferContents::Awake() {
    SetupBundleRewards(m_coins, m_boosters, m_bundle->GetRewards());
}

void OfferContents::FillWithSampleData() {
    GetComponent<NamedPopup>()->Buttons().back()->GetComponentInChildren<Text>()->SetText("$1.99");
}

} // namespace Vektal
