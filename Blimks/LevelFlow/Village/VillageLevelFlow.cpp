/*
 * Runs the screens that end a village level, each handing over to the next as it closes. A loss
 * goes from the second chance offer to the lose popup and on to a replay or the map; quitting
 * joins that path at the lose popup. A win is paid and saved first, then may show a boss's chest,
 * and ends in the tally. Popups are fetched by name and can come back, so old handlers are removed
 * before new ones are added. The amounts paid along the way collect in members that ShowTally
 * reads last, and didTriggerGameLossPopup and didJustQuit tell later steps how the level was lost.
 */
#include "Blimks/LevelFlow/Village/VillageLevelFlow.h"
#include "Blimks/Minimap/MinimapLevelPopups.h"

#include "Blimks/Accounts/FacebookLoginFlowController.h"
#include "Blimks/Accounts/SocialConnect.h"
#include "Blimks/BasePopups/RewardedVideoAttachment.h"
#include "Blimks/HeartPopups/HeartPopups.h"
#include "Blimks/Hud/ObjectiveHuds.h"
#include "Blimks/LevelFlow/BlimkGameInitializer.h"
#include "Blimks/LevelFlow/VictoryFlow.h"
#include "Blimks/PlayPopups/Village/VillageLevelPopups.h"
#include "Blimks/PlayPopups/Village/VillagePopupParts.h"
#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Rewards/RewardsDue.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "Blimks/Store/CoinStoreFlowController.h"
#include "BubbleShooterFramework/Board/IBoard.h"
#include "BubbleShooterFramework/Hearts/IHeartService.h"
#include "BubbleShooterFramework/Levels/Catalog/LevelMetaDatabase.h"
#include "BubbleShooterFramework/Levels/FlatLevelData.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/IPopupService.h"
#include "BubbleShooterFramework/Queue/BubbleQueue.h"
#include "BubbleShooterFramework/Util/MaxPlayableLevel.h"
#include "BubbleShooterFramework/Util/TimeSpanExtensions.h"
#include "engine/Core/Log.h"
#include "model/Hub/ChestTables.h"
#include "model/Hub/EconomyTables.h"
#include "model/Hub/LevelTables.h"
#include "model/Rewards/IconDatabase.h"
#include "model/Rewards/RewardData.h"
#include "model/Village/BlimkDatabase.h"
#include "publisher/Ads/Advertising.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/LevelStats/UserLevelStats.h"
#include "publisher/Messages/IAM.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/Quests/MissionService.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

using Keys = ConstantKeys;
using Halvex::Analytics;

// Stands in when the constants hold no price for refilling the hearts.
constexpr int HeartCostDefault = 1100;

/// The level's rewards that are boosters, by the id of the map's reward table.
constexpr std::pair<std::string_view, BoosterType> BoosterRewards[] = {
    {"AimLineBooster", BoosterType::Aimline},
    {"DragonflyBooster", BoosterType::DragonFly},
    {"ExtraBubblesBooster", BoosterType::MoreBubbles},
    {"RainbowBubbleBooster", BoosterType::RainbowBubble},
    {"HorizontalZapBooster", BoosterType::HorizontalZap},
    {"VerticalWhirlBooster", BoosterType::VerticalZap},
    {"ColorClearBooster", BoosterType::ColorClear},
};

// Matches the id exactly. Coins are not in the table, so an empty result can mean coins as well as
// an unknown id, and callers must tell the two apart.
std::optional<BoosterType> BoosterReward(std::string_view rewardId) {
    const auto* found = std::ranges::find(BoosterRewards, rewardId, &std::pair<std::string_view, BoosterType>::first);
    return found != std::end(BoosterRewards) ? std::optional(found->second) : std::nullopt;
}

/// What a chest's reward id gives in the village. The village has no aim line any more.
std::optional<BoosterType> ChestGoods(std::string_view rewardId) {
    // Coins come first because BoosterReward does not know them.
    if (rewardId == InventoryKeys::Coins) {
        return BoosterType::CoinsSingle;
    }
    const auto booster = BoosterReward(rewardId);
    // An empty result differs from Aimline and so passes through as empty; only a real Aimline is
    // turned into nothing.
    return booster != BoosterType::Aimline ? booster : std::nullopt;
}

} // namespace

// Gives the full price and the sale price, where a sale of 0 means none. The price follows the
// number bought so far and stays at the fourth step: 0 bought reads the first cost, 3 bought the
// fourth, and 7 bought the fourth again.
std::pair<int, int> VillageLevelFlow::SecondChancePrice(int bought) {
    static constexpr const char* Prices[] = {Keys::SecondChanceCost1, Keys::SecondChanceCost2, Keys::SecondChanceCost3,
                                             Keys::SecondChanceCost4};
    static constexpr const char* Sales[] = {Keys::SecondChanceCostSale1, Keys::SecondChanceCostSale2,
                                            Keys::SecondChanceCostSale3, Keys::SecondChanceCostSale4};
    // The clamp keeps the index inside both four-entry arrays, whatever count is passed.
    const auto tier = static_cast<std::size_t>(std::clamp(bought, 0, 3));
    // The sale prices have no default: only a remote value puts one on sale.
    const int* sale = GameConstants::Tables().ints.Find(Sales[tier]);
    return {GameConstants::TryGetInt(Prices[tier]).value_or(0), sale != nullptr ? *sale : 0};
}

// The count excludes the purchase being made, so the first purchase brings no gift, the second a
// rainbow bubble, the third adds a vertical zap, and from the fourth on a horizontal zap takes
// that one's place.
std::vector<BoosterType> VillageLevelFlow::SecondChanceGifts(int boughtBefore) {
    switch (std::max(boughtBefore, 0)) {
    case 0:
        return {};
    case 1:
        return {BoosterType::RainbowBubble};
    case 2:
        return {BoosterType::RainbowBubble, BoosterType::VerticalZap};
    default:
        return {BoosterType::RainbowBubble, BoosterType::HorizontalZap};
    }
}

// Needs a controller that already has its popup service, since the pointer is dereferenced here
// for every caller.
IPopupService& VillageLevelFlow::Popups() const {
    return *Controller().PopupService();
}

// The second chance.

void VillageLevelFlow::OpenSecondChancePopup() {
    // Set once the offer has been declined or the level quit, after which the loss is settled and
    // no further chance is offered.
    if (didTriggerGameLossPopup) {
        return;
    }
    auto* popup = Popups().GetPopup<BlimkSecondChancePopup>("SecondChancePopup");
    m_secondChancePopup = popup;
    if (popup == nullptr) {
        Log::Error("The village's level has no second chance popup");
        // The loss still needs a screen, so the lose popup takes the offer's place.
        OpenLosePopup();
        return;
    }
    // Asked once, so that what Init is told and the button shown below agree.
    const bool adsReady = Halvex::Advertising::IsPlacementReady(AdLocation::SECONDCHANCE);
    // The offer opens again after a visit to the coin store. Without these removals, one tap would
    // then run its handler twice.
    popup->WatchAdEvent.RemoveAll(this);
    popup->ConfirmEvent.RemoveAll(this);
    popup->FreebeeEvent.RemoveAll(this);
    popup->CancelEvent.RemoveAll(this);
    popup->WatchAdEvent.Add(this, &VillageLevelFlow::OnSecondChancePopupWatchAdClicked);
    popup->ConfirmEvent.Add(this, &VillageLevelFlow::OnSecondChancePopupBuyClicked);
    popup->FreebeeEvent.Add(this, &VillageLevelFlow::OnSecondChancePopupFreebeeClicked);
    popup->CancelEvent.Add(this, &VillageLevelFlow::OnSecondChancePopupCloseClicked);
    // The buttons stay hidden while the popup is filled and opened. The confirm button comes back
    // for every offer, the video button only when a video is ready.
    popup->HideConfirmButton();
    popup->HideFreebee();
    popup->HideWatchAd();

    BlimksBubbleShooter* shooter = Controller().BlimkShooter();
    // The bubbles that the level's counter counts, so that the two say the same; every occupied cell would count
    // the coats of ice and such over them too.
    const int boardCells = shooter != nullptr
                               ? static_cast<int>(std::ranges::count_if(shooter->GetBoard()->Cells(),
                                                                        GameplayBubbleObjectiveHud::IsTrackedBubble))
                               : 0;
    // What is still to be rescued: a goal of 5 with 3 collected gives 2. Without a shooter both
    // counts are 0.
    const int rescuesLeft =
        shooter != nullptr ? shooter->CollectionGoalCount() - shooter->TotalCollectionCollected() : 0;
    const auto [price, sale] = SecondChancePrice(m_secondChancesBought);
    popup->Init(price, sale, m_secondChancesBought, Controller().LevelIndex(), adsReady,
                Controller().GetLevelData().get(), boardCells, rescuesLeft);
    Popups().OpenAndCloseOthers(popup);
    if (adsReady) {
        popup->ShowWatchAd();
    }
    popup->ShowConfimButton();
}

// Serves the paid continue and the one earned by a video. When isRewardingFreeItem is set, the
// balance is not checked, nothing is charged, and no gifts are given.
void VillageLevelFlow::OnSecondChancePopupBuyClicked() {
    const auto [cost, sale] = SecondChancePrice(m_secondChancesBought);
    const int price = sale > 0 ? sale : cost;
    // Compared with the price really charged: at a cost of 900 and a sale of 600, 600 coins are
    // enough and 599 open the store.
    if (BlimkInventory::GetCoinCount() < price && !isRewardingFreeItem) {
        BlimkInventory::MessageRequested.Invoke("iam.shop.noCoinsPopup");
        // The offer comes back with the new balance.
        OpenCoinStore([this] { OpenSecondChancePopup(); });
        return;
    }
    CloseSecondChancePopup();
    // The flag is used up here, so the next continue has to be paid again. Returning early also
    // leaves m_secondChancesBought alone, so a free continue does not raise the next price.
    if (std::exchange(isRewardingFreeItem, false)) {
        GiveSecondChance();
        return;
    }
    BlimkInventory::RemoveCoins(price, CoinEffector::BUYSECONDCHANCE);
    Analytics::VirtualPurchase_Event("SecondChance", price, -1);
    BlimksPlayerData& record = BlimksSaveService::Record();
    // The gifts depend on the count before this purchase, so the loop has to run before the
    // increment. With 1 bought before, this second purchase gives the rainbow bubble.
    for (const BoosterType gift : SecondChanceGifts(m_secondChancesBought)) {
        // When there is no reward service, the gift goes straight into the record's stock.
        if (RewardSystemService* rewards = RewardSystemService::Instance()) {
            rewards->UpdateInventory(BoosterTouple(gift, 1), RewardSequenceType::SECONDCHANCE);
        } else {
            record.boosterInventory.Add(gift, 1);
        }
    }
    // Moves the next offer to its next price and gifts.
    ++m_secondChancesBought;
    // The coins have gone: the continue must survive a kill as much as they do.
    BlimksSaveService::Instance()->Save(true);
    GiveSecondChance();
}

// The common end of the paid, video and freebee continues. The caller has closed the popup and
// settled any price before this.
void VillageLevelFlow::GiveSecondChance() const {
    Controller().GetBubbleShooter()->SecondChance();
    ++UserLevelStats::Current().secondChancesPurchased;
    Halvex::Advertising::DestroyAdBanner();
}

// Charges nothing and leaves the purchase count alone, so the next offer keeps its price.
void VillageLevelFlow::OnSecondChancePopupFreebeeClicked() {
    CloseSecondChancePopup();
    GiveSecondChance();
}

// The video ends later and its callback uses this flow, so the callback is wrapped in WhileAlive.
void VillageLevelFlow::OnSecondChancePopupWatchAdClicked() {
    Halvex::Advertising::PlayRewardedVideo(
        AdLocation::SECONDCHANCE, "SECONDCHANCE",
        WhileAlive(this, [this](bool completed) { HandleRewardedVideoWatchedForSecondChance(completed); }));
}

void VillageLevelFlow::HandleRewardedVideoWatchedForSecondChance(bool completed) {
    // The offer may have closed while the video played. Setting the flag then would leave it
    // waiting and make some later purchase free.
    if (completed && m_secondChancePopup && m_secondChancePopup->IsOn()) {
        isRewardingFreeItem = true;
        OnSecondChancePopupBuyClicked();
    }
}

// Declining settles the loss. The heart goes before the lose popup opens, as that popup is given
// the heart service to show.
void VillageLevelFlow::OnSecondChancePopupCloseClicked() {
    CloseSecondChancePopup();
    TakeLossHeart(LifeEffector::LevelLost);
    // From here on OpenSecondChancePopup returns at once.
    didTriggerGameLossPopup = true;
    // A minimap level has its own lose popup and does not use the village's.
    if (Controller().Kind() == LevelKind::Minimap) {
        OpenMinimapLosePopup();
        return;
    }
    OpenLosePopup();
}

// The loss is recorded before the campaign is asked, so it does not wait for the answer. The
// campaign depends on whether the player quit, and it is sent the level's number counted from 1:
// index 41 goes out as "42". Whatever the campaign answers, the popup follows.
void VillageLevelFlow::OpenMinimapLosePopup() {
    MinimapLevelFlow::RecordLoss();
    // A campaign may answer the loss first; the popup waits until it is gone.
    Halvex::IAM::Request(didJustQuit ? "iam.game.levelQuit" : "iam.game.levelFail_retry",
                         {{"levelNumber", std::to_string(Controller().LevelIndex() + 1)}},
                         WhileAlive(this, [this](bool) { MinimapLevelFlow::ShowLosePopup(Controller(), *this); }));
}

// Takes at most one heart, and reports a lost life only when it really took one here. Without a
// heart service, with unlimited hearts, or when the attempt has already cost a heart, it does
// nothing.
void VillageLevelFlow::TakeLossHeart(LifeEffector effector) const {
    IHeartService* hearts = Controller().GetHeartService();
    // The hubs share one count, and the first shot has paid for the attempt already.
    if (hearts == nullptr || hearts->IsUnlimitedHeartsActive() || Controller().HasTakenHeart()) {
        return;
    }
    hearts->RemoveHeart();
    Analytics::Lives_Event(effector, -1);
}

void VillageLevelFlow::CloseSecondChancePopup() {
    if (!m_secondChancePopup) {
        return;
    }
    // The handlers come off before the popup closes, so the closing cannot lead back into this
    // flow.
    m_secondChancePopup->WatchAdEvent.RemoveAll(this);
    m_secondChancePopup->ConfirmEvent.RemoveAll(this);
    m_secondChancePopup->FreebeeEvent.RemoveAll(this);
    m_secondChancePopup->CancelEvent.RemoveAll(this);
    Popups().ClosePopup(m_secondChancePopup.Get());
    if (Controller().Kind() == LevelKind::Endless) {
        BlimkInventory::MessageRequested.Invoke("iam.bruskLevelFailQuit");
    }
}

void VillageLevelFlow::OpenCoinStore(std::function<void()> comeBack) {
    // Each visit gets a new flow, and its handler starts a new count of endings at 0, so a
    // purchase made in an earlier visit is not counted.
    m_coinStore = std::make_shared<CoinStoreFlowController>(nullptr);
    // A purchase ends twice, as the store and then its complete popup close; otherwise the store's closing ends it.
    m_coinStore->FinishEvent.Add(this, [this, comeBack = std::move(comeBack), ends = 0]() mutable {
        // With a purchase, the store's closing makes the count 1 against 2 and nothing happens;
        // the second ending makes it 2 and goes back. Without one, the first ending matches 1 and
        // goes back at once.
        if (m_coinStore && ++ends == (m_coinStore->didMakeAPurchase() ? 2 : 1)) {
            m_coinStore->FinishEvent.RemoveAll(this);
            comeBack();
        }
    });
    m_coinStore->StartFlow(IconDatabase::Instance(), ViewLocation::Normal);
}

// The lose popup.

void VillageLevelFlow::OpenLosePopup() {
    // Recorded before the streak level is read for the popup below.
    Controller().RecordStreakLoss();
    auto* popup = Popups().GetPopup<BlimksLosePopup>("BlimksLosePopup");
    m_losePopup = popup;
    if (popup == nullptr) {
        Log::Error("The village's level has no lose popup");
        // With no popup to ask on, the player goes back to the map.
        Controller().GoToWorldMap();
        return;
    }
    popup->SetLevelIndex(Controller().LevelIndex());
    popup->UpdateLevelInfoPopupData(VillagePopupParts::StreakLevel(), VillagePopupParts::IsStreakEventActive(),
                                    Controller().GetHeartService());
    // The same popup can come back from the no-hearts popup, so the earlier handlers are removed
    // first.
    popup->PlayEvent.RemoveAll(this);
    popup->CancelEvent.RemoveAll(this);
    popup->HeartCounterClickedEvent.RemoveAll(this);
    popup->PlayEvent.Add(this, [this](int) { OnLosePopupReplayClicked(); });
    popup->CancelEvent.Add(this, &VillageLevelFlow::OnLosePopupQuitClicked);
    popup->HeartCounterClickedEvent.Add(this, &VillageLevelFlow::OnLosePopupHeartCounterClicked);
    // Binding empties the starting set, so a replay takes only the picker's boosters chosen on
    // this popup.
    m_boosterHelper.BindTo(*popup, "BlimksLosePopup", &Popups());
    // The popup keeps the flag for its one gift. The helper can outlive the popup, so both
    // functions hold a handle and test it; with the popup gone, no gift counts as given.
    m_boosterHelper.doGetAdBoosterAwarded = [popup = Ref(popup)] { return popup && popup->hasGrantedAdBooster; };
    m_boosterHelper.doSetAdBoosterAwarded = [popup = Ref(popup)](bool granted) {
        if (popup) {
            popup->hasGrantedAdBooster = granted;
        }
    };
    BlimkInventory::MessageRequested.Invoke("iam.game.levelEnd");
    Popups().OpenAndCloseOthers(popup);
}

void VillageLevelFlow::OnLosePopupReplayClicked() {
    Halvex::Advertising::PlayInterstitial(Halvex::Advertising::AfterLevel);
    CloseLosePopup();
    IHeartService* hearts = Controller().GetHeartService();
    // Fewer than one heart stops the replay, unless unlimited hearts are running. Without a heart
    // service nothing stops it.
    if (hearts != nullptr && hearts->HeartsRemaining() < 1 && !hearts->IsUnlimitedHeartsActive()) {
        OpenNoHeartsPopup();
        return;
    }
    // The lose popup serves both a lost level and a quit one, and didJustQuit tells which to
    // report. The second argument is true for a replay and false when the player leaves.
    Controller().HandleEndLevelTracking(didJustQuit ? LevelOutcome::QUIT : LevelOutcome::LOST, true);
    Controller().Replay();
}

void VillageLevelFlow::OnLosePopupQuitClicked() {
    Halvex::Advertising::PlayInterstitial(Halvex::Advertising::AfterLevel);
    Halvex::Advertising::DestroyAdBanner();
    CloseLosePopup();
    Controller().HandleEndLevelTracking(didJustQuit ? LevelOutcome::QUIT : LevelOutcome::LOST, false);
    // No replay will use the boosters picked on the popup, so they leave the starting set.
    BoosterHelper::Finish();
    Controller().GoToWorldMap();
}

// The lose popup makes way for the no-hearts popup, and cancelling that one opens it again.
void VillageLevelFlow::OnLosePopupHeartCounterClicked() {
    CloseLosePopup();
    OpenNoHeartsPopup();
}

void VillageLevelFlow::CloseLosePopup() {
    if (!m_losePopup) {
        return;
    }
    m_losePopup->PlayEvent.RemoveAll(this);
    m_losePopup->CancelEvent.RemoveAll(this);
    m_losePopup->HeartCounterClickedEvent.RemoveAll(this);
    // Removes the picker's handlers but keeps the starting set, so the boosters just chosen are
    // still there for the replay.
    m_boosterHelper.UnbindFrom(*m_losePopup);
    Popups().ClosePopup(m_losePopup.Get());
}

// Quitting, and no hearts.

void VillageLevelFlow::OpenQuitConfirmationPopup() {
    // The way out for a minimap level's own warning: it goes straight to the map, without a lose
    // popup.
    const auto leave = [this] {
        UserLevelStats::FinishTracking(LevelOutcome::QUIT);
        Controller().BlimkShooter()->StopSuperLoopSfx();
        TakeLossHeart(LifeEffector::LevelQuit);
        Controller().GoToWorldMap();
    };
    // True means that the minimap has taken over the question, with leaving and resuming as its
    // two answers. Otherwise the village's own warning follows.
    if (MinimapLevelFlow::WarnBeforeQuitting(Controller(), *this, WhileAlive(this, leave),
                                             WhileAlive(this, [this] { Controller().Resume(); }))) {
        return;
    }
    auto* popup = Popups().GetPopup<LoseHeartWarningPopup>("LoseHeartWarningPopup");
    if (popup == nullptr) {
        Controller().GoToWorldMap();
        return;
    }
    IHeartService* hearts = Controller().GetHeartService();
    // Leaving gives up the heart that the first shot took, and with it a streak that the player has.
    popup->UpdateData(hearts != nullptr && hearts->IsUnlimitedHeartsActive(), VillagePopupParts::StreakLevel() > 0);
    // Either answer removes both handlers again, so a second tap on a closing popup does nothing.
    popup->ConfirmEvent.RemoveAll(this);
    popup->CancelEvent.RemoveAll(this);
    popup->ConfirmEvent.Add(this, [this, popup] {
        popup->ConfirmEvent.RemoveAll(this);
        popup->CancelEvent.RemoveAll(this);
        UserLevelStats::FinishTracking(LevelOutcome::QUIT);
        Controller().BlimkShooter()->StopSuperLoopSfx();
        TakeLossHeart(LifeEffector::LevelQuit);
        // The level is over by choice, so a second chance must not be offered afterwards.
        didTriggerGameLossPopup = true;
        // Makes the lose popup report the level as quit instead of lost, and picks the campaign
        // for quitting on a minimap level.
        didJustQuit = true;
        Popups().ClosePopup(popup);
        if (Controller().Kind() == LevelKind::Minimap) {
            OpenMinimapLosePopup();
            return;
        }
        OpenLosePopup();
    });
    // Staying takes no heart and sets no flag; the level just goes on.
    popup->CancelEvent.Add(this, [this, popup] {
        popup->ConfirmEvent.RemoveAll(this);
        popup->CancelEvent.RemoveAll(this);
        Popups().ClosePopup(popup);
        Controller().Resume();
    });
    Popups().OpenAndGoToFrontOfQueue(popup);
}

// Offers hearts for coins or for a video, both of which go on to a replay, and a sign-in.
// Cancelling returns to the lose popup.
void VillageLevelFlow::OpenNoHeartsPopup() {
    auto* popup = Popups().GetPopup<NoHeartsPopup>("NoHeartsPopup");
    if (popup == nullptr) {
        Controller().GoToWorldMap();
        return;
    }
    // Its counter over the HUD's, wherever another screen last put it.
    popup->ShiftCoinCounter(Vec2(0));
    // Asked once and kept, so that the video is detached exactly when it was offered, even if the
    // placement's state changes meanwhile.
    const bool offersVideo = Halvex::Advertising::IsPlacementReady(AdLocation::OUTOFHEARTS);
    // Undoes all that this method puts on the popup and on the shared video attachment. Each
    // handler that ends the popup holds a copy and calls it before closing.
    const auto forget = [this, popup, offersVideo] {
        popup->ConfirmEvent.RemoveAll(this);
        popup->CancelEvent.RemoveAll(this);
        popup->FacebookButtonClickedEvent.RemoveAll(this);
        popup->prettyHeartTimerDelegate = {};
        if (offersVideo) {
            RewardedVideoAttachment& video = VillagePopupParts::SharedVideoAttachment();
            video.onVideoFinished.RemoveAll(this);
            video.Detach();
        }
    };
    // Also clears what an earlier opening may have left, since this popup can come back after the
    // coin store.
    forget();
    popup->ConfirmEvent.Add(this, [this, popup, forget] {
        const int price = GameConstants::TryGetInt(ConstantKeys::RefillHeartsCost).value_or(HeartCostDefault);
        // With too few coins the popup gives way to the store and opens again after it. Nothing
        // has been charged by then.
        if (BlimkInventory::GetCoinCount() < price) {
            Halvex::Advertising::DestroyAdBanner();
            forget();
            Popups().ClosePopup(popup);
            OpenCoinStore([this] { OpenNoHeartsPopup(); });
            BlimkInventory::MessageRequested.Invoke("iam.shop.opened_noHearts");
            return;
        }
        forget();
        Popups().ClosePopup(popup);
        // The hearts are filled and the coins taken before the save, and the replay starts only
        // after it.
        Controller().GetHeartService()->FillHearts();
        Analytics::Lives_Event(LifeEffector::Purchased, 1);
        BlimkInventory::RemoveCoins(price, CoinEffector::BUYHEARTS);
        BlimksSaveService::Instance()->Save(true);
        Controller().Replay();
    });
    popup->CancelEvent.Add(this, [this, popup, forget] {
        forget();
        Popups().ClosePopup(popup);
        // Back to the lose popup, where the player can still quit or pick boosters.
        OpenLosePopup();
    });
    popup->FacebookButtonClickedEvent.Add(this, [this, popup] { SignInFromPopup(*this, m_loginFlow, popup); });
    // The popup may ask for the time after this flow has gone, so it holds a handle. It shows
    // "MAX" then, and also when no next heart is due.
    popup->prettyHeartTimerDelegate = [self = Ref(this)] {
        const auto time = self ? self->Controller().GetHeartService()->TimeUntilNextHeart() : std::nullopt;
        return time ? TimeSpanExtensions::ToPrettyString(*time) : std::string("MAX");
    };
    Popups().OpenAndGoToFrontOfQueue(popup);
    // A minor is never offered one: no placement is ready for them.
    if (offersVideo) {
        RewardedVideoAttachment& video = VillagePopupParts::SharedVideoAttachment();
        // The attachment is shared between popups, so an earlier subscription of this flow goes
        // first.
        video.onVideoFinished.RemoveAll(this);
        video.onVideoFinished.Add(this, [this, popup, forget](bool watched) {
            // An unfinished video leaves the popup and its other offers open.
            if (!watched) {
                return;
            }
            forget();
            Popups().ClosePopup(popup);
            // One heart is enough for the replay that starts right after it.
            Controller().GetHeartService()->AddHeart();
            Analytics::Lives_Event(LifeEffector::Video, 1);
            Controller().Replay();
        });
        video.Attach(popup->AttachPoint(), AdLocation::OUTOFHEARTS, "HEART", false);
    }
}

// The tally.

void VillageLevelFlow::PayRewards() {
    BlimksActualGame& game = Controller();
    // Booked as this device's earnings, as every earning is: an entry named after the level and the attempt would
    // be the same on the player's other device, whose win of that level would then pay only once in the merge.
    for (const auto& [kind, range] : game.LevelClass()->MissionType->RewardsList) {
        // The amount is rolled within the reward's range. A roll of 0 or less pays nothing and
        // leaves no entry for the tally.
        const int amount = RollRewardAmount(range, RewardDice());
        if (amount <= 0) {
            continue;
        }
        if (kind->rewardId == InventoryKeys::Coins) {
            BlimkInventory::AddCoins(amount, CoinEffector::OTHER);
        } else if (const auto booster = BoosterReward(kind->rewardId)) {
            BlimksSaveService::Record().boosterInventory.Add(*booster, amount);
        } else {
            Log::Warning("A village level cannot pay the reward \"{}\"", kind->rewardId);
            // Skips the line below, so the tally lists only what has really been paid.
            continue;
        }
        // Adds up, so two entries of one kind, say 100 and 50 coins, are shown as 150.
        m_paidRewards[kind->rewardId] += amount;
    }
    // OpenMissionTallyScreen must have set m_berries by now. A level bonus of 30 and 12 for the
    // shots left pay 42 in one booking.
    const int berries = m_berries.level + m_berries.shotsRemaining;
    if (berries > 0) {
        BlimkInventory::AddBerries(berries, BerryEffector::LEVELWIN);
    }
}

void VillageLevelFlow::OpenMissionTallyScreen() {
    // Everything below pays, so a second call must not get through.
    if (std::exchange(m_hasShownTally, true)) {
        return;
    }
    BlimksActualGame& game = Controller();
    const LevelDataPtr& level = game.GetLevelData();
    // Computed before PayRewards, which books these berries, and kept for the tally, which shows
    // the two parts separately.
    m_berries =
        Scoring::ComputeBerryBonus(level->TargetWinRate(), game.GetBubbleShooter()->GetBubbleQueue()->BubbleCount());
    BlimksPlayerData& record = BlimksSaveService::Record();
    // The score goes into the record before the save below, and the result is kept for the tally.
    m_isHighScore = record.AddLevelScore(game.LevelIndex(), game.ComputeTotalScore());

    // Paid and saved before anything shows: a kill from here on loses nothing. The heart saves the core store itself.
    PlayerDataManager::Instance()->ModifyHeartCount(1);
    PayRewards();
    BlimksSaveService::Instance()->Save(true);
    // A mission level's rescued character comes out of its bubble back in the village, which finds its reward
    // uncollected.
    if (!OpenBossChest()) {
        // Only without a chest: when one is open, its own DoneEvent leads on to the tally.
        ShowTally();
    }
}

// Turns ids and amounts into the list that a reward popup can show, with coins as the entry
// CoinsSingle. Amounts of 0 or less are left out: 200 coins and 0 rainbow bubbles give a single
// entry.
RewardData VillageLevelFlow::ChestReward(const OrderedMap<std::string, int>& amounts) {
    RewardData reward;
    for (const auto& [id, amount] : amounts) {
        if (amount <= 0) {
            continue;
        }
        if (const auto goods = ChestGoods(id)) {
            reward.boosters.emplace_back(*goods, amount);
        } else {
            Log::Warning("A village boss's chest cannot give the reward \"{}\"", id);
        }
    }
    return reward;
}

// Reads the look of the chest from the pool's name, with exact case. Gold is tested first and wins
// over Silver, and a name with neither gives Wood.
ChestType VillageLevelFlow::ChestTypeOf(const ChestPoolData& pool) {
    if (pool.dataName.find("Gold") != std::string::npos) {
        return ChestType::Gold;
    }
    return pool.dataName.find("Silver") != std::string::npos ? ChestType::Silver : ChestType::Wood;
}

// True means that the chest is on screen and will open the tally when it is done. False leaves the
// tally to the caller, so each path must lead to it once.
bool VillageLevelFlow::OpenBossChest() {
    BlimksActualGame& game = Controller();
    const LevelClassData* levelClass = game.LevelClass();
    // Only a boss on a regular level has a chest, and only when its class names a mission type
    // with placement data.
    if (game.Kind() != LevelKind::Regular || !FlatLevelData::GetIsBossLevel(game.GetLevelData().get()) ||
        levelClass == nullptr || levelClass->MissionType == nullptr ||
        levelClass->MissionType->PlacementData == nullptr) {
        return false;
    }
    // Two draws: first a pool from the placement data, then a chest from that pool. Either may
    // come up empty.
    const ChestPoolData* pool = levelClass->MissionType->PlacementData->DrawPool(RewardDice());
    const ChestData* chest = pool != nullptr ? ChestPlacementList::GetChest(pool->chestPool, RewardDice()) : nullptr;
    if (chest == nullptr) {
        return false;
    }
    OrderedMap<std::string, int> amounts;
    for (const auto& [kind, range] : chest->rewards) {
        // Kinds that the village cannot give are dropped here, so that the popup, the payment and
        // the tally all work from the same amounts.
        if (ChestGoods(kind->rewardId)) {
            amounts[kind->rewardId] += RollRewardAmount(range, RewardDice());
        } else {
            Log::Warning("A village boss's chest cannot give the reward \"{}\"", kind->rewardId);
        }
    }
    RewardData reward = ChestReward(amounts);
    // When every roll came to 0 there is nothing to show, so no empty chest opens.
    if (reward.boosters.empty()) {
        return false;
    }
    // Due in the record before it shows: a kill while it shows brings it back at the village's next entry.
    const std::string id = RewardsDue::NewId(fmt::format("boss:{}", game.LevelIndex()));
    RewardsDue::Owe(id, reward, RewardSequenceType::OTHER, ChestTypeOf(*pool));
    auto* popup = RewardsDue::Show(id);
    m_chestPopup = popup;
    if (popup == nullptr) {
        Log::Error("The village's level has no popup for its boss's chest");
        // The reward is owed already, so it is paid at once although no chest can show it.
        RewardsDue::Pay(id);
        return false;
    }
    popup->DoneEvent.RemoveAll(this);
    popup->DoneEvent.Add(this, [this, id, amounts = std::move(amounts)] {
        // Removed first, so that the event cannot pay the same chest again.
        m_chestPopup->DoneEvent.RemoveAll(this);
        // Paid once the chest has shown what it holds.
        RewardsDue::Pay(id);
        for (const auto& [kind, amount] : amounts) {
            // Has to be added before ShowTally below, which sums these amounts with the level's
            // own.
            m_chestRewards[kind] += amount;
        }
        Popups().ClosePopup(m_chestPopup.Get());
        ShowTally();
    });
    return true;
}

// Empty when the level is no mission's, when the mission or character data is not loaded, or when
// the reward is not a known character.
std::string VillageLevelFlow::RescuedCharacterName(BlimksActualGame& game) {
    // The captive of a mission's level is its reward: a character by name, or none for a chest.
    MissionService* missions = MissionService::Instance();
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    if (missions == nullptr || catalogue == nullptr || !missions->IsMissionLevel(game.LevelIndex())) {
        return {};
    }
    const BlimkData* character = catalogue->TryGetBlimkData(missions->GetNpcRewardForMission(game.LevelIndex()));
    return character != nullptr ? Localization::GetText(character->nameLocalizationId) : std::string();
}

void VillageLevelFlow::ShowTally() {
    BlimksActualGame& game = Controller();
    const LevelDataPtr& level = game.GetLevelData();
    auto* popup = Popups().GetPopup<MissionTallyPopup>("MissionTallyPopup");
    m_tallyPopup = popup;
    if (popup == nullptr) {
        Log::Error("The village's level has no tally");
        // The rewards are already paid and saved, so going on without a tally loses none of them.
        game.GoToCollectionScene();
        return;
    }
    const bool isMission = LevelMetaDatabase::IsMissionLevel(game.LevelIndex());
    popup->Init(game.LevelNumber(), isMission, VillagePopupParts::StreakLevel(), m_berries.level,
                m_berries.shotsRemaining, m_isHighScore, game.Kind() == LevelKind::Minimap,
                game.Kind() == LevelKind::Endless, level->TargetWinRate(), false, level->gameMode);
    std::vector<std::pair<Sprite, int>> shown;
    const IconDatabase& icons = *IconDatabase::Instance();
    // The chest's goods count in with the level's, as one sum of each kind.
    OrderedMap<std::string, int> totals = m_paidRewards;
    // A level that paid 100 coins and a chest that gave 50 appear as one entry of 150.
    for (const auto& [id, amount] : m_chestRewards) {
        totals[id] += amount;
    }
    for (const auto& [id, amount] : totals) {
        // An id that is no booster must be coins here, because both maps were filled with coins
        // and known boosters only.
        const auto booster = BoosterReward(id);
        shown.emplace_back(booster ? icons.GetIcon(*booster) : icons.GetIcon("CoinsSingle"), amount);
    }
    popup->SetRewards(shown);
    popup->SetRescuedCharacter(RescuedCharacterName(game));
    popup->GoToCollectionEvent.RemoveAll(this);
    popup->CloseEvent.RemoveAll(this);
    popup->PlayButtonClickedEvent.RemoveAll(this);
    // Going to the collection and closing the tally share one handler, which picks the destination
    // by the kind of level.
    popup->GoToCollectionEvent.Add(this, &VillageLevelFlow::OnMissionTallyCloseClicked);
    popup->CloseEvent.Add(this, &VillageLevelFlow::OnMissionTallyCloseClicked);
    popup->PlayButtonClickedEvent.Add(this, &VillageLevelFlow::OnMissionTallyNextClicked);
    // The tally offers no video: after a win there is nothing that one could give.
    Popups().OpenAndCloseOthers(popup);
}

// Removes the handlers before closing, and does nothing when no tally was opened.
void VillageLevelFlow::CloseMissionTallyScreen() {
    if (!m_tallyPopup) {
        return;
    }
    m_tallyPopup->GoToCollectionEvent.RemoveAll(this);
    m_tallyPopup->CloseEvent.RemoveAll(this);
    m_tallyPopup->PlayButtonClickedEvent.RemoveAll(this);
    Popups().ClosePopup(m_tallyPopup.Get());
}

void VillageLevelFlow::OnMissionTallyNextClicked() {
    Halvex::Advertising::PlayInterstitial(Halvex::Advertising::AfterLevel);
    CloseMissionTallyScreen();
    // At the highest playable level there is no next one, so the player goes to the collection
    // instead.
    if (Controller().LevelIndex() < MaxPlayableLevel::MaxLevelNumber) {
        Controller().GoToNextLevel();
    } else {
        Controller().GoToCollectionScene();
    }
}

void VillageLevelFlow::OnMissionTallyCloseClicked() {
    Halvex::Advertising::PlayInterstitial(Halvex::Advertising::AfterLevel);
    CloseMissionTallyScreen();
    // The next level does not follow directly from here, so the picker's boosters leave the
    // starting set.
    BoosterHelper::Finish();
    // An endless level's tally leads on to the level-cap leaderboard.
    if (Controller().Kind() == LevelKind::Endless) {
        // If there is no VictoryFlow beside this flow, an endless level falls through to the
        // collection scene like a regular one.
        if (auto* victory = GetComponent<VictoryFlow>()) {
            victory->OpenNextVictoryPopup();
            return;
        }
    }
    if (Controller().Kind() == LevelKind::Minimap) {
        Controller().GoToWorldMap();
        return;
    }
    Controller().GoToCollectionScene();
}

} // namespace Vektal
