/*
 * Ties the village's HUD together: it listens to the counters, buttons, popups and calendar
 * entries and sends their clicks to the handlers that open shops, popups and levels. Awake picks
 * the counters, OnEnable subscribes, Start fills the widgets with the player's current state, and
 * OnDisable takes back every subscription. Many of the events are static, so the HUD can hear
 * popups it holds no reference to. Update then follows the back key, the drawer that covers some
 * of the buttons, and the minimap event.
 */
#include "Blimks/VillageFlow/Hud/CollectionHudManager.h"
#include "Blimks/Village/Ads/RewardedAdFreeCoins.h"
#include "Blimks/Village/Berries/BerryBushes.h"

#include "Blimks/Challenges/ChallengeModeHUD.h"
#include "Blimks/Events/ChooseOne/ChooseOneEventManager.h"
#include "Blimks/Events/ChooseOne/ChooseOneEventPopups.h"
#include "Blimks/Events/DailyGift.h"
#include "Blimks/Events/EventsCalendarPopup.h"
#include "Blimks/Events/StreakEventPopup.h"
#include "Blimks/Store/CoinFloatHud.h"

#include "Blimks/BasePopups/HeartCounter.h"
#include "Blimks/LevelFlow/BlimkGameInitializer.h"
#include "Blimks/Minimap/BlimksMinimapEventHUD.h"
#include "Blimks/PlayPopups/EssentialCDNFilesPopupFlowController.h"
#include "Blimks/Store/Sales/SpecialSale.h"
#include "Blimks/Village/Goals/MissionHuds.h"
#include "Blimks/Village/Hud/CollectionHudWidgets.h"
#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "Blimks/VillageFlow/Goals/LocationGoalHud.h"
#include "Blimks/VillageFlow/Hud/AboutPopup.h"
#include "Blimks/VillageFlow/Hud/EventWallButton.h"
#include "Blimks/VillageFlow/Social/CollectionHudFriends.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Levels/Catalog/LevelMetaDatabase.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Util/MaxPlayableLevel.h"
#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"
#include "engine/Render/Canvas.h"
#include "engine/System/Application.h"
#include "engine/Text/Text.h"
#include "engine/UI/Scrolling/ScrollView.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Rewards/IconDatabase.h"
#include "model/Village/BlimkDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Messages/IAM.h"
#include "services/Constants/GameConstants.h"
#include "services/Downloads/EssentialCDNFilesManager.h"
#include "services/Hearts/HeartService.h"
#include "services/Quests/MissionService.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

using Halvex::Analytics;

// Pairs a button's node with the key of the popup it leads to; ShowButtonsWithDestinations
// compares that key with those the popup service knows.
void CollectionHudManager::ButtonDestination::Describe(Fields<ButtonDestination>& fields) {
    fields.Add("button", &ButtonDestination::button);
    fields.Add("popup", &ButtonDestination::popup);
}

// Lists the references that are set from outside and the handlers that can be called by name.
// Names here are strings, so renaming a member in the code does not rename its entry.
void CollectionHudManager::Describe(Fields<CollectionHudManager>& fields) {
    fields.Add("m_heartService", &CollectionHudManager::m_heartService);
    fields.Add("m_coinCountPrefab", &CollectionHudManager::m_coinCountPrefab);
    fields.Add("m_berryCountPrefab", &CollectionHudManager::m_berryCountPrefab);
    fields.Add("m_floaterParent", &CollectionHudManager::m_floaterParent);
    fields.Add("m_coinFloatHud", &CollectionHudManager::m_coinFloatHud);
    fields.Add("m_berryFloatHud", &CollectionHudManager::m_berryFloatHud);
    fields.Add("m_heartCounter", &CollectionHudManager::m_heartCounter);
    fields.Add("m_playButtonHud", &CollectionHudManager::m_playButtonHud);
    fields.Add("m_allLevelsCompletedButton", &CollectionHudManager::m_allLevelsCompletedButton);
    fields.Add("m_mailButton", &CollectionHudManager::m_mailButton);
    fields.Add("m_missionGoalHud", &CollectionHudManager::m_missionGoalHud);
    fields.Add("m_locationGoalHud", &CollectionHudManager::m_locationGoalHud);
    fields.Add("m_missionCompleteHud", &CollectionHudManager::m_missionCompleteHud);
    fields.Add("m_iconDatabase", &CollectionHudManager::m_iconDatabase);
    fields.Add("m_blimkDatabase", &CollectionHudManager::m_blimkDatabase);
    fields.Add("m_placematViewModel", &CollectionHudManager::m_placematViewModel);
    fields.Add("m_placematScrollView", &CollectionHudManager::m_placematScrollView);
    fields.Add("m_shopButton", &CollectionHudManager::m_shopButton);
    fields.Add("m_graphicRaycaster", &CollectionHudManager::m_graphicRaycaster);
    fields.Add("m_eventWallButton", &CollectionHudManager::m_eventWallButton);
    fields.Add("m_buttonsParent", &CollectionHudManager::m_buttonsParent);
    fields.Add("m_buttonWimboEvent", &CollectionHudManager::m_buttonWimboEvent);
    fields.Add("m_buttonDailyGift", &CollectionHudManager::m_buttonDailyGift);
    fields.Add("m_streakEventHud", &CollectionHudManager::m_streakEventHud);
    fields.Add("m_leaderboardButton", &CollectionHudManager::m_leaderboardButton);
    fields.Add("m_settingsButton", &CollectionHudManager::m_settingsButton);
    fields.Add("m_mapButton", &CollectionHudManager::m_mapButton);
    fields.Add("m_buttonDestinations", &CollectionHudManager::m_buttonDestinations);
    fields.Add("m_coveredByDrawer", &CollectionHudManager::m_coveredByDrawer);
    // HandleGameplayRequested also has an overload that takes a bool, used for the calendar's
    // level event. The cast picks the one without arguments; a bare member pointer would be
    // ambiguous.
    fields.Method("HandleGameplayRequested",
                  static_cast<void (CollectionHudManager::*)()>(&CollectionHudManager::HandleGameplayRequested));
    fields.Method("HandleAllLevelsCompletedButtonPressed",
                  &CollectionHudManager::HandleAllLevelsCompletedButtonPressed);
    fields.Method("PlayCoinCollectAnim", &CollectionHudManager::PlayCoinCollectAnim);
    fields.Method("DisableMissionsPlayButton", &CollectionHudManager::DisableMissionsPlayButton);
    fields.Method("OpenMapHub", &CollectionHudManager::OpenMapHub);
    fields.Method("OpenEventsCalendar", &CollectionHudManager::OpenEventsCalendar);
    fields.Method("OpenDailyGiftPopUp", &CollectionHudManager::OpenDailyGiftPopUp);
    fields.Method("OpenChooseOneEvent", &CollectionHudManager::OpenChooseOneEvent);
    fields.Method("HandleLeaderboardButtonClicked", &CollectionHudManager::HandleLeaderboardButtonClicked);
    fields.Method("HandleSettingsButtonClicked", &CollectionHudManager::HandleSettingsButtonClicked);
    fields.Method("OpenAboutPopup", &CollectionHudManager::OpenAboutPopup);
}

BlimksSaveService* CollectionHudManager::saveService() {
    return BlimksSaveService::Instance();
}

IPopupService* CollectionHudManager::popupService() {
    return NewPopupService::Instance();
}

void CollectionHudManager::Awake() {
    m_missionService = MissionService::Instance();
    SetInteractable(true);
    // Despite their names, the prefab references are used directly and nothing is instantiated.
    // This has to happen before OnEnable and Start, which skip a counter that is still null and
    // would leave it without clicks or a starting count.
    m_coinCountHud = m_coinCountPrefab;
    m_berryCountHud = m_berryCountPrefab;
}

// Every Add here has its RemoveAll in OnDisable, and a new subscription needs the same. The static
// events outlive this object, so a listener left behind would be called on a manager that is gone,
// or twice after the next enabling. Widgets are tested first, since a scene may lack some of them.
void CollectionHudManager::OnEnable() {
    BlimkInventory::CoinCountChanged.Add(this, &CollectionHudManager::HandleCoinUpdate);
    BlimkInventory::BlimkBerryCountChanged.Add(this, &CollectionHudManager::HandleBerryUpdate);
    CollectionShopButton::OnOpenShopSelected.Add(this, &CollectionHudManager::HandleCoinShopRequested);
    if (m_coinCountHud) {
        m_coinCountHud->ShopButtonClickAction.Add(this, &CollectionHudManager::HandleCoinShopRequested);
    }
    // Both counters are CoinCountHuds and raise the same event, so only the handler bound here
    // tells berries from coins: this one goes to the conversion shop, the one above to the coin
    // shop.
    if (m_berryCountHud) {
        m_berryCountHud->ShopButtonClickAction.Add(this, &CollectionHudManager::HandleCoinConversionShop);
    }
    if (m_heartCounter) {
        m_heartCounter->PlusClickEvent.Add(this, &CollectionHudManager::OnHeartCounterPlusClicked);
    }
    if (m_playButtonHud) {
        m_playButtonHud->PlayGameplayRequested.Add(this, &CollectionHudManager::HandlePlayButtonClick);
    }
    if (m_mailButton) {
        m_mailButton->ClickEvent.Add(this, &CollectionHudManager::OnMailButtonClicked);
    }
    // Static events, so they can be bound now although the popup that raises them may open much
    // later or not at all.
    AllLevelsCompletedPopup::OpenBruskChallenge.Add(this, &CollectionHudManager::HandleOpenBruskChallenge);
    AllLevelsCompletedPopup::OpenUrl.Add(this, &CollectionHudManager::HandleOpenUrl);
    SpecialSaleHomeButton::OnOpenShopSelected.Add(this, &CollectionHudManager::HandleCoinShopRequested);
    CollectBlimkBerries::OnBerriesButtonClick.Add(this, &CollectionHudManager::OpenShop);
    CollectBlimkBerriesShop::OnBerriesFXEnd.Add(this, &CollectionHudManager::OnBerriesFxEnd);
    // (The fly-ins' CoinFloatUpdate is heard for each fly-in, in CollectionHudPlay.cpp.)
    // The prank event's own store buttons open the store whatever the input locker holds: the event's screens stand
    // in front of the village, and a player who cannot pay for a roll is sent there.
    ChooseOneEventRulePopup::OnOpenShopClicked.Add(this, &CollectionHudManager::OpenShop);
    ChooseOneEventPopup::OnOpenShopClicked.Add(this, &CollectionHudManager::OpenShop);
    // The lambda uses nothing of this object; `this` is passed as the owner, so that
    // RemoveAll(this) can find the listener again.
    ChooseOneEventRulePopup::OnPlayEventClicked.Add(this, [] { ChooseOneEventScreens::OpenEventPopup(); });
    EventsCalendarUiElement::OnChooseOneClicked.Add(this, &CollectionHudManager::OpenChooseOneEvent);
    // The event's switch may come with the remote constants, after the village has opened.
    GameConstants::ConstantsLoadedEvent.Add(this, &CollectionHudManager::CheckChooseOneEvent);
    EventsCalendarUiElement::OnAreaChallengeClicked.Add(this, [] {
        // Looked up at the click and not when subscribing, so a HUD that appears later is still
        // found. If there is none for the area challenge, the click does nothing.
        if (ChallengeModeHUD* area = ChallengeModeHUD::Find(ChallengeScreenKind::Area)) {
            area->OpenLeaderboard({});
        }
    });
    EventsCalendarUiElement::OnMinimapClicked.Add(this, [] { LoadingScreen::LoadLevel("BlimksMiniMap"); });
    DailyGiftAction::OnDailyActive.Add(this, &CollectionHudManager::CheckDailyGift);
    EventsCalendarUiElement::OnLevelEventClicked.Add(this, [this] { HandleGameplayRequested(false); });
    if (StreakEventHUD* streak = StreakHud()) {
        streak->ClickEvent.Add(this, &CollectionHudManager::OnStreakEventHudClicked);
    }
    CollectionPanesController::OnLocationChange.Add(this,
                                                    &CollectionHudManager::CollectionPanesControllerOnOnLocationChange);
    if (m_missionGoalHud) {
        m_missionGoalHud->ClickEvent.Add(this, &CollectionHudManager::OnMissionGoalHudClicked);
    }
    // The friends' part is an optional component on this same node; without it, no request for the
    // about popup comes from that side.
    if (auto* friends = GetNode()->GetComponent<CollectionHudFriends>()) {
        friends->AboutRequested.Add(this, &CollectionHudManager::OpenAboutPopup);
    }
    ListenForFreeCoinsVideo();
}

// Subscribes for one video at a time: the lambda runs the handler and then calls this method again
// to be ready for the next.
void CollectionHudManager::ListenForFreeCoinsVideo() {
    // The event forgets its listeners each time it is raised.
    RewardedAdFreeCoins::RewardedVideoFinished.RemoveAll(this);
    RewardedAdFreeCoins::RewardedVideoFinished.Add(this, [this] {
        RewardedAdFreeCoinsOnRewardedVideoFinished();
        ListenForFreeCoinsVideo();
    });
}

// Mirrors OnEnable, in a different order, which does not matter because each removal stands alone.
// RemoveAll(this) drops whatever this object added to an event, lambdas included, so no handles
// need to be kept.
void CollectionHudManager::OnDisable() {
    RewardedAdFreeCoins::RewardedVideoFinished.RemoveAll(this);
    DailyGiftAction::OnDailyActive.RemoveAll(this);
    EventsCalendarUiElement::OnLevelEventClicked.RemoveAll(this);
    EventsCalendarUiElement::OnAreaChallengeClicked.RemoveAll(this);
    EventsCalendarUiElement::OnMinimapClicked.RemoveAll(this);
    ChooseOneEventRulePopup::OnOpenShopClicked.RemoveAll(this);
    ChooseOneEventPopup::OnOpenShopClicked.RemoveAll(this);
    ChooseOneEventRulePopup::OnPlayEventClicked.RemoveAll(this);
    EventsCalendarUiElement::OnChooseOneClicked.RemoveAll(this);
    GameConstants::ConstantsLoadedEvent.RemoveAll(this);
    if (StreakEventHUD* streak = StreakHud()) {
        streak->ClickEvent.RemoveAll(this);
    }
    BlimkInventory::CoinCountChanged.RemoveAll(this);
    BlimkInventory::BlimkBerryCountChanged.RemoveAll(this);
    CollectionShopButton::OnOpenShopSelected.RemoveAll(this);
    SpecialSaleHomeButton::OnOpenShopSelected.RemoveAll(this);
    CollectBlimkBerries::OnBerriesButtonClick.RemoveAll(this);
    CollectBlimkBerriesShop::OnBerriesFXEnd.RemoveAll(this);
    // Either counter may be missing, hence the test inside the loop. One call per counter is
    // enough, whichever handler was bound to it.
    for (CoinCountHud* counter : {m_coinCountHud.Get(), m_berryCountHud.Get()}) {
        if (counter != nullptr) {
            counter->ShopButtonClickAction.RemoveAll(this);
        }
    }
    if (m_heartCounter) {
        m_heartCounter->PlusClickEvent.RemoveAll(this);
    }
    if (m_playButtonHud) {
        m_playButtonHud->PlayGameplayRequested.RemoveAll(this);
    }
    if (m_mailButton) {
        m_mailButton->ClickEvent.RemoveAll(this);
    }
    AllLevelsCompletedPopup::OpenBruskChallenge.RemoveAll(this);
    AllLevelsCompletedPopup::OpenUrl.RemoveAll(this);
    CollectionPanesController::OnLocationChange.RemoveAll(this);
    if (m_missionGoalHud) {
        m_missionGoalHud->ClickEvent.RemoveAll(this);
    }
    if (auto* friends = GetNode()->GetComponent<CollectionHudFriends>()) {
        friends->AboutRequested.RemoveAll(this);
    }
}

// Brings the widgets to the player's present state once; after that the inventory's change events,
// bound in OnEnable, keep the counters up to date.
void CollectionHudManager::Start() {
    // The friends' side reopens the leaderboard after a friend's village, and fetches the mail.
    if (m_coinCountHud) {
        m_coinCountHud->Init(BlimkInventory::GetCoinCount());
    }
    if (m_berryCountHud) {
        m_berryCountHud->Init(BlimkInventory::GetBlimkBerryCount());
    }
    if (m_playButtonHud) {
        // The button shows the next level's number, while the database is asked about one less:
        // for next level 12 the calls are SetLevel(12) and IsMissionLevel(11).
        const int next = BlimksSaveService::Record().NextLevelNumber();
        m_playButtonHud->SetLevel(next);
        m_playButtonHud->vorraskLevel = LevelMetaDatabase::IsMissionLevel(next - 1);
        // Takes no arguments, so what the art depends on must already be set on the button; keep
        // it after the level and the flag.
        m_playButtonHud->SetButtonArt();
    }
    // The two mission HUDs start hidden whatever state the scene saved them in.
    if (m_missionGoalHud) {
        m_missionGoalHud->GetNode()->SetActive(false);
    }
    if (m_missionCompleteHud) {
        m_missionCompleteHud->GetNode()->SetActive(false);
    }
    // No reference to the sale buttons is kept: their clicks come back through the static
    // OnOpenShopSelected, bound in OnEnable.
    SpecialSaleHomeButton::CreateForCurrentSales(m_buttonsParent.Get());
    if (m_locationGoalHud) {
        m_locationGoalHud->SetElement(false);
    }
    CheckChooseOneEvent();
    if (m_shopButton) {
        // The reference is to a plain node, so the component that does the work has to be fetched;
        // a node without it is left as it is. The event wall button below is handled the same way.
        if (auto* shop = m_shopButton->GetComponent<CollectionShopButton>()) {
            shop->Init();
        }
    }
    if (m_eventWallButton) {
        if (auto* events = m_eventWallButton->GetComponent<EventWallButton>()) {
            events->Init();
        }
    }
    // Goes last, so that within Start it overrides whatever the steps above have shown.
    ShowButtonsWithDestinations();
}

// Runs at Start and again whenever the constants are loaded. It sets the button both ways, so it
// can be repeated at will and also hides the button when the event is no longer active. No manager
// counts as no event.
void CollectionHudManager::CheckChooseOneEvent() {
    if (m_buttonWimboEvent) {
        const ChooseOneEventManager* event = ChooseOneEventManager::Instance();
        m_buttonWimboEvent->SetActive(event != nullptr && event->IsEventActiveAndEnable());
    }
}

// While the locker holds OTHER, the click is dropped and not kept for later, so the player has to
// press again after the lock is lifted.
void CollectionHudManager::OpenChooseOneEvent() {
    if (!InputLocker::IsLocked(InputLocker::Inputs::OTHER)) {
        ChooseOneEventScreens::OpenRulePopup();
    }
}

LocationGoal* CollectionHudManager::LocationGoalRef() const {
    return m_locationGoalHud;
}

// Null both when the scene has no such node and when the node lacks the component, so callers test
// the result. It is fetched anew on each call.
StreakEventHUD* CollectionHudManager::StreakHud() const {
    return m_streakEventHud ? m_streakEventHud->GetComponent<StreakEventHUD>() : nullptr;
}

// Only ever hides: a button whose popup is known keeps the state it had. If the service knows
// "Mail" but not "Calendar", a button leading to "Calendar" disappears and one leading to "Mail"
// is untouched. The popup service must exist by the time Start calls this.
void CollectionHudManager::ShowButtonsWithDestinations() {
    const std::vector<std::string> keys = popupService()->GetKeys();
    for (const ButtonDestination& destination : m_buttonDestinations) {
        if (destination.button && std::ranges::find(keys, destination.popup) == keys.end()) {
            destination.button->SetActive(false);
        }
    }
}

void CollectionHudManager::Update() {
    // Acts on the release of the key, so holding it down goes back once and not on every frame.
    if (Input::GetKeyUp(Key::Escape)) {
        OnBackButton();
    }
    UpdateCoveredByDrawer();
    // Asked anew each frame, because the minimap's HUD may come and go independently of this one.
    if (BlimksMinimapEventHUD* minimap = BlimksMinimapEventHUD::Instance()) {
        minimap->LookForEvent();
    }
}

// Polls the drawer instead of listening to it, and touches the nodes only when the answer changes.
// On the frame the drawer opens, covered turns true and the groups are set; on the next frame the
// two values match and it returns at once. No drawer counts as not covered.
void CollectionHudManager::UpdateCoveredByDrawer() {
    const CollectionPanesController* drawer = CollectionPanesController::Instance();
    const bool covered = drawer != nullptr && drawer->IsPaneOpen();
    if (covered == m_isCoveredByDrawer) {
        return;
    }
    m_isCoveredByDrawer = covered;
    // A group of its own on each, so that the buttons' own showing and hiding goes on underneath.
    for (const Ref<Node>& node : m_coveredByDrawer) {
        if (!node) {
            continue;
        }
        auto* group = node->GetComponent<CanvasGroup>();
        // The group is added the first time it is needed and then stays on the node, so later
        // changes reuse it.
        if (group == nullptr) {
            group = node->AddComponent<CanvasGroup>();
        }
        // Alpha alone would leave invisible buttons that still catch touches, so raycasts and
        // interaction are switched with it. Uncovering sets alpha to 1 and not to an earlier
        // value, so nothing else should fade the same group.
        group->SetAlpha(covered ? 0 : 1);
        group->SetBlocksRaycasts(!covered);
        group->SetInteractable(!covered);
    }
}

} // namespace Vektal
