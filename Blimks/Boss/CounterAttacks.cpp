/*
 * Turns a fall in the boss's life into new bubbles on the board. No function here keeps state
 * between calls: FindDue yields the settings to act on, FindValidPositions the cells, PickBubble a
 * kind, and PlaceUnseen joins a kind to a cell. Placing enters the bubble in the board's cells at
 * once with its picture shrunk to almost nothing; PlayEntrance later moves and scales only that
 * picture. Draws that decide play come from Random::Play and those for looks from
 * Random::Cosmetic, so a change to the entrance leaves the play draws alone.
 */
#include "Blimks/Boss/CounterAttacks.h"

#include "Blimks/Boss/BossBubbleShooter.h"
#include "Blimks/Bubbles/BubbleType.h"
#include "BubbleShooterFramework/Board/BoardOnScreenDetector.h"
#include "BubbleShooterFramework/Bubbles/BubbleDatabase.h"
#include "BubbleShooterFramework/Bubbles/ColoredBubble.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Core/Time.h"
#include "engine/Tween/Ease.h"
#include "engine/Util/Random.h"

namespace Vektal::CounterAttacks {

namespace {

constexpr int Percent = 100;
constexpr int CoverLayer = 1;
constexpr float UnseenScale = 1e-5f;
constexpr float LongestEntranceDelay = 0.33333f;
constexpr float EntranceSeconds = 0.6666f;

struct WeightedKind {
    std::int16_t CounterAttackSetting::* weight;
    BubbleKind kind;
};

// PickBubble both sums and walks this table, so a further kind needs just one more row. The order
// matters as well: the same draw gives another kind once rows change places.
constexpr auto Kinds = std::to_array<WeightedKind>({
    {&CounterAttackSetting::blueWeight, {BubbleType::NormalColored, BubbleColorMask::blue}},
    {&CounterAttackSetting::chompyWeight, {BubbleType::ChompyBubble}},
    // The level files' name for it is misleading.
    {&CounterAttackSetting::dragonFlyWeight, {BubbleType::PrimeExplodeBubble}},
    {&CounterAttackSetting::greenWeight, {BubbleType::NormalColored, BubbleColorMask::green}},
    {&CounterAttackSetting::purpleWeight, {BubbleType::NormalColored, BubbleColorMask::purple}},
    {&CounterAttackSetting::redWeight, {BubbleType::NormalColored, BubbleColorMask::red}},
    {&CounterAttackSetting::stoneWeight, {BubbleType::StoneBubble}},
    {&CounterAttackSetting::tealWeight, {BubbleType::NormalColored, BubbleColorMask::teal}},
    {&CounterAttackSetting::yellowWeight, {BubbleType::NormalColored, BubbleColorMask::yellow}},
});

Routine FlyIn(Ref<IBubble> bubble, Ref<Node> art) {
    // One screen's height below the screen, taken as an offset from the cell.
    const Rect screen = BoardOnScreenDetector::ScreenRect();
    // With a screen from -5 to 5 in height, y is 2 * -5 - 5 = -15, ten units under the lower edge.
    const Vec2 origin(Random::Cosmetic().Range(screen.min.x, screen.max.x), 2 * screen.min.y - screen.max.y);
    // Has to be read before show(0) moves the picture, or the flight would end where it begins.
    const Vec2 home = art->LocalPosition();
    // A bubble that changes its colour meanwhile gives this picture back to the pool.
    const auto show = [&](float progress) {
        if (art && bubble->BubbleArt() == art) {
            art->SetLocalPosition(Lerp(origin, home, progress));
            art->SetLocalScale(std::max(progress, UnseenScale));
        }
    };
    show(0);
    // Each bubble draws its own wait, so several placed together do not fly in step.
    co_await Seconds(Random::Cosmetic().Range(0.0f, LongestEntranceDelay));
    for (float elapsed = 0; elapsed < EntranceSeconds; elapsed += Time::Delta()) {
        show(Eased(Ease::OutExpo, elapsed / EntranceSeconds));
        co_await NextFrame();
    }
    // The loop ends on the first frame past the full time without showing it; this puts the
    // picture exactly home at full size.
    show(1);
}

} // namespace

std::vector<CounterAttackSetting> FindDue(std::vector<CounterAttackSetting> settings, float lifeBefore, float life) {
    std::erase_if(settings, [&](const CounterAttackSetting& setting) {
        // The lower bound is inclusive and the upper one is not, so a threshold is met once on the
        // way down. A setting of 50 is due when life falls from 0.6 to 0.5, and no longer when it
        // falls from 0.5 to 0.4. If life has not changed, nothing is due.
        const float threshold = static_cast<float>(setting.healthPercent) / Percent;
        return !setting.enabled || setting.healthPercent < 1 || threshold < life || threshold >= lifeBefore;
    });
    std::ranges::sort(settings);
    return settings;
}

std::vector<VectorHex> FindValidPositions(const IBoard& board) {
    // A bubble at row BottomLineForBubbles or beyond does not count, so no cell becomes valid by
    // touching that one alone.
    const auto holdsBubble = [&](VectorHex cell) {
        return cell.Row() < BossBubbleShooter::BottomLineForBubbles && !board.GetCells(cell).empty();
    };
    std::vector<VectorHex> cells;
    for (int col = 0; col < board.ColCount(); ++col) {
        for (int row = BossBubbleShooter::TopLineForBubbles; row < BossBubbleShooter::BottomLineForBubbles; ++row) {
            const VectorHex cell = VectorHex::FromColumnRowCoordinates(col, row);
            if (board.IsValidGridPosition(cell) && !holdsBubble(cell) &&
                std::ranges::any_of(cell.GetNeighbors(), holdsBubble)) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

std::optional<BubbleKind> PickBubble(const CounterAttackSetting& setting) {
    int total = 0;
    for (const WeightedKind& entry : Kinds) {
        total += setting.*entry.weight;
    }
    // With blue 2, red 3 and the rest 0, a draw of 4 falls to 2 at blue, stays there through the
    // zero weights and reaches -1 at red, which is picked. A weight of 0 cannot win, as the draw
    // is still positive when its row comes. If all are 0, nothing is drawn from Random::Play and
    // the 1 never reaches 0.
    int draw = total > 0 ? Random::Play().Range(1, total + 1) : 1;
    for (const WeightedKind& entry : Kinds) {
        draw -= setting.*entry.weight;
        if (draw <= 0) {
            return entry.kind;
        }
    }
    return std::nullopt;
}

IBubble* PlaceUnseen(IBoard& board, BubbleKind kind, VectorHex cell) {
    auto* bubble = PoolManager::GetInstance<IBubble>(BubbleDatabase::Instance()->GetBubblePrefab(kind.type));
    bubble->SetBoard(&board);
    bubble->SetBubbleType(kind.type);
    if (kind.color != BubbleColorMask::colorless) {
        bubble->SetBubbleColorMask(kind.color);
    }
    // The bubble's own layer picks the slot, so the same code serves an empty cell and, for
    // TryCover, one that is already taken.
    board.SetCell(cell, bubble, bubble->Layer());
    if (Node* art = bubble->BubbleArt()) {
        art->SetLocalScale(UnseenScale);
    }
    return bubble;
}

IBubble* TryCover(IBoard& board, const IBubble& bubble, int coverPercent) {
    const VectorHex cell = bubble.Position();
    const bool mayBeCovered =
        dynamic_cast<const ColoredBubble*>(&bubble) != nullptr &&
        std::ranges::any_of(cell.GetNeighbors(), [&](VectorHex near) { return board.GetCell(near, 0) != nullptr; });
    // The order decides how many play draws are used: a bubble that may not be covered takes none,
    // while one that already has a cover takes one and is then refused. At 30 percent a draw of 29
    // passes and 30 fails; at 0 none passes.
    if (!mayBeCovered || Random::Play().Range(0, Percent) >= coverPercent ||
        board.GetCell(cell, CoverLayer) != nullptr) {
        return nullptr;
    }
    return PlaceUnseen(board, {BubbleType::CoverBubble}, cell);
}

void PlayEntrance(IBubble& bubble) {
    if (Node* art = bubble.BubbleArt()) {
        bubble.StartRoutine(FlyIn(&bubble, art));
    }
}

} // namespace Vektal::CounterAttacks
