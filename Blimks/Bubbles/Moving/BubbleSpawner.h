#pragma once

#include "Blimks/Bubbles/BlimkBubbleHandlers.h"
#include "BubbleShooterFramework/Bubbles/BaseBubble.h"
#include "BubbleShooterFramework/Pools/BasePoolable.h"

namespace Vektal {

class ColoredBubble;

/// Level files store the numbers.
enum class SpawnDirection { Left, Right, LeftAndRight };
DESCRIBE_ENUM(SpawnDirection, Left, Right, LeftAndRight);

/// Sits on a coloured bubble, its body, which it makes colourless and whose randomizer it draws from. From the second
/// turn on, while it is in view, it pushes its row outwards and blows a new bubble into the gap. A shot that lands
/// beside it destroys it.
class BubbleSpawner : public BaseBubble,
                      public IHandlePreScrollInitialisation,
                      public IHandleTurnStart,
                      public IHandleTurnEnd,
                      public IHandleBubbleLanded,
                      public IHandleZOrderOnBoard {
public:
    static constexpr int SpawnerLayer = 1;
    static constexpr const char* DirectionKey = "direction";

    static void Describe(Fields<BubbleSpawner>& fields);

    void OnSpawn() override;
    void OnDespawn() override;
    void OnPreScroll() override;
    void OnTurnStart() override;
    void OnTurnEnd() override { m_shouldSpawn = m_shouldSpawn || CanSpawn(); }
    void OnBubbleLanded(IBubble* thrownBubble) override;
    void HandleZOrderingOnBoard() override;

    [[nodiscard]] int Layer() const override { return SpawnerLayer; }
    /// Its body falls.
    void Pop() override;
    void Drop() override { Pop(); }
    PropertyMapping KeyAndPropertyNameMapping() override;
    [[nodiscard]] SpawnDirection GetSpawnDirection() const { return m_spawnDirection; }
    void SetSpawnDirection(SpawnDirection direction);

private:
    [[nodiscard]] bool CanSpawn() const { return m_parentBubble && !IsLeaving() && IsOnScreen(); }
    /// False if the row has no room on that side.
    bool SpawnTowards(VectorHex side);
    [[nodiscard]] BubbleColorMask GetRandomColor() const;
    /// Returns the body that it had.
    ColoredBubble* ReleaseBody();

    SpawnDirection m_spawnDirection = SpawnDirection::Left;
    Prefab m_leftArtPrefab;
    Prefab m_rightArtPrefab;
    Prefab m_leftAndRightArtPrefab;
    AudioClip m_spawnSfx;

    Ref<ColoredBubble> m_parentBubble;
    bool m_shouldSpawn = false;
};

/// A spawner's picture, with one spout or two.
class BubbleSpawnerArtPoolable : public BubbleArtPoolable {
public:
    /// The values of the animator's "Side".
    enum class Side { Only = -1, Left, Right, Both };

    static void Describe(Fields<BubbleSpawnerArtPoolable>& fields);

    void OnSpawn() override;
    void PlayBlowBubble(Side side);

private:
    Ref<Animator> m_animator;
    bool m_isDoubleBubble = false;
};

} // namespace Vektal
