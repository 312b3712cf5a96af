#include "presenter/Map/MapController.h"

#include "Blimks/LevelFlow/LevelPopupContent.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "model/Hub/EconomyTables.h"
#include "model/Hub/LevelTables.h"
#include "presenter/Chests/StarChestController.h"
#include "presenter/Hub/HubNavigation.h"
#include "presenter/Hub/UnlockByLevel.h"
#include "publisher/MapHub/AnalyticsManager.h"
#include "services/CloudServices/ConfigData.h"
#include "services/PlayerStore/InventoryKeys.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

namespace {

PerRun<int> lastOpenedLevel;

PlayerDataManager& Player() {
    return *PlayerDataManager::Instance();
}

int RefillPrice() {
    return HubScriptableObject::Get<PriceDataBase>()->refillHearts.at("RefillHearts");
}

/// From level 31 on, a level comes in three passes.
std::string LevelTitle(int level) {
    constexpr int firstLevelWithPasses = 31;
    constexpr std::array<std::string_view, 3> passes{" - A", " - B", " - C"};
    const auto& progress = Player().LevelProgress;
    const int state = level >= 1 && level <= std::ssize(progress) ? progress[level - 1].LevelState : 0;
    std::string title = Terms::Get("Map_Level", {{"level", std::to_string(level)}});
    if (level >= firstLevelWithPasses && state >= 0) {
        title += passes.at(std::min<std::size_t>(state, passes.size() - 1));
    }
    return title;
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

int MapController::UnlockedBoostersNumber() {
    constexpr std::array unlocks{"AimLineBooster", "DragonFlyBooster", "ExtraBubblesBooster"};
    int count = unlocks.size();
    while (count > 0 && !UnlockByLevel::IsUnlocked(unlocks.at(count - 1))) {
        --count;
    }
    return count;
}

void MapController::OnEnable() {
    MapBaseController::OnSelected.Add(this, &MapController::HandleMapBaseSelected);
}

void MapController::OnDisable() {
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
    // TODO(wire): if AdManager::CheckRequirements(PrelevelPopup), show a rewarded video. Its reward calls
    // OnWatchAdFinished of a random booster button (AimLine + 0 to UnlockedBoostersNumber() - 1) and hides WatchAd.
}

void MapController::SaveBoostersBack() {
    for (const PopupButton button : {AimLine, Dragonfly, MoreBubbles}) {
        BoosterToggle(button).GiveBack();
    }
}

void MapController::OnPopupCancelClicked() {
    SaveBoostersBack();
    InputLocker::Reset();
}

bool MapController::HasHeartToPlay() const {
    return Player().Hearts() > 0;
}

void MapController::OnPopupPlayClicked() {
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
    m_noHeartsPopup = NamedPopup::Get("NewNoHeartsPopup");
    if (!m_noHeartsPopup) {
        return;
    }
    m_noHeartsPopup->SetTexts(
        {std::to_string(Player().CoinsAmount()), fmt::format("<sprite name=Coin>{}", RefillPrice())});
    m_noHeartsPopup->SetButtonActions(
        {WhileAlive(this, [this] { m_noHeartsPopup->Hide(); }), WhileAlive(this, [this] { BuyButtonNoHearts(); })});
    m_noHeartsPopup->Labels().at(0)->GetComponentInParent<Button>()->ClickEvent.Add(this, &MapController::OpenStore);
    m_noHeartsPopup->Show();
}

void MapController::BuyButtonNoHearts() {
    if (Player().CoinsAmount() < RefillPrice()) {
        OpenStore();
    } else {
        BuyRefill(RefillPrice());
    }
}

void MapController::BuyRefill(int price) {
    // In this order, the refill's save holds both halves of the trade.
    Player().RemoveCoins(price);
    Player().RefillHearts();
    Player().SendEvent_CoinBalance();
    AnalyticsManager::SendEvent_SpendVirtualCurrency(InventoryKeys::Coins, price, Player().CurrentPlayerLevel, {},
                                                     "LivesRefill");
    m_noHeartsPopup->Hide();
    if (NamedPopup* notification = ShowPurchaseNotification()) {
        notification->HiddenEvent.Add(this, [this] { LoadLevelPopup(); });
    }
}

void MapController::OpenStore() {
    m_noHeartsPopup->Hide();
    HubNavigation::OpenShop();
}

void MapController::OpenNoHeartsPopup() {
    NamedPopup* popup = NamedPopup::Get("Generic_InfoPopup");
    if (popup == nullptr) {
        return;
    }
    const GenericInfoData& info =
        *HubScriptableObject::Get<GenericInfoList>()->LoadGenericInfoById("genericInfo_Heart");
    popup->SetTexts({std::to_string(Player().CoinsAmount()), Terms::Get(info.description), Terms::Get(info.title)});
    popup->SetSprites({info.boosterSprite, info.boosterSprite, info.boosterSprite});
    popup->SetButtonActions({[popup] { popup->Hide(); }});
    auto& content = *popup->GetComponent<IGenericInfoPopup>();
    content.SetMode(IGenericInfoPopup::Mode::BuyHearts);
    content.SetSprites("");
    content.OnPurchaseCompletedEvent.Add(this, [] { ShowPurchaseNotification(); });
    popup->Show();
}

void MapController::OpenSettingsPopup() {
    if (NamedPopup* popup = NamedPopup::Get("New_SettingsPopup")) {
        InputLocker::SetAllowedInputs(InputLocker::Inputs::NONE);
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
    return ConfigData::Current().enableEvents;
}

} // namespace Vektal
