/*
 * Runs the short steps of a level's state graph. Each does its work on entry and calls Finish, or
 * stays active until a callback or OnUpdate does so. The hero, board and shooter are looked up
 * again on each use and may be missing, in which case a step skips that part and still finishes,
 * so the graph cannot stall on them. Callbacks that may come late are wrapped in WhileAlive, so
 * they do nothing once the step is gone.
 */
#include "Blimks/LevelFlow/LevelActions.h"
#include "Blimks/Tutorial/FtueManager.h"

#include "Blimks/Bubbles/Board/BlimkBoard.h"
#include "Blimks/Characters/BaseNpcAnimationController.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Game/BaseGameplayHUD.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "publisher/Ads/Advertising.h"
#include "publisher/Messages/Deeplinks.h"
#include "publisher/Messages/IAM.h"
#include "services/Constants/GameConstants.h"

namespace Vektal {

namespace {
constexpr float LongestLoseAnimation = 3;
constexpr int PopsForCheer = 5;
} // namespace

BlimksBubbleShooter* BlimkLevelAction::BlimkShooter() const {
    // The cast gives null both when there is no shooter and when it is of another type, so callers
    // need one check only.
    return dynamic_cast<BlimksBubbleShooter*>(GetBubbleShooter());
}

BlimkBoard* BlimkLevelAction::GetBlimkBoard() const {
    return dynamic_cast<BlimkBoard*>(GetBoard());
}

BaseNpcAnimationController* BlimkLevelAction::Hero() const {
    return GetBlimkBoard() != nullptr ? GetBlimkBoard()->BlimkAnim() : nullptr;
}

BaseNpcAnimationController* BlimkLevelAction::ExpectedHero() const {
    // Only the first missing link is logged. The hero hangs on the board alone, so it is still
    // returned when just the shooter is missing.
    if (BlimkShooter() == nullptr) {
        Log::Info("Could not find blimkShooter.");
    } else if (GetBlimkBoard() == nullptr) {
        Log::Info("Could not find sBoard");
    } else if (Hero() == nullptr) {
        Log::Info("Cannot find sBoard.anim");
    }
    return Hero();
}

void BlimkCheckAdBoosterRewardAction::OnEnter() {
    using Halvex::Advertising;
    const FtueManager* tutorials = FtueManager::Instance();
    // No offer during a tutorial, when the constant is below 1, or when the video placement is
    // disabled or not ready. The level then goes on at once.
    if ((tutorials != nullptr && tutorials->IsCurrentLevelFtue()) ||
        GameConstants::GetInt(ConstantKeys::AdBoosterPopupInGame) < 1 ||
        !Advertising::IsPlacementEnabled(AdLocation::PRERANDOMBOOSTER) ||
        !Advertising::IsPlacementReady(AdLocation::PRERANDOMBOOSTER)) {
        Finish();
        return;
    }
    // Cleared before the request, because the step may be entered again and the answer must not be
    // overwritten.
    m_isDismissed = false;
    Halvex::IAM::Request("ad.ingame.startlevel", {}, WhileAlive(this, [this](bool wasShown) {
                             m_isDismissed = true;
                             // After a shown message the popup flag decides. Checking it right
                             // away finishes without waiting a frame if no reward was opened;
                             // otherwise OnUpdate goes on checking.
                             wasShown ? OnUpdate() : Finish();
                         }));
}

void BlimkCheckAdBoosterRewardAction::OnUpdate() {
    // A button of the message may have opened the booster's reward, which clears the flag when it ends.
    if (m_isDismissed && !*Deeplinks::deeplinkPopupOpen) {
        Finish();
    }
}

void BubbleShooterAnimSuperBlimkLose::OnEnter() {
    // The time is reset on each entry. The step ends with the clip or after 3 seconds, whichever
    // comes first, so a clip that never reports its end cannot hold up the loss.
    m_secondsLeft = LongestLoseAnimation;
    if (auto* hero = ExpectedHero()) {
        hero->Lose(WhileAlive(this, [this] { Finish(); }));
    } else {
        Finish();
    }
}

void BubbleShooterAnimSuperBlimkLose::OnUpdate() {
    m_secondsLeft -= Time::Delta();
    if (m_secondsLeft <= 0) {
        Finish();
    }
}

void BubbleShooterAnimSuperBlimkReaction::Describe(Fields<BubbleShooterAnimSuperBlimkReaction>& fields) {
    fields.Add("isTrue", &BubbleShooterAnimSuperBlimkReaction::m_isTrue);
    fields.Add("isFalse", &BubbleShooterAnimSuperBlimkReaction::m_isFalse);
}

void BubbleShooterAnimSuperBlimkReaction::OnEnter() {
    if (BlimkShooter() != nullptr) {
        // Five pops or more make the hero cheer, none makes it sulk, and 1 to 4 leave it as it is.
        // The events depend on the count alone, so they are sent even without a hero. At 6 pops
        // `isTrue` goes out first and then `isFalse`.
        const int pops = BlimkShooter()->NonThrownBubblesPoppedThisTurn();
        auto* hero = Hero();
        if (hero != nullptr && pops >= PopsForCheer) {
            hero->Hit();
        } else if (hero != nullptr && pops <= 0) {
            hero->Miss();
        }
        if (pops >= PopsForCheer) {
            SendEvent(m_isTrue);
        }
        SendEvent(m_isFalse);
    }
    Finish();
}

void BubbleShooterAnimSuperBlimkWin::OnEnter() {
    if (auto* hero = ExpectedHero()) {
        // The win clip is started but not waited for, so the steps that follow run while it plays.
        hero->Win();
    }
    // The sound belongs to the board, so it plays even if the hero is missing.
    if (GetBlimkBoard() != nullptr) {
        AudioManager::Instance()->PlaySoundEffect(GetBlimkBoard()->BlimkSfxWin());
    }
    Finish();
}

void BubbleShooterHideGameplayHudAction::OnEnter() {
    if (BaseGameplayHUD* hud = GetGameplayHud()) {
        hud->SetIsOn(false);
    }
    Finish();
}

void BubbleShooterWinZoomAction::OnEnter() {
    if (BlimkBoard* board = GetBlimkBoard()) {
        board->DoBlimkZoom();
    }
    Finish();
}

void PlayFeedbackReaction::Describe(Fields<PlayFeedbackReaction>& fields) {
    fields.Add("compareTo", &PlayFeedbackReaction::m_compareTo);
    fields.Add("sendEvent", &PlayFeedbackReaction::m_sendEvent);
}

void PlayFeedbackReaction::OnEnter() {
    const BlimksBubbleShooter* shooter = BlimkShooter();
    // A turn that popped nothing beyond the thrown bubble gets no praise, however many bubbles
    // dropped.
    if (shooter != nullptr && shooter->NonThrownBubblesPoppedThisTurn() > 0) {
        for (std::size_t index = 0; index < m_compareTo.size(); ++index) {
            // The first match ends the search, so thresholds must run from high to low. With 20,
            // 10, 5 and a total of 12, index 1 is sent; listed as 5, 10, 20 the same turn would
            // stop at 5.
            if (ValueOf(m_compareTo[index]) <= shooter->BubblesDroppedOrPoppedThisTurn()) {
                // The two lists are paired by index. `at` throws if there are fewer events than
                // thresholds.
                SendEvent(m_sendEvent.at(index));
                break;
            }
        }
    }
    Finish();
}

void PlaySuperBlimkAnimAction::Describe(Fields<PlaySuperBlimkAnimAction>& fields) {
    fields.Add("clipName", &PlaySuperBlimkAnimAction::m_clipName);
    fields.Add("loopAndFinish", &PlaySuperBlimkAnimAction::m_loopAndFinish);
}

void PlaySuperBlimkAnimAction::OnEnter() {
    auto* hero = Hero();
    // A clip played once finishes the step from its callback, hence the early return. A looping
    // clip has no end to wait for, so that path finishes at once.
    if (hero != nullptr && !ValueOf(m_loopAndFinish)) {
        hero->PlaySuperBlimkAnim(ValueOf(m_clipName), WhileAlive(this, [this] { Finish(); }));
        return;
    }
    if (hero != nullptr) {
        hero->LoopSuperBlimkAnim(ValueOf(m_clipName));
    }
    Finish();
}

} // namespace Vektal
