#include "Blimks/LevelFlow/Scoring.h"
#include "engine/Data/Resources.h"
#include "engine/Util/Csv.h"
#include "model/Village/BlimkDatabase.h"
#include "services/Catalogues/NpcItemPriceABTesting.h"
#include "tools/Levels/LevelPlayer.h"

#include <gtest/gtest.h>

namespace Vektal {
namespace {

/// The decoration that the village's tutorial has the player buy once two levels are won.
constexpr const char* FirstPurchase = "BlimkHousePinkDecor";

/// Its dearest price in any cohort of the built-in table.
int DearestFirstPrice() {
    int dearest = BlimkDatabase::Instance()->TryGetDecorationData(FirstPurchase)->price;
    for (const Csv::Row& row : Csv::Parse(Resources::ReadText(NpcItemPriceABTesting::BuiltInTable).value_or(""))) {
        if (!row.empty() && row.front() == FirstPurchase) {
            for (const std::string& cell : std::span(row).subspan(1)) {
                dearest = std::max(dearest, std::stoi(cell));
            }
        }
    }
    return dearest;
}

// A win pays berries for the level and for each shot left. A player who needs twice the shots that the bot does still
// has the berries for the tutorial's purchase after the first two levels, whatever the cohort.
TEST(VillageEconomyTest, TwoEarlyWinsPayForTheFirstDecoration) {
    LevelPlayer player;
    int berries = 0;
    for (const char* level : {"LevelData/level_0.level", "LevelData/level_1.level"}) {
        const std::string text = Resources::ReadText(level).value();
        const LevelDataPtr data = LevelPlayer::Read(text);
        const PlayResult play = player.Play(text, 1);
        ASSERT_EQ(play.end, PlayResult::End::Won) << level << ": " << play.fault;
        const Scoring::BerryBonus bonus =
            Scoring::ComputeBerryBonus(data->TargetWinRate(), std::max(0, data->BubbleCount() - 2 * play.shots));
        berries += bonus.level + bonus.shotsRemaining;
    }
    EXPECT_GE(berries, DearestFirstPrice());
}

} // namespace
} // namespace Vektal
