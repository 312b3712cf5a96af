/*
 * Moves a coloured bubble about the board while the bubble it covers is held outside the grid in
 * m_affectedBubble. The first turn start takes it from the editor layer into layer 0, in place of
 * the bubble below. A match beside it sets m_shouldFly, and once popping is over it flies to a
 * random target, leaves its old passenger in the cell it came from and takes the target along.
 * With no target it pops, and a passenger still aboard goes to the pool.
 */
#include "Blimks/Bubbles/Moving/ButterflyBubble.h"

#include "Blimks/Bubbles/Board/TurnLock.h"
#include "Blimks/Bubbles/BubbleType.h"
#include "Blimks/Bubbles/LevelEditorScene.h"
#include "Blimks/Bubbles/Moving/BubbleMoves.h"
#include "BubbleShooterFramework/Board/Layers.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"
#include "engine/Tween/Ease.h"
#include "engine/Util/Random.h"

namespace Vektal {

namespace {
constexpr int Reach = 3;
constexpr float FlightSeconds = 1;
constexpr float EditorArtScale = 0.5f;
} // namespace

void ButterflyBubble::Describe(Fields<ButterflyBubble>& fields) {
    fields.Base<ColoredBubble>();
}

void ButterflyBubble::OnSpawn() {
    // A reused butterfly may still be in layer 0, and OnTurnStart tells by the editor layer that
    // it has yet to settle.
    SetLayer(EditorLayer);
    m_shouldFly = false;
    ColoredBubble::OnSpawn();
}

void ButterflyBubble::OnDespawn() {
    PoolCarriedBubble();
    ColoredBubble::OnDespawn();
}

void ButterflyBubble::SetArt(Prefab artPrefab, Node* artPlacement) {
    ColoredBubble::SetArt(artPrefab, artPlacement);
    if (BubbleArt() != nullptr && IsLevelEditorScene()) {
        BubbleArt()->SetLocalScale(EditorArtScale);
    }
}

void ButterflyBubble::HandleZOrderingOnBoard() {
    SetSorting(BubbleSortingLayer::BoardForeground);
}

void ButterflyBubble::HandleOnScreenEnter() {
    ColoredBubble::HandleOnScreenEnter();
    if (m_affectedBubble) {
        m_affectedBubble->HandleOnScreenEnter();
    }
}

void ButterflyBubble::HandleOnScreenExit() {
    ColoredBubble::HandleOnScreenExit();
    if (m_affectedBubble) {
        m_affectedBubble->HandleOnScreenExit();
    }
}

void ButterflyBubble::OnTurnStart() {
    m_shouldFly = false;
    if (Layer() == EditorLayer) {
        Carry(GetBoard()->GetCell(Position(), 0));
        // Carry has to empty layer 0 first, and Lift clears the cell in the current layer, so it
        // must run before SetLayer changes that.
        BubbleMoves::Lift(*this);
        SetLayer(0);
        GetBoard()->SetCell(Position(), this, Layer());
    }
}

void ButterflyBubble::OnBubblePopped(IBubble* bubble) {
    if (Layer() != EditorLayer && bubble->WasPoppedBy() == PopCondition::Match &&
        bubble->Position().IsNeighbor(Position())) {
        m_shouldFly = true;
    }
}

void ButterflyBubble::OnBubbleActionAfterPoppingAll() {
    if (!std::exchange(m_shouldFly, false) || IsLeaving()) {
        return;
    }
    std::vector<IBubble*> targets = GetBoard()->GetCells(0);
    std::erase_if(targets, [this](const IBubble* bubble) { return !IsValidFlightTarget(*bubble); });
    if (targets.empty()) {
        Pop();
    } else {
        StartRoutine(ChangePositionsOnBoard(Random::Play().Pick(targets)->Position()));
    }
}

bool ButterflyBubble::IsValidFlightTarget(const IBubble& target) const {
    // Exactly three cells away still counts. A second bubble in the cell rules the target out,
    // because Carry would take only the one in layer 0.
    return target.GetBubbleType() == BubbleType::NormalColored && target.Position().Distance(Position()) <= Reach &&
           !target.IsLeaving() && GetBoard()->GetCells(target.Position()).size() == 1;
}

Routine ButterflyBubble::ChangePositionsOnBoard(VectorHex cell) {
    // Lives in the routine until the wait below is over, so the turn is held for the whole flight.
    const TurnLock lock(*this);
    BubbleMoves::Lift(*this);
    // Position is still the old cell after Lift, so the passenger has to go back before Glide
    // assigns the new one.
    PutCarriedBubbleBack();
    Carry(GetBoard()->GetCell(cell, 0));
    BubbleMoves::Glide(*this, Position(), cell, FlightSeconds, [](float t) { return Eased(Ease::OutQuad, t); });
    if (auto* animator = ArtPlacement()->GetComponentInChildren<Animator>()) {
        animator->SetTrigger("Fly");
    }
    co_await Seconds(FlightSeconds);
}

void ButterflyBubble::Carry(IBubble* bubble) {
    m_affectedBubble = dynamic_cast<BaseBubble*>(bubble);
    if (m_affectedBubble) {
        BubbleMoves::Lift(*bubble);
        // It may have been on its way back from a landing's push.
        bubble->GetNode()->SetLocalPosition(GetBoard()->GetLocalPosition(bubble->Position()));
        m_affectedBubble->AddLock();
        m_affectedBubble->SetColliderEnabled(false);
    }
}

void ButterflyBubble::PutCarriedBubbleBack() {
    if (const Ref<BaseBubble> bubble = std::exchange(m_affectedBubble, nullptr)) {
        bubble->RemoveLock();
        bubble->SetColliderEnabled(true);
        GetBoard()->SetCell(Position(), bubble.Get(), 0);
    }
}

void ButterflyBubble::PoolCarriedBubble() {
    if (const Ref<BaseBubble> bubble = std::exchange(m_affectedBubble, nullptr)) {
        // The passenger goes straight to the pool, without a Pop or Drop of its own.
        PoolManager::PoolObject(bubble->GetNode());
    }
}

void ButterflyBubble::Pop() {
    ColoredBubble::Pop();
    PoolCarriedBubble();
}

void ButterflyBubble::Drop() {
    ColoredBubble::Drop();
    PoolCarriedBubble();
}

Routine ButterflyBubble::DropSequenceRoutine() {
    // A dropped butterfly plays its pop animation, and the end of the drop is reported only after
    // that.
    co_await PopAnimationSequence();
    DispatchDropEndEvent();
}

} // namespace Vektal
