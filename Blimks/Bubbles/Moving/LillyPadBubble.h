#pragma once

#include "BubbleShooterFramework/Bubbles/BaseBubble.h"
#include "BubbleShooterFramework/Pools/BasePoolable.h"

namespace Vektal {

/// Where the other half of a pad lies. Level files store the numbers.
enum class LillyPadOrientation { upRight, right, downRight, downLeft, left, upLeft };
DESCRIBE_ENUM(LillyPadOrientation, upRight, right, downRight, downLeft, left, upLeft);

/// One of the two cells of a pad, which point at each other. Shots pass through it, and nothing but the pad pops it.
class LillyPadPart : public BaseBubble, public IHandleTurnStart, public IConnectedBubble {
public:
    static constexpr int PadLayer = 1;
    static constexpr const char* OrientationKey = "LillyPadOrientation";

    static void Describe(Fields<LillyPadPart>& fields);
    [[nodiscard]] static VectorHex GetConnectedPosition(VectorHex cell, LillyPadOrientation orientation);
    [[nodiscard]] static std::array<VectorHex, 2> GetOccupiedPositions(VectorHex cell, LillyPadOrientation orientation);
    [[nodiscard]] static LillyPadOrientation GetReversedOrientation(LillyPadOrientation orientation);

    [[nodiscard]] std::array<VectorHex, 2> GetOccupiedPositions() const;
    [[nodiscard]] LillyPadOrientation Orientation() const { return m_orientation; }
    virtual void SetOrientation(LillyPadOrientation orientation) { m_orientation = orientation; }

    [[nodiscard]] int Layer() const override { return PadLayer; }
    void SchedulePop(float /*delay*/, bool /*activateUponPop*/) override {}
    void Pop() override {}
    /// The pop that no one else can ask for.
    void Sink() { BaseBubble::Pop(); }
    void OnTurnStart() override { SetColliderEnabled(false); }
    std::vector<IBubble*> GetConnectedBubbles() override;
    PropertyMapping KeyAndPropertyNameMapping() override;

protected:
    /// It vanishes where it is.
    Routine DropSequenceRoutine() override;

private:
    LillyPadOrientation m_orientation = LillyPadOrientation::upRight;
};

/// The second cell of a pad, which shows nothing.
class LillyPadDummyBubble : public LillyPadPart {
public:
    static void Describe(Fields<LillyPadDummyBubble>& fields);
};

/// A leaf under two cells. From the second turn on it swaps their bubbles as each turn starts, and it sinks when a turn
/// ends with both cells empty.
class LillyPadBubble : public LillyPadPart, public IHandleTurnEnd, public IHandleZOrderOnBoard {
public:
    static void Describe(Fields<LillyPadBubble>& fields);

    void OnSpawn() override;
    void Update() override;
    void OnTurnStart() override;
    void OnTurnEnd() override;
    void HandleZOrderingOnBoard() override;
    void SetOrientation(LillyPadOrientation orientation) override;
    /// None, one or two.
    [[nodiscard]] std::vector<IBubble*> CarriedBubbles() const;

protected:
    Routine PopAnimationSequence() override;

private:
    void Swap();

    Prefab m_artPrefab;
    float m_popDelay = 0.7f;
    AudioClip m_lillySwitchSFX;

    bool m_shouldSwap = false;
};

/// A pad's picture, drawn with its second cell to the right.
class LillypadBubbleArtPoolable : public BubbleArtPoolable {
public:
    static void Describe(Fields<LillypadBubbleArtPoolable>& fields);

    void PlaySwap();

private:
    Ref<Animator> m_animator;
};

} // namespace Vektal
