#pragma once

#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"

#include <functional>
#include <optional>

namespace Vektal {

class HeartService;
class Text;

/// Shown when a level cannot start for want of hearts: the time to the next one, the coins, and a refill for coins
/// (its confirm). The opener closes it on either event.
class NoHeartsPopup : public ConfirmCancelPopup, public IPopupSample {
public:
    using PrettyHeartTimerStringDelegate = std::function<std::string()>;

    static void Describe(Fields<NoHeartsPopup>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FillWithSampleData() override;

    void HandleRegularBuyButtonClick() { OnConfirmClicked(); }
    void HandleFacebookButtonClick() { FacebookButtonClickedEvent.Invoke(); }
    /// Its button is hidden at every showing.
    void HandleHeartRequestClickEvent();

    /// Where a watch-a-video button goes.
    [[nodiscard]] Node* AttachPoint() const { return m_attachPoint; }
    /// Moves the coin counter along from where the popup keeps it, for a screen whose own counter stands elsewhere.
    void ShiftCoinCounter(Vec2 shift);

    /// Gives the text of the time until the next heart, each frame.
    PrettyHeartTimerStringDelegate prettyHeartTimerDelegate;
    /// The social-connect reward was earned already.
    bool EarnedFacebookIncent = false;

    Event<> FacebookButtonClickedEvent;

protected:
    void OnIntroStart() override;

private:
    Ref<Node> m_coinCounter;
    std::optional<Vec2> m_coinCounterHome;
    Ref<Text> m_playerCoinsText;
    Ref<Text> m_heartTimerText;
    Ref<Text> m_refillPriceText;
    Ref<Button> m_heartRequestButton;
    Ref<Button> m_facebookButton;
    Ref<Node> m_neverConnectedObject;
    Ref<Node> m_regularObject;
    Ref<Node> m_attachPoint;
};

/// The refill for coins, from the hearts counter, with ways to ask friends for hearts, to send them some, and to accept
/// those that wait in the mailbox. Confirm buys; the opener closes it.
class BuyHeartRefillPopup : public ConfirmCancelPopup, public IPopupSample {
public:
    static void Describe(Fields<BuyHeartRefillPopup>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void FillWithSampleData() override;

    void UpdatePopupData(int heartsRefillCost, bool earnedFacebookIncent);

    void DispatchConfirmEvent() { OnConfirmClicked(); }
    void DispatchRequestEvent();
    void DispatchSendEvent() { SendEvent.Invoke(); }
    void DispatchAcceptEvent() { AcceptEvent.Invoke(); }
    void HandleFacebookButtonClick() { FacebookButtonClickedEvent.Invoke(); }

    Event<> FacebookButtonClickedEvent;
    Event<> RequestEvent;
    Event<> SendEvent;
    Event<> AcceptEvent;

protected:
    void OnIntroStart() override;

private:
    Ref<Button> m_requestButton;
    Ref<Button> m_acceptButton;
    Ref<Button> m_sendButton;
    Ref<Text> m_playerCoinsText;
    Ref<Text> m_refillPriceText;
    Ref<Node> m_neverConnectedObject;
    Ref<Node> m_regularObject;
    Ref<Button> m_facebookButton;
    bool m_earnedFacebookIncent = false;
    /// Where the prefab puts Send, beside the button on its right.
    std::optional<float> m_sendBesideX;
};

/// Asks before leaving a level that would cost a heart, or break a win streak. Cancel goes back to the level.
class LoseHeartWarningPopup : public ConfirmCancelPopup {
public:
    static constexpr std::string_view LOSE_LIFE_TEXT_KEY = "You will lose a life if you exit";
    static constexpr std::string_view LOSE_STREAK_TEXT_KEY = "StreakEventLoseText";

    static void Describe(Fields<LoseHeartWarningPopup>& fields);

    void OnEnable() override;
    void OnDisable() override;

    /// For the next showing.
    void UpdateData(bool isUnlimitedHeartsActive, bool isStreakActive);

protected:
    void OnIntroStart() override;

private:
    void OnGoBackClicked() { OnCloseClicked(); }

    Ref<Node> m_unlimitedHeartsObject;
    Ref<Node> m_normalHeartsObject;
    Ref<Text> m_topBodyText;
    Ref<Button> m_goBackButton;
    bool m_isUnlimitedHeartsActive = false;
    bool m_isStreakActive = false;
};

/// Announces a time of unlimited hearts with its countdown, and confirms itself once that time is over.
class UnlimitedHeartsEventPopup : public ConfirmPopup, public IPopupSample {
public:
    static void Describe(Fields<UnlimitedHeartsEventPopup>& fields);

    void Update() override;
    void FillWithSampleData() override;

    void Init(HeartService* heartService, std::string messageLocalizationId);

protected:
    void OnIntroStart() override;

private:
    void RefreshTimer();

    Ref<Text> m_timerText;
    Ref<Text> m_descriptionText;
    Ref<HeartService> m_heartService;
    std::string m_messageLocalizationId;
};

} // namespace Vektal
