/*
 * Builds particle systems from text, runs frames of a sixtieth of a second and checks how many
 * particles live, where they are and when an effect counts as playing. Speeds, gravity and spacing
 * are given in hundredths of a world unit, while positions are read in whole units.
 */
#include "engine/Particles/ParticleSystem.h"
#include "engine/Util/Random.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem* Make(const std::string& fields, const std::string& rest = {}) {
        return Build("ParticleSystem: {" + fields + "}\n" + rest)->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, AnEffectPlaysUntilTheLastParticleOfItsLastPartDies) {
    // The parent's particles die at 0.5 s; the child's one is born at 0.5 s and dies at 1 s. So at
    // 0.8 s the parent alone is done while the whole effect still plays, and at 1.1 s both are
    // over.
    ParticleSystem* effect = Make("burst: 5, lifetime: 0.5, playOnEnable: false",
                                  "children: {Late: {ParticleSystem: {burst: 1, startDelay: 0.5, lifetime: 0.5}}}");
    RunFrames(2);
    EXPECT_FALSE(effect->IsPlaying()) << "a part waits for the effect above it";
    effect->Play();
    EXPECT_TRUE(effect->IsPlaying());
    RunSeconds(0.4);
    EXPECT_EQ(effect->ParticleCount(), 5);
    RunSeconds(0.4);
    EXPECT_FALSE(effect->IsPlaying(false));
    EXPECT_TRUE(effect->IsPlaying());
    RunSeconds(0.3);
    EXPECT_FALSE(effect->IsPlaying());

    effect->Play();
    RunFrames(2);
    EXPECT_EQ(effect->ParticleCount(), 5);
    effect->GetNode()->SetActive(false);
    EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(ParticleSystemTest, EmitsAsManyAsItsSettingsSay) {
    // Fractions of a particle are not emitted: 21 * 0.5 gives 10. Prewarmed, 10 a second living
    // 5.05 s gives about 50. The looped bursts fall at 0, 0.2, 0.45, 0.65 and 0.9 s, which makes 2
    // + 3 + 2 + 3 + 2 = 12.
    const std::vector<std::pair<std::string, int>> afterASecond{
        {"rate: 21, duration: 0.5", 10},
        {"rate: 10.5, loop: true", 10},
        {"rate: 10, loop: true, prewarm: true, lifetime: 5.05", 50},
        {"burst: {0: 2, 0.2: 3}, duration: 0.45, loop: true", 12},
        {"burst: 40, maxParticles: 7", 7},
    };
    for (const auto& [fields, count] : afterASecond) {
        const ParticleSystem* system =
            Make(fields + (fields.find("lifetime") == std::string::npos ? ", lifetime: 9" : ""));
        RunFrames(61);
        EXPECT_NEAR(system->ParticleCount(), count, fields.find("prewarm") == std::string::npos ? 0 : 1) << fields;
    }
}

TEST_F(ParticleSystemTest, FliesTheSameWhetherOrNotItIsWatchedAndLeavesTheGamesRandomnessAlone) {
    const std::string fields = "burst: 1, lifetime: 5, speed: 400, direction: 0, spread: 0, gravity: 900, drag: 2";
    // A copy taken before any particle exists; if the systems drew from the game's source, the
    // next bits would differ at the end.
    RandomSource expected = Random::Play();
    ParticleSystem* watched = Make(fields);
    ParticleSystem* unseen = Make(fields);
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        ASSERT_EQ(watched->ParticleCount(), 1);
    }
    // The first look at this system, after 60 frames; the other was asked in each of them.
    const Vec2 position = unseen->Particles()[0].position;
    EXPECT_NEAR(glm::distance(position, watched->Particles()[0].position), 0, 0.001f);
    EXPECT_NEAR(position.x, 2 * (1 - std::exp(-2.0f)), 0.001f);
    EXPECT_LT(position.y, -2);
    EXPECT_EQ(Random::Play().NextBits(), expected.NextBits());
}

TEST_F(ParticleSystemTest, ATrailStaysInTheWorldAndEditsToLiveParticlesCount) {
    ParticleSystem* trail = Make("trailSpacing: 50, loop: true, worldSpace: true, lifetime: 9");
    trail->SetStartColor(Color::Black());
    RunFrames(1);
    // With a particle every 0.5 units, a move of 2.1 leaves four, at 0.5, 1, 1.5 and 2.
    trail->GetNode()->SetPosition({2.1f, 0});
    RunFrames(1);
    trail->Stop();
    ASSERT_EQ(trail->ParticleCount(), 4);
    EXPECT_NEAR(trail->Particles()[0].position.x, 0.5f, 0.001f);
    EXPECT_EQ(trail->Particles()[0].color, Color::Black());
    for (Particle& particle : trail->Particles()) {
        particle.remainingLifetime = 0.1f;
    }
    RunSeconds(0.2);
    EXPECT_FALSE(trail->IsPlaying());
}

} // namespace
} // namespace Vektal
