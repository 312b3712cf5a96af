/*
 * Recolours the bubble under an overlay and then activates it. A landing or a matched pop beside
 * the mirror leads to RerollColor, which picks from a colour snapshot shared by the mirrors,
 * writes the result to the affected bubble, locks the board and leaves the rest to CheckInASecond.
 * The mirror stores no colour itself, so Update compares the animator with the bubble and starts a
 * swap when they differ. Pop and Drop both go through Release, which cuts the tie before either
 * side leaves.
 */
#include "Blimks/Bubbles/Magic/BlimksMagicMirrorBubble.h"

#include "Blimks/Bubbles/Obstacles/BlockBubbles.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/PerRun.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Util/Random.h"

namespace Vektal {

namespace {

constexpr float SwapSeconds = 0.35f;
constexpr float SecondsBeforeMatch = 0.919f;
constexpr double TimeBetweenSoundEffects = 0.35;
constexpr std::string_view AnimatorColorKey = "Color";
constexpr std::string_view AnimatorSwappingKey = "Swaping";

/// The colours that all mirrors deal from in one turn, so that none depends on what another has just dealt.
struct DealtColors {
    int turn = -1;
    BubbleColorMask colors = BubbleColorMask::colorless;
};
PerRun<DealtColors> s_dealt;
PerRun<double> s_quietUntil;

int AnimatorIndexOf(BubbleColorMask color) {
    using enum BubbleColorMask;
    // The position in this list is the animator's colour number: blue gives 1 and teal 6. A mask
    // that is not listed gives 0, the same as colourless.
    constexpr std::array Order{colorless, blue, yellow, green, purple, red, teal};
    const auto* found = std::ranges::find(Order, color);
    return found != Order.end() ? static_cast<int>(found - Order.begin()) : 0;
}

} // namespace

void BlimksMagicMirrorBubble::Describe(Fields<BlimksMagicMirrorBubble>& fields) {
    fields.Base<OverlayBubble>();
    fields.Add("m_morphSfx", &BlimksMagicMirrorBubble::m_morphSfx);
}

void BlimksMagicMirrorBubble::OnSpawn() {
    OverlayBubble::OnSpawn();
    // Counting starts at 0 while the reset snapshot below holds turn -1, so the first reroll has
    // to take a new one. An old snapshot could otherwise match by its turn number.
    m_turnCount = 0;
    m_hasRolledThisTurn = false;
    // AnimateColor clears this only at its end, which a despawn during the swap can prevent; left
    // true, it would block UpdateArt.
    m_isAnimating = false;
    *s_dealt = {};
    AddLock();
}

void BlimksMagicMirrorBubble::OnDespawn() {
    // A despawn can come during CheckInASecond's wait, before that routine gives the board back.
    UnlockBoard();
    OverlayBubble::OnDespawn();
}

void BlimksMagicMirrorBubble::Update() {
    if (IsPopped() || IsDropped()) {
        return;
    }
    if (AffectedBubble() == nullptr) {
        SetAffectedBubble(BubbleBelow());
    }
    if (ArtAnimator()->GetInteger(AnimatorColorKey) != AnimatorIndexOf(GetBubbleColorMask())) {
        UpdateArt();
    }
}

void BlimksMagicMirrorBubble::OnTurnStart() {
    m_hasRolledThisTurn = false;
    ++m_turnCount;
    OverlayBubble::OnTurnStart();
}

void BlimksMagicMirrorBubble::OnBubbleLanded(IBubble* thrownBubble) {
    if (!IsLeaving() && IsOrdinaryShot(thrownBubble) && thrownBubble->Position().IsNeighbor(Position())) {
        RerollColor();
    }
}

void BlimksMagicMirrorBubble::OnBubblePopped(IBubble* bubble) {
    const IBubble* affected = AffectedBubble();
    if (IsMatchedNeighbor(*bubble) && !IsLeaving() && (affected == nullptr || !affected->IsLeaving())) {
        RerollColor();
    }
}

BubbleColorMask BlimksMagicMirrorBubble::GetBubbleColorMask() const {
    const IBubble* affected = AffectedBubble();
    return affected != nullptr ? affected->GetBubbleColorMask() : BubbleColorMask::colorless;
}

void BlimksMagicMirrorBubble::SetBubbleColorMask(BubbleColorMask colors) {
    IBubble* affected = AffectedBubble();
    if (affected == nullptr || affected->GetBubbleColorMask() == colors) {
        return;
    }
    affected->SetBubbleColorMask(colors);
    if (Time::Now() >= *s_quietUntil) {
        *s_quietUntil = Time::Now() + TimeBetweenSoundEffects;
        AudioManager::Instance()->PlaySoundEffect(m_morphSfx);
    }
}

void BlimksMagicMirrorBubble::RerollColor() {
    // Tests and marks in one step, so a shot that lands beside the mirror and also sets off a
    // match there changes the colour once.
    if (std::exchange(m_hasRolledThisTurn, true)) {
        return;
    }
    // The first mirror to roll in a turn takes the snapshot, and mirrors with the same turn count
    // reuse it.
    if (s_dealt->turn != m_turnCount) {
        *s_dealt = {m_turnCount, GetBoard()->GetBubbleColorsOnBoard()};
    }
    SetBubbleColorMask(GetNextColor(s_dealt->colors));
    UpdateArt();
    LockBoard();
    StartRoutine(CheckInASecond());
}

BubbleColorMask BlimksMagicMirrorBubble::GetNextColor(BubbleColorMask colorPool) const {
    // With a pool of blue and red, a blue bubble turns red. With blue alone it stays blue, and
    // RerollColor still locks, waits and activates.
    std::vector<BubbleColorMask> others = Split(colorPool);
    std::erase(others, GetBubbleColorMask());
    return others.empty() ? GetBubbleColorMask() : Random::Play().Pick(others);
}

Routine BlimksMagicMirrorBubble::CheckInASecond() {
    co_await Seconds(SecondsBeforeMatch);
    UnlockBoard();
    // Looked up only after the wait, since the mirror may have released its bubble meanwhile.
    if (IBubble* affected = AffectedBubble()) {
        affected->Activate();
    }
}

void BlimksMagicMirrorBubble::UpdateArt() {
    if (!std::exchange(m_isAnimating, true)) {
        StartRoutine(AnimateColor());
    }
}

Routine BlimksMagicMirrorBubble::AnimateColor() {
    ArtAnimator()->SetInteger(AnimatorColorKey, AnimatorIndexOf(GetBubbleColorMask()));
    ArtAnimator()->SetBool(AnimatorSwappingKey, true);
    co_await Seconds(SwapSeconds);
    ArtAnimator()->SetBool(AnimatorSwappingKey, false);
    m_isAnimating = false;
}

void BlimksMagicMirrorBubble::OnAttached(IBubble& bubble) {
    bubble.PopEvent.Add(this, [this](IBubble* /*popped*/) { Pop(); });
    bubble.DropEvent.Add(this, &BlimksMagicMirrorBubble::OnAffectedBubbleDropped);
}

void BlimksMagicMirrorBubble::OnAffectedBubbleDropped(IBubble* bubble) {
    Drop();
    bubble->PopIgnoreDrop();
}

IBubble* BlimksMagicMirrorBubble::Release() {
    IBubble* affected = AffectedBubble();
    // Once detached, a nested Pop or Drop finds no bubble to return, so mirror and bubble cannot
    // keep popping each other.
    SetAffectedBubble(nullptr);
    m_lockCount = 0;
    if (Animator* animator = ArtAnimator()) {
        animator->SetBool(AnimatorSwappingKey, false);
    }
    return affected != nullptr && !affected->IsLeaving() ? affected : nullptr;
}

void BlimksMagicMirrorBubble::Pop() {
    IBubble* remaining = Release();
    OverlayBubble::Pop();
    if (remaining != nullptr && !remaining->IsLeaving()) {
        remaining->Pop();
    }
}

void BlimksMagicMirrorBubble::Drop() {
    IBubble* remaining = Release();
    OverlayBubble::Drop();
    if (remaining != nullptr && !remaining->IsLeaving()) {
        remaining->Pop();
    }
}

} // namespace Vektal
