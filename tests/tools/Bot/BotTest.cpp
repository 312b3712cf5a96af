/*
 * Lets the bot play whole levels against the real shooter and checks how they end. The fixture
 * asks for one move at a time and carries it out as a swap or a shot.
 */
#include "tools/Bot/Bot.h"
#include "tests/Support/LevelTest.h"

namespace Vektal {
namespace {

class BotTest : public LevelTest {
protected:
    void PlayToTheEnd(Bot bot) {
        constexpr int MostMoves = 200;
        // The condition asks whether there is a result, not which, so a lost level ends the loop
        // too.
        for (int moves = 0; !m_didWin; ++moves) {
            ASSERT_LT(moves, MostMoves) << "the bot has not won";
            const auto move = bot.Decide(Shooter());
            ASSERT_TRUE(move);
            if (move->kind == Bot::Move::Kind::Swap) {
                Queue().Swap();
                WaitForTurn();
            } else {
                Shoot(move->degrees);
            }
        }
    }
};

constexpr std::string_view Stripes = R"(shots: 14
    R R R G G G B B B R R
     R R G G G B B B R R
    B B B R R R G G G B B
     B B R R R G G G B B)";

TEST_F(BotTest, WinsOrLosesAsItIsTold) {
    Play(Stripes);
    PlayToTheEnd(Bot(1));
    EXPECT_EQ(m_didWin, true);

    Play(Stripes);
    PlayToTheEnd(Bot(1, Bot::Aim::Lose));
    EXPECT_EQ(m_didWin, false);
}

TEST_F(BotTest, SwapsToCutTheStemOfACluster) {
    Play(R"(shots: 2
            start: G R
            R R . . . . . . . . .
             B . . . . . . . . .
            G G . . . . . . . . .
             B B . . . . . . . .)");
    PlayToTheEnd(Bot(1));
    EXPECT_EQ(m_didWin, true);
    // One bubble left of two means a single shot won: red on the top two reds, from which the rest
    // hangs.
    EXPECT_EQ(Queue().BubbleCount(), 1);
}

} // namespace
} // namespace Vektal
