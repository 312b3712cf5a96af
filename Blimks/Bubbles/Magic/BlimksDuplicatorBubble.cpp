/*
 * Runs a bubble that swallows coloured shots and takes on their colour, which all duplicators
 * share through one value. At the start of a turn it moves to the open layer if that is free. A
 * normal coloured shot in its cell then sets the shared colour and is popped once it has landed;
 * at the end of the turn the other duplicators catch up. Its pop waits for the animator.
 */
#include "Blimks/Bubbles/Magic/BlimksDuplicatorBubble.h"

#include "Blimks/Bubbles/BubbleType.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Board/Layers.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/Fields.h"

namespace Vektal {

namespace {

constexpr int OpenLayer = 1;
/// The animator's "Color" is a place in this list.
constexpr std::array AnimatorColors{
    BubbleColorMask::colorless, BubbleColorMask::red,  BubbleColorMask::yellow, BubbleColorMask::green,
    BubbleColorMask::teal,      BubbleColorMask::blue, BubbleColorMask::purple, EveryColor};

/// The colour of the last shot that any duplicator swallowed.
PerRun<BubbleColorMask> s_mirrorHitColor(BubbleColorMask::colorless);

} // namespace

void BlimksDuplicatorBubble::Describe(Fields<BlimksDuplicatorBubble>& fields) {
    fields.Base<SingleArtBubble>();
    fields.Add("m_swallowSfx", &BlimksDuplicatorBubble::m_swallowSfx);
}

// Without this, the next turn's end would give duplicators the colour swallowed in the segment
// before.
void BlimksDuplicatorBubble::OnSegmentCleared() {
    *s_mirrorHitColor = BubbleColorMask::colorless;
}

void BlimksDuplicatorBubble::OnSpawn() {
    SingleArtBubble::OnSpawn();
    *s_mirrorHitColor = BubbleColorMask::colorless;
    m_bubbleColorMask = BubbleColorMask::colorless;
    SetLayer(0);
    // The pop waits for the animator, wherever the bubble is.
    m_disableAnimatorOnHide = false;
}

void BlimksDuplicatorBubble::Load(const PropertyBag& bag) {
    SingleArtBubble::Load(bag);
    MoveToLayer(bag.Get<int>("layer"));
}

PropertyBag BlimksDuplicatorBubble::GetSaveData() {
    PropertyBag bag = SingleArtBubble::GetSaveData();
    // An open duplicator is saved as closed, and the next turn start opens it again.
    bag["layer"] = 0;
    return bag;
}

void BlimksDuplicatorBubble::SetBubbleColorMask(BubbleColorMask colors) {
    m_bubbleColorMask = colors;
    if (Animator* animator = ArtAnimator()) {
        const auto* found = std::ranges::find(AnimatorColors, colors);
        // Blue is at index 5. A mix that is not in the list falls back to 0, the colourless entry.
        animator->SetInteger("Color",
                             found != AnimatorColors.end() ? static_cast<int>(found - AnimatorColors.begin()) : 0);
        animator->SetTrigger("Reset");
    }
}

void BlimksDuplicatorBubble::MoveToLayer(int layer) {
    const int oldLayer = Layer();
    IBoard* board = GetBoard();
    if (layer == oldLayer) {
        return;
    }
    // If the board does not hold this bubble in its cell, there is no entry to move and only the
    // layer number changes.
    if (board == nullptr || board->GetCell(Position(), oldLayer) != this) {
        SetLayer(layer);
        return;
    }
    // Moving in would take an overlay off the board and leave it hanging in the scene.
    if (board->GetCell(Position(), layer) != nullptr) {
        return;
    }
    // The old entry goes first, so that the board never holds the bubble on two layers.
    board->RemoveCell(Position(), oldLayer);
    SetLayer(layer);
    board->SetCell(Position(), this, layer);
    GetNode()->SetLayer(ObjectLayer::Default);
}

void BlimksDuplicatorBubble::OnTurnStart() {
    MoveToLayer(OpenLayer);
    // The move may have been refused because of an overlay, so this goes by the layer the bubble
    // really has.
    GetNode()->SetLayer(Layer() == OpenLayer ? ObjectLayer::Default : ObjectLayer::Board);
}

bool BlimksDuplicatorBubble::OnInterruptBubbleLanding(IBubble* landingBubble, VectorHex position) {
    if (position == Position() && landingBubble->GetBubbleType() == BubbleType::NormalColored) {
        *s_mirrorHitColor = landingBubble->GetBubbleColorMask();
        SetBubbleColorMask(*s_mirrorHitColor);
        AudioManager::Instance()->PlaySoundEffect(m_swallowSfx);
    }
    return true;
}

void BlimksDuplicatorBubble::OnBubbleLanded(IBubble* thrownBubble) {
    // A shot that is already leaving is not popped a second time.
    if (thrownBubble->Position() == Position() && !thrownBubble->IsLeaving()) {
        thrownBubble->Pop();
    }
}

void BlimksDuplicatorBubble::OnTurnEnd() {
    // The duplicator that swallowed the shot already has the colour; the comparison spares it
    // another "Reset".
    if (!IsLeaving() && IsPoppable() && m_bubbleColorMask != *s_mirrorHitColor) {
        SetBubbleColorMask(*s_mirrorHitColor);
    }
}

void BlimksDuplicatorBubble::Pop() {
    GetNode()->SetLayer(ObjectLayer::Board);
    SingleArtBubble::Pop();
}

Routine BlimksDuplicatorBubble::PopSequenceRoutine() {
    if (const Ref<Animator> animator = ArtAnimator()) {
        // Clears a "Reset" still pending from a colour change, so that it cannot compete with the
        // pop.
        animator->ResetTrigger("Reset");
        animator->SetBool("Popping", true);
        // The loop below ends at once if the pop state is not current, so the animator is brought
        // up to date before the first test.
        animator->Advance(0);
        while (animator->IsInState("Duplicator_Pop") && !animator->IsFinished()) {
            co_await NextFrame();
        }
    }
    co_await SingleArtBubble::PopSequenceRoutine();
}

} // namespace Vektal
