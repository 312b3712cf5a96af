/*
 * Builds the ready-made tweens. Each passes `Tween` a function that reads the starting state once
 * the delay is over and returns the one that shows progress. Some drive a value to a goal and
 * overwrite it each frame; `MoveBy`, `RotateBy`, punches and shakes go through `Additive`, which
 * adds only differences and so can run beside other changes to the same node. Punches and shakes
 * share `Wobble`, which lays out all swings as keyframes in advance.
 */
#include "engine/Tween/Tweens.h"

#include "engine/Util/Random.h"

namespace Vektal::Tweens {

namespace {

constexpr float HalfTurn = 180;
constexpr int SamplesPerPathSegment = 16;

using Add = void (*)(Node&, Vec2);

void AddPosition(Node& node, Vec2 step) {
    node.SetAnchoredPosition(node.AnchoredPosition() + step);
}
void AddScale(Node& node, Vec2 step) {
    node.SetLocalScale(node.LocalScale() + step);
}
// A rotation is one number, so only `x` counts.
void AddRotation(Node& node, Vec2 step) {
    node.SetLocalRotation(node.LocalRotation() + step.x);
}

/// Adds only what `offsetAt` has gained since the last frame.
Tween Additive(Node* node, Add add, float seconds, std::function<Vec2(float)> offsetAt) {
    return {node, seconds, [node, add, offsetAt = std::move(offsetAt)]() -> Tween::Apply {
                // `added` remembers what this tween has put in so far. Moving by 100, it adds 25
                // at progress 0.25 and another 25 at 0.5. An offset that returns to 0 takes back
                // just what it added, whatever else moved the node.
                return [node, add, offsetAt, added = Vec2(0)](float t) mutable {
                    const Vec2 offset = offsetAt(t);
                    add(*node, offset - std::exchange(added, offset));
                };
            }};
}

/// `swingAt` is given each swing's number and how much of the wobble is still to come.
Tween Wobble(Node* node, Add add, float seconds, int vibrato, const std::function<Vec2(int, float)>& swingAt) {
    // A vibrato of 10 over 0.5 seconds gives 5 - 1 = 4 swings; very short wobbles still get one.
    const int swings = std::max(1, static_cast<int>(static_cast<float>(vibrato) * seconds) - 1);
    std::vector<Keyframes<Vec2>::Key> keys{{0, Vec2(0)}};
    for (int swing = 0; swing < swings; ++swing) {
        // With 4 swings the keys lie at 0.5, 1.5, 2.5 and 3.5 parts of 4.5. The way out to the
        // first swing takes half as long as the way from one swing to the next.
        const float time = (static_cast<float>(swing) + 0.5f) / (static_cast<float>(swings) + 0.5f);
        const float left = 1 - static_cast<float>(swing) / static_cast<float>(swings);
        // `swingAt` is called here, before `Wobble` returns, so callers may capture their locals
        // by reference.
        keys.push_back({time, swingAt(swing, left), swing == 0 ? Ease::OutSine : Ease::InOutSine});
    }
    keys.push_back({1, Vec2(0), Ease::InOutSine});
    // The keys carry their own easing, so the tween's must be linear. Settling jumps to the last
    // key, which is zero, and so removes the offset that is left.
    return Additive(node, add, seconds, [path = Keyframes<Vec2>(keys)](float t) { return path.Evaluate(t); })
        .SetEase(Ease::Linear)
        .SettleWhenKilled();
}

Tween Punch(Node* node, Add add, Vec2 punch, float seconds, int vibrato, float elasticity) {
    // Odd swings go the other way, weakened by the elasticity. A punch of 10 with elasticity 0.5
    // and 4 swings gives 10, -3.75, 5 and -1.25.
    return Wobble(node, add, seconds, vibrato,
                  [&](int swing, float left) { return punch * left * (swing % 2 == 0 ? 1 : -Clamp01(elasticity)); });
}

// Runs from `from` at 0 to `to` at 1; the outer two points only shape the bend.
Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
    return from +
           0.5f * t *
               (to - before +
                t * (2.0f * before - 5.0f * from + 4.0f * to - after + t * (3.0f * (from - to) + after - before)));
}

/// The spline through `points`, keyed by the distance along it.
Keyframes<Vec2> MeasureSpline(const std::vector<Vec2>& points) {
    const int last = static_cast<int>(points.size()) - 1;
    // The first and last segments lack an outer neighbour, so the end point stands in for it.
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    std::vector<Keyframes<Vec2>::Key> keys{{0, points.front()}};
    for (int segment = 0; segment < last; ++segment) {
        for (int sample = 1; sample <= SamplesPerPathSegment; ++sample) {
            const Vec2 point = CatmullRom(at(segment - 1), at(segment), at(segment + 1), at(segment + 2),
                                          static_cast<float>(sample) / SamplesPerPathSegment);
            // With distance as the key's time, even steps in time cover even distances, however
            // far apart the points are. `points` must not be empty.
            keys.push_back({keys.back().time + glm::distance(keys.back().value, point), point});
        }
    }
    // Replaces the computed end by the exact point, free of rounding.
    keys.back().value = points.back();
    return Keyframes<Vec2>(std::move(keys));
}

const Field<Object>& RequireField(const Component& target, std::string_view name) {
    const Field<Object>* field = target.GetTypeInfo().FindField(name);
    // Runs when the tween begins, not when it is made. Thrown from within `AdvanceAll`, the
    // exception is logged and ends that tween alone.
    if (field == nullptr || !field->GetNumbers(target)) {
        throw std::invalid_argument(fmt::format("{} has no {} to tween", target.DebugName(), name));
    }
    return *field;
}

} // namespace

Tween Move(Node* node, Vec2 worldPosition, float seconds) {
    return To(node, &Node::Position, &Node::SetPosition, worldPosition, seconds);
}

Tween LocalMove(Node* node, Vec2 localPosition, float seconds) {
    return To(node, &Node::LocalPosition, &Node::SetLocalPosition, localPosition, seconds);
}

Tween AnchoredMove(Node* node, Vec2 anchoredPosition, float seconds) {
    return To(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, anchoredPosition, seconds);
}

Tween MoveBy(Node* node, Vec2 offset, float seconds) {
    return Additive(node, AddPosition, seconds, [offset](float t) { return offset * t; });
}

Tween Jump(Node* node, Vec2 worldPosition, float height, int jumps, float seconds) {
    const auto begin = [=]() -> Tween::Apply {
        return [=, from = node->Position()](float t) {
            // `hop` runs from 0 to 1 in each jump, and 4 * hop * (1 - hop) peaks at 1 halfway.
            // With 2 jumps, progress 0.25 is the top of the first; at progress 1 `hop` is 0, so
            // the node lands on its goal.
            const float hop = glm::fract(t * static_cast<float>(std::max(jumps, 1)));
            node->SetPosition(Lerp(from, worldPosition, t) + Vec2(0, 4 * height * hop * (1 - hop)));
        };
    };
    return Tween(node, seconds, begin).SetEase(Ease::Linear);
}

Tween Path(Node* node, std::vector<Vec2> worldPoints, float seconds) {
    return {node, seconds, [node, points = std::move(worldPoints)]() mutable -> Tween::Apply {
                // Makes the path start where the node is now, and gives `MeasureSpline` the point
                // it needs even if none were passed.
                if (points.empty() || points.front() != node->Position()) {
                    points.insert(points.begin(), node->Position());
                }
                return [node, spline = MeasureSpline(points)](float t) {
                    node->SetPosition(spline.Evaluate(t * spline.EndTime()));
                };
            }};
}

Tween Scale(Node* node, Vec2 scale, float seconds) {
    return To(node, &Node::LocalScale, static_cast<void (Node::*)(Vec2)>(&Node::SetLocalScale), scale, seconds);
}

Tween Scale(Node* node, float scale, float seconds) {
    return Scale(node, Vec2(scale), seconds);
}

Tween Rotate(Node* node, float degrees, float seconds) {
    return {node, seconds, [=]() -> Tween::Apply {
                const float turn = DeltaAngle(node->LocalRotation(), degrees);
                // Counted back from the goal, so that progress 1 gives exactly `degrees`: a turn
                // of 30 to 90 runs from 60 to 90.
                return [=](float t) { node->SetLocalRotation(degrees - turn * (1 - t)); };
            }};
}

Tween RotateBy(Node* node, float degrees, float seconds) {
    // The full angle is added step by step, so 720 makes two whole turns.
    return Additive(node, AddRotation, seconds, [degrees](float t) { return Vec2(degrees * t, 0); });
}

Tween Fade(Component* target, float alpha, float seconds) {
    return {target, seconds, [=]() -> Tween::Apply {
                const bool hasAlpha = target->GetTypeInfo().FindField("alpha") != nullptr;
                const Field<Object>* field = &RequireField(*target, hasAlpha ? "alpha" : "color");
                // An `alpha` field is preferred; otherwise the fourth number of `color` is used.
                const int channel = hasAlpha ? 0 : 3;
                return [=, from = field->GetNumbers(*target).value()[channel]](float t) {
                    // Read anew each frame, so changes made elsewhere to the other channels are
                    // kept.
                    Vec4 numbers = field->GetNumbers(*target).value();
                    numbers[channel] = glm::mix(from, alpha, t);
                    field->SetNumbers(*target, numbers);
                };
            }};
}

Tween Tint(Component* target, Color color, float seconds) {
    return {target, seconds, [target, to = Vec4(color.r, color.g, color.b, color.a)]() -> Tween::Apply {
                const Field<Object>* field = &RequireField(*target, "color");
                return [=, from = field->GetNumbers(*target).value()](float t) {
                    // Writes all four numbers, alpha included, and so overrides a `Fade` of the
                    // same `color` that was advanced before it.
                    field->SetNumbers(*target, glm::mix(from, to, t));
                };
            }};
}

Tween PunchScale(Node* node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Punch(node, AddScale, punch, seconds, vibrato, elasticity);
}

Tween PunchPosition(Node* node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Punch(node, AddPosition, punch, seconds, vibrato, elasticity);
}

Tween ShakePosition(Node* node, float seconds, float strength, int vibrato, float randomness, bool fadeOut) {
    float angle = Random::Cosmetic().Range(-HalfTurn, HalfTurn);
    return Wobble(node, AddPosition, seconds, vibrato, [&](int /*swing*/, float left) {
        // Each swing heads roughly opposite to the one before, off by up to `randomness` degrees;
        // at 0 the node shakes along a straight line. The angles are drawn when the tween is made,
        // so its loops repeat the same shake.
        angle += HalfTurn + Random::Cosmetic().Range(-randomness, randomness);
        return Direction(angle) * strength * (fadeOut ? left : 1);
    });
}

Tween ShakeRotation(Node* node, float seconds, float degrees, int vibrato, float randomness, bool fadeOut) {
    return Wobble(node, AddRotation, seconds, vibrato, [&](int swing, float left) {
        // Half a turn per swing flips the sign of `x`, the only part that `AddRotation` uses. The
        // random angle thus varies how far each swing goes.
        const float side = static_cast<float>(swing) * HalfTurn + Random::Cosmetic().Range(-randomness, randomness);
        return Direction(side) * degrees * (fadeOut ? left : 1);
    });
}

} // namespace Vektal::Tweens
