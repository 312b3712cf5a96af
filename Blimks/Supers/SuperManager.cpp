/*
 * Runs the super meter of a level, from counting bubbles to putting the finished super in the
 * launcher's queue. Init connects the queue, launcher and HUD, and LoadSuperStuff then sets the
 * type, colour and goal. IncrementSuperIfNeeded and Fill raise the count, and ActivateSuper trades
 * a full meter for a super and empties it. The animations and sounds depend on whether the meter
 * was full before a change and is full after it, so that state is read on both sides.
 */
#include "Blimks/Supers/SuperManager.h"

#include "Blimks/Bubbles/Board/BlimkBoard.h"
#include "Blimks/Bubbles/BubbleType.h"
#include "Blimks/Bubbles/Prizes/SuperFillBubble.h"
#include "Blimks/Characters/BaseNpcAnimationController.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Bubbles/BaseBubble.h"
#include "BubbleShooterFramework/Game/BaseGameInitializer.h"
#include "BubbleShooterFramework/Launcher/BubbleLauncher.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/UI/Signals.h"
#include "model/Quests/QuestEventBus.h"
#include "publisher/LevelStats/UserLevelStats.h"

namespace Vektal {

namespace {

constexpr std::string_view MeterNodeName = "SuperMeter";
constexpr std::string_view FeedTrigger = "Feed";
constexpr std::string_view FullTrigger = "ActiveMeter";
constexpr std::string_view SpentTrigger = "Out";
/// The index of a level that is not in the catalogue.
constexpr int UnlistedLevelIndex = -1;

} // namespace

void SuperManager::Describe(Fields<SuperManager>& fields) {
    fields.Add("m_superSfx", &SuperManager::m_superSfx);
    fields.Add("OnSuperActivated", &SuperManager::m_onSuperActivated);
    fields.Add("OnSuperSelected", &SuperManager::m_onSuperSelected);
    fields.Method("PlaySuperMeterFilledSfx", &SuperManager::PlaySuperMeterFilledSfx);
}

int SuperManager::GetSuperBubbleType(std::string_view superType) {
    static const OrderedMap<std::string_view, int> bubbleTypes{{SuperType::bomb, BubbleType::SuperBubble},
                                                               {SuperType::bounce, BubbleType::BounceSuper},
                                                               {SuperType::north, BubbleType::NorthSuper},
                                                               {SuperType::vSplit, BubbleType::VSplit}};
    // An unknown or empty name gives NoBubbleType, which ActivateSuper refuses.
    return bubbleTypes.GetOr(superType, NoBubbleType);
}

void SuperManager::Init(BubbleQueue* bubbleQueue, BubbleLauncher* bubbleLauncher) {
    BaseBubble::SetSuperManager(this);
    // The container is replaced before the handler is added, since the handler belongs to the
    // container's event.
    m_superContainer = {};
    m_superContainer.SuperFillChanged.Add(this, [this](float value) { SuperValueUpdated.Invoke(value); });
    m_bubbleQueue = bubbleQueue;
    m_bubbleLauncher = bubbleLauncher;

    // The HUD keeps the meter hidden until it knows that the level has a super.
    const Node* meter = Scenes::Search([](Node& node) { return node.Name() == MeterNodeName; }, true);
    // The animator and the HUD may each be missing, so the helpers that use them check first.
    m_superMeterAnim = meter != nullptr ? meter->GetComponent<Animator>() : nullptr;
    m_hudMeter = Scenes::FindComponent<SuperMeterHud>(true);
    SetTopFill(0);
}

void SuperManager::LoadSuperStuff(const ILevelData& levelData, IBoard* board, int levelIndex) {
    const BlimksLevelData& settings = levelData.blimksData;
    const auto customType = BaseGameInitializer::GetLevelConfiguration<std::string>(CustomSuperTypeKey);
    // A type from the level configuration takes precedence over the one in the level data.
    m_superType = customType.empty() ? settings.SuperType : customType;
    m_blimkBoard = dynamic_cast<BlimkBoard*>(board);
    if (m_blimkBoard) {
        m_blimkBoard->ShowSuperBlimkAnim();
    }

    // An unlisted level has its meter enabled even without a type. The meter can then fill, but
    // ActivateSuper has no bubble to hand out.
    m_supersAreEnabled = (!m_superType.empty() && m_superType != SuperType::none) || levelIndex == UnlistedLevelIndex;
    UserLevelStats::Current().bubblesNeededForSuper = settings.SuperBubblesRequired;
    const auto color = ParseEnum<BubbleColorMask>(settings.SuperColor);
    // The colour counts only if its name gives back exactly the text in the level data. Otherwise
    // m_superColor keeps the value it had.
    if (m_supersAreEnabled && color && EnumName(*color) == settings.SuperColor) {
        m_superColor = *color;
    }
    m_superContainer.SetBubblesNeededForSuper(settings.SuperBubblesRequired);
    // The reset drops what was counted before and raises the event even when the goal has not
    // changed. It comes before SetHushed, which decides on the bubbling sound from the new count.
    m_superContainer.Reset();
    SetHushed(false);
}

bool SuperManager::CanFillSuperMeter(const IBubble* bubble, PopOrDrop popOrDrop) const {
    if (!m_supersAreEnabled || m_fillSuperBlocked || !LastBubbleShotGeneratesSuper()) {
        return false;
    }
    // This test comes before the colour test because a filler works whatever the super's colour.
    // It counts when popped, not when dropped.
    if (dynamic_cast<const SuperFillBubble*>(bubble) != nullptr) {
        return popOrDrop == PopOrDrop::Pop;
    }
    // HasColor is asked about the level's super colour, not the bubble's. A null bubble passes as
    // well, and a ghost bubble does not.
    return HasColor(m_superColor) && (bubble == nullptr || bubble->GetBubbleType() != BubbleType::GhostBubble);
}

// Bubbles brought down by a super do not feed the next one, and neither do any before the first
// shot.
bool SuperManager::LastBubbleShotGeneratesSuper() const {
    const IBubble* shot = m_bubbleLauncher ? m_bubbleLauncher->LastBubbleShot() : nullptr;
    return shot != nullptr && !BubbleType::IsSuper(shot->GetBubbleType());
}

bool SuperManager::ColorMatchesDoubleColorBubble(const IBubble* bubble, PopOrDrop popOrDrop) const {
    if (bubble == nullptr || bubble->GetBubbleType() != BubbleType::DoubleColorBubble || !HasColor(m_superColor)) {
        return false;
    }
    // A dropped bubble is judged by its own colours, but a popped one by the shot, which must be
    // exactly the super's colour.
    if (popOrDrop == PopOrDrop::Drop) {
        return IsColor(bubble->GetBubbleColorMask(), m_superColor);
    }
    const IBubble* shot = m_bubbleLauncher->LastBubbleShot();
    return popOrDrop == PopOrDrop::Pop && shot != nullptr && shot->GetBubbleColorMask() == m_superColor;
}

void SuperManager::IncrementSuperIfNeeded(const IBubble* bubble, PopOrDrop popOrDrop) {
    if (!CanFillSuperMeter(bubble, popOrDrop)) {
        return;
    }
    const bool wasFull = m_superContainer.IsFull();
    // The top fill is set before the count goes up.
    SetTopFill(FillValue());
    const auto* filler = dynamic_cast<const SuperFillBubble*>(bubble);
    m_superContainer.Increment(filler != nullptr ? filler->FillAmount() : 1, m_fillMultiplier);

    if (!wasFull && m_superContainer.IsFull()) {
        ShowFull();
    } else if (wasFull && !m_superContainer.IsFull()) {
        ShowSpent();
    } else if (!wasFull && !std::exchange(m_showedFeedBack, true)) {
        SetMeterTrigger(FeedTrigger);
        Signals::Send("Audio", "SuperMeterBounce");
    }
    m_superContainer.DispatchChangedEvent();
}

void SuperManager::Fill() {
    const bool wasFull = m_superContainer.IsFull();
    m_superContainer.Fill();
    // A goal of zero is full already and a negative one never becomes full, so neither announces
    // anything.
    if (!wasFull && m_superContainer.IsFull()) {
        SetTopFill(1);
        ShowFull();
        RefreshFullEffect();
        m_onSuperActivated.Invoke();
    }
}

void SuperManager::ShowFull() {
    if (m_superMeterAnim) {
        // Triggers still waiting are cleared first, so that they do not play over the full
        // animation.
        m_superMeterAnim->ResetTrigger(SpentTrigger);
        m_superMeterAnim->ResetTrigger(FeedTrigger);
    }
    SetMeterTrigger(FullTrigger);
    Signals::Send("Audio", "SuperMeterFull");
    UpdateBubbling();
    // Once the meter has been full, the first feed bounce is no longer due.
    m_showedFeedBack = true;
    SuperCompletelyFilled.Invoke();
}

void SuperManager::ShowSpent() {
    SetMeterTrigger(SpentTrigger);
    UpdateBubbling();
}

void SuperManager::SetHushed(bool isHushed) {
    m_isHushed = isHushed;
    UpdateBubbling();
}

void SuperManager::UpdateBubbling() {
    // A meter that needs no bubbles is always full, and has nothing to announce.
    const bool isBubbling = !m_isHushed && m_superContainer.IsFull() && m_superContainer.BubblesSoFar() > 0;
    // A signal is sent only when the state flips, so this can be called after every change without
    // starting the sound twice.
    if (std::exchange(m_isBubbling, isBubbling) != isBubbling) {
        Signals::Send("Audio", isBubbling ? "StartBubblesSFX" : "StopBubblesSFX");
    }
}

bool SuperManager::ActivateSuper() {
    const int bubbleType = GetSuperBubbleType(m_superType);
    // Both checks come before anything is changed, so a refusal leaves the queue and the meter as
    // they were.
    if (!m_superContainer.IsFull() || bubbleType == NoBubbleType) {
        return false;
    }
    m_bubbleQueue->InsertBubbleInQueue(bubbleType);
    m_bubbleQueue->Reposition();
    // The count goes up by one to make room for the super: with 12 bubbles it becomes 13.
    m_bubbleQueue->SetBubbleCount(m_bubbleQueue->BubbleCount() + 1);
    // The count must be cleared before ShowSpent, which stops the bubbling only if it finds the
    // meter empty. A goal of zero stays full even after this.
    m_superContainer.Reset();
    SuperActivatedEvent.Invoke();

    SetTopFill(0);
    if (m_blimkBoard) {
        AudioManager::Instance()->PlaySoundEffect(m_blimkBoard->BlimkSfxSuper());
    }
    ShowSpent();
    RefreshFullEffect();
    m_bubbleLauncher->SetBubbleIndexForAimline(bubbleType);
    m_onSuperSelected.Invoke();
    QuestEventBus::Publish(QuestType::useSuper, 1);
    return true;
}

void SuperManager::PlaySuperAnim(IBubble* /*poppedSuperBubble*/) {
    // Without a BlimkBoard or a character on it, nothing is played.
    if (BaseNpcAnimationController* hero = m_blimkBoard ? m_blimkBoard->BlimkAnim() : nullptr) {
        hero->Super();
    }
}

void SuperManager::PlaySuperMeterFilledSfx() {
    if (m_superSfx) {
        AudioManager::Instance()->PlaySFXOnceWithinOneSecond(m_superSfx);
    }
}

void SuperManager::SetMeterTrigger(std::string_view trigger) const {
    if (m_superMeterAnim) {
        m_superMeterAnim->SetTrigger(trigger);
    }
}

void SuperManager::SetTopFill(float value) const {
    // Both the HUD and its potion animator are optional, and without either the value is dropped.
    if (Animator* potionTop = m_hudMeter ? m_hudMeter->PotionTopAnimator() : nullptr) {
        potionTop->SetFloat("TopFill", value);
    }
}

// Fill and ActivateSuper call this after the count has changed.
void SuperManager::RefreshFullEffect() const {
    if (m_hudMeter) {
        m_hudMeter->EnableOrDisableFullEffect(true);
    }
}

} // namespace Vektal
