#pragma once

#include "BubbleShooterFramework/Bubbles/BaseBubble.h"

namespace Vektal {

/// Haunts the bubble under it, and is drawn in its place. Every other turn it fades and takes that bubble out of the
/// grid, so that shots pass through the cell. It cannot be popped itself: it goes when its bubble does.
class GhostBubble : public BaseBubble, public IHandleTurnStart, public IHandleTurnEnd {
public:
    static constexpr int GhostLayer = 1;
    static constexpr const char* VisibleKey = "GhostVis";

    static void Describe(Fields<GhostBubble>& fields);

    void OnSpawn() override;
    void OnDespawn() override;
    void Update() override;
    void OnTurnStart() override { ApplyState(); }
    void OnTurnEnd() override;
    /// Applies its state again in the next frame, when the board around it is complete.
    void OnSegmentLoaded();

    [[nodiscard]] int Layer() const override { return GhostLayer; }
    [[nodiscard]] bool IsPoppable() const override { return m_isVisible && BaseBubble::IsPoppable(); }
    /// Its bubble's.
    [[nodiscard]] BubbleColorMask GetBubbleColorMask() const override;
    void SetBubbleColorMask(BubbleColorMask colors) override;
    void Pop() override;
    void Drop() override { Pop(); }
    PropertyMapping KeyAndPropertyNameMapping() override;

    [[nodiscard]] bool IsVisible() const { return m_isVisible; }
    /// Takes effect at once.
    void SetIsVisible(bool isVisible);
    [[nodiscard]] IBubble* AffectedBubble() const { return m_affectedBubble; }
    [[nodiscard]] bool InLevelEditor() const { return m_isInLevelEditor; }

private:
    Routine ApplyStateSoon();
    void ApplyState();
    void MakeVisible();
    void MakeInvisible();
    void RefreshArt() const;
    void Adopt(IBubble* bubble);
    void PutAffectedBubbleBack();
    void HandleAffectedBubbleDroppedOrPopped(IBubble* bubble);
    void StoreIsVisible(bool isVisible) { m_isVisible = isVisible; }
    [[nodiscard]] IBubble* BubbleInCell() const;

    Prefab m_artPrefab;
    AudioClip m_fadeSfx;

    bool m_isVisible = false;
    bool m_isInLevelEditor = false;
    Ref<IBubble> m_affectedBubble;
    RoutineHandle m_pendingApplication;
};

} // namespace Vektal
