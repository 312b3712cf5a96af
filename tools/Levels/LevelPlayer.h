#pragma once

#include "BubbleShooterFramework/Levels/ILevelData.h"
#include "engine/Core/Event.h"
#include "engine/Render/Bitmap.h"

#include <memory>

namespace Vektal {

class Engine;
class TemporaryFolder;

/// How one play of a level by the bot ended.
struct PlayResult {
    enum class End { Won, Lost, Hung, Failed };

    End end = End::Failed;
    /// The fewest shots with which the play would have gone the same way: those fired, less what prizes gave back.
    int shots = 0;
    /// What went wrong, for a hung or failed play.
    std::string fault;
    /// Whether that was an exception, which the game caught and logged.
    bool threw = false;
    /// With `LevelPlayer::KeepRecord`: a line for each move, with what the bot saw (the turn, the shots left, the super
    /// meter, the queue, where the board stands and its bubbles), the next number of the level's random stream, and the
    /// move that it made.
    std::vector<std::string> record;
};

/// The real game without a window, on a throw-away profile, in which the bot plays levels one after another.
/// A play depends only on the level and the seed, not on what was played before.
class LevelPlayer {
public:
    LevelPlayer();
    /// On the engine that is running, which its owner keeps; it is booted here if it has not been.
    explicit LevelPlayer(Engine& engine);
    LevelPlayer(const LevelPlayer&) = delete;
    LevelPlayer& operator=(const LevelPlayer&) = delete;
    ~LevelPlayer();

    /// Shots enough for any level.
    static constexpr int UnlimitedShots = 999;

    /// A level file's contents, written by hand or as bytes.
    static LevelDataPtr Read(const std::string& contents);

    /// The map level that the player has come to, 0 for none. What the HUD offers goes by it: the super meter, say,
    /// only shows once the first levels are behind.
    void SetPlayerLevel(int level) { m_playerLevel = level; }
    /// Whether each play keeps its turn-by-turn record.
    void KeepRecord(bool keep) { m_keepRecord = keep; }
    /// Plays the level as a practice level, with its own shots or with `shots`. A play cut short by `mostMoves` ends
    /// as `Lost`.
    PlayResult Play(const std::string& contents, std::uint64_t seed, std::optional<int> shots = std::nullopt,
                    std::optional<int> mostMoves = std::nullopt);
    /// The level as it stands before the first shot, on the whole screen.
    Bitmap Picture(const std::string& contents);

private:
    /// Hears the game's errors, and seeds each level.
    void Listen();
    PlayResult PlayOnce(const std::string& contents, std::uint64_t seed, std::optional<int> shots,
                        std::optional<int> mostMoves);
    /// Starts the level and waits for its first turn; false, with the fault, if it never comes.
    bool Start(const LevelDataPtr& level, std::uint64_t seed, std::string& fault);
    /// Runs until the shooter waits for the player or the level is over; false if that takes too long.
    bool WaitForTurn(double seconds);
    void Step(int frames = 1);
    /// A press and its release where the bot aims or taps, with the frames between that a finger needs.
    void Tap(Vec2 point);

    int m_playerLevel = 0;
    bool m_keepRecord = false;

    std::unique_ptr<TemporaryFolder> m_profile;
    std::unique_ptr<Engine> m_ownEngine;
    Engine* m_engine = nullptr;
    Subscription m_seeding;
    std::optional<std::string> m_error;
    bool m_errorIsException = false;
    std::uint64_t m_seed = 1;
};

} // namespace Vektal
