/*
 * Drives the popups that deal with hearts: running out of them, refilling for coins, the warning
 * before a loss, and a spell of unlimited hearts. An opener hands over its data before the
 * showing, and OnIntroStart turns it into texts and visible nodes. Button clicks are listened to
 * between OnEnable and OnDisable and largely leave as events, so paying and closing are not done
 * here. The two popups that can ask friends share the helpers at the top, which use the button's
 * interactable flag as the record that a request went out. Countdown texts are rewritten in
 * Update.
 */
#include "Blimks/HeartPopups/HeartPopups.h"

#include "Blimks/Mail/MailboxPopup.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Util/TimeSpanExtensions.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "platform/Platform.h"
#include "platform/Social/ISocialNetwork.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "publisher/Transactional/TransactionalManager.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Hearts/HeartService.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {
namespace {

// Reads the balance once. The text does not follow later changes, so a popup shows the coins the
// player had when its intro started.
void ShowCoins(Text* text) {
    text->SetText(Localization::ConvertInt(BlimksSaveService::Record().GetCoins()));
}

/// A player signed in to the social network is not asked to connect again, whether or not its reward was taken.
void ShowConnected(bool connected, Node* regularObject, Node* neverConnectedObject) {
    // The login state is added to what the caller knows, so one true reason is enough. An unearned
    // reward with a signed-in player gives true: the regular node shows and the other is hidden.
    connected = connected || Platform::SocialNetwork().IsLoggedIn();
    regularObject->SetActive(connected);
    neverConnectedObject->SetActive(!connected);
}

// A button that is not assigned is passed over, so callers need no null check of their own.
void SetActive(Button* button, bool active) {
    if (button != nullptr) {
        button->GetNode()->SetActive(active);
    }
}

/// Shown to a player signed in to the social network, who has friends to ask.
void ShowAskFriends(Button* button, bool wanted = true) {
    SetActive(button, wanted && Platform::SocialNetwork().IsLoggedIn());
    if (button != nullptr) {
        // Makes the button clickable again after AskFriends switched it off at an earlier showing.
        // It happens even when the button stays hidden.
        button->SetInteractable(true);
    }
}

/// Asks every friend for hearts, once for each time the popup opens.
void AskFriends(Button* button) {
    TransactionalManager* pushes = TransactionalManager::instance;
    // Leaving early keeps the button interactable, so a click that came while there was no manager
    // can be repeated.
    if (pushes == nullptr || button == nullptr || !button->IsInteractable()) {
        return;
    }
    pushes->AskFriendsForHearts();
    // Marks the request as sent. The mark lasts until ShowAskFriends clears it at the next intro.
    button->SetInteractable(false);
}

} // namespace

void NoHeartsPopup::HandleHeartRequestClickEvent() {
    AskFriends(m_heartRequestButton);
}

void BuyHeartRefillPopup::DispatchRequestEvent() {
    AskFriends(m_requestButton);
    // Raised whether or not AskFriends sent anything, so a listener cannot take it as proof of a
    // request.
    RequestEvent.Invoke();
}

void NoHeartsPopup::Describe(Fields<NoHeartsPopup>& fields) {
    fields.Base<ConfirmCancelPopup>();
    fields.Add("m_coinCounter", &NoHeartsPopup::m_coinCounter);
    fields.Add("m_playerCoinsText", &NoHeartsPopup::m_playerCoinsText);
    fields.Add("m_heartTimerText", &NoHeartsPopup::m_heartTimerText);
    fields.Add("m_refillPriceText", &NoHeartsPopup::m_refillPriceText);
    fields.Add("m_heartRequestButton", &NoHeartsPopup::m_heartRequestButton);
    fields.Add("m_facebookButton", &NoHeartsPopup::m_facebookButton);
    fields.Add("m_neverConnectedObject", &NoHeartsPopup::m_neverConnectedObject);
    fields.Add("m_regularObject", &NoHeartsPopup::m_regularObject);
    // Registered without the m_ prefix, unlike its neighbours. The string and the member name are
    // tied only by this line, so renaming one does not rename the other.
    fields.Add("attachPoint", &NoHeartsPopup::m_attachPoint);
    // Registered by name because OnEnable does not listen to a regular buy button. The method
    // itself only passes the click on as a confirm.
    fields.Method("HandleRegularBuyButtonClick", &NoHeartsPopup::HandleRegularBuyButtonClick);
}

// Each Listen needs its StopListening in OnDisable with the same button and method, because a
// popup can be enabled more than once.
void NoHeartsPopup::OnEnable() {
    ConfirmCancelPopup::OnEnable();
    Listen(m_facebookButton, &NoHeartsPopup::HandleFacebookButtonClick);
    Listen(m_heartRequestButton, &NoHeartsPopup::HandleHeartRequestClickEvent);
}

void NoHeartsPopup::OnDisable() {
    StopListening(m_facebookButton, &NoHeartsPopup::HandleFacebookButtonClick);
    StopListening(m_heartRequestButton, &NoHeartsPopup::HandleHeartRequestClickEvent);
    ConfirmCancelPopup::OnDisable();
}

void NoHeartsPopup::ShiftCoinCounter(Vec2 shift) {
    if (!m_coinCounter) {
        return;
    }
    if (!m_coinCounterHome) {
        // Kept from the first call only, before the counter has moved. With a home of (10, 0), a
        // shift of (0, -50) gives (10, -50) however often it is applied, and a zero shift brings
        // the counter home.
        m_coinCounterHome = m_coinCounter->AnchoredPosition();
    }
    m_coinCounter->SetAnchoredPosition(*m_coinCounterHome + shift);
}

void NoHeartsPopup::FillWithSampleData() {
    // A fixed 1234 seconds, which is 20 minutes and 34 seconds, so the sample timer stands still.
    // Coins and price need no sample, since OnIntroStart reads them itself.
    prettyHeartTimerDelegate = [] { return TimeSpanExtensions::ToPrettyString(TimeSpan::FromSeconds(1234)); };
}

void NoHeartsPopup::OnIntroStart() {
    // A minor counts as connected, so the never-connected node stays hidden even with no reward
    // earned and nobody signed in.
    ShowConnected(EarnedFacebookIncent || CoppaCompliance::IsMinor(), m_regularObject, m_neverConnectedObject);
    ShowAskFriends(m_heartRequestButton);
    ShowCoins(m_playerCoinsText);
    if (m_refillPriceText) {
        m_refillPriceText->SetText(Localization::ConvertInt(GameConstants::GetInt(ConstantKeys::RefillHeartsCost)));
    }
    ConfirmCancelPopup::OnIntroStart();
}

void NoHeartsPopup::Update() {
    ConfirmCancelPopup::Update();
    // Calling an empty std::function throws, so the timer text is left alone until an opener has
    // set the delegate.
    if (prettyHeartTimerDelegate) {
        m_heartTimerText->SetText(prettyHeartTimerDelegate());
    }
}

void BuyHeartRefillPopup::Describe(Fields<BuyHeartRefillPopup>& fields) {
    fields.Base<ConfirmCancelPopup>();
    fields.Add("m_requestButton", &BuyHeartRefillPopup::m_requestButton);
    fields.Add("m_acceptButton", &BuyHeartRefillPopup::m_acceptButton);
    fields.Add("m_sendButton", &BuyHeartRefillPopup::m_sendButton);
    fields.Add("m_playerCoinsText", &BuyHeartRefillPopup::m_playerCoinsText);
    fields.Add("m_refillPriceText", &BuyHeartRefillPopup::m_refillPriceText);
    fields.Add("m_neverConnectedObject", &BuyHeartRefillPopup::m_neverConnectedObject);
    fields.Add("m_regularObject", &BuyHeartRefillPopup::m_regularObject);
    fields.Add("m_facebookButton", &BuyHeartRefillPopup::m_facebookButton);
    fields.Method("DispatchConfirmEvent", &BuyHeartRefillPopup::DispatchConfirmEvent);
}

void BuyHeartRefillPopup::OnEnable() {
    ConfirmCancelPopup::OnEnable();
    Listen(m_facebookButton, &BuyHeartRefillPopup::HandleFacebookButtonClick);
    Listen(m_sendButton, &BuyHeartRefillPopup::DispatchSendEvent);
    Listen(m_acceptButton, &BuyHeartRefillPopup::DispatchAcceptEvent);
    Listen(m_requestButton, &BuyHeartRefillPopup::DispatchRequestEvent);
}

void BuyHeartRefillPopup::OnDisable() {
    StopListening(m_facebookButton, &BuyHeartRefillPopup::HandleFacebookButtonClick);
    StopListening(m_sendButton, &BuyHeartRefillPopup::DispatchSendEvent);
    StopListening(m_acceptButton, &BuyHeartRefillPopup::DispatchAcceptEvent);
    StopListening(m_requestButton, &BuyHeartRefillPopup::DispatchRequestEvent);
    ConfirmCancelPopup::OnDisable();
}

void BuyHeartRefillPopup::FillWithSampleData() {
    UpdatePopupData(GameConstants::GetInt(ConstantKeys::RefillHeartsCost), false);
}

// The price is written at once, but the reward flag is only stored and takes effect in
// OnIntroStart. Call this before the popup opens.
void BuyHeartRefillPopup::UpdatePopupData(int heartsRefillCost, bool earnedFacebookIncent) {
    m_refillPriceText->SetText(Localization::ConvertInt(heartsRefillCost));
    m_earnedFacebookIncent = earnedFacebookIncent;
}

void BuyHeartRefillPopup::OnIntroStart() {
    ConfirmCancelPopup::OnIntroStart();
    // Either age rule is enough to count as connected here, while NoHeartsPopup asks only the
    // COPPA one.
    ShowConnected(m_earnedFacebookIncent || CoppaCompliance::IsMinor() || GDPRCompliance::IsMinor(), m_regularObject,
                  m_neverConnectedObject);
    // The three buttons are arranged together or not at all, since the place of Send depends on
    // the other two.
    if (m_requestButton && m_acceptButton && m_sendButton) {
        // Accept and ask exclude each other. With 2 hearts waiting, accept shows and ask is hidden
        // even for a signed-in player. With none waiting and nobody signed in, both are hidden and
        // Send moves to x = 0.
        const bool heartsWaiting = *MailboxPopup::HeartsInMailbox >= 1;
        SetActive(m_acceptButton, heartsWaiting);
        ShowAskFriends(m_requestButton, !heartsWaiting);
        SetActive(m_sendButton, true);
        // Send stands beside the mailbox or the ask, and in the middle when neither shows.
        const bool besideAnother =
            m_acceptButton->GetNode()->IsActiveSelf() || m_requestButton->GetNode()->IsActiveSelf();
        Node* send = m_sendButton->GetNode();
        // Remembered before the first move. After a showing in the middle the node's own x is 0,
        // and its place beside the other button could not be read back.
        if (!m_sendBesideX) {
            m_sendBesideX = send->LocalPosition().x;
        }
        send->SetLocalPosition({besideAnother ? *m_sendBesideX : 0.0f, send->LocalPosition().y});
    }
    ShowCoins(m_playerCoinsText);
}

void LoseHeartWarningPopup::Describe(Fields<LoseHeartWarningPopup>& fields) {
    fields.Base<ConfirmCancelPopup>();
    fields.Add("m_unlimitedHeartsObject", &LoseHeartWarningPopup::m_unlimitedHeartsObject);
    fields.Add("m_normalHeartsObject", &LoseHeartWarningPopup::m_normalHeartsObject);
    fields.Add("m_topBodyText", &LoseHeartWarningPopup::m_topBodyText);
    fields.Add("m_goBackButton", &LoseHeartWarningPopup::m_goBackButton);
}

void LoseHeartWarningPopup::OnEnable() {
    ConfirmCancelPopup::OnEnable();
    Listen(m_goBackButton, &LoseHeartWarningPopup::OnGoBackClicked);
}

void LoseHeartWarningPopup::OnDisable() {
    StopListening(m_goBackButton, &LoseHeartWarningPopup::OnGoBackClicked);
    ConfirmCancelPopup::OnDisable();
}

// Only stores the two flags. Nodes and text change in OnIntroStart, so a call during a showing has
// no visible effect until the next one.
void LoseHeartWarningPopup::UpdateData(bool isUnlimitedHeartsActive, bool isStreakActive) {
    m_isUnlimitedHeartsActive = isUnlimitedHeartsActive;
    m_isStreakActive = isStreakActive;
}

void LoseHeartWarningPopup::OnIntroStart() {
    ConfirmCancelPopup::OnIntroStart();
    // A streak outranks unlimited hearts, because it can be lost even when no heart is. With both
    // flags true this is false, so the normal node and the streak text are shown.
    const bool unlimited = !m_isStreakActive && m_isUnlimitedHeartsActive;
    m_normalHeartsObject->SetActive(!unlimited);
    m_unlimitedHeartsObject->SetActive(unlimited);
    if (m_isStreakActive) {
        m_topBodyText->SetId(std::string(LOSE_STREAK_TEXT_KEY));
    } else if (unlimited) {
        m_topBodyText->SetText("");
    } else {
        m_topBodyText->SetId(std::string(LOSE_LIFE_TEXT_KEY));
    }
}

void UnlimitedHeartsEventPopup::Describe(Fields<UnlimitedHeartsEventPopup>& fields) {
    fields.Base<ConfirmPopup>();
    fields.Add("m_timerText", &UnlimitedHeartsEventPopup::m_timerText);
    fields.Add("m_descriptionText", &UnlimitedHeartsEventPopup::m_descriptionText);
}

void UnlimitedHeartsEventPopup::FillWithSampleData() {
    // Goes through the same Init as a real opener. If no service is found, the timer reads 00:00
    // and Update soon confirms the popup.
    Init(Scenes::FindComponent<HeartService>(), "UH_EventDesc");
}

// Has to run before the intro, which reads the message id once. The service is asked again on
// every refresh.
void UnlimitedHeartsEventPopup::Init(HeartService* heartService, std::string messageLocalizationId) {
    m_heartService = heartService;
    m_messageLocalizationId = std::move(messageLocalizationId);
}

void UnlimitedHeartsEventPopup::OnIntroStart() {
    ConfirmPopup::OnIntroStart();
    m_descriptionText->SetId(m_messageLocalizationId);
    // Update skips its refresh while the popup is not on, so without this call the intro could
    // show the time left from an earlier showing.
    RefreshTimer();
}

void UnlimitedHeartsEventPopup::Update() {
    ConfirmPopup::Update();
    if (!IsOn()) {
        return;
    }
    RefreshTimer();
    const bool isActive = m_heartService && m_heartService->IsUnlimitedHeartsActive();
    // Confirming waits for a running transition to end. The test is repeated each frame, so an
    // event that runs out during the intro closes the popup just after it, by the same path as a
    // click.
    if (!isActive && !IsTransitioning()) {
        OnConfirmClicked();
    }
}

// Inactive or without a service, the text is 00:00. While active it shows the time left, and if
// the service gives no time the old text stays.
void UnlimitedHeartsEventPopup::RefreshTimer() {
    if (!m_heartService || !m_heartService->IsUnlimitedHeartsActive()) {
        m_timerText->SetText("00:00");
    } else if (const std::optional<TimeSpan> left = m_heartService->UnlimitedHeartsTimeLeft()) {
        m_timerText->SetText(TimeSpanExtensions::ToColonSeparatedString(*left));
    }
}

} // namespace Vektal
