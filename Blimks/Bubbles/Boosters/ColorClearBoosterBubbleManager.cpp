/*
 * Works out which bubbles a colour-clear shot takes and schedules their pops. `Examine` boils the
 * struck cell down to one `Hit`, and the bubbles within the row limit are then tested against it,
 * by colour for some kinds and by class for the others. A landing finishes this calculation for
 * the whole board before it schedules the first pop, so no pop can change what the others are
 * judged by. The forecast runs the same calculation and only collects cells.
 */
#include "Blimks/Bubbles/Boosters/ColorClearBoosterBubbleManager.h"

#include "Blimks/Bubbles/Boosters/ColorClearBoosterBubble.h"
#include "Blimks/Bubbles/Magic/BlimksDuplicatorBubble.h"
#include "Blimks/Bubbles/Magic/BlimksMagicCauldronBubble.h"
#include "Blimks/Bubbles/Magic/BlimksMagicMirrorBubble.h"
#include "Blimks/Bubbles/Moving/BubbleSpawner.h"
#include "Blimks/Bubbles/Moving/ButterflyBubble.h"
#include "Blimks/Bubbles/Moving/DragonflyBubble.h"
#include "Blimks/Bubbles/Moving/FreeFloatingBubble.h"
#include "Blimks/Bubbles/Moving/LillyPadBubble.h"
#include "Blimks/Bubbles/Moving/ThreeWayBlastBubble.h"
#include "Blimks/Bubbles/Obstacles/BlimksIceBubble.h"
#include "Blimks/Bubbles/Obstacles/BlockBubbles.h"
#include "Blimks/Bubbles/Obstacles/GhostBubble.h"
#include "Blimks/Bubbles/Prizes/PlusBubble.h"
#include "Blimks/Bubbles/Prizes/PrimeExplodeBubble.h"
#include "Blimks/Bubbles/Prizes/RainbowRockBubble.h"
#include "Blimks/Bubbles/Prizes/SuperFillBubble.h"
#include "BubbleShooterFramework/Effects/ScreenShake.h"
#include "BubbleShooterFramework/SpecialBubbles/BirdBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/BombBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/CoverBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/DoubleColorBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/FogBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/MorphBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/TripleVarnelBubble.h"

#include <typeindex>

namespace Vektal {

namespace {

/// How far above the lowest row the clear reaches.
constexpr int MaxRowDistance = 12;
constexpr float SecondsPerCell = 0.1f;

/// One of those classes, or derived from one; false for null.
template <class... Classes>
bool Is(const IBubble* bubble) {
    return (... || (dynamic_cast<const Classes*>(bubble) != nullptr));
}

// Compares exact classes: a class derived from one in the list does not match here, though `Is`
// would accept it.
template <class... Classes>
bool IsExactly(std::type_index kind) {
    return (... || (kind == typeid(Classes)));
}

bool IsRevealedIce(const IBubble* bubble) {
    const auto* ice = dynamic_cast<const BlimksIceBubble*>(bubble);
    return ice != nullptr && ice->IsRevealed();
}

/// What the clear goes by.
struct Hit {
    const IBubble& bubble;
    // Not always the class of `bubble`: it can be that of the overlay, or `ColoredBubble` for
    // revealed ice.
    std::type_index kind;
    BubbleColorMask color;
};

Hit Examine(const IBubble& struck, const IBoard& board) {
    // A bubble and its overlay have the same outline, so which of them the shot meets is chance.
    const IBubble* underneath = board.GetCell(struck.Position(), 0);
    // With nothing on layer 0, the struck bubble stands for itself.
    const IBubble& bubble = underneath != nullptr ? *underneath : struck;
    const IBubble* overlay = board.GetCell(struck.Position(), 1);

    const bool keepsOwnKind = Is<LillyPadPart, SuperFillBubble>(overlay);
    // An overlay normally decides the kind: with a `CoverBubble` on a coloured bubble, the shot
    // takes covers, not a colour. Fog, lily pad parts and `SuperFillBubble` leave the decision to
    // the bubble beneath.
    const IBubble& decider = overlay == nullptr || keepsOwnKind || Is<FogBubble>(overlay) ? bubble : *overlay;
    const bool takesOverlayColor =
        Is<BlimksMagicMirrorBubble, DragonflyBubble>(overlay) && !Is<ButterflyBubble>(&bubble);
    // Revealed ice counts as a coloured bubble, so hitting it clears by colour. Under a lily pad
    // part or a `SuperFillBubble` it stays ice, and only ice goes with it.
    return {bubble, IsRevealedIce(&decider) && !keepsOwnKind ? typeid(ColoredBubble) : typeid(decider),
            (takesOverlayColor ? *overlay : bubble).GetBubbleColorMask()};
}

bool GoesWithColor(const IBubble* bubble, BubbleColorMask color, const IBoard& board) {
    if (!HasAtLeastOneColor(bubble->GetBubbleColorMask(), color)) {
        return false;
    }
    // A cover on any layer of the cell shields these kinds, so hitting an open red bubble leaves a
    // covered red one in place.
    if (Is<ColoredBubble, DoubleColorBubble, BlimksMagicMirrorBubble, MorphBubble>(bubble)) {
        return std::ranges::none_of(board.GetCells(bubble->Position()), Is<CoverBubble>);
    }
    if (const auto* ghost = dynamic_cast<const GhostBubble*>(bubble)) {
        return ghost->IsVisible();
    }
    // A dragonfly needs two matches: its own colour, tested above, and that of the bubble it
    // affects. Without such a bubble it stays.
    if (const auto* dragonfly = dynamic_cast<const DragonflyBubble*>(bubble)) {
        const IBubble* carrier = dragonfly->AffectBubble();
        return carrier != nullptr && HasAtLeastOneColor(carrier->GetBubbleColorMask(), color);
    }
    // Other classes stay even when their colour matches.
    return Is<BlimksDuplicatorBubble, BlimksIceBubble, SuperFillBubble>(bubble);
}

bool GoesWithKind(const IBubble* bubble, const Hit& hit) {
    if (hit.kind != typeid(*bubble)) {
        return false;
    }
    // Hitting revealed ice takes ice with exactly the same mask, so sharing one of two colours is
    // not enough. Hitting unrevealed ice takes only unrevealed ice, whatever its colour.
    if (Is<BlimksIceBubble>(bubble)) {
        return IsRevealedIce(&hit.bubble) ? bubble->GetBubbleColorMask() == hit.bubble.GetBubbleColorMask()
                                          : !IsRevealedIce(bubble);
    }
    return !Is<DragonflyBubble>(bubble) || HasAtLeastOneColor(bubble->GetBubbleColorMask(), hit.color);
}

PopDecision ShouldPop(const IBubble* bubble, const Hit& hit, const IBoard& board) {
    using enum PopDecision;
    // These kinds are settled by colour alone and never reach the tests below. The bubbles taken
    // may be of other classes: hitting a `GhostBubble` can also clear coloured ones.
    if (IsExactly<ColoredBubble, ButterflyBubble, MorphBubble, BlimksMagicMirrorBubble, GhostBubble, FreeFloatingBubble,
                  BlimksDuplicatorBubble, DoubleColorBubble, SuperFillBubble>(hit.kind)) {
        return GoesWithColor(bubble, hit.color, board) ? PopWithoutActivate : DoNotPop;
    }
    if (!GoesWithKind(bubble, hit)) {
        return DoNotPop;
    }
    if (IsExactly<WoodBubble, CoverBubble, SpikeBubble, BirdBubble, BlimksIceBubble, BlimksMagicCauldronBubble,
                  BlimksGlassBubble, TripleVarnelBubble, FogBubble, BubbleSpawner, DragonflyBubble>(hit.kind)) {
        return PopWithoutActivate;
    }
    if (IsExactly<ThreeWayBlastBubble, PlusBubble, BombBubble, RainbowRockBubble>(hit.kind)) {
        return ActivateInsteadOfPop;
    }
    // Judged for each bubble by its own state, not that of the one hit: one shot can set off the
    // primed ones and merely pop the rest.
    if (const auto* explosive = dynamic_cast<const PrimeExplodeBubble*>(bubble)) {
        return explosive->IsPrimed() ? ActivateInsteadOfPop : PopWithoutActivate;
    }
    // A kind in none of these lists clears nothing, not even the bubble that was hit.
    return DoNotPop;
}

} // namespace

std::vector<BubbleWithPopDecision> ColorClearBoosterBubbleManager::CalculateBubblesToPop(const IBubble& hitBubble,
                                                                                         const IBoard& board) {
    const Hit hit = Examine(hitBubble, board);
    // Row numbers fall towards the top. With the last occupied row at 30 the limit is 18, and row
    // 18 itself still counts.
    const int highestRow = board.LastOccupiedRow() - MaxRowDistance;
    std::vector<BubbleWithPopDecision> bubblesToPop;
    for (IBubble* bubble : board.Cells()) {
        // The booster is tested before the row limit and the hit, so that it leaves the board
        // whatever it struck.
        const PopDecision decision = Is<ColorClearBoosterBubble>(bubble) ? PopDecision::PopWithoutActivate
                                     : bubble->Row() < highestRow        ? PopDecision::DoNotPop
                                                                         : ShouldPop(bubble, hit, board);
        if (decision != PopDecision::DoNotPop) {
            bubblesToPop.push_back({bubble, decision});
        }
    }
    return bubblesToPop;
}

void ColorClearBoosterBubbleManager::OnBubbleLandedOnBoard(IBubble* thrownBubble, IBubble* hitBubble, IBoard* board) {
    auto* booster = dynamic_cast<ColorClearBoosterBubble*>(thrownBubble);
    if (booster == nullptr) {
        return;
    }
    ScreenShake::Screenshake(booster->InitialScreenshakeIntensity());
    // Without a struck bubble there is no colour or kind to compare, so only the booster goes.
    if (hitBubble == nullptr) {
        booster->Pop();
        return;
    }
    for (const auto& [bubble, decision] : CalculateBubblesToPop(*hitBubble, *board)) {
        const bool activates = decision == PopDecision::ActivateInsteadOfPop;
        // Bubbles that activate, and the booster itself, keep their own pop effect.
        auto* painted = activates || Is<ColorClearBoosterBubble>(bubble) ? nullptr : dynamic_cast<BaseBubble*>(bubble);
        if (const Prefab effect = booster->PopEffectFor(bubble->GetBubbleColorMask()); effect && painted != nullptr) {
            painted->SetOverridePopEffectPrefab(effect);
        }
        // The pops spread outwards from the hit: its own cell goes after 0 seconds, one three
        // cells away after 0.3.
        bubble->SchedulePop(static_cast<float>(hitBubble->Position().Distance(bubble->Position())) * SecondsPerCell,
                            activates);
    }
}

std::vector<VectorHex> ColorClearBoosterBubbleManager::ForecastCells(const IBubble& hitBubble, const IBoard& board) {
    // Two bubbles on different layers of one cell may both be taken; the set lists that cell once.
    OrderedSet<VectorHex> cells;
    for (const BubbleWithPopDecision& entry : CalculateBubblesToPop(hitBubble, board)) {
        if (std::ranges::none_of(board.GetCells(entry.bubble->Position()), Is<FogBubble>)) {
            cells.Add(entry.bubble->Position());
        }
    }
    return cells.Items();
}

} // namespace Vektal
