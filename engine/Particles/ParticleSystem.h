#pragma once

#include "engine/Particles/Particle.h"
#include "engine/Particles/ParticleSettings.h"
#include "engine/Render/Renderer.h"
#include "engine/Util/Random.h"

#include <optional>
#include <span>

namespace Vektal {

/// Emits, moves and draws particles, in the world or under a canvas. Lengths are in picture pixels (100 to a world
/// unit), so one effect looks the same in both. Deactivating its node stops and clears it.
/// Particles are only moved when they are drawn or read, so an unseen system costs little more than its births.
class ParticleSystem : public Renderer {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    void OnEnable() override;
    void OnDisable() override { Halt(); }
    void Animate() override;
    void Draw(DrawList& list) const override;

    // With `withChildren`, these act on the active systems below the node too.

    /// Starts emitting from the beginning, unless it is emitting already. Live particles stay.
    void Play(bool withChildren = true);
    /// Stops emitting; live particles live out their time.
    void Stop(bool withChildren = true);
    /// Removes the live particles.
    void Clear(bool withChildren = true);
    /// Whether it has yet to emit, or has live particles.
    [[nodiscard]] bool IsPlaying(bool withChildren = true) const;
    /// Clears it and plays from the beginning, with its children.
    void Restart();
    void Emit(int count);

    /// The live particles, which may be changed; good until the next frame or emission.
    [[nodiscard]] std::span<Particle> Particles();
    [[nodiscard]] int ParticleCount() const;

    void SetStartColor(Color color) { m_startColor = Gradient::Constant(color); }
    /// Each particle takes a random colour between the two, or from along the gradient.
    void SetStartColor(Color one, Color other) { m_startColor = Gradient::Between(one, other); }
    void SetStartColor(Gradient gradient) { m_startColor = std::move(gradient); }
    [[nodiscard]] const Gradient& StartColor() const { return m_startColor; }
    [[nodiscard]] const std::vector<Sprite>& Sprites() const { return m_sprites; }
    void SetSprites(std::vector<Sprite> sprites) { m_sprites = std::move(sprites); }
    [[nodiscard]] float StartDelay() const { return m_startDelay; }
    [[nodiscard]] bool UsesWorldSpace() const { return m_worldSpace; }
    /// From now on its particles come from a stream of their own with this seed, or, without one, from the cosmetic
    /// stream that every other look shares. With its own stream an effect's particles do not depend on what other
    /// effects have drawn before it, nor on the order in which systems emit within a frame.
    void SetOwnRandom(std::optional<uint64_t> seed);

private:
    template <class Visit>
    void ForEachSystem(bool withChildren, Visit visit) const;
    void Begin();
    void Halt();
    void EmitDue(float seconds);
    void EmitAlongTrail();
    /// `shift` moves the birthplace in a world-space system.
    void Spawn(float age, Vec2 shift = Vec2(0));
    void Move(Particle& particle, float seconds, Vec2 gravity) const;
    /// Brings the particles up to the present.
    void CatchUp() const;
    [[nodiscard]] bool HasParticles() const;
    /// The length of a picture pixel in the space that the particles live in.
    [[nodiscard]] float PixelLength() const;
    [[nodiscard]] Vec2 Gravity() const;

    void PlayAll() { Play(); }
    void StopAll() { Stop(); }
    void ClearAll() { Clear(); }

    bool m_emitting = false;
    /// Until then at least one particle lives; it may be out of date while `m_edited` is set.
    mutable float m_longestLife = 0;
    mutable bool m_edited = false;
    /// How far the particles lag behind the present.
    mutable float m_lag = 0;
    mutable std::vector<Particle> m_particles;
    std::optional<RandomSource> m_random;
    /// Into the current cycle; negative during the start delay.
    float m_time = 0;
    std::size_t m_nextBurst = 0;
    /// The fractions of a particle that the two rates have run up.
    float m_owed = 0;
    float m_trailOwed = 0;
    std::optional<Vec2> m_lastPosition;
    float m_unitsPerPixel = 0;

    std::vector<Sprite> m_sprites;
    bool m_playOnEnable = true;
    bool m_loop = false;
    bool m_prewarm = false;
    bool m_worldSpace = false;
    bool m_unscaledTime = false;
    bool m_alignToVelocity = false;
    float m_startDelay = 0;
    float m_duration = 0;
    Bursts m_bursts;
    float m_rate = 0;
    float m_trailSpacing = 0;
    int m_maxParticles = 500;

    EmitterShape m_shape = EmitterShape::Circle;
    float m_radius = 0;
    Vec2 m_box{0};
    float m_direction = 90;
    float m_spread = 360;

    RandomRange m_lifetime{1, 1};
    RandomRange m_speed;
    RandomRange m_size{1, 1};
    RandomRange m_rotation;
    RandomRange m_spin;
    float m_gravity = 0;
    float m_drag = 0;
    Gradient m_startColor;
    Gradient m_colorOverLife;
    Curve m_alphaOverLife = Curve::Constant(1);
    Curve m_sizeOverLife = Curve::Constant(1);
    Curve m_rotationOverLife;
};

} // namespace Vektal
