/*
 * Checks the life of pooled nodes: handed out, put away, handed out again, and destroyed with the
 * scene. Write makes a prefab from YAML held in memory, and the tests pass it to PoolManager and
 * compare node pointers to tell reuse from a new copy. Where a node may be destroyed the test
 * holds it in a Ref, which turns false when that happens.
 */
#include "BubbleShooterFramework/Pools/PoolManager.h"

#include "BubbleShooterFramework/Bubbles/ColoredBubble.h"
#include "engine/Data/Resources.h"
#include "engine/Render/SpriteRenderer.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

class PoolManagerTest : public EngineTest {
protected:
    // The text is added first, since loading looks the prefab up by the same name.
    static Prefab Write(const std::string& name, std::string yaml) {
        Resources::AddText(name + ".prefab.yaml", std::move(yaml));
        return Prefab::Load(name);
    }
};

TEST_F(PoolManagerTest, TheOldestComesBackFirstOnceAndAsThePrefabHasIt) {
    const Prefab prefab = Write("Ghost", "BasePoolable: {}\nSpriteRenderer: { color: '#ffffff80' }");
    Node* first = PoolManager::GetInstance(prefab);
    Node* second = PoolManager::GetInstance(prefab);
    EXPECT_EQ(first->Name(), "Ghost(Poolable)");
    first->GetComponent<SpriteRenderer>()->SetAlpha(0);
    // The first node is put away twice but may lie in the pool only once. Otherwise the third
    // request below would hand it out again while it is in use.
    for (Node* node : {first, first, second}) {
        PoolManager::PoolObject(node);
    }
    EXPECT_FALSE(first->IsActiveInHierarchy());

    EXPECT_EQ(PoolManager::GetInstance(prefab), first);
    EXPECT_EQ(PoolManager::GetInstance(prefab), second);
    EXPECT_NE(PoolManager::GetInstance(prefab), first);
    EXPECT_TRUE(first->IsActiveInHierarchy());
    // The alpha was set to 0 before pooling. Hex 80 is 128 of 255, about 0.5, so the prefab's
    // colour has been put back.
    EXPECT_NEAR(first->GetComponent<SpriteRenderer>()->Alpha(), 0.5f, 0.01f);
}

TEST_F(PoolManagerTest, ABubbleComesOutOfThePoolUnturnedAndOffTheSpotWhereItWasLast) {
    const Prefab prefab = Write("Bubble", "ColoredBubble: {}");
    Node* parent = Build("at: [3, 3]");
    Node* bubble = PoolManager::GetInstance(prefab, parent);
    // A fresh bubble has this same local position, so the check after reuse shows that a pooled
    // one cannot be told from a new one. Position, rotation and scale are all changed in between
    // to make each check count.
    EXPECT_EQ(bubble->LocalPosition(), Vec2(1));
    bubble->SetLocalPosition({-4, 7});
    bubble->SetLocalRotation(90);
    bubble->SetLocalScale(0.2f);
    PoolManager::PoolObject(bubble);

    ASSERT_EQ(PoolManager::GetInstance(prefab, parent), bubble);
    EXPECT_EQ(bubble->LocalPosition(), Vec2(1));
    EXPECT_EQ(bubble->LocalRotation(), 0);
    EXPECT_EQ(bubble->LocalScale(), Vec2(1));
    EXPECT_EQ(bubble->GetComponent<ColoredBubble>()->Col(), -1);
}

TEST_F(PoolManagerTest, OnlyPoolsMarkedToPersistOutliveTheScene) {
    Await(Scenes::Load("EmptyScene"));
    const Prefab lasting = Write("Lasting", "BasePoolable: { m_shouldPersistInPool: true }");
    const Ref<Node> kept = PoolManager::GetInstance(lasting);
    const Ref<Node> dropped = PoolManager::GetInstance(Write("Passing", "BasePoolable: {}"));
    PoolManager::PoolObject(kept);
    PoolManager::PoolObject(dropped);
    // Both nodes lie in the pool during this change of scene, so the flag in the prefab is all
    // that sets them apart.
    Await(Scenes::Load("EmptyScene"));
    RunFrames();
    EXPECT_FALSE(dropped);
    // Taking the node out ends its protection: the next load destroys it although its prefab is
    // marked to persist.
    EXPECT_EQ(PoolManager::GetInstance(lasting), kept.Get());

    Await(Scenes::Load("EmptyScene"));
    EXPECT_FALSE(kept) << "once handed out, it belongs to the scene";
}

TEST_F(PoolManagerTest, MisuseIsLoggedAndStraysAreDestroyed) {
    AllowError("prefab is null");
    AllowError("must have an IPoolable");
    EXPECT_EQ(PoolManager::GetInstance(Prefab()), nullptr);
    EXPECT_EQ(PoolManager::GetInstance(Write("Plain", "at: 0")), nullptr);
    // This node was built directly and not handed out by the pool, so putting it away destroys it,
    // and the Ref turns false once frames have run.
    const Ref<Node> stray = Build("BasePoolable: {}");
    PoolManager::PoolObject(stray);
    RunFrames();
    EXPECT_FALSE(stray);
}

TEST_F(PoolManagerTest, AnEffectPutsItselfAwayEachTimeItHasPlayed) {
    const Prefab prefab =
        Write("Spark", "base: Effects/Pop\nParticleEffectPoolable: { m_autoDestroy: true, m_poolOnDestroy: true }");
    // One copy is made ahead. The count of one at the end shows that both uses took that copy and
    // that no other was made.
    Build("PrewarmPoolObjects: { m_counts: { Spark: 1 } }");
    for (int use = 0; use < 2; ++use) {
        // The effect is still out at 0.2 seconds and back in the pool at 1.2, with no call from
        // the test to put it away.
        const auto* effect = PoolManager::GetInstance<IPoolable>(prefab);
        RunSeconds(0.2);
        EXPECT_FALSE(effect->IsPooled());
        RunSeconds(1);
        EXPECT_TRUE(effect->IsPooled());
    }
    EXPECT_EQ(Scenes::FindComponents<IPoolable>(true).size(), 1);
}

} // namespace
} // namespace Vektal
