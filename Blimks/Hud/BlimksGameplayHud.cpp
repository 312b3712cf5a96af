/*
 * Links the gameplay HUD to the shooter, the boosters, the super meter and the offers of a running
 * level. Setup puts the parts into their starting state and Bind subscribes to the events; the
 * handlers then carry progress into the HUD and clicks back to the shooter. A booster click takes
 * back the active booster, opens an offer when the stock is empty, or spends one and loads it. A
 * confirmed purchase returns through HandleConfirmBuyBooster or the popup given to
 * SetBuyBoosterPopup. Setup, Bind and the booster handlers use BlimkShooter() without a check, so
 * Init must have accepted its shooter first.
 */
#include "Blimks/Hud/BlimksGameplayHud.h"
#include "Blimks/Boosters/SuperAndBoosterTutorials.h"

#include "Blimks/BasePopups/PurchaseSuccessPopup.h"
#include "Blimks/BasePopups/RewardedVideoAttachment.h"
#include "Blimks/Boosters/RewardedBoosterHelper.h"
#include "Blimks/Level/LevelStore.h"
#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Scenes.h"
#include "engine/Core/Waits.h"
#include "model/Rewards/IconDatabase.h"

#include "Blimks/Boosters/InLevelBoosters.h"
#include "Blimks/Hud/BlimksSuperMeterHud.h"
#include "Blimks/Hud/BoosterOffer.h"
#include "Blimks/Hud/BossHud.h"
#include "Blimks/Hud/GameplayHudSlide.h"
#include "Blimks/Hud/InGameBoosterHud.h"
#include "Blimks/Hud/MoreBubblesInGameBoosterButton.h"
#include "Blimks/Hud/ObjectiveHuds.h"
#include "Blimks/Level/LevelController.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "Blimks/Supers/SuperManager.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Views/ToolTipService.h"
#include "BubbleShooterFramework/Views/ToolTipText.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "model/Hub/EconomyTables.h"
#include "publisher/Messages/IAM.h"
#include "services/Catalogues/BoosterDatabase.h"
#include "services/CloudServices/ConfigData.h"
#include "services/Constants/GameConstants.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

// Gives a reference, so the manager has to exist before the HUD handles a click.
PlayerDataManager& Player() {
    return *PlayerDataManager::Instance();
}

void RequestBoosterUsedMessage() {
    const BlimksPlayerData& record = BlimksSaveService::Record();
    LiveOpsPayload payload{{"amount", std::to_string(record.totalBoostersUsed)}};
    // Judged by what is left, so the request has to come after the booster was taken from the
    // stock. ActivateBooster keeps that order: using the only one leaves 0, and the message for
    // the last booster is sent, with the coin count added.
    const bool wasLast = record.GetTotalBoosters() < 1;
    if (wasLast) {
        payload["coins"] = std::to_string(BlimkInventory::GetCoinCount());
    }
    Halvex::IAM::Request(wasLast ? "iam.game.boosterUsedLast" : "iam.game.boosterUsed", payload);
}

} // namespace

void BlimksGameplayHud::Describe(Fields<BlimksGameplayHud>& fields) {
    fields.Base<BaseGameplayHUD>();
    fields.Add("m_levelText", &BlimksGameplayHud::m_levelText);
    fields.Add("m_superMeter", &BlimksGameplayHud::m_superMeter);
    fields.Add("m_inGameBoosterHud", &BlimksGameplayHud::m_inGameBoosterHud);
    fields.Add("m_moreBubblesInGameButton", &BlimksGameplayHud::m_moreBubblesInGameButton);
    fields.Add("m_bossHud", &BlimksGameplayHud::m_bossHud);
    fields.Add("m_itemObjectiveHud", &BlimksGameplayHud::m_itemObjectiveHud);
    fields.Add("m_bubbleObjectiveHud", &BlimksGameplayHud::m_bubbleObjectiveHud);
    // The registered name ends in SFX while the member ends in Sfx. Only this line ties the two,
    // so neither spelling can be derived from the other.
    fields.Add("m_superActivatedSFX", &BlimksGameplayHud::m_superActivatedSfx);
    fields.Add("m_superChargingSFX", &BlimksGameplayHud::m_superChargingSfx);
    fields.Add("m_activateBoosterEffectPrefab", &BlimksGameplayHud::m_activateBoosterEffectPrefab);
    fields.Add("m_superParticleAnimator", &BlimksGameplayHud::m_superParticleAnimator);
}

// Null both before a shooter is set and for a shooter of another type. LateUpdate relies on this
// to do nothing in that case.
BlimksBubbleShooter* BlimksGameplayHud::BlimkShooter() const {
    return dynamic_cast<BlimksBubbleShooter*>(GetBubbleShooter());
}

BlimksSuperMeterHud* BlimksGameplayHud::SuperMeter() const {
    return m_superMeter;
}

InGameBoosterHud* BlimksGameplayHud::BoosterHud() const {
    return m_inGameBoosterHud;
}

GameplayItemObjectiveHud* BlimksGameplayHud::ItemObjectiveHud() const {
    return m_itemObjectiveHud;
}

void BlimksGameplayHud::Init(BubbleShooter* bubbleShooter) {
    // A dynamic_cast of null gives null, so this one test catches a missing shooter as well as one
    // of the wrong type. The base Init is then not reached.
    if (dynamic_cast<BlimksBubbleShooter*>(bubbleShooter) == nullptr) {
        Log::Error("BlimksGameplayHud expected to receive a BlimksBubbleShooter but instead received {}",
                   bubbleShooter != nullptr ? bubbleShooter->GetTypeInfo().name : "null");
        return;
    }
    // Takes over the present state, since the event subscribed in Bind reports only later changes.
    SetInteractable(bubbleShooter->InputEnabled());
    BaseGameplayHUD::Init(bubbleShooter);
}

void BlimksGameplayHud::Setup() {
    BlimksBubbleShooter& shooter = *BlimkShooter();
    m_itemObjectiveHud->Setup(shooter);
    m_bubbleObjectiveHud->Setup(shooter);
    SetupSuperMeter();
    m_bossHud->SetUp(shooter);
    m_inGameBoosterHud->Setup();

    const bool isIntro = shooter.LevelIndex() == LevelController::IntroLevelIndex;
    m_pauseButton->GetNode()->SetActive(!isIntro);
    ShowLevelTitle(isIntro);
    // Locked first because ShowMoreBubbleInGameBooster can only unlock. Without this, a button
    // unlocked earlier would stay so in a level that starts with plenty of bubbles.
    HideMoreBubbleInGameBooster();
    ShowMoreBubbleInGameBooster();
}

void BlimksGameplayHud::ShowLevelTitle(bool isIntro) const {
    // Only a saga level has a number. A practice level or a test play brings its own data, and the index in the level
    // configuration is then whatever the last saga level left there.
    const LevelController* game = LevelController::Current();
    // Without a running level controller the level is titled as practice, so the index is not read
    // as a level number.
    const LevelKind kind = game != nullptr ? game->Kind() : LevelKind::Practice;
    m_levelText->GetNode()->SetActive(!isIntro && (kind == LevelKind::Regular || kind == LevelKind::Practice));
    if (kind == LevelKind::Regular) {
        // The index counts from 0 and the title from 1: index 4 is shown as level 5.
        m_levelText->SetParameter("LevelID", std::to_string(BlimkShooter()->LevelIndex() + 1));
    } else {
        m_levelText->SetId("Hud_Practice");
    }
}

void BlimksGameplayHud::SetupSuperMeter() const {
    if (!m_superMeter) {
        return;
    }
    const SuperManager& super = *BlimkShooter()->Super();
    const int requiredLevel = BoosterDatabase::Instance()->GetRequiredLevelToComplete(BoosterType::SuperFillInLevel);
    m_superMeter->SetColor(super.SuperColor());
    m_superMeter->requiredLevelToBeatToUnlock = requiredLevel;
    // The required level must be completed, not just reached, hence the strict comparison. With a
    // requirement of 10, the meter is hidden while the furthest level is 10 and can show from 11
    // on.
    m_superMeter->GetNode()->SetActive(requiredLevel < LevelController::FurthestLevelNumber() &&
                                       super.SupersAreEnabled());
}

void BlimksGameplayHud::Bind() {
    BaseGameplayHUD::Bind();
    BlimksBubbleShooter& shooter = *BlimkShooter();
    shooter.CollectionCountUpdated.Add(this, [this] { m_itemObjectiveHud->IncrementProgress(); });
    shooter.InputEnabledChangeEvent.Add(this, &BlimksGameplayHud::SetInteractable);
    shooter.WinEventStart.Add(this, &BlimksGameplayHud::HandleWinEventStart);
    // An added bubble is also the moment to test whether the queue has run low enough for the
    // more-bubbles button. A removal only refreshes the objective.
    shooter.GetBoard()->BubbleAddedEvent.Add(this, [this](IBubble*) {
        m_bubbleObjectiveHud->RefreshBubbleQuantity();
        ShowMoreBubbleInGameBooster();
    });
    shooter.GetBoard()->BubbleRemovedEvent.Add(this,
                                               [this](IBubble*) { m_bubbleObjectiveHud->RefreshBubbleQuantity(); });
    shooter.GetBubbleLauncher()->BubbleThrownEvent.Add(this, [this](IBubble*) { SetSuperParticles(false); });
    // A forced booster holds the launcher until its flight ends. Until then
    // HandleBoosterButtonClicked answers other booster clicks with a tooltip.
    shooter.GetBubbleLauncher()->FlightEndedEvent.Add(this, [this] { forcedBoosterActive = false; });
    m_inGameBoosterHud->BoosterRequested.Add(
        this, [this](BoosterType type, Node* button) { HandleBoosterButtonClicked(type, *button); });
    // The meter is optional. Its handlers are subscribed only when it exists, which is why
    // HandleSuperValueUpdated and HandleSuperButtonClicked use it without a check.
    if (m_superMeter) {
        shooter.Super()->SuperValueUpdated.Add(this, &BlimksGameplayHud::HandleSuperValueUpdated);
        shooter.IncreasedSuperFillActivationEvent.Add(this, [this] { m_superMeter->ActivateExtraSuperFill(); });
        m_superMeter->Clicked.Add(this, &BlimksGameplayHud::HandleSuperButtonClicked);
    }
    if (m_moreBubblesInGameButton) {
        m_moreBubblesInGameButton->Clicked.Add(this, [this] {
            // A popup that opened during a shot could be sold into a level that has ended meanwhile.
            if (BlimkShooter()->InputEnabled()) {
                OpenBoosterStorePopup(BoosterOffer::LowBubbles);
            }
        });
    }
    if (LevelController* game = LevelController::Current()) {
        game->VictoryEvent.Add(this, [] { GameplayHudSlide::SlideOut(); });
    }
}

// The highlight is read from the shooter every frame instead of being tracked, so it stays right
// whichever way a booster was loaded, shot or taken back.
void BlimksGameplayHud::LateUpdate() {
    if (const BlimksBubbleShooter* shooter = BlimkShooter()) {
        m_inGameBoosterHud->Highlight(shooter->ActiveBooster());
    }
}

// Begin and Finish mirror each other: a part that is begun here must also be finished there.
void BlimksGameplayHud::Begin() {
    SetIsOn(true);
    m_bossHud->Begin();
    if (m_superMeter) {
        m_superMeter->Begin();
    }
}

void BlimksGameplayHud::Finish() {
    SetIsOn(false);
    m_bossHud->Finish();
    if (m_superMeter) {
        m_superMeter->Finish();
    }
}

void BlimksGameplayHud::HandleWinEventStart() {
    SetInteractable(false);
    // A booster still waiting in the launcher is taken out when the win starts, as input is closed
    // and it can no longer be shot.
    DeactivateActiveBoosterIfAny();
}

void BlimksGameplayHud::HandleBoosterButtonClicked(BoosterType type, const Node& button) {
    const BlimksBubbleShooter& shooter = *BlimkShooter();
    if (!shooter.InputEnabled()) {
        return;
    }
    const IBubble* loaded = shooter.GetBubbleQueue()->ActiveBubble();
    const SuperAndBoosterTutorials* tutorials = SuperAndBoosterTutorials::Running();
    // A tutorial's booster, once loaded, is to be shot.
    const bool tutorialBoosterLoaded = tutorials != nullptr && tutorials->isBoosterFtue() &&
                                       !tutorials->HasShotBooster() && shooter.IsAnyBoosterActive();
    // The click is dropped without a tooltip, so the tutorial's booster can be neither taken back
    // nor swapped before its shot.
    if (tutorialBoosterLoaded) {
        return;
    }
    // None of these three may be swapped for another booster: a forced one, a streak booster or a
    // super. The launcher may hold no bubble, hence the null test.
    if (forcedBoosterActive || (loaded != nullptr && shooter.IsStreakBooster(loaded)) || shooter.IsSuperActive()) {
        ShowUseActiveBoosterTooltip(button);
        return;
    }
    // While the queue moves, its bubbles are between places, so the click is ignored and the
    // player has to repeat it.
    if (shooter.GetBubbleQueue()->IsAnimating()) {
        return;
    }
    // The result is used without a check, so a button may only request a type listed in the table
    // of in-level boosters.
    const char* key = FindInLevelBooster(&InLevelBooster::type, type)->storeKey;
    // Tested before the stock. With one booster left, the first click loads it and the stock falls
    // to 0; a second click must take it back and not open the store.
    if (shooter.IsBoosterActive(type)) {
        DeactivateBooster(type);
    } else if (Player().PlayerInventory.boosters.GetOr(key) < 1) {
        OpenBoosterStorePopup(key);
    } else {
        // The active booster leaves before the new one is loaded, so that one at most is active.
        DeactivateActiveBoosterIfAny();
        ActivateBooster(type);
    }
    Player().SavePlayerData();
}

void BlimksGameplayHud::ActivateBooster(BoosterType type) {
    BlimksBubbleShooter& shooter = *BlimkShooter();
    // The stock is not tested here. HandleBoosterButtonClicked tests it before calling, and
    // ForceBooster raises it to at least 1.
    BlimksSaveService::Record().boosterInventory.Remove(type, 1);
    shooter.IncrementUsedBooster(type);
    shooter.ActivateBooster(type);
    // Sent after the removal, so that the reported balance already lacks the used booster.
    Player().SendEvent_ResourceBalance();
    PlayActivateBoosterEffect();
    RequestBoosterUsedMessage();
    shooter.DispatchActionEvent();
}

void BlimksGameplayHud::DeactivateBooster(BoosterType type) const {
    BlimkShooter()->DeactivateBooster(type);
    // The balance and the action are reported as in ActivateBooster, so taking a booster back is
    // as visible to listeners as loading it.
    Player().SendEvent_ResourceBalance();
    BlimkShooter()->DispatchActionEvent();
}

void BlimksGameplayHud::DeactivateActiveBoosterIfAny() const {
    if (const auto active = BlimkShooter()->ActiveBooster()) {
        DeactivateBooster(*active);
    }
}

void BlimksGameplayHud::ForceBooster() {
    // The flag is a request set from outside, together with boosterToForce. Both have to be set
    // before the call, or nothing happens.
    if (forcedBoosterActive) {
        DeactivateActiveBoosterIfAny();
        // The lesson must not leave a player who has none in debt.
        int& stock =
            Player().PlayerInventory.boosters[FindInLevelBooster(&InLevelBooster::type, boosterToForce)->storeKey];
        // Raises the stock only when it is below 1. A stock of 0 becomes 1 and ends at 0 after
        // ActivateBooster takes one, while a stock of 3 stays 3 and ends at 2.
        stock = std::max(stock, 1);
        ActivateBooster(boosterToForce);
    }
}

void BlimksGameplayHud::PlayActivateBoosterEffect() {
    // Created at the first activation and then kept, so later ones only move it to the spawn point
    // and restart it.
    if (!m_activateBoosterEffectInstance) {
        m_activateBoosterEffectInstance = Instantiate<ParticleSystem>(m_activateBoosterEffectPrefab);
    }
    m_activateBoosterEffectInstance->GetNode()->SetPosition(
        BlimkShooter()->GetBubbleQueue()->GetPositionOfSpawnPoint(0));
    m_activateBoosterEffectInstance->Restart();
}

void BlimksGameplayHud::ShowUseActiveBoosterTooltip(const Node& over) {
    ToolTipService& service = *ToolTipService::Instance();
    auto* tip = service.GetToolTip<ToolTipText>("MaxBlimkText");
    tip->SetText("Selected_Booster");
    service.OpenOver(tip, over);
}

void BlimksGameplayHud::HandleSuperValueUpdated(float value) const {
    // Counts the step to full, not each report of it: 0.8 to 1 counts, 1 to 1 does not. The meter
    // still holds the previous value here, so this must stay ahead of SetSuperValue.
    if (value == 1 && m_superMeter->SuperValue() < 1) {
        ++UserLevelStats::Current().superFillAmount;
    }
    m_superMeter->SetSuperValue(value);
    // The charging sound belongs to a partly filled meter. Emptying to 0 and reaching 1 make no
    // charging sound.
    if (value > 0 && value < 1 && m_superChargingSfx) {
        AudioManager::Instance()->PlaySFXOnceWithinOneSecond(m_superChargingSfx);
    }
}

void BlimksGameplayHud::HandleSuperButtonClicked() const {
    BlimksBubbleShooter& shooter = *BlimkShooter();
    if (!shooter.InputEnabled() || shooter.GetBubbleQueue()->IsAnimating()) {
        return;
    }
    // A meter that is not full turns the click into an offer for the fill. Only a full one goes on
    // to activate the super.
    if (m_superMeter->SuperValue() < 1) {
        // While a super or booster tutorial shows, nothing is sold, but for the tutorial that gives the fill away.
        const SuperAndBoosterTutorials* tutorials = SuperAndBoosterTutorials::Running();
        const LevelController* game = LevelController::Current();
        if (tutorials != nullptr && tutorials->IsFtueShown() && !tutorials->IsSuperBuyFTUE() && game != nullptr &&
            SuperAndBoosterTutorials::IsSuperOrBoosterFtueAtLevelNumber(BoosterDatabase::Instance(),
                                                                        game->LevelIndex())) {
            return;
        }
        OpenBoosterStorePopup(BoosterOffer::SuperFill);
    } else if (shooter.BoosterOrSuperIsActiveInLauncher()) {
        ShowUseActiveBoosterTooltip(*m_superMeter->TooltipPosition());
    } else {
        AudioManager::Instance()->PlaySoundEffect(m_superActivatedSfx);
        shooter.ActivateSuper();
        // Asks the launcher again after the activation instead of assuming success, so the
        // particles run only if something was really loaded.
        SetSuperParticles(shooter.BoosterOrSuperIsActiveInLauncher());
    }
}

void BlimksGameplayHud::SetSuperParticles(bool active) const {
    m_superParticleAnimator->SetBool("Active", active);
}

void BlimksGameplayHud::BuySuperFillPopupConfirmClicked() {
    const int salePrice = BoosterDatabase::GetCoinCostSale(BoosterType::SuperFillInLevel);
    const SuperAndBoosterTutorials* tutorials = SuperAndBoosterTutorials::Running();
    const bool free = tutorials != nullptr && tutorials->IsSuperBuyFTUE();
    // The tutorial's gift comes first, then a sale price above 0, then the normal cost. A cost of
    // 900 with a sale of 500 gives 500; with a sale of 0 it gives 900.
    const int price = free            ? 0
                      : salePrice > 0 ? salePrice
                                      : BoosterDatabase::GetCoinCost(BoosterType::SuperFillInLevel);
    // With too few coins nothing is counted, taken or filled. This method leaves the offer
    // registered, so it can be confirmed again after a visit to the shop.
    if (BlimkInventory::GetCoinCount() < price) {
        OpenAndSendToFrontCoinShopPopup();
        return;
    }
    ++UserLevelStats::Current().boostersPurchased_superfill_ingame;
    BlimkInventory::RemoveCoins(price, CoinEffector::BUYSUPERFILLINLEVEL);
    BlimkShooter()->Super()->Fill();
    BlimkShooter()->IncrementUsedBooster(BoosterType::SuperFillInLevel);
    // Saved after the coins, the fill and the counter have changed, so that the payment and its
    // use are stored together.
    BlimksSaveService::Instance()->Save(false);
    // Needed besides the reset in CloseBoosterStorePopup, which returns before its own when no
    // popup is registered.
    InputLocker::Reset();
    CloseBoosterStorePopup();
}

void BlimksGameplayHud::SetBuyBoosterPopup(ConfirmCancelPopup* popup, BoosterType booster) {
    // Frees the previous popup from its handlers before the field is overwritten; afterwards it
    // could no longer be reached from here. Passing null therefore just closes what is open.
    CloseBoosterStorePopup();
    m_currentBuyBoosterPopup = popup;
    m_boosterForSale = booster;
    if (popup == nullptr) {
        return;
    }
    popup->ConfirmEvent.Add(this, [this] { BuySuperFillPopupConfirmClicked(); });
    popup->CancelEvent.Add(this, [this] { CloseBoosterStorePopup(); });
}

void BlimksGameplayHud::CloseBoosterStorePopup() {
    // Makes a second call harmless: confirming, cancelling and registering a new popup all end up
    // here.
    if (!m_currentBuyBoosterPopup) {
        return;
    }
    InputLocker::Reset();
    // Handlers go before the popup is closed, so an event raised by the closing cannot lead back
    // into this method.
    m_currentBuyBoosterPopup->ConfirmEvent.RemoveAll(this);
    m_currentBuyBoosterPopup->CancelEvent.RemoveAll(this);
    if (auto* video = Scenes::FindComponent<RewardedVideoAttachment>(true)) {
        video->onVideoFinished.RemoveAll(this);
        video->Detach();
    }
    if (IPopupService* popups = NewPopupService::Instance()) {
        popups->ClosePopup(m_currentBuyBoosterPopup.Get());
    }
    // Cleared last because the steps above still use it. m_boosterForSale is kept on purpose, as
    // the video reward reads it after the closing.
    m_currentBuyBoosterPopup = nullptr;
}

void BlimksGameplayHud::HandleRewardedVideoWatched(bool completed) {
    // A video that was broken off gives nothing and leaves the offer open.
    if (!completed) {
        return;
    }
    // The HUD is a parameter and not a capture. A coroutine keeps its parameters in its own frame,
    // while captures live in the lambda object, which is destroyed at the end of this statement,
    // before the two frames have passed.
    StartRoutine([](BlimksGameplayHud& hud) -> Routine {
        co_await NextFrame();
        co_await NextFrame();
        BlimksSaveService::Record().boosterInventory.Add(hud.m_boosterForSale, 1);
        hud.CloseBoosterStorePopup();
        // Tells the close handler of the success popup that the booster came from a video, so it
        // has to be set before that popup opens.
        hud.m_boosterAwardedFromVideo = true;
        hud.OpenAndSendToFrontPurchaseSuccessfulPopup(hud.m_boosterForSale);
    }(*this));
}

void BlimksGameplayHud::OpenAndSendToFrontPurchaseSuccessfulPopup(BoosterType type) {
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups != nullptr ? popups->GetPopup<PurchaseSuccessPopup>("PurchaseSuccessPopup") : nullptr;
    if (popup == nullptr) {
        return;
    }
    popup->SetProductIcon(IconDatabase::Instance()->GetIcon(type));
    popup->SetQuantity(1);
    // Clears a handler left by an earlier opening. Otherwise one close would run the handler
    // twice.
    popup->CloseEvent.RemoveAll(this);
    popup->CloseEvent.Add(this, [this] { HandlePurchaseSuccessfulPopupCloseEvent(); });
    popups->OpenAndGoToFrontOfQueue(popup);
}

void BlimksGameplayHud::HandlePurchaseSuccessfulPopupCloseEvent() {
    IPopupService* popups = NewPopupService::Instance();
    if (auto* popup = popups != nullptr ? popups->GetPopup<PurchaseSuccessPopup>("PurchaseSuccessPopup") : nullptr) {
        popup->CloseEvent.RemoveAll(this);
        popups->ClosePopup(popup);
    }
    // The exchange reads and clears the mark in one step, whichever booster it was, so a second
    // close activates nothing. Boosters other than RainbowBubble stay in the stock, where the
    // video put them.
    if (std::exchange(m_boosterAwardedFromVideo, false) && m_boosterForSale == BoosterType::RainbowBubble) {
        // The one given for the video goes straight into the launcher; then its one-shot mark, as for every gift.
        ActivateBooster(BoosterType::RainbowBubble);
        RewardedBoosterHelper::SetBlockincrement(BoosterType::RainbowBubble);
    }
}

void BlimksGameplayHud::OpenAndSendToFrontCoinShopPopup() {
    if (LevelStore* store = LevelStore::Running()) {
        store->OpenCoinStore();
    }
}

void BlimksGameplayHud::OpenBoosterStorePopup(const std::string& booster) const {
    // Prepare may give no popup, and then nothing is paused or shown. The pause is arranged before
    // Show, so the level does not run on behind the offer.
    if (NamedPopup* popup = BoosterOffer::Prepare(booster)) {
        if (const LevelController* game = LevelController::Current()) {
            game->PauseWhileShown(*popup);
        }
        popup->Show();
    }
}

void BlimksGameplayHud::OpenBoosterStorePopup() const {
    // A copy, because the new popup writes the field.
    const std::string booster = chosenBooster;
    // Boosters in this price table are sold between attempts. Others need a level with bubbles
    // still in the queue; before a level, or with an empty queue, no popup opens.
    if (HubScriptableObject::Get<PriceDataBase>()->pBoosters.contains(booster)) {
        BoosterOffer::OpenBetweenAttempts(booster, isPreLevelPopUp);
    } else if (BlimkShooter()->GetBubbleQueue()->BubbleCount() > 0 && !isPreLevelPopUp) {
        OpenBoosterStorePopup(booster);
    }
}

void BlimksGameplayHud::HandleConfirmBuyBooster(const std::string& booster) {
    LevelStatistics& stats = UserLevelStats::Current();
    const auto* inLevel = std::ranges::find(InLevelBoosters, booster, &InLevelBooster::storeKey);
    if (inLevel != InLevelBoosters.end()) {
        // purchasedCounter is a pointer to a member of the statistics, so each table entry names
        // the counter it raises and a new in-level booster needs no branch here.
        ++(stats.*inLevel->purchasedCounter);
        // A bought booster goes straight into the launcher, so one that is already active has to
        // make room first.
        DeactivateActiveBoosterIfAny();
        ActivateBooster(inLevel->type);
    } else if (booster == BoosterOffer::LowBubbles) {
        ++stats.boostersPurchased_lowBubbles;
        AddPurchasedBubbles();
    } else {
        // The first two only record that a purchase took place, while the last one counts. Buying
        // ExtraBubblesBooster twice leaves its mark set once, but buying AimLineBooster twice adds
        // 2. A key that matches none changes nothing.
        stats.boostersPurchased_extraBubbles |= booster == InventoryKeys::ExtraBubblesBooster;
        stats.boostersPurchased_starShower |= booster == InventoryKeys::DragonflyBooster;
        stats.boostersPurchased_superfill += booster == InventoryKeys::AimLineBooster ? 1 : 0;
    }
}

void BlimksGameplayHud::AddPurchasedBubbles() {
    // Input stays locked until AddedBubblesEvent reaches OnAddBubbleDone, so no shot can fall into
    // the middle of the refill.
    InputLocker::SetAllowedInputs(InputLocker::Inputs::NONE);
    HideMoreBubbleInGameBooster();
    // Subscribed before the bubbles are requested, so that an event raised during that call is not
    // missed, which would leave the input locked.
    BlimkShooter()->AddedBubblesEvent.Add(this, &BlimksGameplayHud::OnAddBubbleDone);
    BlimkShooter()->ActivateAddMoreBubbles(GameConstants::GetInt(GameConstants::Keys::MoreBubblesInGameQuantity));
}

void BlimksGameplayHud::OnAddBubbleDone() {
    // Serves a single purchase. If it stayed subscribed, a later addition of bubbles would release
    // input locks that belong to something else.
    BlimkShooter()->AddedBubblesEvent.Remove(this, &BlimksGameplayHud::OnAddBubbleDone);
    InputLocker::Reset();
}

void BlimksGameplayHud::ShowMoreBubbleInGameBooster() const {
    const ConfigData& config = ConfigData::Current();
    // All conditions must hold, and both limits include their own value. With an unlock level of
    // 20, the furthest level must be at least 21; with a limit of 5 bubbles, 5 left unlocks the
    // button and 6 does not. When a condition fails the button is left as it was, not locked.
    if (m_moreBubblesInGameButton && config.GetInt("MoreBubblesInGameIsEnabled") != 0 &&
        LevelController::FurthestLevelNumber() - 1 >= config.GetInt("MoreBubblesInGameLevelUnlock") &&
        BlimkShooter()->GetBubbleQueue()->BubbleCount() <= config.GetInt("MoreBubblesInGameBubblesLeftToActivate")) {
        m_moreBubblesInGameButton->Unlock(config.GetInt("MoreBubblesInGameQuantity"));
    }
}

void BlimksGameplayHud::HideMoreBubbleInGameBooster() const {
    if (m_moreBubblesInGameButton) {
        m_moreBubblesInGameButton->Lock();
    }
}

} // namespace Vektal
