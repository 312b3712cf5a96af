/*
 * Runs a particle effect lazily: a frame adds its time to a lag and makes the births that are due,
 * while the live particles are moved only when something spawns, reads or draws them. Timed
 * emission, bursts, the trail and `Emit` all end in `Spawn`, which first settles the lag and then
 * moves the newborn by its own age. The lag, the particle list and the longest remaining life are
 * mutable, because drawing and counting are const and yet may have to catch up.
 */
#include "engine/Particles/ParticleSystem.h"

#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Util/Random.h"

namespace Vektal {

namespace {

/// The cycle of a looping system that names no duration.
constexpr float DefaultCycleSeconds = 1;
/// Below this, the exact formula for drag loses its precision.
constexpr float LeastDrag = 0.05f;

} // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    using Self = ParticleSystem;
    fields.Base<Renderer>();
    // The strings are the names that data uses, and some differ from their members: `startSize`
    // fills `m_size`.
    fields.Add("sprites", &Self::m_sprites);
    fields.Add("playOnEnable", &Self::m_playOnEnable);
    fields.Add("loop", &Self::m_loop);
    fields.Add("prewarm", &Self::m_prewarm);
    fields.Add("worldSpace", &Self::m_worldSpace);
    fields.Add("unscaledTime", &Self::m_unscaledTime);
    fields.Add("alignToVelocity", &Self::m_alignToVelocity);
    fields.Add("startDelay", &Self::m_startDelay);
    fields.Add("duration", &Self::m_duration);
    fields.Add("burst", &Self::m_bursts);
    fields.Add("rate", &Self::m_rate);
    fields.Add("trailSpacing", &Self::m_trailSpacing);
    fields.Add("maxParticles", &Self::m_maxParticles);
    fields.Add("shape", &Self::m_shape);
    fields.Add("radius", &Self::m_radius);
    fields.Add("box", &Self::m_box);
    fields.Add("direction", &Self::m_direction);
    fields.Add("spread", &Self::m_spread);
    fields.Add("lifetime", &Self::m_lifetime);
    fields.Add("speed", &Self::m_speed);
    fields.Add("startSize", &Self::m_size);
    fields.Add("startRotation", &Self::m_rotation);
    fields.Add("spin", &Self::m_spin);
    fields.Add("gravity", &Self::m_gravity);
    fields.Add("drag", &Self::m_drag);
    fields.Add("startColor", &Self::m_startColor);
    fields.Add("colorOverLife", &Self::m_colorOverLife);
    fields.Add("alphaOverLife", &Self::m_alphaOverLife);
    fields.Add("sizeOverLife", &Self::m_sizeOverLife);
    fields.Add("rotationOverLife", &Self::m_rotationOverLife);
    // A pointer to `Play` would lose its default argument, so wrappers without parameters are
    // registered.
    fields.Method("Play", &Self::PlayAll);
    fields.Method("Stop", &Self::StopAll);
    fields.Method("Clear", &Self::ClearAll);
    fields.Method("Restart", &Self::Restart);
    fields.Method("Emit", &Self::Emit);
}

template <class Visit>
void ParticleSystem::ForEachSystem(bool withChildren, Visit visit) const {
    // Without children the callback returns true to end the search at the first node, and the
    // filter lets only this component through, even if its node holds several systems.
    GetNode()->Search([&](Node& node) {
        for (const auto& component : node.Components()) {
            auto* system = dynamic_cast<ParticleSystem*>(component.get());
            if (system != nullptr && (withChildren || system == this)) {
                visit(*system);
            }
        }
        return !withChildren;
    });
}

void ParticleSystem::OnEnable() {
    // A part of a larger effect waits for the system above it, unless that one plays by itself.
    const Node* parent = GetNode()->Parent();
    const auto* above = parent != nullptr ? parent->GetComponent<ParticleSystem>() : nullptr;
    // The last condition lets a part that is enabled late join an effect that was started by hand
    // and is still emitting.
    if (m_playOnEnable && (above == nullptr || above->m_playOnEnable || above->m_emitting)) {
        Begin();
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.m_emitting = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        system.m_particles.clear();
        // `HasParticles` compares the lag with this, so it has to drop along with the list. The
        // lag itself may stay, as the next `CatchUp` zeroes it over the empty list.
        system.m_longestLife = 0;
    });
}

void ParticleSystem::Restart() {
    ForEachSystem(true, [](ParticleSystem& system) {
        // Comes first because `Begin` does nothing while the system is still emitting.
        system.Halt();
        system.Begin();
    });
}

bool ParticleSystem::IsPlaying(bool withChildren) const {
    bool playing = m_emitting || HasParticles();
    if (!playing && withChildren) {
        // Each system is asked about itself alone, since this search already covers the children.
        ForEachSystem(true, [&](const ParticleSystem& system) { playing = playing || system.IsPlaying(false); });
    }
    return playing;
}

void ParticleSystem::Begin() {
    if (m_emitting || !IsEnabled() || !GetNode()->IsActiveInHierarchy()) {
        return;
    }
    // Nothing is born before the next step, so the caller can still place and colour the effect.
    m_emitting = true;
    // Counts up from below zero: a delay of 0.5 starts at -0.5, and births begin once it reaches
    // 0.
    m_time = -m_startDelay;
    m_nextBurst = 0;
    m_owed = 0;
    m_trailOwed = 0;
    // Forgetting the position keeps a replay from drawing a trail from where the last one ended,
    // and marks the next step as the first.
    m_lastPosition.reset();
}

void ParticleSystem::Halt() {
    m_emitting = false;
    m_particles.clear();
    m_longestLife = 0;
}

void ParticleSystem::Animate() {
    if (!m_emitting && !HasParticles()) {
        return;
    }
    const float seconds = m_unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Has to precede the births. `Spawn` settles this lag for the older particles and then applies
    // the newborn's own age; added afterwards, this frame's time would move the newborn twice.
    m_lag += seconds;
    if (m_emitting) {
        // Read before `EmitAlongTrail`, which fills in `m_lastPosition`.
        const bool isFirstStep = !m_lastPosition;
        m_unitsPerPixel = UnitsPerPixel();
        EmitAlongTrail();
        // Prewarming makes one long first step: with a longest lifetime of 2 and a frame of 0.1,
        // births for 2.1 seconds are made at once, each with its proper age.
        EmitDue(isFirstStep && m_prewarm ? seconds + m_lifetime.max : seconds);
    }
}

void ParticleSystem::EmitDue(float seconds) {
    const float lastBurst = m_bursts.list.empty() ? 0 : m_bursts.list.back().time;
    // The cycle stretches to reach the last burst: a duration of 1 with a burst at 2 gives 2. This
    // and the burst loop below rely on the list being in ascending time. A looping cycle is above
    // zero, without which the wrapping below would not end.
    const float cycle = std::max(m_loop && m_duration <= 0 ? DefaultCycleSeconds : m_duration, lastBurst);
    // Time spent in the start delay earns no births.
    const float before = std::max(m_time, 0.0f);
    m_time += seconds;
    if (m_time < 0) {
        return;
    }

    // The part of the step that lies past the end of a cycle that does not loop. It earns no
    // births, but adds to the age of those made before the end.
    const float overshoot = m_loop ? 0 : std::max(m_time - cycle, 0.0f);
    // What is still owed after a birth, divided by the rate, is how long ago that birth was due.
    // At a rate of 10, a first step of 0.25 owes 2.5, so two particles are born with ages 0.15 and
    // 0.05, and 0.5 is carried over. With a rate of 0 the loop is not entered, so nothing is
    // divided by it.
    for (m_owed += m_rate * std::max(m_time - overshoot - before, 0.0f); m_owed >= 1;) {
        m_owed -= 1;
        Spawn(m_owed / m_rate + overshoot);
    }

    // One long step may span several cycles, so due bursts are fired before each wrap. With a
    // cycle of 1 and a burst at 0.2, a step from 0.9 to 1.4 wraps to 0.4 and fires the burst with
    // age 0.2.
    while (true) {
        for (; m_nextBurst < m_bursts.list.size() && m_bursts.list[m_nextBurst].time <= m_time; ++m_nextBurst) {
            for (int count = 0; count < m_bursts.list[m_nextBurst].count; ++count) {
                Spawn(m_time - m_bursts.list[m_nextBurst].time);
            }
        }
        if (!m_loop || m_time < cycle) {
            break;
        }
        m_time -= cycle;
        m_nextBurst = 0;
    }
    m_emitting = m_loop || m_time < cycle;
}

void ParticleSystem::EmitAlongTrail() {
    const Vec2 position = GetNode()->Position();
    // Points from the present position to the previous one, and is zero on the first step. The
    // position is stored even during the start delay, so the trail begins where the node is when
    // the delay ends.
    const Vec2 back = std::exchange(m_lastPosition, position).value_or(position) - position;
    const float spacing = m_trailSpacing * m_unitsPerPixel * std::abs(GetNode()->WorldScale().x);
    if (spacing <= 0 || m_time < 0) {
        return;
    }
    // The cap keeps a long jump of the node from asking for more births than the system can hold.
    const float births = std::min(glm::length(back) / spacing, static_cast<float>(m_maxParticles));
    for (m_trailOwed += births; m_trailOwed >= 1;) {
        m_trailOwed -= 1;
        // Spaces births evenly over the path. A move of 25 with a spacing of 10 gives 2.5 births,
        // placed 0.6 and 0.2 of the way back, which is 10 and 20 from the old position.
        Spawn(0, back * (m_trailOwed / births));
    }
}

void ParticleSystem::SetOwnRandom(std::optional<uint64_t> seed) {
    m_random.reset();
    if (seed) {
        m_random.emplace(*seed);
    }
}

void ParticleSystem::Emit(int count) {
    // `Emit` may run before the first `Animate`, when this is still 0 and would leave particles at
    // the origin without speed.
    m_unitsPerPixel = UnitsPerPixel();
    for (int index = 0; index < count; ++index) {
        Spawn(0);
    }
}

void ParticleSystem::Spawn(float age, Vec2 shift) {
    // Also removes the dead, so that they do not count towards the limit below.
    CatchUp();
    // A birth over the limit is dropped, not put off: its caller has already paid for it.
    if (std::ssize(m_particles) >= m_maxParticles) {
        return;
    }
    // The draws below come in a fixed order. Adding or moving one changes how an effect with its
    // own seed looks.
    RandomSource& random = m_random ? *m_random : Random::Cosmetic();
    // The spread is centred on the direction: 90 with a spread of 60 gives headings from 60 to
    // 120.
    const Vec2 heading = Direction(m_direction + random.Range(-m_spread / 2, m_spread / 2));
    Vec2 place = heading * m_radius;
    if (m_shape == EmitterShape::Circle) {
        // The root spreads births evenly over the area: a value of 0.25 lands at half the radius,
        // within which lies a quarter of the disc. A ring skips this and keeps the full radius.
        place *= std::sqrt(random.Value());
    } else if (m_shape == EmitterShape::Box) {
        // A zero box stands for the node's own size, divided here because the place is multiplied
        // by the same factor below.
        const Vec2 box = m_box == Vec2(0) ? GetNode()->Size() / m_unitsPerPixel : m_box;
        place.x = box.x * random.Range(-0.5f, 0.5f);
        place.y = box.y * random.Range(-0.5f, 0.5f);
    }

    Particle particle;
    particle.position = place * m_unitsPerPixel;
    particle.velocity = heading * m_speed.Pick(random) * m_unitsPerPixel;
    particle.startLifetime = particle.remainingLifetime = m_lifetime.Pick(random);
    particle.size = m_size.Pick(random);
    particle.rotation = m_rotation.Pick(random);
    particle.spin = m_spin.Pick(random);
    particle.color = m_startColor.Evaluate(random.Value());
    particle.sprite = static_cast<std::uint32_t>(random.Index(m_sprites.size()));
    // Converted once, at birth, so the particle stays behind when the node moves on.
    if (m_worldSpace) {
        particle.position = GetNode()->LocalToWorld(particle.position) + shift;
        particle.velocity = GetNode()->WorldTransform().Vector(particle.velocity);
    }
    Move(particle, age, Gravity());
    // A particle whose age already exceeds its lifetime, as many do in a prewarm, is not stored.
    if (particle.remainingLifetime > 0) {
        m_longestLife = std::max(m_longestLife, particle.remainingLifetime);
        m_particles.push_back(particle);
    }
}

// Solved exactly, so that one long step lands where many short ones would.
void ParticleSystem::Move(Particle& particle, float seconds, Vec2 gravity) const {
    particle.remainingLifetime -= seconds;
    particle.rotation += particle.spin * seconds;
    // Such a small drag is treated as none.
    if (m_drag < LeastDrag) {
        // Uses the mean velocity of the step, so it has to come before the velocity changes. From
        // rest under a gravity of -10, 2 seconds give (0 - 10) * 2 = -20.
        particle.position += (particle.velocity + gravity * (seconds / 2)) * seconds;
        particle.velocity += gravity * seconds;
        return;
    }
    // Drag pulls the velocity towards this one, and the difference fades exponentially. Gravity
    // -10 and drag 2 give -5; from rest, one second keeps 0.135 of the excess of 5, for a velocity
    // of about -4.32.
    const Vec2 terminal = gravity / m_drag;
    const Vec2 excess = particle.velocity - terminal;
    const float kept = std::exp(-m_drag * seconds);
    particle.position += terminal * seconds + excess * ((1 - kept) / m_drag);
    particle.velocity = terminal + excess * kept;
}

void ParticleSystem::CatchUp() const {
    // An edit needs a pass even without lag: nothing moves, but the longest life is found anew and
    // particles whose life was set to zero are removed.
    if (m_lag == 0 && !m_edited) {
        return;
    }
    const Vec2 gravity = Gravity();
    m_longestLife = 0;
    for (Particle& particle : m_particles) {
        Move(particle, m_lag, gravity);
        m_longestLife = std::max(m_longestLife, particle.remainingLifetime);
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    m_lag = 0;
    m_edited = false;
}

bool ParticleSystem::HasParticles() const {
    if (m_edited) {
        CatchUp();
    }
    // Answers without moving anything: with a longest life of 2, a lag of 1.5 leaves something
    // alive and a lag of 2 does not.
    return m_lag < m_longestLife;
}

std::span<Particle> ParticleSystem::Particles() {
    CatchUp();
    // Set after `CatchUp`, which clears it. The caller may change lifetimes through the span, so
    // the longest life can no longer be relied on.
    m_edited = true;
    return m_particles;
}

int ParticleSystem::ParticleCount() const {
    CatchUp();
    return static_cast<int>(m_particles.size());
}

float ParticleSystem::PixelLength() const {
    return m_unitsPerPixel * (m_worldSpace ? std::abs(GetNode()->WorldScale().x) : 1);
}

Vec2 ParticleSystem::Gravity() const {
    const Vec2 down(0, -m_gravity * PixelLength());
    // Local particles turn with the node, so gravity is turned back to keep pointing down in the
    // world. With the node at 90 degrees, down becomes (-1, 0) in its space.
    return m_worldSpace || m_gravity == 0 ? down : Rotated(down, -GetNode()->Rotation());
}

void ParticleSystem::Draw(DrawList& list) const {
    CatchUp();
    if (m_particles.empty() || m_sprites.empty()) {
        return;
    }
    if (m_worldSpace) {
        // These positions are in the world already, so the node's transform must not be applied
        // again.
        list.SetSpace({});
    }
    const float pixelLength = PixelLength();
    for (const Particle& particle : m_particles) {
        // Runs from 0 at birth towards 1 at death, and is where the curves are read.
        const float life = particle.Age() / particle.startLifetime;
        // Pictures are drawn pointing up.
        const float heading = m_alignToVelocity ? AngleOf(particle.velocity) - AngleOf({0, 1}) : 0;
        const float rotation = particle.rotation + m_rotationOverLife.Evaluate(life) + heading;
        const Vec2 scale(particle.size * m_sizeOverLife.Evaluate(life) * pixelLength);
        Color color = particle.color * m_colorOverLife.Evaluate(life);
        color.a *= m_alphaOverLife.Evaluate(life);
        // The sprite list may have been replaced by a shorter one since the birth.
        const Sprite& sprite = m_sprites[particle.sprite % m_sprites.size()];
        list.Quad(sprite, Affine::From(particle.position, rotation, scale), sprite.Bounds(), color);
    }
}

} // namespace Vektal
