#include "tests/Driver/Commands/ShooterCommands.h"
#include "tests/Driver/Target.h"
#include "tools/Bot/Bot.h"

namespace Vektal {
namespace {

/// Far more than any level allows: shots that keep being refused must not make a script run for ever.
constexpr int MostMoves = 1000;

void Play(Driver& driver, const Words& words, Bot::Aim aim) {
    WaitForTurn(driver);
    const Ref<BubbleShooter> shooter = &CurrentShooter();
    Bot bot(driver.NextOptions().seed.value_or(0), aim);
    const int moves = words.Count() > 0 ? words.Integer(0) : MostMoves;
    for (int made = 0; shooter && !shooter->GameIsOver(); ++made) {
        if (made == moves) {
            if (words.Count() == 0) {
                throw DriverError("the level does not end");
            }
            return;
        }
        const Bot::Move move = bot.Decide(*shooter);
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

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["autoplay"] = [](Driver& driver, const Words& words) { Play(driver, words, Bot::Aim::Win); };
    vocabulary.commands["autolose"] = [](Driver& driver, const Words& words) { Play(driver, words, Bot::Aim::Lose); };
});

} // namespace
} // namespace Vektal
