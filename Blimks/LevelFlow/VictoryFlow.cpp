/*
 * Leads the player from a won level through its popups to the tally. One method picks the next
 * popup, and the seasonal and streak popups call it again when they close; flags for what was
 * already shown move it forward. A boss takes a path of its own through a chest, whose rewards are
 * kept in a member so that the tally can show them with the level's. Delays run as routines of
 * this component, so stopping its routines also stops a pending step.
 */
#include "Blimks/LevelFlow/VictoryFlow.h"

#include "Blimks/Challenges/ChallengeLeaderboard.h"
#include "Blimks/Events/Seasonal/SeasonalEventPopups.h"
#include "Blimks/Events/StreakEventPopup.h"
#include "Blimks/Events/StreakEventsManager.h"
#include "Blimks/Level/LevelPopupContent.h"
#include "Blimks/LevelFlow/Village/VillageLevelFlow.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "Blimks/Village/Panes/Decorations/DecorationUnlockedPopup.h"
#include "BubbleShooterFramework/Game/BaseGameInitializer.h"
#include "BubbleShooterFramework/Levels/Catalog/LevelDatabase.h"
#include "BubbleShooterFramework/Levels/FlatLevelData.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Network/NetworkServiceErrorHandler.h"
#include "BubbleShooterFramework/Popups/IPopupService.h"
#include "engine/Data/Prefab.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/Util/Saturating.h"
#include "model/Hub/LevelTables.h"
#include "model/Rewards/IconDatabase.h"
#include "model/Rewards/RewardData.h"
#include "model/Village/BlimkDatabase.h"
#include "publisher/MapHub/AdManager.h"
#include "publisher/MapHub/AnalyticsManager.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

namespace {

constexpr std::size_t ChestSlots = 9;
/// The tally has a layout for few kinds of reward and one for many.
constexpr std::size_t FewRewardSlots = 3;
constexpr std::size_t ManyRewardSlots = 6;
constexpr float SecondsBeforeNoInternetPopup = 0.2f;

/// A popup's labels and images, in the order in which they are filled.
struct PopupSlots {
    /// Exactly `count` of each: those beyond the rewards stay empty.
    void AddRewards(const OrderedMap<Ref<MissionRewardData>, int>& rewards, std::size_t count) {
        // The ends are fixed before anything is pushed, and the resize then pads or cuts. With a
        // count of 3, two rewards leave one empty slot, while five lose their last two.
        const std::size_t textsEnd = texts.size() + count;
        const std::size_t spritesEnd = sprites.size() + count;
        for (const auto& [kind, amount] : rewards) {
            texts.push_back(Localization::ConvertInt(amount));
            sprites.push_back(kind->Icon);
        }
        texts.resize(textsEnd);
        sprites.resize(spritesEnd);
    }

    void Fill(NamedPopup& popup) const {
        popup.SetTexts(texts);
        popup.SetSprites(sprites);
    }

    std::vector<std::string> texts;
    std::vector<Sprite> sprites;
};

} // namespace

void VictoryFlow::Describe(Fields<VictoryFlow>& fields) {
    fields.Add("m_winPopupDelayWithoutDecorationUnlock", &VictoryFlow::m_winPopupDelayWithoutDecorationUnlock);
    fields.Add("m_winPopupDelayWithDecorationUnlock", &VictoryFlow::m_winPopupDelayWithDecorationUnlock);
}

void VictoryFlow::DisplayEndGamePopupDelayed() {
    // Sets the flag and tests its old value in one step, so that the first call starts the popups
    // and later ones do nothing.
    if (std::exchange(m_didTriggerEndGamePopup, true)) {
        return;
    }
    // Only the village's own line of levels puts its decorations on sale: a win on the map, in the minimap event or
    // past the last level opens none, and announces none.
    const BlimksActualGame& game = Controller();
    const DecorationData* unlocked = game.IsVillageLevel() && game.Kind() == LevelKind::Regular
                                         ? BlimkDatabase::Instance()->GetDecorationUnlockedAtLevel(game.LevelIndex())
                                         : nullptr;
    // A successful announcement carries the flow on by itself when it ends. If it could not be
    // made, the timed way below takes over, with the delay for a decoration.
    if (unlocked != nullptr && AnnounceDecoration(*unlocked)) {
        return;
    }
    StartRoutine(OpenPopupsAfter(unlocked != nullptr ? m_winPopupDelayWithDecorationUnlock
                                                     : m_winPopupDelayWithoutDecorationUnlock));
}

bool VictoryFlow::AnnounceDecoration(const DecorationData& decoration) {
    IPopupService* popups = Controller().PopupService();
    const Prefab announcementTemplate = Prefab::Load(DecorationUnlockedPopup::TemplatePath);
    Node* node =
        popups != nullptr && announcementTemplate ? Instantiate(announcementTemplate, popups->AttachPoint()) : nullptr;
    auto* announcement = node != nullptr ? node->GetComponent<DecorationUnlockedPopup>() : nullptr;
    if (announcement == nullptr) {
        return false;
    }
    node->SetLocalPosition(Vec2(0));
    node->SetLocalScale(Vec2(1));
    // The winning shot may still be calling out its praise where the announcement stands: it takes the screen.
    if (const BlimksBubbleShooter* shooter = Controller().BlimkShooter()) {
        shooter->EndPraise();
    }
    announcement->Init(decoration);
    // Subscribed before Play, so that even an animation that ends at once would be noticed. This
    // handler is what continues the flow; without it the victory popups would not come.
    announcement->EndEvent.Add(this, [this, node](IOneShotAnimation* /*animation*/) {
        Destroy(node);
        OpenNextVictoryPopup();
    });
    announcement->Play();
    return true;
}

Routine VictoryFlow::OpenPopupsAfter(float seconds) {
    co_await Seconds(seconds);
    OpenNextVictoryPopup();
}

bool VictoryFlow::IsLevelExhausted() const {
    const LevelProgress* progress = Controller().Progress();
    // A state above MaxStars means that the level has no star left to give. A level without an
    // entry is not exhausted.
    return progress != nullptr && progress->LevelState > LevelProgress::MaxStars;
}

// Opens one popup per call. With both a seasonal and a streak popup due, the first call opens the
// seasonal one, its closing calls here and opens the streak's, and the closing of that one reaches
// the tally.
void VictoryFlow::OpenNextVictoryPopup() {
    if (auto* village = GetComponent<VillageLevelFlow>()) {
        if (OpenSeasonalPopup() || OpenStreakPopup()) {
            return;
        }
        if (Controller().Kind() == LevelKind::Endless && village->HasShownTally()) {
            OpenLevelCapLeaderboard();
            return;
        }
        village->OpenMissionTallyScreen();
        return;
    }
    // The flag is set before the branch, so the boss's part comes once. An exhausted boss level
    // goes straight to the tally and gives no chest.
    if (FlatLevelData::GetIsBossLevel(Controller().GetLevelData().get()) && !m_hasShownBossBeatenPopup) {
        m_hasShownBossBeatenPopup = true;
        IsLevelExhausted() ? OpenWinResume() : OpenBossBeatenPopup();
        return;
    }
    if (OpenSeasonalPopup() || OpenStreakPopup()) {
        return;
    }
    // Reached when the flow is asked for a next popup after an endless level's tally; before the
    // tally, the call falls through to it.
    if (Controller().Kind() == LevelKind::Endless && m_hasShownTallyPopup) {
        OpenLevelCapLeaderboard();
        return;
    }
    OpenWinResume();
}

void VictoryFlow::OpenLevelCapLeaderboard() {
    // After an endless level's tally: Play starts the next endless level, every other way out goes to the village.
    const bool opened =
        OpenLevelCapLeaderboardAfterLevel(*this, WhileAlive(this, [this] { Controller().GoToNextLevel(); }),
                                          WhileAlive(this, [this] { Controller().GoToCollectionScene(); }));
    // With no leaderboard there are no buttons to lead on, so the player is taken to the village
    // at once.
    if (!opened) {
        Controller().GoToCollectionScene();
    }
}

bool VictoryFlow::OpenSeasonalPopup() {
    // False means that nothing was opened, and the caller then tries the next popup in the same
    // call.
    if (m_hasShownSeasonalPopup || FlatLevelData::GetIsBossLevel(Controller().GetLevelData().get()) ||
        BaseGameInitializer::GetLevelConfiguration<bool>(BaseGameInitializer::isMiniMapLevel)) {
        return false;
    }
    const auto state = SeasonalEventManager::GetCurrentSeasonalEventState();
    IPopupService* popups = Controller().PopupService();
    auto* popup = state && popups != nullptr
                      ? popups->GetPopup<SeasonalEventVictoryFlowPopup>(SeasonalEventVictoryFlowPopup::Key)
                      : nullptr;
    if (popup == nullptr) {
        return false;
    }
    // Set only once the popup is known to exist and before it opens, since its closing comes back
    // to OpenNextVictoryPopup, which would otherwise open it again.
    m_hasShownSeasonalPopup = true;
    popup->PopulateData(*state, Controller().SeasonalProgressBeforeLevel(),
                        Controller().SeasonalCompletedBeforeLevel());
    popup->CloseEvent.RemoveAll(this);
    popup->CloseEvent.Add(this, [this, popups, popup] {
        popup->CloseEvent.RemoveAll(this);
        popups->ClosePopup(popup);
        OpenNextVictoryPopup();
    });
    popups->OpenAndGoToFrontOfQueue(popup);
    return true;
}

bool VictoryFlow::OpenStreakPopup() {
    // A boss's win goes straight on, as it always has.
    if (m_hasShownStreakPopup || FlatLevelData::GetIsBossLevel(Controller().GetLevelData().get()) ||
        !StreakEventsManager::GetActiveEvent()) {
        return false;
    }
    IPopupService* popups = Controller().PopupService();
    auto* popup = popups != nullptr ? popups->GetPopup<StreakEventPopupView>(StreakEventPopupView::Key) : nullptr;
    if (popup == nullptr) {
        return false;
    }
    m_hasShownStreakPopup = true;
    // Shared by the view model and the close event, so either can end the popup. It unsubscribes
    // first, so that closing the popup does not lead here a second time through the event.
    auto goOn = [this, popups, popup] {
        popup->CloseEvent.RemoveAll(this);
        popups->ClosePopup(popup);
        OpenNextVictoryPopup();
    };
    popup->SetViewModel(std::make_shared<StreakEventPopupViewModel>(false, false, IconDatabase::Instance(), goOn));
    popup->CloseEvent.RemoveAll(this);
    popup->CloseEvent.Add(this, goOn);
    popups->OpenAndGoToFrontOfQueue(popup);
    return true;
}

// A chest is found in steps: the mission's placement gives a pool, and the pool gives a chest. If
// a step yields nothing, or the popup is missing, the flow goes on to the tally.
void VictoryFlow::OpenBossBeatenPopup() {
    const ChestPlacementData* placement = Controller().LevelClass()->MissionType->PlacementData;
    const ChestPoolData* pool = placement != nullptr ? placement->DrawPool(RewardDice()) : nullptr;
    const ChestData* chest = pool != nullptr ? ChestPlacementList::GetChest(pool->chestPool, RewardDice()) : nullptr;
    m_chestPopup = chest != nullptr ? NamedPopup::Get("New_RewardSequencePopup") : nullptr;
    if (!m_chestPopup) {
        OpenWinResume();
        return;
    }
    for (const auto& [kind, range] : chest->rewards) {
        // Adds to what the kind already has, starting from 0, and stops at the limit instead of
        // overflowing.
        AddSaturating(m_chestRewardAmounts[kind], RollRewardAmount(range, RewardDice()));
    }
    // Now, and not with the tally: the level is won already, and quitting in between would forfeit its chest.
    Pay(m_chestRewardAmounts);
    // The order is fixed by the popup's slots: one reward, the chest's two images, then nine
    // rewards. That makes 10 texts and 12 sprites, so the nine begin at text 1 but at sprite 3.
    PopupSlots slots;
    slots.AddRewards(m_chestRewardAmounts, 1);
    slots.sprites.insert(slots.sprites.end(), {pool->chestClosedArt, pool->chestOpenedArt});
    slots.AddRewards(m_chestRewardAmounts, ChestSlots);
    slots.Fill(*m_chestPopup);
    m_chestPopup->Show();
    StartRoutine(ResumeAfterChest());
}

Routine VictoryFlow::ResumeAfterChest() {
    co_await Seconds(ChestSeconds);
    HideChest();
    co_await Seconds(SecondsAfterChest);
    OpenWinResume();
}

void VictoryFlow::HideChest() const {
    // There may be no chest popup, as when the sequence is skipped on a level without one.
    if (m_chestPopup) {
        m_chestPopup->Hide();
    }
}

void VictoryFlow::SkipRewardSequence() {
    // Comes first, or the waiting ResumeAfterChest would go on and hide the chest again later. The
    // tally itself would not open twice, thanks to its own flag.
    StopAllRoutines();
    HideChest();
    OpenWinResume();
}

void VictoryFlow::OpenWinResume() {
    if (std::exchange(m_hasShownTallyPopup, true)) {
        return;
    }
    // Given once per win, as the flag above lets a single call through, and on an exhausted level
    // too.
    PlayerDataManager::Instance()->ModifyHeartCount(1);

    RewardAmounts unpaid;
    for (const auto& [kind, range] : Controller().LevelClass()->MissionType->RewardsList) {
        AddSaturating(unpaid[kind], RollRewardAmount(range, RewardDice()));
    }
    // Two sums are kept because the chest has been paid already. With 50 coins from the level and
    // 100 from the chest, the tally shows 150 and 50 are paid here.
    RewardAmounts rewards = unpaid;
    for (const auto& [kind, amount] : m_chestRewardAmounts) {
        AddSaturating(rewards[kind], amount);
    }
    using enum BlimksActualGame::GameResume;
    if (IsLevelExhausted()) {
        m_gameResume = LevelCompleted;
    } else {
        // Three kinds of reward still fit the small layout; a fourth switches to the large one.
        m_gameResume = rewards.size() > FewRewardSlots ? YouWin6X : YouWin3X;
    }

    NamedPopup* popup = NamedPopup::Get("New_MissionTallyPopup");
    if (popup == nullptr) {
        return;
    }
    FillTally(*popup, rewards);
    popup->Show();
    if (!IsLevelExhausted()) {
        Pay(unpaid);
        ReportRewards(rewards);
    }
    // Comes after the payment, which saves the player's data, so closing the game during the ad
    // does not cost the rewards.
    if (AdManager* ads = AdManager::Instance(); ads->CheckRequirements(AdPlacement::LevelWin)) {
        ads->ShowInterstitial(AdPlacement::LevelWin, {});
    }
}

void VictoryFlow::FillTally(NamedPopup& popup, const RewardAmounts& rewards) const {
    BlimksActualGame& game = Controller();
    if (auto* tally = popup.GetComponent<IRewardTally>()) {
        // Capped at the large layout's slots: seven kinds are announced as 6, matching what
        // AddRewards keeps.
        tally->SetAmount(static_cast<int>(std::min(rewards.size(), ManyRewardSlots)));
    }
    const MissionTypeData& mission = *game.LevelClass()->MissionType;
    const int highScore = game.Progress() != nullptr ? game.Progress()->HighScore : 0;
    const std::string title = game.Title(true);
    PopupSlots slots;
    // Both layouts are filled whichever is shown, which takes the first 9 texts and sprites. The
    // high score is then text 9 and the title 10 and 11, while the header and the flag are sprites
    // 9 and 10.
    slots.AddRewards(rewards, FewRewardSlots);
    slots.AddRewards(rewards, ManyRewardSlots);
    slots.texts.insert(slots.texts.end(), {Localization::ConvertInt(highScore), title, title});
    slots.sprites.insert(slots.sprites.end(), {mission.HeaderBackground, mission.DifficultyFlag});
    slots.Fill(popup);

    // A level goes back to the hub that started it: the event's map for a minimap level.
    const auto goToMap = game.Kind() == LevelKind::Minimap ? Calling(&game, &BlimksActualGame::GoToWorldMap)
                                                           : Calling(&game, &BlimksActualGame::GoToCollectionScene);
    popup.SetButtonActions({goToMap, Calling(&game, &BlimksActualGame::OpenLevelInfoPopup), goToMap});
}

void VictoryFlow::Pay(const RewardAmounts& rewards) {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    for (const auto& [kind, amount] : rewards) {
        player.AddToStock(kind->rewardId, amount);
    }
    // One save after the loop covers all the rewards.
    player.SavePlayerData();
}

void VictoryFlow::ReportRewards(const RewardAmounts& rewards) const {
    const BlimksActualGame& game = Controller();
    for (const auto& [kind, amount] : rewards) {
        if (kind->rewardId == InventoryKeys::Coins) {
            // The state counts wins from 1 and a pass counts from 0, so a state of 2 is reported
            // as pass 1. Levels before the first with variants report -1 instead.
            const int pass = game.Progress() != nullptr ? game.Progress()->LevelState - 1 : 0;
            const bool hasPasses = game.LevelNumber() >= LevelDatabase::FirstLevelWithVariants;
            AnalyticsManager::SendEvent_EarnVirtualCurrency(InventoryKeys::Coins, amount, {}, hasPasses ? pass : -1,
                                                            game.LevelNumber());
        }
    }
    PlayerDataManager::Instance()->SendEvent_ResourceBalance();
}

Routine VictoryFlow::ReportNoInternet() {
    IPopupService* popups = Controller().PopupService();
    popups->CloseAllPopups();
    // A popup may be closing with none active, or active with no transition, so both have to be
    // over before the frame and the short pause that follow.
    co_await While([popups] { return popups->IsTransitioning() || popups->ActivePopup() != nullptr; });
    co_await EndOfFrame();
    co_await Seconds(SecondsBeforeNoInternetPopup);
    // The tally is handed on as the callback; if it has been shown already, its flag makes that
    // call do nothing.
    NetworkServiceErrorHandler::CallGenericNoInternetEvent(Calling(this, &VictoryFlow::OpenWinResume));
}

} // namespace Vektal
