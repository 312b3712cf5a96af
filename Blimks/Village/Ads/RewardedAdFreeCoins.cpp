/*
 * Runs the free-reward video buttons of the village and the coin store, from the constants to the
 * granted reward. `Arm` wires the button, and `Setup` reads the bounds and picks the currency once
 * the constants are there. A press goes through `ShowAd` to the video, then to the reward screen
 * and the grant, and the subclass's finished event is raised on the way. Both buttons use the same
 * ad placement, and each subclass decides what else is shown or hidden with its button.
 */
#include "Blimks/Village/Ads/RewardedAdFreeCoins.h"

#include "Blimks/Village/Ads/AdRewardScreen.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Quests/QuestEventBus.h"
#include "publisher/Ads/Advertising.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {
namespace {

using Halvex::Advertising;

/// Raises a one-shot event: its subscribers are forgotten first, so that one who subscribes again while it runs
/// hears the next attempt.
constexpr double RecheckSeconds = 1;

void RaiseOnce(Event<>& event) {
    // The copy is what gets called; after `Clear` the event itself has nobody left.
    const Event<> taken = event;
    event.Clear();
    taken.InvokeSafely();
}

void Show(const Ref<Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

bool IsUp(const Ref<Node>& node) {
    // A node that is switched on under a hidden parent does not count as up.
    return node && node->IsActiveInHierarchy();
}

} // namespace

// The common part

void RewardedAdFreeCoinsBase::Arm() {
    m_isVideoAdClicked = false;
    if (m_videoButton) {
        m_videoButton->GetNode()->SetActive(false);
        // `Arm` can run again on the same button, and without this each run would add another
        // `ShowAd` to a single press.
        m_videoButton->ClickEvent.RemoveAll(this);
        m_videoButton->ClickEvent.Add(this, &RewardedAdFreeCoinsBase::ShowAd);
    }
    // The reward bounds come from the constants, so an early `Arm` waits for them. Until the first
    // `Setup`, `m_isSetUp` keeps `Update` from checking the button.
    if (GameConstants::ConstantsLoaded()) {
        Setup();
        return;
    }
    GameConstants::ConstantsLoadedEvent.Add(this, [this] {
        GameConstants::ConstantsLoadedEvent.RemoveAll(this);
        Setup();
    });
}

void RewardedAdFreeCoinsBase::Setup() {
    m_minCoinsReward = GameConstants::GetInt(ConstantKeys::CollectionAdCoinsMinAmt);
    m_maxCoinsReward = GameConstants::GetInt(ConstantKeys::CollectionAdCoinsMaxAmt);
    m_minBlimkberryReward = GameConstants::GetInt(ConstantKeys::CollectionAdBlimkberriesMinAmt);
    m_maxBlimkberryReward = GameConstants::GetInt(ConstantKeys::CollectionAdBlimkberriesMaxAmt);
    // Coins win when both of their bounds are at least 1. Coins 10 to 50 give coins whatever the
    // berries say; a coin minimum of 0 with berries 1 to 3 gives berries. If neither pair holds,
    // the type stays as it was, coins at first.
    if (m_minCoinsReward >= 1 && m_maxCoinsReward >= 1) {
        m_rewardType = VideoAdsRewardType::coins;
    } else if (m_minBlimkberryReward >= 1 && m_maxBlimkberryReward >= 1) {
        m_rewardType = VideoAdsRewardType::blimkberries;
    }
    // Before the check, because the subclass sets up here the art and the shine that showing the
    // button relies on.
    OnSetup();
    m_isSetUp = true;
    CheckToShowAdButton();
}

void RewardedAdFreeCoinsBase::Update() {
    // A video is loaded in the background, often after the screen has opened: the button comes as soon as it can.
    m_secondsToCheck -= Time::UnscaledDelta();
    // The countdown starts at 0, so the first update after `Setup` checks at once, then about once
    // a second. No check runs while a press is pending: it could find the placement ready and
    // re-arm the button during the video.
    if (m_isSetUp && !m_isVideoAdClicked && m_secondsToCheck <= 0) {
        m_secondsToCheck = RecheckSeconds;
        CheckToShowAdButton();
    }
}

void RewardedAdFreeCoinsBase::ShowAd() {
    // Comes before the tests, so a press closes the tutorial even when no video starts.
    OnPressed();
    if (m_isVideoAdClicked) {
        return;
    }
    if (!Advertising::IsPlacementReady(AdLocation::COLLECTIONCOINS)) {
        // Whoever waits for this attempt is told that it is over, though no video ran.
        RaiseFinished();
        return;
    }
    // The press stays pending only if the video was accepted. The callback tests its reference
    // first, as the component may be gone by the time the video ends.
    m_isVideoAdClicked =
        Advertising::PlayRewardedVideo(AdLocation::COLLECTIONCOINS, "coins", [self = Ref(this)](bool watched) {
            if (self) {
                self->OnVideoFinished(watched);
            }
        });
}

void RewardedAdFreeCoinsBase::OnVideoFinished(bool watched) {
    if (watched) {
        // The finished event is not raised here: after a watched video it waits for the reward
        // screen to end, while an abandoned one raises it at once.
        OpenRewardScreen();
        QuestEventBus::Publish(QuestType::watchAd, 1);
    } else {
        RaiseFinished();
    }
    if (m_videoButton) {
        // Hidden first; the check brings the button back, re-armed, if another video is ready.
        m_videoButton->GetNode()->SetActive(false);
        CheckToShowAdButton();
    }
}

void RewardedAdFreeCoinsBase::OpenRewardScreen() {
    const bool coins = m_rewardType == VideoAdsRewardType::coins;
    m_rewardData = {};
    m_rewardData.boosters.emplace_back(coins ? BoosterType::CoinsSingle : BoosterType::BlimkberrySingle, true,
                                       coins ? m_minCoinsReward : m_minBlimkberryReward,
                                       coins ? m_maxCoinsReward : m_maxBlimkberryReward);
    // The amount is drawn once; below 1 the default is both shown and granted.
    for (BoosterTouple& each : m_rewardData.boosters) {
        // A draw of 0 becomes 35 of the same booster, berries as well as coins.
        if (each.GetRolledQuantity() < 1) {
            Log::Warning("Quantity is 0. Adding default amount");
            each = BoosterTouple(each.booster, DEFAULT_COIN_AMOUNT);
        }
    }
    AdRewardScreen* screen = AdRewardScreen::Instance();
    Component* sequence =
        screen != nullptr ? screen->Open(*this, m_rewardData, [this] { OnRewardScreenDone(); }) : nullptr;
    // With no sequence to wait for, the end is run directly, so the finished event is still
    // raised, and a screen that could not open its popup can still grant the reward.
    if (sequence == nullptr) {
        OnRewardScreenDone();
        return;
    }
    m_popup = sequence;
}

void RewardedAdFreeCoinsBase::OnRewardScreenDone() {
    AdRewardScreen* screen = AdRewardScreen::Instance();
    // Empty when the sequence never opened, in which case there is nothing to close.
    if (m_popup && screen != nullptr) {
        screen->Close(*this, *m_popup);
    }
    m_popup = nullptr;
    RaiseFinished();
    BlimksSaveService* saves = BlimksSaveService::Instance();
    // The order matters: the reward is booked only when there is a service to save it, and saved
    // only when `Grant` says that it was booked.
    if (screen != nullptr && saves != nullptr && screen->Grant(m_rewardData)) {
        saves->Save(true);
    }
}

// The village's button

void RewardedAdFreeCoins::Describe(Fields<RewardedAdFreeCoins>& fields) {
    fields.Add("m_videoButton", &RewardedAdFreeCoins::m_videoButton);
    fields.Add("m_coinArt", &RewardedAdFreeCoins::m_coinArt);
    fields.Add("m_berryArt", &RewardedAdFreeCoins::m_berryArt);
    fields.Add("m_coinArtTutorial", &RewardedAdFreeCoins::m_coinArtTutorial);
    fields.Add("m_berryArtTutorial", &RewardedAdFreeCoins::m_berryArtTutorial);
    fields.Add("m_tutorialGroup", &RewardedAdFreeCoins::m_tutorialGroup);
    fields.Add("m_tutorialVideoButton", &RewardedAdFreeCoins::m_tutorialVideoButton);
    fields.Add("m_glimmer", &RewardedAdFreeCoins::m_glimmer);
    fields.Add("m_glimmerTutorial", &RewardedAdFreeCoins::m_glimmerTutorial);
    fields.Method("ShowAd", &RewardedAdFreeCoins::ShowAd);
}

void RewardedAdFreeCoins::Awake() {
    // The tutorial state is reset before `Arm`, which may run `Setup` and the first button check
    // at once if the constants are already loaded.
    m_shouldShowFtue = false;
    Show(m_tutorialGroup, false);
    if (m_tutorialVideoButton) {
        // The tutorial's copy of the button takes the same path as the real one.
        m_tutorialVideoButton->ClickEvent.Add(this, &RewardedAdFreeCoins::ShowAd);
    }
    Arm();
}

void RewardedAdFreeCoins::OnDestroy() {
    // `Arm` may still be waiting for the constants; the handler must not outlive the component.
    GameConstants::ConstantsLoadedEvent.RemoveAll(this);
}

void RewardedAdFreeCoins::OnSetup() {
    const bool coins = RewardType() == VideoAdsRewardType::coins;
    // Exactly one currency's art is on, in the button and in its tutorial copy alike.
    Show(m_coinArt, coins);
    Show(m_coinArtTutorial, coins);
    Show(m_berryArt, !coins);
    Show(m_berryArtTutorial, !coins);
    if (m_glimmer) {
        // Only the value 1 turns the shine on.
        m_glimmerWanted = GameConstants::GetInt(ConstantKeys::CollectionAdButtonGlimmer) == 1;
        // The tutorial's copy only ever shows with its button.
        Show(m_glimmerTutorial, m_glimmerWanted);
    }
}

void RewardedAdFreeCoins::ShowButton(bool shown) {
    // Needs a button: the caller has already tested for one.
    m_videoButton->GetNode()->SetActive(shown);
    Show(m_glimmer, shown && m_glimmerWanted);
}

void RewardedAdFreeCoins::CheckToShowAdButton() {
    if (!m_videoButton) {
        return;
    }
    if (Advertising::Instance() == nullptr) {
        ShowButton(false);
        return;
    }
    const bool ready = Advertising::IsPlacementReady(AdLocation::COLLECTIONCOINS);
    if (ready) {
        // The wish stays set until a press clears it, so a later check brings the group back if it
        // has gone down.
        if (m_shouldShowFtue && !IsUp(m_tutorialGroup)) {
            Show(m_tutorialGroup, true);
        }
        // Re-armed: the last video is over.
        Rearm();
    }
    ShowButton(ready);
}

void RewardedAdFreeCoins::ShowAdFTUE() {
    // Brings the button up to date first, so the test below does not go by a stale state. A button
    // under a hidden parent counts as not up, and the wish is then kept for a later check.
    CheckToShowAdButton();
    if (m_videoButton && m_videoButton->GetNode()->IsActiveInHierarchy()) {
        Show(m_tutorialGroup, true);
    } else {
        m_shouldShowFtue = true;
    }
}

void RewardedAdFreeCoins::OnPressed() {
    // A press while the group is not up changes nothing, so a tutorial still waiting to be shown
    // is not marked as seen.
    if (!IsUp(m_tutorialGroup)) {
        return;
    }
    m_shouldShowFtue = false;
    Show(m_tutorialGroup, false);
    if (BlimksSaveService* saves = BlimksSaveService::Instance()) {
        saves->GetPlayerData().rewardedAdsFTUEShown = true;
        saves->Save(false);
    }
}

void RewardedAdFreeCoins::RaiseFinished() {
    RaiseOnce(RewardedVideoFinished);
}

// The coin store's button

void RewardedAdFreeCoinsShop::Describe(Fields<RewardedAdFreeCoinsShop>& fields) {
    fields.Add("m_videoButton", &RewardedAdFreeCoinsShop::m_videoButton);
    fields.Add("m_lockedOverlay", &RewardedAdFreeCoinsShop::m_lockedOverlay);
}

void RewardedAdFreeCoinsShop::Init() {
    // The button is set up when this is called, not on waking; a second call replaces the click
    // handler.
    Arm();
}

void RewardedAdFreeCoinsShop::CheckToShowAdButton() {
    const bool ready = Advertising::Instance() != nullptr && Advertising::IsPlacementReady(AdLocation::COLLECTIONCOINS);
    if (ready) {
        Rearm();
    }
    if (m_videoButton) {
        m_videoButton->GetNode()->SetActive(ready);
    }
    // Always the opposite of the button, and updated even when no button is set.
    Show(m_lockedOverlay, !ready);
}

void RewardedAdFreeCoinsShop::RaiseFinished() {
    // This class has its own event, so a video from the store does not notify those who wait on
    // the village's button.
    RaiseOnce(RewardedVideoFinished);
}

} // namespace Vektal
