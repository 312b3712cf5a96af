/*
 * Plays levels in a simulated engine by feeding input events to the real game and letting a Bot
 * choose each move. A play reads the level text, starts the gameplay scene, then repeats a cycle:
 * wait until the shooter is ready, ask the bot, queue the key or pointer events, step frames. A
 * log listener and a level-loading handler run alongside; they share the error and seed members
 * with the play, so the first logged error ends a wait early. Those members are reset for each
 * play, and the seed must be set before the scene loads.
 */
#include "tools/Levels/LevelPlayer.h"

#include "Blimks/Hud/BlimksSuperMeterHud.h"
#include "BubbleShooterFramework/Bubbles/BubbleDatabase.h"
#include "BubbleShooterFramework/Game/BaseGameInitializer.h"
#include "BubbleShooterFramework/Levels/GameMode.h"
#include "BubbleShooterFramework/Levels/LevelLoader.h"
#include "BubbleShooterFramework/Levels/LevelText.h"
#include "BubbleShooterFramework/Levels/LevelValidation.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Shooter/BubbleShooter.h"
#include "engine/Core/Engine.h"
#include "engine/Core/Registry.h"
#include "engine/Core/Scenes.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Rendering.h"
#include "engine/Storage/TemporaryFolder.h"
#include "engine/Util/Random.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "tools/Bot/Bot.h"

#include <set>

namespace Vektal {

namespace {

// Every wait is counted in steps of this length, so limits are game time and not wall time: 120
// seconds is 7200 steps, however fast they run.
constexpr float FrameSeconds = 1.0f / 60;
constexpr const char* GameplayScene = "NewBlimksGameplay";
/// Far more moves than that: shots that keep being refused must not make a play last for ever.
constexpr int MostMoves = 1500;
/// A scene change or a turn that takes longer has hung.
constexpr double LongestWait = 120;
/// How long the win or loss sequence after the last turn is watched for errors.
constexpr double EndingWatch = 2;
/// Clear of the queue, whose tap would swap, and still on screen at the flattest angle.
constexpr float AimDistance = 4;

BubbleShooter* FindShooter() {
    return Scenes::FindComponent<BubbleShooter>();
}

/// The turn as the bot is about to play it, with the next number of the level's random stream, and the move it chose.
std::string RecordTurn(const BubbleShooter& shooter, const Bot::Move& move) {
    // A scene without a meter is recorded as super 0.0000.
    const auto* meter = Scenes::FindComponent<BlimksSuperMeterHud>();
    // The random number is drawn from a temporary RandomSource, so recording a turn does not
    // itself call NextBits on the stream the level plays from.
    std::string line =
        fmt::format("turn {} shots {} random {:016x} super {:.4f} move {} {:.3f} queue", shooter.TurnCount(),
                    shooter.GetBubbleQueue()->BubbleCount(), RandomSource(Random::Play()).NextBits(),
                    meter ? meter->SuperValue() : 0.0f, static_cast<int>(move.kind), move.degrees);
    for (const IBubble* bubble : shooter.GetBubbleQueue()->Bubbles()) {
        line += fmt::format(" {}:{}", bubble->GetBubbleType(), static_cast<int>(bubble->GetBubbleColorMask()));
    }
    line += fmt::format(" board at {:.4f}", shooter.GetBoard()->BubbleContainer()->Position().y);
    // Cells are written in the order the board yields them, without sorting, so two records match
    // only if that order does too.
    for (const IBubble* bubble : shooter.GetBoard()->Cells()) {
        line += fmt::format(" {},{},{},{}:{}", bubble->Col(), bubble->Row(), bubble->Layer(), bubble->GetBubbleType(),
                            static_cast<int>(bubble->GetBubbleColorMask()));
    }
    return line;
}

} // namespace

// Makes its own engine. The temporary folder comes first because the options point the engine's
// profile into it.
LevelPlayer::LevelPlayer() : m_profile(std::make_unique<TemporaryFolder>()) {
    EngineOptions options{.seed = 1, .simulated = true};
    options.UseProfile(m_profile->Path());
    m_ownEngine = std::make_unique<Engine>(AllFeatures(), options);
    m_engine = m_ownEngine.get();
    m_engine->Boot("EmptyScene");
    Step();
    Listen();
}

// Borrows an engine that must outlive this player. A scene that is already active is left as it
// is; the empty one is booted only when there is none.
LevelPlayer::LevelPlayer(Engine& engine) : m_engine(&engine) {
    if (Scenes::ActiveName().empty()) {
        m_engine->Boot("EmptyScene");
    }
    Step();
    Listen();
}

// Both callbacks capture this object, so the destructor has to take them off again. Only the first
// error is kept, since later ones are often just its consequences. The seed is read when the event
// fires, not when the handler is added.
void LevelPlayer::Listen() {
    Log::SetListener([this](LogLevel level, std::string_view message) {
        if (level >= LogLevel::Error && !m_error) {
            m_error = std::string(message);
            m_errorIsException = level == LogLevel::Exception;
        }
    });
    // Every level starts with its own seed, just after the clock has seeded the game.
    m_seeding = BubbleShooter::LevelLoadingEvent.Add(
        [this](BubbleShooter* /*shooter*/, const ILevelData* /*level*/) { Random::SeedLevel(m_seed); });
}

// The event handler is removed only while an engine runs, and before an owned one is torn down.
// The listener goes last, so that it still hears what the teardown logs. With a borrowed engine
// the reset does nothing.
LevelPlayer::~LevelPlayer() {
    if (Engine::IsRunning()) {
        BubbleShooter::LevelLoadingEvent.Remove(m_seeding);
    }
    m_ownEngine.reset();
    Log::SetListener({});
}

void LevelPlayer::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        m_engine->Step(FrameSeconds);
    }
}

// The pointer moves before the button goes down, and the press is held for two frames so that
// press and release never fall in the same one.
void LevelPlayer::Tap(Vec2 point) {
    Input::Queue(InputEvents::PointerMove{point});
    Input::Queue(InputEvents::PointerButton{point, MouseButton::Left, true});
    Step(2);
    Input::Queue(InputEvents::PointerButton{point, MouseButton::Left, false});
    Step();
}

// True once the game is over or the shooter takes input with its queue at rest. False means either
// a logged error or a timeout; callers look at m_error to tell which. An error left from before
// would make it fail at once.
bool LevelPlayer::WaitForTurn(double seconds) {
    for (auto frames = std::lround(seconds / FrameSeconds); frames > 0 && !m_error; --frames) {
        const BubbleShooter* shooter = LoadingScreen::IsLoading() ? nullptr : FindShooter();
        if (shooter != nullptr &&
            (shooter->GameIsOver() || (shooter->InputEnabled() && !shooter->GetBubbleQueue()->IsAnimating()))) {
            return true;
        }
        Step();
    }
    return false;
}

// Returns true with the level waiting for its first shot, or false with `fault` filled in. The
// seed and the level configuration must be in place before PlayLevel, because loading uses them.
bool LevelPlayer::Start(const LevelDataPtr& level, std::uint64_t seed, std::string& fault) {
    m_error.reset();
    m_errorIsException = false;
    m_seed = seed;
    if (!level) {
        fault = "the level does not read";
        return false;
    }
    // The game would only show that it refuses it.
    if (const auto refusal = FindLevelFault(*level, *BubbleDatabase::Instance())) {
        fault = "the level cannot be played: " + *refusal;
        return false;
    }
    PlayerDataManager::Instance()->CurrentPlayerLevel = m_playerLevel;
    BaseGameInitializer::SetLevelConfiguration(BaseGameInitializer::isGymLevel, true);
    BaseGameInitializer::SetLevelConfiguration(BaseGameInitializer::gymDataKey, level);
    BaseGameInitializer::PlayLevel(GameplayScene);
    Step();
    if (!WaitForTurn(LongestWait)) {
        fault = m_error ? "the game logged: " + *m_error : "the first turn never came";
        return false;
    }
    // Before the first shot no cell of the level may have emptied. A boss's later waves are not on the board yet.
    std::set<std::pair<int, int>> written;
    // Cells are compared by column and row without the layer, so a cell holding bubbles on two
    // layers counts once and is empty only when both are gone.
    for (const BubbleTypeBubbleDataPair& bubble : level->bubbles) {
        written.emplace(bubble.bubbleData.Get<int>("col"), bubble.bubbleData.Get<int>("row"));
    }
    for (const IBubble* bubble : FindShooter()->GetBoard()->Cells()) {
        written.erase({bubble->Col(), bubble->Row()});
    }
    if (!GameModeUtils::IsBossGameMode(level->gameMode) && !written.empty()) {
        fault = fmt::format("{} bubbles were loose at the start", written.size());
        return false;
    }
    return true;
}

LevelDataPtr LevelPlayer::Read(const std::string& contents) {
    return LevelText::Read(contents, "level");
}

// The error is cleared here as well as in Start, because a text that fails to read returns before
// Start, and `threw` would then report the previous play's exception.
PlayResult LevelPlayer::Play(const std::string& contents, std::uint64_t seed, std::optional<int> shots,
                             std::optional<int> mostMoves) {
    m_error.reset();
    m_errorIsException = false;
    PlayResult result = PlayOnce(contents, seed, shots, mostMoves);
    result.threw = m_error && m_errorIsException;
    return result;
}

PlayResult LevelPlayer::PlayOnce(const std::string& contents, std::uint64_t seed, std::optional<int> shots,
                                 std::optional<int> mostMoves) {
    PlayResult result;
    LevelDataPtr level;
    // An exception becomes the fault text here, while a null level passes on to Start, which words
    // that fault itself.
    try {
        level = Read(contents);
    } catch (const std::exception& error) {
        result.fault = error.what();
        return result;
    }
    // Has to happen before Start, so that the game loads the level with this many shots and the
    // budget below agrees.
    if (level && shots) {
        level->SetBubbleCount(*shots);
    }
    if (!Start(level, seed, result.fault)) {
        return result;
    }
    const int budget = level->BubbleCount();
    // Prizes give shots back, so what a play needs is what it had spent at its leanest moment.
    int leanest = budget;
    Bot bot(seed);
    BubbleShooter* shooter = FindShooter();
    for (int moves = 0; !shooter->GameIsOver(); ++moves) {
        // An empty `mostMoves` equals no number, so it sets no limit. Swaps and super taps count
        // as moves too. Reaching the limit is a loss without a fault, and `shots` is not worked
        // out.
        if (moves == mostMoves) {
            result.end = PlayResult::End::Lost;
            return result;
        }
        if (moves == MostMoves) {
            result.end = PlayResult::End::Hung;
            result.fault = "the level does not end";
            return result;
        }
        const auto decided = bot.Decide(*shooter);
        if (!decided) {
            result.end = PlayResult::End::Hung;
            result.fault = "the launcher is empty";
            return result;
        }
        const Bot::Move& move = *decided;
        if (m_keepRecord) {
            result.record.push_back(RecordTurn(*shooter, move));
        }
        if (move.kind == Bot::Move::Kind::Swap) {
            Input::Queue(InputEvents::KeyChange{Key::Space, true});
            Step();
            Input::Queue(InputEvents::KeyChange{Key::Space, false});
            Step();
        } else if (move.kind == Bot::Move::Kind::Super) {
            Tap(move.point);
        } else {
            // Sampled before a shot leaves, and only for shots, not for swaps or super taps.
            leanest = std::min(leanest, shooter->GetBubbleQueue()->BubbleCount());
            const Vec2 target =
                shooter->GetBubbleQueue()->GetPositionOfSpawnPoint(0) + Direction(move.degrees) * AimDistance;
            Tap(Camera::Main()->WorldToScreen(target));
        }
        if (!WaitForTurn(LongestWait)) {
            result.end = m_error ? PlayResult::End::Failed : PlayResult::End::Hung;
            result.fault = m_error ? "the game logged: " + *m_error : "a turn never ended";
            return result;
        }
        shooter = FindShooter();
    }
    // Read before the ending runs, so that the result does not depend on the shooter outliving
    // those frames.
    const bool won = shooter->IsGameWon();
    for (auto frames = std::lround(EndingWatch / FrameSeconds); frames > 0 && !m_error; --frames) {
        Step();
    }
    if (m_error) {
        result.fault = "the game logged: " + *m_error;
        return result;
    }
    // The leanest count was taken before its shot, hence the one added. With a budget of 20 and
    // counts of 20, 19, 18, then 20 after a prize, the leanest is 18 and the play needed 3 shots.
    result.shots = budget - leanest + 1;
    result.end = won ? PlayResult::End::Won : PlayResult::End::Lost;
    return result;
}

// Captures the level at its first turn, before any shot. The seed is fixed so that it does not
// vary between calls, and a level that cannot start throws its fault.
Bitmap LevelPlayer::Picture(const std::string& contents) {
    std::string fault;
    if (!Start(Read(contents), 1, fault)) {
        throw std::runtime_error(fault);
    }
    return Rendering::Capture();
}

} // namespace Vektal
