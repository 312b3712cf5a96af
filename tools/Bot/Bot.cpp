/*
 * Chooses one move per call: a tap on the full super meter, a swap or a shot. FindLanes sweeps the
 * launch angles and groups those that end alike, Choose weighs each group with a BoardSketch, and
 * Decide compares the front bubble with the next one before it settles on an angle. A tap or swap
 * only prepares the shot, which is left to a later call. The turns of the last tap and swap and
 * the random stream live in the bot, so one bot has to serve the whole play.
 */
#include "tools/Bot/Bot.h"

#include "Blimks/AimLine/BlimkAimLine.h"
#include "Blimks/Boss/BossBubbleShooter.h"
#include "Blimks/Hud/BlimksSuperMeterHud.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "engine/Core/Scenes.h"
#include "engine/Render/VisibleSet.h"
#include "tools/Bot/BoardSketch.h"

namespace Vektal {

namespace {

constexpr float DegreesBetweenTries = 1;
constexpr float HandErrorDegrees = 0.9f;
constexpr float FlattestTry = BubbleLauncher::MinimumAngle + 1;
/// The aim line shows no more than this.
constexpr int MostBounces = 2;
/// A lane this wide is as good as certain.
constexpr float SafeLaneDegrees = 3;
constexpr float ValueOfNarrowestLane = 0.55f;
constexpr float ValueKeptPerBounce = 0.93f;
constexpr float GainWorthASwap = 0.4f;
/// What a colourless shot, which is a booster or a super, is taken to clear where the aim line previews nothing.
constexpr int BlastRadius = 2;

// A shooter of another type counts as not loaded.
bool LauncherIsLoaded(const BubbleShooter& shooter) {
    const auto* game = dynamic_cast<const BlimksBubbleShooter*>(&shooter);
    return game != nullptr && game->BoosterOrSuperIsActiveInLauncher();
}

/// Where a tap reaches the super meter, while it shows itself full and unlocked.
std::optional<Vec2> FullSuperMeter() {
    const auto* meter = Scenes::FindComponent<BlimksSuperMeterHud>();
    if (meter == nullptr || meter->IsLocked() || meter->SuperValue() < 1) {
        return std::nullopt;
    }
    const Node* node = meter->GetNode();
    VisibleSet visible;
    // Any showing item under the meter will do, as it only supplies the mapping from world to
    // screen. If none shows, there is no point to tap and the bot goes on to swap or shoot.
    for (const VisibleItem& item : visible.Collect()) {
        if (item.IsShowing() && item.renderer->GetNode()->IsInside(node)) {
            return item.worldToScreen.Point(node->WorldRect().Center());
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Bot::Move> Bot::Decide(const BubbleShooter& shooter) {
    const IBubble* shot = shooter.GetBubbleQueue()->ActiveBubble();
    if (shot == nullptr) {
        return std::nullopt;
    }
    const bool isLoaded = LauncherIsLoaded(shooter);
    if (m_aim == Aim::Win && !isLoaded && m_lastSuperTurn != shooter.TurnCount()) {
        if (const auto meter = FullSuperMeter()) {
            // Noted before the tap is carried out, so that a tap without effect is not repeated
            // for the rest of the turn.
            m_lastSuperTurn = shooter.TurnCount();
            return Move{.kind = Move::Kind::Super, .point = *meter};
        }
    }
    // On a boss level what costs the boss is what counts.
    const bool isBoss = dynamic_cast<const BossBubbleShooter*>(&shooter) != nullptr;
    // Left empty on other levels, where the sketch then treats no bubble as a goal.
    const auto hurtsBoss = isBoss ? std::function(&BossBubbleShooter::HurtsBoss) : nullptr;
    const BoardSketch sketch(*shooter.GetBoard(), shooter.FirstRowIndex(), hurtsBoss);
    // A special shot is aimed by what its preview marks.
    const bool isSpecial = !HasColor(shot->GetBubbleColorMask());
    const auto* aimLine = dynamic_cast<const BlimkAimLine*>(shooter.GetBubbleLauncher()->GetAimLine());
    // For a coloured shot no preview is passed, so its lanes are told apart by landing cell alone.
    const std::vector<Lane> lanes = FindLanes(shooter, isSpecial ? aimLine : nullptr);
    const std::vector<IBubble*> waiting = shooter.GetBubbleQueue()->Bubbles();
    const Choice front = Choose(lanes, sketch, *waiting.at(0));

    // A loaded super or booster stays where it is.
    const bool maySwap = !isLoaded && waiting.size() > 1 && shooter.GetBubbleQueue()->BubbleCount() > 1 &&
                         m_lastSwapTurn != shooter.TurnCount() && !BubbleQueue::SwappingLocked();
    // The same lanes serve both bubbles. If the front one is worth 1, the next has to exceed 1.4
    // to be swapped in.
    if (maySwap && Choose(lanes, sketch, *waiting[1]).value > front.value + GainWorthASwap) {
        m_lastSwapTurn = shooter.TurnCount();
        return Move{Move::Kind::Swap};
    }
    // Subtracting one draw from another centres the error on zero, so the hand favours neither
    // side.
    const float error = HandErrorDegrees * (m_random.Value() - m_random.Value());
    return Move{Move::Kind::Shoot, front.degrees + error};
}

std::vector<Bot::Lane> Bot::FindLanes(const BubbleShooter& shooter, const BlimkAimLine* preview) {
    const IBubble& shot = *shooter.GetBubbleQueue()->ActiveBubble();
    const Vec2 origin = shot.GetNode()->Position();
    std::vector<Lane> lanes;
    bool isLaneOpen = false;
    for (float degrees = FlattestTry; degrees <= 180 - FlattestTry; degrees += DegreesBetweenTries) {
        const auto path = shooter.GetBubbleLauncher()->GetTrajectory(origin, Direction(degrees), false);
        // The way points include both ends of the path, so four points mean two bounces, the most
        // that is accepted.
        const int points = path ? static_cast<int>(path->WayPoints.size()) : 0;
        const bool usable = path && points - 2 <= MostBounces && shot.CanBeFiredAt(path->HitBubble, points);
        const auto cell =
            usable ? shooter.FindLandingCell(shot, path->WayPoints.back(), path->HitBubble) : std::nullopt;
        auto previewed = cell && preview != nullptr ? preview->PreviewedCells(*path) : std::nullopt;
        // The open flag guards `back()` while there are no lanes yet. It also splits a lane at an
        // unusable angle: if 40 and 42 reach the same cell but 41 does not, one merged lane would
        // be aimed at 41.
        if (cell && isLaneOpen && lanes.back().cell == *cell && lanes.back().previewed == previewed) {
            lanes.back().to = degrees;
        } else if (cell) {
            lanes.push_back({*cell, degrees, degrees, points - 2, std::move(previewed)});
        }
        isLaneOpen = cell.has_value();
    }
    return lanes;
}

Bot::Choice Bot::Choose(const std::vector<Lane>& lanes, const BoardSketch& sketch, const IBubble& bubble) const {
    const BubbleColorMask color = bubble.GetBubbleColorMask();
    // What lies beside the cell where a shot comes to rest feels it land.
    const bool lands = dynamic_cast<const IDontLandOnBoard*>(&bubble) == nullptr;
    // Without any lane the defaults stand: both bubbles compare equal, so there is no swap, and
    // the shot goes straight up.
    Choice best;
    for (const Lane& lane : lanes) {
        const auto landing = lands ? std::optional(lane.cell) : std::nullopt;
        float value = HasColor(color)  ? sketch.ValueOf(lane.cell, color)
                      : lane.previewed ? sketch.ValueOfClearing(*lane.previewed, landing)
                                       : sketch.ValueOfBlast(lane.cell, BlastRadius);
        // A bot that aims to lose ranks the shots the other way round, so the least useful one
        // wins.
        value = m_aim == Aim::Win ? value : -value;
        // Only gains are discounted, since shrinking a negative value would make a narrow or
        // bouncing lane look better. A gain of 10 in a lane 1 degree wide with one bounce becomes
        // 10 * 0.7 * 0.93 = 6.51.
        if (value > 0) {
            value *= Lerp(ValueOfNarrowestLane, 1.0f, InverseLerp(0, SafeLaneDegrees, lane.to - lane.from)) *
                     std::pow(ValueKeptPerBounce, static_cast<float>(lane.bounces));
        }
        // On a tie the earlier lane stays, which is the one with the smaller angle. Aiming at the
        // middle leaves the most room for the hand's error on both sides.
        if (value > best.value) {
            best = {(lane.from + lane.to) / 2, value};
        }
    }
    return best;
}

} // namespace Vektal
