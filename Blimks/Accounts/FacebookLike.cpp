/*
 * Pays berries once for a visit to the game's social page. The button shows itself when the
 * constants are loaded and `MayShow` agrees; a tap opens the popup, whose confirm and cancel
 * events come back to the button. On confirm the popup opens the page, while the button closes the
 * popup, waits two seconds, grants the berries and hides itself. `earnedFacebookLikeIncent` in the
 * player's record keeps the offer from coming again.
 */
#include "Blimks/Accounts/FacebookLike.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Settings.h"
#include "engine/System/Application.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "publisher/Analytics/AnalyticsHooks.h"
#include "publisher/Messages/Deeplinks.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

// Read at each use, so that the popup, the button and the grant follow the constants as they stand
// at that moment.
int LikeReward() {
    return GameConstants::GetInt(ConstantKeys::FacebookLikeRewardAmount);
}

} // namespace

// The popup

void FacebookLikePopup::Describe(Fields<FacebookLikePopup>& fields) {
    fields.Base<ConfirmCancelPopup>();
    fields.Add("m_fbLikeRewardAmountText", &FacebookLikePopup::m_fbLikeRewardAmountText);
}

void FacebookLikePopup::Report(const char* action, const char* type) {
    // The level the player is on, one past the last completed: 41 completed gives 42. Without a
    // save service it is 1.
    const int userLevel =
        BlimksSaveService::Instance() != nullptr ? BlimksSaveService::Record().lastLevelCompleted + 1 : 1;
    Halvex::AnalyticsHooks::Custom_Event("uiInteraction", {{"UIAction", std::string(action)},
                                                           {"UIName", std::string("FacebookLikePopup")},
                                                           {"UIType", std::string(type)},
                                                           {"userLevel", userLevel}});
}

void FacebookLikePopup::OnEnable() {
    if (m_fbLikeRewardAmountText) {
        m_fbLikeRewardAmountText->SetText(Localization::ConvertInt(LikeReward()));
    }
    Report(UIACTION_PopupAppear, "Popup");
    ConfirmCancelPopup::OnEnable();
}

void FacebookLikePopup::OnConfirmClicked() {
    Report(UIACTION_LinkButtonPressed, "Button");
    // Only web addresses are opened, as for the messages' links.
    Deeplinks::OpenMessageUrl(Settings::GetString("messages.socialPageUrl"));
    ConfirmCancelPopup::OnConfirmClicked();
}

void FacebookLikePopup::OnCloseClicked() {
    ConfirmCancelPopup::OnCloseClicked();
    Report(UIACTION_CloseButtonPressed, "Button");
}

// The button

void FacebookLikeButton::Describe(Fields<FacebookLikeButton>& fields) {
    fields.Add("m_fbLikeButtonText", &FacebookLikeButton::m_fbLikeButtonText);
    fields.Method("OnFBLikeButtonClicked", &FacebookLikeButton::OnFBLikeButtonClicked);
}

void FacebookLikeButton::Awake() {
    GameConstants::ConstantsLoadedEvent.Add(this, &FacebookLikeButton::Setup);
}

void FacebookLikeButton::OnDestroy() {
    GameConstants::ConstantsLoadedEvent.RemoveAll(this);
}

void FacebookLikeButton::Start() {
    // Hidden until `Setup` decides. Constants that were loaded already are dealt with here; later
    // ones reach `Setup` through the event that `Awake` subscribed to.
    GetNode()->SetActive(false);
    _givingPrize = false;
    if (GameConstants::ConstantsLoaded()) {
        Setup();
    }
}

bool FacebookLikeButton::MayShow() {
    // Comes first because the record is read only when a save service exists.
    if (BlimksSaveService::Instance() == nullptr) {
        return false;
    }
    const BlimksPlayerData& record = BlimksSaveService::Record();
    return GameConstants::GetInt(ConstantKeys::FacebookLikeRewardEnabled) > 0 && !record.earnedFacebookLikeIncent &&
           !record.facebookId.empty() && !CoppaCompliance::IsMinor() && !GDPRCompliance::IsMinor() &&
           Application::IsOnline();
}

void FacebookLikeButton::Setup() {
    if (m_fbLikeButtonText) {
        m_fbLikeButtonText->SetText(Localization::ConvertInt(LikeReward()));
    }
    // Works both ways: newly loaded constants can also hide a button that was showing.
    GetNode()->SetActive(MayShow());
}

void FacebookLikeButton::OnFBLikeButtonClicked() {
    IPopupService* popups = NewPopupService::Instance();
    // Taps are ignored while the popup is up and, through `_givingPrize`, from the confirmation
    // until the berries are granted.
    if (m_fbLikePopup || _givingPrize || popups == nullptr) {
        return;
    }
    auto* popup = popups->GetPopup<FacebookLikePopup>("FacebookLikePopup");
    if (popup == nullptr) {
        return;
    }
    m_fbLikePopup = popup;
    popup->ConfirmEvent.Add(this, &FacebookLikeButton::OnFacebookLikeConfirmed);
    popup->CancelEvent.Add(this, &FacebookLikeButton::OnFaceboookCancel);
    popups->OpenAndGoToFrontOfQueue(popup);
}

void FacebookLikeButton::ForgetPopup() {
    if (m_fbLikePopup) {
        // Unsubscribed before closing, so that nothing the closing raises can reach the button's
        // handlers again.
        m_fbLikePopup->ConfirmEvent.RemoveAll(this);
        m_fbLikePopup->CancelEvent.RemoveAll(this);
        if (IPopupService* popups = NewPopupService::Instance()) {
            popups->ClosePopup(m_fbLikePopup.Get());
        }
    }
    m_fbLikePopup = nullptr;
}

void FacebookLikeButton::OnFacebookLikeConfirmed() {
    // Raised before the popup is forgotten, so that `OnFBLikeButtonClicked` stays blocked without
    // a gap.
    _givingPrize = true;
    ForgetPopup();
    StartRoutine(giveBerriesCoroutine());
}

void FacebookLikeButton::OnFaceboookCancel() {
    _givingPrize = false;
    ForgetPopup();
}

Routine FacebookLikeButton::giveBerriesCoroutine() {
    co_await Seconds(2);
    BlimksSaveService* saves = BlimksSaveService::Instance();
    // Earned before the berries are booked, so that the reward is granted once.
    if (saves != nullptr && !saves->GetPlayerData().earnedFacebookLikeIncent) {
        saves->GetPlayerData().earnedFacebookLikeIncent = true;
        BlimkInventory::AddBerries(LikeReward(), BerryEffector::FBLIKE, {}, true);
        saves->Save(true);
    }
    // With the reward earned, `MayShow` is false for this record, so a later `Setup` keeps the
    // button hidden too.
    GetNode()->SetActive(false);
    _givingPrize = false;
}

} // namespace Vektal
