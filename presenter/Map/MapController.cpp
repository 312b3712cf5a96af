/*
 * Takes a tapped map node to a started level, with detours for boosters, a rewarded ad and missing
 * hearts. OnSelected reaches both controllers, and each reacts to its own map's nodes.
 * LoadLevelPopup records the level, and OpenLevelInfoPopup wires the buttons and locks input,
 * which Cancel and Play release again. Play either starts the level or returns the boosters and
 * offers a refill, after which the same level's popup can reopen. The subclasses choose the popup,
 * when taps count and what passes as a heart.
 */
#include "presenter/Map/MapController.h"

#include "Blimks/Level/LevelPopupContent.h"
#include "Blimks/LevelFlow/HeartsOffer.h"
#include "Blimks/LevelFlow/PreLevelFlow.h"
#include "Blimks/LevelFlow/SagaProgress.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/Util/Random.h"
#include "presenter/Chests/StarChestController.h"
#include "presenter/Hub/HubNavigation.h"
#include "publisher/MapHub/AdManager.h"
#include "services/CloudServices/ConfigData.h"
#include "services/PlayerStore/InventoryKeys.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

namespace {

// Shared by both controllers, so LevelIndex can be static; m_levelIndex keeps each one's own
// level.
PerRun<int> lastOpenedLevel;

PlayerDataManager& Player() {
    return *PlayerDataManager::Instance();
}

std::string LevelTitle(int level) {
    // Progress is looked up from 0, so level 8 asks for 7. A missing record counts as 0 wins, and
    // a negative state passes no count at all.
    const LevelProgress* progress = SagaProgress::Find(level - 1);
    const int wins = progress != nullptr ? progress->LevelState : 0;
    return SagaProgress::Title(level, wins >= 0 ? std::optional(wins) : std::nullopt);
}

NamedPopup* ShowPurchaseNotification() {
    NamedPopup* notification = NamedPopup::Get("PurchaseNotification");
    if (notification != nullptr) {
        notification->Show();
    }
    return notification;
}

std::string BoosterCount(const char* booster) {
    return std::to_string(Player().PlayerInventory.boosters.GetOr(booster));
}

} // namespace

void MapController::Describe(Fields<MapController>& fields) {
    fields.Method("OpenNoHeartsPopup", &MapController::OpenNoHeartsPopup);
    fields.Method("OpenSettingsPopup", &MapController::OpenSettingsPopup);
}

int MapController::LevelIndex() {
    return *lastOpenedLevel;
}

void MapController::OnEnable() {
    MapBaseController::OnSelected.Add(this, &MapController::HandleMapBaseSelected);
}

void MapController::OnDisable() {
    // The event is static and can outlive this controller, so the handler must not stay behind.
    MapBaseController::OnSelected.RemoveAll(this);
}

void MapController::HandleMapBaseSelected(MapBaseController* node) {
    if (node != nullptr && node->Map() == m_map && node->GetData() != nullptr && IsOpen() && Player().Hearts() >= 0) {
        LoadLevelPopup(node->LevelIndex());
    }
}

void MapController::LoadLevelPopup(int levelIndex) {
    m_levelIndex = *lastOpenedLevel = levelIndex;
    OpenLevelInfoPopup();
}

void MapController::OpenLevelInfoPopup() {
    m_popup = NamedPopup::Get(m_popupName);
    // Leaving before input is locked matters here, since no popup button would be there to unlock
    // it.
    if (!m_popup) {
        return;
    }
    InputLocker::SetAllowedInputs(InputLocker::Inputs::NONE);
    m_popup->SetTexts({LevelTitle(m_levelIndex), Terms::Get("Title_Play"), BoosterCount(InventoryKeys::AimLineBooster),
                       BoosterCount(InventoryKeys::DragonflyBooster),
                       BoosterCount(InventoryKeys::ExtraBubblesBooster)});
    const auto toggle = [this](PopupButton button) {
        return WhileAlive(this, [this, button] { OnPopupBoosterClicked(button); });
    };
    // The order must match PopupButton, whose values also index Buttons().
    m_popup->SetButtonActions({WhileAlive(this, [this] { OnPopupCancelClicked(); }),
                               WhileAlive(this, [this] { OnPopupPlayClicked(); }), toggle(AimLine), toggle(Dragonfly),
                               toggle(MoreBubbles), WhileAlive(this, [this] { OnWatchAdClicked(); })});
    m_popup->Show();
}

IBoosterToggle& MapController::BoosterToggle(int button) const {
    return *m_popup->Buttons().at(button)->GetComponent<IBoosterToggle>();
}

void MapController::OnPopupBoosterClicked(PopupButton button) {
    BoosterToggle(button).OnClicked(m_popup, WhileAlive(this, [this] { SaveBoostersBack(); }), false);
}

void MapController::OnWatchAdClicked() {
    if (AdManager* ads = AdManager::Instance(); ads->CheckRequirements(AdPlacement::PrelevelPopup)) {
        ads->ShowRewardedVideo(AdPlacement::PrelevelPopup, {}, WhileAlive(this, [this] { OnWatchAdFinished(); }));
    }
}

void MapController::OnWatchAdFinished() {
    // Runs once the video has finished, so the popup is tested again before its buttons are used.
    if (m_popup) {
        // AimLine is the first of three adjacent booster buttons and serves as the base for a
        // random offset; with nothing unlocked the bound is 1, not 0.
        BoosterToggle(AimLine + Random::Of("ads").Range(0, std::max(PreLevelFlow::UnlockedBoostersNumber(), 1)))
            .OnWatchAdFinished();
        m_popup->Buttons().at(WatchAd)->GetNode()->SetActive(false);
    }
}

void MapController::SaveBoostersBack() {
    // Runs over the three boosters whether or not they were chosen.
    for (const PopupButton button : {AimLine, Dragonfly, MoreBubbles}) {
        BoosterToggle(button).GiveBack();
    }
}

void MapController::OnPopupCancelClicked() {
    SaveBoostersBack();
    InputLocker::Reset();
}

bool MapController::HasHeartToPlay() const {
    return Player().HeartsRemaining() > 0;
}

void MapController::OnPopupPlayClicked() {
    // Closing and unlocking come first, because both branches below leave this popup.
    m_popup->Hide();
    InputLocker::Reset();
    if (HasHeartToPlay()) {
        HubNavigation::PlayLevel(m_levelIndex);
    } else {
        // The popup that comes back after a refill starts with nothing chosen.
        SaveBoostersBack();
        OpenNewNoHeartsPopUp();
    }
}

void MapController::OpenNewNoHeartsPopUp() {
    m_noHeartsPopup = HeartsOffer::GetNoHeartsPopup();
    if (!m_noHeartsPopup) {
        return;
    }
    m_noHeartsPopup->SetButtonActions(
        {WhileAlive(this, [this] { m_noHeartsPopup->Hide(); }), WhileAlive(this, [this] { BuyButtonNoHearts(); })});
    m_noHeartsPopup->Labels().at(0)->GetComponentInParent<Button>()->ClickEvent.Add(this, &MapController::OpenStore);
    m_noHeartsPopup->Show();
}

void MapController::BuyButtonNoHearts() {
    // Having exactly the price is enough: 100 coins at a price of 100 buys the refill.
    if (Player().CoinsAmount() < HeartsOffer::RefillPrice()) {
        OpenStore();
    } else {
        BuyRefill();
    }
}

void MapController::BuyRefill() {
    HeartsOffer::BuyRefill();
    m_noHeartsPopup->Hide();
    // The level popup waits for the notification to close, so that the two do not overlap.
    if (NamedPopup* notification = ShowPurchaseNotification()) {
        notification->HiddenEvent.Add(this, [this] { LoadLevelPopup(); });
    }
}

void MapController::OpenStore() {
    m_noHeartsPopup->Hide();
    HubNavigation::OpenShop();
}

// Unlike OpenNewNoHeartsPopUp, this does not come from a level's Play button, so a purchase shows
// the notification and reopens no level popup.
void MapController::OpenNoHeartsPopup() {
    NamedPopup* popup = HeartsOffer::GetInfoPopup();
    if (popup == nullptr) {
        return;
    }
    popup->SetButtonActions({[popup] { popup->Hide(); }});
    popup->GetComponent<IGenericInfoPopup>()->OnPurchaseCompletedEvent.Add(this, [] { ShowPurchaseNotification(); });
    popup->Show();
}

void MapController::OpenSettingsPopup() {
    if (NamedPopup* popup = NamedPopup::Get("New_SettingsPopup")) {
        InputLocker::SetAllowedInputs(InputLocker::Inputs::NONE);
        // Tied to the popup's hiding, so that unlocking does not hang on one particular button.
        popup->HiddenEvent.Add(this, [] { InputLocker::Reset(); });
        popup->Show();
    }
}

void SagaMapController::Describe(Fields<SagaMapController>& fields) {
    fields.Base<MapController>();
}

void SagaMapController::Awake() {
    if (Instance() != nullptr) {
        DestroyImmediate(GetNode());
        return;
    }
    SetInstance(this);
}

bool SagaMapController::HasHeartToPlay() const {
    // Unlimited hearts let the player in even at a count of 0; the challenge map goes by the count
    // alone.
    return MapController::HasHeartToPlay() || Player().isUnlimitedHeartsActive;
}

void SagaMapController::OpenLevelInfoPopup() {
    if (auto* starChest = Scenes::FindComponent<StarChestController>()) {
        starChest->HideStarChestPopup();
    }
    MapController::OpenLevelInfoPopup();
}

void ChallengeMapController::Describe(Fields<ChallengeMapController>& fields) {
    fields.Base<MapController>();
}

bool ChallengeMapController::IsOpen() const {
    // Consulted when a node is tapped; a direct LoadLevelPopup call opens the popup without
    // asking.
    return ConfigData::Current().enableEvents;
}

} // namespace Vektal
