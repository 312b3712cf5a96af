#include "engine/Util/Random.h"
#include "tests/Driver/Commands/ShooterCommands.h"
#include "tests/Driver/Target.h"
#include "tools/Bot/Bot.h"

namespace Vektal {
namespace {

/// Of the level that loads next, if `SeedNextLevel` asked for one.
Subscription pendingSeed;

/// Far more than any level allows: shots that keep being refused must not make a script run for ever.
constexpr int MostMoves = 1000;

/// Without `moves`, to the level's end.
void Play(Driver& driver, std::optional<int> moves, Bot::Aim aim, std::uint64_t seed) {
    WaitForTurn(driver);
    const Ref<BubbleShooter> shooter = &CurrentShooter();
    Bot bot(seed, aim);
    for (int made = 0; shooter && !shooter->GameIsOver(); ++made) {
        if (made == moves.value_or(MostMoves)) {
            if (!moves) {
                throw DriverError("the level does not end");
            }
            return;
        }
        const auto decided = bot.Decide(*shooter);
        if (!decided) {
            throw DriverError("the launcher is empty, and the level cannot go on");
        }
        const Bot::Move& move = *decided;
        switch (move.kind) {
        case Bot::Move::Kind::Shoot:
            ShootWithPointer(driver, move.degrees);
            break;
        case Bot::Move::Kind::Swap:
            PressKey(driver, Key::Space);
            break;
        case Bot::Move::Kind::Super:
            TapAt(driver, move.point);
            break;
        }
        WaitForTurn(driver);
    }
}

void Play(Driver& driver, const Words& words, Bot::Aim aim) {
    const std::optional<int> moves = words.Count() > 0 ? std::optional(words.Integer(0)) : std::nullopt;
    Play(driver, moves, aim, driver.NextOptions().seed.value_or(0));
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["autoplay"] = [](Driver& driver, const Words& words) { Play(driver, words, Bot::Aim::Win); };
    vocabulary.commands["autolose"] = [](Driver& driver, const Words& words) { Play(driver, words, Bot::Aim::Lose); };
});

} // namespace

void AutoplayWithSeed(Driver& driver, std::uint64_t seed) {
    Play(driver, std::nullopt, Bot::Aim::Win, seed);
}

void SeedNextLevel(std::uint64_t seed) {
    BubbleShooter::LevelLoadingEvent.Remove(pendingSeed);
    // The shooter has just seeded the game from the clock when it announces the level; this comes after.
    pendingSeed = BubbleShooter::LevelLoadingEvent.Add([seed](BubbleShooter* /*shooter*/, const ILevelData* /*level*/) {
        Random::SeedLevel(seed);
        BubbleShooter::LevelLoadingEvent.Remove(pendingSeed);
    });
}
} // namespace Vektal
