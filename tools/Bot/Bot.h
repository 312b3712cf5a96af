#pragma once

#include "BubbleShooterFramework/Shooter/BubbleShooter.h"
#include "engine/Util/Random.h"

namespace Vektal {

class BlimkAimLine;
class BoardSketch;

/// Plays a level as a fair player would: through the real launcher, by what is on screen, with a slightly unsteady
/// hand. It only decides; whoever owns it carries each move out, with the pointer or directly.
class Bot {
public:
    enum class Aim { Win, Lose };

    struct Move {
        /// `Super` taps the full meter, which loads the super for the next shot.
        enum class Kind { Shoot, Swap, Super };

        Kind kind = Kind::Shoot;
        /// 90 is straight up.
        float degrees = 90;
        /// For `Super`: where on the screen the meter answers a tap.
        Vec2 point{0};
    };

    /// Changes whenever the bot plays differently, or the game under it, so that what was measured before is played
    /// again.
    static constexpr int Version = 5;

    /// The same seed on the same level gives the same play.
    explicit Bot(std::uint64_t seed, Aim aim = Aim::Win) : m_random(seed), m_aim(aim) {}

    /// For a shooter that is waiting for the player. None while the launcher is empty, when there is nothing to do.
    [[nodiscard]] std::optional<Move> Decide(const BubbleShooter& shooter);

private:
    /// A run of neighbouring angles that all end in one cell, and for which the aim line previews the same cells.
    struct Lane {
        VectorHex cell;
        float from = 0;
        float to = 0;
        int bounces = 0;
        /// What the preview of a colourless shot marks, if it shows one.
        std::optional<std::vector<VectorHex>> previewed;
    };
    struct Choice {
        float degrees = 90;
        float value = std::numeric_limits<float>::lowest();
    };

    /// With `preview`, also what it marks along each lane.
    static std::vector<Lane> FindLanes(const BubbleShooter& shooter, const BlimkAimLine* preview);
    [[nodiscard]] Choice Choose(const std::vector<Lane>& lanes, const BoardSketch& sketch, const IBubble& bubble) const;

    RandomSource m_random;
    Aim m_aim;
    /// One swap a turn is enough, also where the game refuses it.
    int m_lastSwapTurn = -1;
    /// Likewise one tap on the meter.
    int m_lastSuperTurn = -1;
};

} // namespace Vektal
