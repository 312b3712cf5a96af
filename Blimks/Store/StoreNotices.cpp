/*
 * Fills and opens three store popups: the goods of a purchase, a coin reward to claim, and a plain
 * notice. The purchase view sorts the reward of its view model into coins, berries and booster
 * slots, and hands the number of boosters to an animator when the intro starts. The coin popup
 * holds its amount from Show until Claim, which is where the coins are granted and saved. Both
 * functions that open a popup do nothing when the popup service or the popup is missing.
 */
#include "Blimks/Store/StoreNotices.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Rewards/IconDatabase.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

void MultiPurchaseSuccessPopupView::BoosterSlot::Describe(Fields<BoosterSlot>& fields) {
    fields.Add("boosterParentObject", &BoosterSlot::boosterParentObject);
    fields.Add("boosterImage", &BoosterSlot::boosterImage);
    fields.Add("boosterQty", &BoosterSlot::boosterQty);
}

void MultiPurchaseSuccessPopupView::Describe(Fields<MultiPurchaseSuccessPopupView>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_iconDb", &MultiPurchaseSuccessPopupView::m_iconDb);
    fields.Add("m_coinsParentObject", &MultiPurchaseSuccessPopupView::m_coinsParentObject);
    fields.Add("m_coinsText", &MultiPurchaseSuccessPopupView::m_coinsText);
    fields.Add("m_blimkberryParentObject", &MultiPurchaseSuccessPopupView::m_blimkberryParentObject);
    fields.Add("m_blimkberryAmoutText", &MultiPurchaseSuccessPopupView::m_blimkberryAmoutText);
    fields.Add("m_boosterObjects", &MultiPurchaseSuccessPopupView::m_boosterObjects);
    fields.Add("m_boosterAnimator", &MultiPurchaseSuccessPopupView::m_boosterAnimator);
}

// The sample has coins, berries and two other boosters, so it runs through each branch of Refresh
// and asks for two slots.
void MultiPurchaseSuccessPopupView::FillWithSampleData() {
    RewardData reward;
    reward.boosters = {{BoosterType::CoinsSingle, 2500},
                       {BoosterType::BlimkberrySingle, 1000},
                       {BoosterType::RainbowBubble, 2},
                       {BoosterType::HorizontalZap, 3}};
    // The view has to own the sample, because SetViewModel stores only a bare pointer.
    m_sample = std::make_unique<MultiPurchaseSuccessPopupViewModel>(reward);
    SetViewModel(m_sample.get());
}

// A null model is stored as well, but Refresh then returns early and what was shown before stays.
void MultiPurchaseSuccessPopupView::SetViewModel(const IMultiPurchaseSuccessPopupViewModel* viewModel) {
    m_viewModel = viewModel;
    Refresh();
}

void MultiPurchaseSuccessPopupView::Refresh() {
    if (m_viewModel == nullptr) {
        return;
    }
    int coins = 0;
    int berries = 0;
    // These point into the model's reward data and are used only within this call.
    std::vector<const BoosterTouple*> boosters;
    // Coins and berries are summed over all their entries, so rolled quantities of 100 and 50
    // coins show as "x150". Other boosters are not merged: two entries of one type take two slots.
    for (const BoosterTouple& tuple : m_viewModel->GetRewardData().boosters) {
        if (tuple.booster == BoosterType::CoinsSingle) {
            coins += tuple.GetRolledQuantity();
        } else if (tuple.booster == BoosterType::BlimkberrySingle) {
            berries += tuple.GetRolledQuantity();
        } else {
            boosters.push_back(&tuple);
        }
    }
    // A total of zero hides the whole group, whatever its text says.
    m_coinsParentObject->SetActive(coins > 0);
    m_coinsText->SetText("x" + Localization::ConvertInt(coins));
    m_blimkberryParentObject->SetActive(berries > 0);
    m_blimkberryAmoutText->SetText("x" + Localization::ConvertInt(berries));
    // The shorter list ends the loop, so with five boosters and four slots the fifth gets no slot.
    for (std::size_t index = 0; index < boosters.size() && index < m_boosterObjects.size(); ++index) {
        const BoosterSlot& slot = m_boosterObjects[index];
        slot.boosterParentObject->SetActive(true);
        slot.boosterImage->SetSprite(m_iconDb->GetIcon(boosters[index]->booster));
        slot.boosterQty->SetText("x" + Localization::ConvertInt(boosters[index]->GetRolledQuantity()));
    }
    // This counts the boosters found, not the slots filled.
    m_boosterCount = static_cast<int>(boosters.size());
}

void MultiPurchaseSuccessPopupView::OnIntroStart() {
    ClosePopup::OnIntroStart();
    // The count comes from the last Refresh, so the model must be set before the intro starts. The
    // animator may be absent.
    if (m_boosterAnimator) {
        m_boosterAnimator->SetInteger("BoosterNumber", m_boosterCount);
    }
}

void OfferWallRewardPopup::Describe(Fields<OfferWallRewardPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_claimButton", &OfferWallRewardPopup::m_claimButton);
    fields.Add("m_amountText", &OfferWallRewardPopup::m_amountText);
}

// Opening the popup grants nothing: the value is only stored, and the coins wait for Claim.
void OfferWallRewardPopup::Show(int rewardValue) {
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups != nullptr ? popups->GetPopup<OfferWallRewardPopup>("OfferWallRewardPopup") : nullptr;
    if (popup == nullptr) {
        return;
    }
    popup->SetRewardValue(rewardValue);
    // If GetPopup hands back a popup that was shown before, its old handler goes first, so that
    // one close does not run several.
    popup->CloseEvent.RemoveAll(popup);
    popup->CloseEvent.Add(popup, [popup] { NewPopupService::Instance()->ClosePopup(popup); });
    popups->OpenAndCloseOthers(popup);
}

void OfferWallRewardPopup::OnEnable() {
    ClosePopup::OnEnable();
    Listen(m_claimButton, &OfferWallRewardPopup::Claim);
}

// Undoes OnEnable in reverse order, the button first and the base last.
void OfferWallRewardPopup::OnDisable() {
    StopListening(m_claimButton, &OfferWallRewardPopup::Claim);
    ClosePopup::OnDisable();
}

// The number is kept beside the text because Claim pays out from the number.
void OfferWallRewardPopup::SetRewardValue(int value) {
    rewardValue = value;
    m_amountText->SetText(Localization::ConvertInt(value));
}

void OfferWallRewardPopup::Claim() {
    if (rewardValue <= 0) {
        return;
    }
    // The amount is taken and zeroed before anything else happens, so a second press stops at the
    // check above. With 250 stored, the first press pays 250 and the next finds 0.
    const int amount = std::exchange(rewardValue, 0);
    // From here on only the local amount is used, no member of the closed popup.
    NewPopupService::Instance()->ClosePopup(this);
    BlimkInventory::AddCoins(amount, CoinEffector::OTHER, {}, true);
    // The save follows the grant, so that it includes the new coins. Without a save service they
    // are still added.
    if (BlimksSaveService* saves = BlimksSaveService::Instance()) {
        saves->Save(true);
    }
}

void OpenDisableIapPopup::OpenPopup() {
    IPopupService* popups = NewPopupService::Instance();
    // The popup is fetched as a plain ClosePopup, since its close event is all that is needed
    // here.
    auto* popup = popups != nullptr ? popups->GetPopup<ClosePopup>("DisableIapPopup") : nullptr;
    if (popup == nullptr) {
        return;
    }
    popup->CloseEvent.RemoveAll(popup);
    popup->CloseEvent.Add(popup, [popup] {
        popup->CloseEvent.RemoveAll(popup);
        NewPopupService::Instance()->ClosePopup(popup);
    });
    popups->OpenAndGoToFrontOfQueue(popup);
}

} // namespace Vektal
