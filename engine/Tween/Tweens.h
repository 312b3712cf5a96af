#pragma once

#include "engine/Core/Node.h"
#include "engine/Tween/Tween.h"

/// The ready-made tweens. Each starts from the value that its target has when its delay is over. One with a null
/// target does nothing.
namespace Vektal::Tweens {

/// Any number, `Vec2` or `Color`; it lasts as long as `target` does.
template <class T, class Setter>
Tween Value(const Object* target, T from, T to, float seconds, Setter set) {
    static_assert(!std::is_integral_v<T>, "tween a float, and round it in the setter");
    return {target, seconds, [=]() -> Tween::Apply { return [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); }; }};
}

/// A getter and setter pair of the target: `To(scroll, &ScrollView::Position, &ScrollView::SetPosition, 1.0f, 0.3f)`.
template <class Target, class Getter, class Owner, class Argument, class T>
Tween To(Target* target, Getter get, void (Owner::*set)(Argument), T to, float seconds) {
    return {target, seconds, [=]() -> Tween::Apply {
                const T from = std::invoke(get, *target);
                return [=](float t) { (target->*set)(t == 1 ? to : Lerp(from, to, t)); };
            }};
}

Tween Move(Node* node, Vec2 worldPosition, float seconds);
Tween LocalMove(Node* node, Vec2 localPosition, float seconds);
Tween AnchoredMove(Node* node, Vec2 anchoredPosition, float seconds);
/// Adds to the local position bit by bit, so that several can run together, and beside other movement.
Tween MoveBy(Node* node, Vec2 offset, float seconds);
/// Hops to a world position in arcs of that height.
Tween Jump(Node* node, Vec2 worldPosition, float height, int jumps, float seconds);
/// From where it is through the world points, on a Catmull-Rom spline at an even pace.
Tween Path(Node* node, std::vector<Vec2> worldPoints, float seconds);

Tween Scale(Node* node, Vec2 scale, float seconds);
Tween Scale(Node* node, float scale, float seconds);
/// To a local angle, the shortest way.
Tween Rotate(Node* node, float degrees, float seconds);
Tween RotateBy(Node* node, float degrees, float seconds);

/// The opacity, or colour, of a canvas group, graphic or renderer: whatever describes an "alpha" or a "color".
Tween Fade(Component* target, float alpha, float seconds);
Tween Tint(Component* target, Color color, float seconds);

// Wobbles are added on top of the node's own value and leave it as it was, even when they overlap or are killed.

/// Swings out by `punch`, then to and fro ever less, `vibrato` times a second. With an elasticity of 0 it never
/// swings past the start.
Tween PunchScale(Node* node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node* node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Each swing goes opposite to the last, give or take `randomness` degrees.
Tween ShakePosition(Node* node, float seconds, float strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(Node* node, float seconds, float degrees, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

} // namespace Vektal::Tweens
