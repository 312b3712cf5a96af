/*
 * Keeps a heart counter current in two ways: a change event from PlayerDataManager redraws it at
 * once, and Update redraws it every frame, which is what moves the countdowns. While the map scene
 * is not active, Update refreshes only the unlimited-hearts display. That display is drawn after
 * the normal one, so that it overrides the count, the image and the offer of more hearts.
 */
#include "presenter/Panels/HeartsPanelController.h"

#include "BubbleShooterFramework/Util/TimeSpanExtensions.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/UIContainer.h"
#include "engine/UI/Signals.h"
#include "engine/UI/Widgets/Button.h"
#include "presenter/Map/MapController.h"
#include "presenter/Panels/MapScene.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {
namespace {

/// Whatever the limit is.
constexpr int MostHeartsForPopup = 4;

/// A second that has begun still shows. Stops at zero, since the store's timers stand still during a level.
std::string Countdown(TimeSpan left) {
    // With 59.2 seconds left, ceil gives 60, so a full minute shows; with -3 the max gives 0.
    return TimeSpanExtensions::ToColonSeparatedString(
        TimeSpan::FromSeconds(std::max(std::ceil(left.TotalSeconds()), 0.0)));
}

} // namespace

void HeartsPanelController::Describe(Fields<HeartsPanelController>& fields) {
    fields.Add("m_amountText", &HeartsPanelController::m_amountText);
    fields.Add("m_plusButton", &HeartsPanelController::m_plusButton);
    fields.Add("m_timerText", &HeartsPanelController::m_timerText);
    fields.Add("m_timerContainer", &HeartsPanelController::m_timerContainer);
    fields.Add("m_heartImage", &HeartsPanelController::m_heartImage);
    fields.Add("m_unlimitedHeartsImage", &HeartsPanelController::m_unlimitedHeartsImage);
    fields.Add("OnAddedHeart", &HeartsPanelController::OnAddedHeart);
    fields.Add("OnPlusClickEvent", &HeartsPanelController::OnPlusClickEvent);
}

void HeartsPanelController::OnEnable() {
    m_playerDataManager = PlayerDataManager::Instance();
    m_playerDataManager->OnHeartCountChanged.Add(this, &HeartsPanelController::OnHeartCountChanged);
    GetComponent<Button>()->ClickEvent.Add(this, &HeartsPanelController::OnPlusButtonClicked);
    Initialize();
}

void HeartsPanelController::OnDisable() {
    if (m_playerDataManager) {
        m_playerDataManager->OnHeartCountChanged.RemoveAll(this);
    }
    if (auto* button = GetComponent<Button>()) {
        button->ClickEvent.RemoveAll(this);
    }
}

void HeartsPanelController::Update() {
    // Once unlimited hearts have ended, the first frame through here takes back their image and
    // restores the count.
    if (IsMapSceneActive() && !m_playerDataManager->isUnlimitedHeartsActive) {
        UpdateTimer();
    }
    HandleUnlimitedLives();
}

void HeartsPanelController::Initialize() {
    // The empty sprite takes back the unlimited image that an earlier HandleUnlimitedLives may
    // have set.
    m_heartImage->SetOverrideSprite({});
    UpdateUI(m_playerDataManager->HeartsRemaining() < m_playerDataManager->MaxHearts());
    HandleUnlimitedLives();
}

void HeartsPanelController::UpdateUI(bool noMaxHearts) {
    OfferMore(noMaxHearts);
    m_amountText->SetText(std::to_string(m_playerDataManager->HeartsRemaining()));
}

// The plus sign and this node's own button change together, so that a full counter neither shows
// the sign nor takes a click.
void HeartsPanelController::OfferMore(bool offer) {
    m_plusButton->SetActive(offer);
    GetComponent<Button>()->SetInteractable(offer);
}

void HeartsPanelController::UpdateTimer() {
    m_heartImage->SetOverrideSprite({});
    const bool refilling = m_playerDataManager->HeartsRemaining() < m_playerDataManager->MaxHearts();
    UpdateUI(refilling);
    m_timerContainer->SetVisible(refilling);
    if (refilling) {
        // There may be no waiting time even below the maximum; the text then stands in for it.
        const auto wait = m_playerDataManager->TimeUntilNextHeart();
        m_timerText->SetText(wait ? Countdown(*wait) : "FULL");
    }
}

void HeartsPanelController::HandleUnlimitedLives() {
    if (!m_playerDataManager->isUnlimitedHeartsActive) {
        return;
    }
    m_heartImage->SetOverrideSprite(m_unlimitedHeartsImage);
    OfferMore(false);
    const std::string left = Countdown(m_playerDataManager->UnlimitedLivesTimeRemaining());
    // On the map the time goes into the timer and the count is blanked; elsewhere the count's own
    // text carries the time.
    if (IsMapSceneActive()) {
        m_timerContainer->Show();
        m_timerText->SetText(left);
        m_amountText->SetText("");
    } else {
        m_amountText->SetText(left);
    }
}

void HeartsPanelController::OnPlusButtonClicked() {
    if (!IsMapSceneActive()) {
        return;
    }
    OnPlusClickEvent.Invoke();
    // The event fires for each click on the map, but the popup needs 4 hearts or fewer: with 5 of
    // a larger limit, listeners hear the click and no popup opens.
    if (m_playerDataManager->HeartsRemaining() <= MostHeartsForPopup) {
        if (SagaMapController* map = SagaMapController::Instance()) {
            map->OpenNoHeartsPopup();
        }
    }
}

// The text lasts until the next redraw, which on the map is the next Update.
void HeartsPanelController::UpdateOnHeartsAmount(std::string_view text) {
    m_amountText->SetText(text);
}

// The count passed in is not used, since Initialize reads HeartsRemaining afresh.
void HeartsPanelController::OnHeartCountChanged(int /*hearts*/) {
    OnAddedHeart.Invoke();
    Signals::Send("Audio", "HeartsSound");
    Initialize();
}

} // namespace Vektal
