/*
 * Runs particle steering, feedback instances, pooled effects and small motions for set lengths of
 * time and compares positions, counts and active states with values worked out by hand. Events are
 * observed through handlers that count or record, so a test sees both that something happened and
 * how often. Times are chosen just before and just after a change, which pins down durations that
 * the components hold as defaults.
 */
#include "BubbleShooterFramework/Effects/ParticleTarget.h"
#include "BubbleShooterFramework/Effects/PooledEffects.h"
#include "BubbleShooterFramework/Effects/SmallMotions.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Animation/FeedbackPlayer.h"
#include "engine/Data/Resources.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Text/Text.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

using EffectTest = EngineTest;

TEST_F(EffectTest, ParticlesDriftThenLandOnTheirTargetAndReportOnce) {
    for (const char* worldSpace : {"true", "false"}) {
        // The goal's world height is 1 + 2 * 4 = 9, because the node's position and scale apply to
        // its child. Both kinds of simulation space must end there. Doubled braces are how fmt
        // writes a single one.
        Node* node = Build(fmt::format(R"(
at: [1, 1]
scale: 2
ParticleSystem: {{ burst: 3, lifetime: 1, worldSpace: {} }}
ParticleTarget: {{ targetTransform: Goal }}
children: {{ Goal: {{ at: [0, 4] }} }})",
                                       worldSpace));
        auto* steering = node->GetComponent<ParticleTarget>();
        auto* system = node->GetComponent<ParticleSystem>();
        std::vector<Vec2> arrivals;
        steering->ParticleReachedTarget.Add(steering, [&] {
            // The handler reads particle 0, so the event has to be raised while the particles
            // still exist.
            const Vec2 position = system->Particles()[0].position;
            // In local space a particle's position is relative to the node, so it is converted
            // before the comparison.
            arrivals.push_back(system->UsesWorldSpace() ? position : node->LocalToWorld(position));
        });
        RunSeconds(0.5);
        EXPECT_TRUE(arrivals.empty());
        RunSeconds(1);
        // Three particles arrive but the event comes once for the whole burst.
        ASSERT_EQ(arrivals.size(), 1U);
        EXPECT_NEAR(arrivals[0].y, 9, 0.05f);
    }
}

TEST_F(EffectTest, ATargetThatLeavesTheScreenIsDroppedUntilTheNextInit) {
    Build("{ tag: MainCamera, Camera: { size: 10 } }");
    Node* node =
        Build("{ ParticleTarget2: { childParticleSystems: [Orb] }, children: { Orb: { ParticleSystem: {} } } }");
    // At 11 the goal lies outside a view that ends at 10. One frame is enough for the steering to
    // drop it, so moving it back into view changes nothing until Init is called.
    Node* goal = Build("at: [0, 11]");
    auto* steering = node->GetComponent<ParticleTarget2>();
    int arrivals = 0;
    steering->ParticleReachedTarget.Add(steering, [&] { ++arrivals; });

    steering->SetTargetAlt(goal);
    RunFrames();
    goal->SetPosition({0, 5});
    RunSeconds(2);
    EXPECT_EQ(arrivals, 0);

    steering->Init();
    RunSeconds(2);
    EXPECT_EQ(arrivals, 1);
    // The node of the child system itself travels to the goal, not just its particles.
    EXPECT_EQ(node->Find("Orb")->Position(), Vec2(0, 5));
}

TEST_F(EffectTest, TheParticleFeedbackReusesItsInstancesAsItsModeSays) {
    Resources::AddText("Spark.prefab.yaml", "ParticleSystem: { burst: 1, lifetime: 1 }");
    // The number is the count of instances after three plays: one reused, one for each listed
    // prefab, a new one for each play, or the whole pool, whose fourth member is there although
    // three plays don't need it.
    const std::pair<const char*, std::size_t> cases[] = {{"Mode: Cached", 1},
                                                         {"RandomParticlePrefabs: [Spark, Spark]", 2},
                                                         {"Mode: OnDemand, CachedRecycle: false", 3},
                                                         {"Mode: Pool, ObjectPoolSize: 4", 4}};
    for (const auto& [settings, instances] : cases) {
        Node* node =
            Build(fmt::format("{{ at: [2, 0], FeedbackPlayer: {{ feedbacks: [ParticlesImageInstantiationFeedback: "
                              "{{ ParticlesPrefab: Spark, Offset: [0, 1], {} }}] }} }}",
                              settings));
        for (int play = 0; play < 3; ++play) {
            node->GetComponent<FeedbackPlayer>()->PlayFeedbacks();
            RunFrames(2);
        }
        int particles = 0;
        const auto systems = node->GetComponentsInChildren<ParticleSystem>();
        for (const ParticleSystem* system : systems) {
            particles += system->ParticleCount();
            // The feedback's offset is added to its node's position, (2, 0) + (0, 1). The unused
            // pool member has to be there as well.
            EXPECT_EQ(system->GetNode()->Position(), Vec2(2, 1)) << settings;
        }
        EXPECT_EQ(systems.size(), instances) << settings;
        // Each play emits one particle that lives for a second, longer than the few frames run
        // here, so reuse must not wipe out earlier particles.
        EXPECT_EQ(particles, 3) << settings;
    }
}

TEST_F(EffectTest, PooledEffectsEndByThemselves) {
    Resources::AddText("Timed.prefab.yaml", "PoolObjectAfterTime: {}");
    Resources::AddText("Score.prefab.yaml", R"(
ScoreTextEffect: { playParameter: Go }
Text: {}
Animator: { controller: { parameters: { Go: trigger }, states: { Rest: { to: { Rise: Go } }, Rise: { length: 1 } } } })");
    const Node* timed = PoolManager::GetInstance(Prefab::Load("Timed"));
    auto* score = PoolManager::GetInstance<ScoreTextEffect>(Prefab::Load("Score"));
    // The effect only reports its end; returning it to the pool is left to the handler.
    score->AnimationEndEvent.Add(score, [&](auto*) { PoolManager::PoolObject(score->GetNode()); });
    score->SetScore(1250);
    // The animator rests until Play fires the trigger named by playParameter. Rise then lasts 1
    // second, so the effect is still active at 0.9.
    score->Play();

    RunSeconds(0.9);
    EXPECT_EQ(score->GetComponent<Text>()->GetText(), "1250");
    EXPECT_TRUE(score->GetNode()->IsActiveInHierarchy());
    RunSeconds(2);
    // A pooled effect has lost its handlers too; otherwise the next user of the instance would
    // also trigger this one.
    EXPECT_FALSE(score->GetNode()->IsActiveInHierarchy() || score->AnimationEndEvent.HasHandlers());
    // Still active after 2.9 seconds and gone after 3.1, which puts the default delay at about 3.
    EXPECT_TRUE(timed->IsActiveInHierarchy());
    RunSeconds(0.2);
    EXPECT_FALSE(timed->IsActiveInHierarchy());
}

TEST_F(EffectTest, SmallMotionsKeepTheirRates) {
    const Node* flat = Build("Rotate2: {}");
    const Node* coin = Build("MiscRotate: { m_rotationAxis: Y }");
    const Node* arrow = Build("{ rotation: 90, BounceArrow: {} }");
    auto* scaler = Build("{ scale: 2, BigSmallScaler: {} }")->GetComponent<BigSmallScaler>();
    scaler->Big();
    RunSeconds(0.5);
    // 50 degrees in half a second is 100 degrees a second.
    EXPECT_NEAR(flat->LocalRotation(), 50, 0.1f);
    // A turn about the Y axis shows in 2D as a changing width: after half a turn the scale is cos
    // 180 = -1, a mirrored coin.
    EXPECT_NEAR(coin->LocalScale().x, -1, 0.01f);
    // The arrow bounces along its own up direction, which a rotation of 90 degrees turns to
    // negative x. After a full second it is back at its start.
    EXPECT_NEAR(arrow->Position().x, -0.6f, 0.03f);
    EXPECT_EQ(scaler->GetNode()->LocalScale(), Vec2(3));

    scaler->Small();
    RunSeconds(0.5);
    EXPECT_NEAR(arrow->Position().x, 0, 0.03f);
    EXPECT_EQ(scaler->GetNode()->LocalScale(), Vec2(2));
}

} // namespace
} // namespace Vektal
