#pragma once

#include "Blimks/Bubbles/BlimkBubbleHandlers.h"
#include "BubbleShooterFramework/Bubbles/ColoredBubble.h"

namespace Vektal {

/// Takes the place of the bubble that it sits on, and matches by its own colour; that bubble goes with it. A match
/// beside it startles it, and once the turn's pops are over it moves to a plain bubble nearby, or leaves.
class ButterflyBubble : public ColoredBubble,
                        public IHandleTurnStart,
                        public IHandleBubblePop,
                        public IHandleBubbleActionAfterPoppingAll,
                        public IHandleZOrderOnBoard {
public:
    /// Where levels keep it, and where it stays until its first turn.
    static constexpr int EditorLayer = 1;

    static void Describe(Fields<ButterflyBubble>& fields);

    void OnSpawn() override;
    void OnDespawn() override;
    void OnTurnStart() override;
    void OnBubblePopped(IBubble* bubble) override;
    void OnBubbleActionAfterPoppingAll() override;
    void HandleZOrderingOnBoard() override;
    void HandleOnScreenEnter() override;
    void HandleOnScreenExit() override;

    void SetArt(Prefab artPrefab, Node* artPlacement = nullptr) override;
    void Pop() override;
    void Drop() override;
    /// The bubble under it, which is out of the grid and locked.
    [[nodiscard]] BaseBubble* AffectedBubble() const { return m_affectedBubble; }

protected:
    /// It flies away instead of falling.
    Routine DropSequenceRoutine() override;

private:
    [[nodiscard]] bool IsValidFlightTarget(const IBubble& target) const;
    Routine ChangePositionsOnBoard(VectorHex cell);
    void Carry(IBubble* bubble);
    void PutCarriedBubbleBack();
    void PoolCarriedBubble();

    Ref<BaseBubble> m_affectedBubble;
    bool m_shouldFly = false;
};

} // namespace Vektal
