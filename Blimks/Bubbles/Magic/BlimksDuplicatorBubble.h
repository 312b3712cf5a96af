#pragma once

#include "Blimks/Bubbles/BlimkBubbleHandlers.h"
#include "BubbleShooterFramework/Bubbles/SingleArtBubble.h"

namespace Vektal {

/// Swallows a shot that comes to rest in its cell; at the turn's end every duplicator takes that shot's colour.
/// To let shots in, it spends the turn on the layer above its cell, where nothing collides with it.
class BlimksDuplicatorBubble : public SingleArtBubble,
                               public IHandleTurnStart,
                               public IHandleInterruptBubbleLanding,
                               public IHandleBubbleLanded,
                               public IHandleBubbleActionAfterPoppingAll,
                               public IHandleTurnEnd {
public:
    static void Describe(Fields<BlimksDuplicatorBubble>& fields);
    /// Forgets the colour of the last swallowed shot.
    static void OnSegmentCleared();

    void OnSpawn() override;
    void OnTurnStart() override;
    bool OnInterruptBubbleLanding(IBubble* landingBubble, VectorHex position) override;
    void OnBubbleLanded(IBubble* thrownBubble) override;
    void OnBubbleActionAfterPoppingAll() override { MoveToLayer(0); }
    void OnTurnEnd() override;

    void SetBubbleColorMask(BubbleColorMask colors) override;
    void Pop() override;
    void Load(const PropertyBag& bag) override;
    PropertyBag GetSaveData() override;

private:
    Routine PopSequenceRoutine() override;
    void MoveToLayer(int layer);

    AudioClip m_swallowSfx;
};

} // namespace Vektal
