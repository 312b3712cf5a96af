#pragma once

#include "BubbleShooterFramework/Bubbles/SingleArtBubble.h"
#include "BubbleShooterFramework/Pools/BasePoolable.h"

namespace Vektal {

/// The cauldron's art, with a picture for each radius.
class BlimksMagicCauldronBubbleArtPoolable : public BubbleArtPoolable {
public:
    static void Describe(Fields<BlimksMagicCauldronBubbleArtPoolable>& fields);

    /// A radius without a picture changes nothing.
    void UpdateSprites(int radius);

private:
    std::vector<Ref<Node>> m_spritesPerRadius;
};

/// Every other turn it hides the bubbles around it under clouds, which are pictures only. A shot beside it pops it.
class BlimksMagicCauldronBubble : public SingleArtBubble,
                                  public IHandleTurnStart,
                                  public IHandleTurnEnd,
                                  public IHandleBubbleTouchBeforeActivation {
public:
    static void Describe(Fields<BlimksMagicCauldronBubble>& fields);

    void OnSpawn() override;
    void OnDespawn() override;
    void OnTurnStart() override;
    void OnTurnEnd() override;
    void OnBubbleTouchBeforeActivation(IBubble* thrownBubble) override;
    void Pop() override;
    void Drop() override;
    void Load(const PropertyBag& bag) override;
    PropertyMapping KeyAndPropertyNameMapping() override;

    [[nodiscard]] bool IsActive() const { return m_isActive; }
    /// 1 or 2.
    [[nodiscard]] int Radius() const { return m_radius; }
    [[nodiscard]] int CloudCount() const { return static_cast<int>(m_clouds.size()); }
    void UpdateAttributes(int radius, bool isActive);
    void UpdateArt();
    /// Also lays or lifts the clouds.
    void UpdateAnimator();
    void FindNeighbors();

private:
    void LayCloud(VectorHex cell);
    void LiftClouds();

    /// For a cell with one plain bubble, and for a cell with anything else.
    Prefab m_regularBubbleBehindCloudPrefab;
    Prefab m_obstacleBehindCloudPrefab;
    Prefab m_cloudLiftEffectPrefab;
    AudioClip m_brewSfx;

    bool m_isActive = false;
    int m_radius = 1;
    /// Empty before the first turn, so that the level editor shows no clouds.
    std::vector<VectorHex> m_neighbors;
    OrderedMap<VectorHex, Ref<Node>> m_clouds;
};

} // namespace Vektal
