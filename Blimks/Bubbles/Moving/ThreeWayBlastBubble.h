#pragma once

#include "BubbleShooterFramework/Pools/BasePoolable.h"
#include "BubbleShooterFramework/SpecialBubbles/BombBubble.h"

namespace Vektal {

/// A blaster that turns one step at every turn's end. A shot that lands beside it fires it: three waves pop a cone of
/// nine cells the way it points. Blast index 0 points up, 1 to the lower right, any other to the lower left.
class ThreeWayBlastBubble : public BlastBubble, public IHandleTurnEnd {
public:
    static constexpr const char* BlastIndexKey = "BlastIndex";
    static constexpr const char* RotationIndexKey = "RotationIndex";

    static void Describe(Fields<ThreeWayBlastBubble>& fields);
    /// The two edges of the cone.
    [[nodiscard]] static std::array<VectorHex, 2> GetBlastDirectionVectors(int blastIndex);

    void OnSpawn() override;
    void OnDespawn() override;
    void OnTurnEnd() override { SetBlastIndex(m_blastIndex + m_rotationDirection); }
    void Activate() override;
    PropertyMapping KeyAndPropertyNameMapping() override;

    [[nodiscard]] int BlastIndex() const { return m_blastIndex; }
    void SetBlastIndex(int blastIndex);
    /// 1 for clockwise, or -1.
    [[nodiscard]] int RotationDirection() const { return m_rotationDirection; }
    void SetRotationDirection(int direction);

protected:
    Routine PopAnimationSequence() override;

private:
    void UpdateTheArt();

    float m_startDelay = 0.25f;
    float m_intervalDelay = 0.25f;
    Prefab m_blastVFX;
    AudioClip m_blastSFX;
    AudioClip m_rotateSFX;

    int m_blastIndex = 0;
    int m_rotationDirection = 1;
};

/// A blaster's picture, with the places from which its blast starts while the picture is not turned.
class ThreeWayBubbleArtPoolable : public BubbleArtPoolable {
public:
    static void Describe(Fields<ThreeWayBubbleArtPoolable>& fields);

    [[nodiscard]] Node* AnchorFor(int blastIndex) const;

private:
    Ref<Node> m_topPosition;
    Ref<Node> m_leftPosition;
    Ref<Node> m_rightPosition;
};

/// The arrow that tells a level's designer which way a blaster turns. Players do not see it.
class ThreeWayBlastEditorScript : public Component {
public:
    static void Describe(Fields<ThreeWayBlastEditorScript>& fields);

    void OnEnable() override;
    void ShowDirection(int rotationDirection);

private:
    Ref<Node> m_arrow;
};

} // namespace Vektal
