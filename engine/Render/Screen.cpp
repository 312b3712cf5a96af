/*
 * Derives the game's rectangle, scale and point conversions from the window size, the insets and
 * the wide switch, which are the only state. Nothing is cached, so a change shows in the next
 * call.
 */
#include "engine/Render/Screen.h"

#include "engine/Core/LayoutRevision.h"
#include "engine/Core/PerRun.h"

namespace Vektal::Screen {
namespace {

constexpr float WidestAspect = 9.0f / 16;
constexpr float NarrowestAspect = 9.0f / 21;

struct State {
    Vec2 windowSize = ReferenceSize;
    Vec4 safeInsets{0};
    bool allowWide = false;
};
PerRun<State> state;

} // namespace

Vec2 Size() {
    const Vec2 window = state->windowSize;
    // A 1920 by 1080 window gives a width of ceil(607.5) = 608 and keeps its height. Allowing wide
    // lifts this limit only, not the one on height.
    const float width = state->allowWide ? window.x : std::min(window.x, std::ceil(window.y * WidestAspect));
    return {width, std::min(window.y, std::ceil(window.x / NarrowestAspect))};
}

Rect Bounds() {
    return {Vec2(0), Size()};
}

float Scale() {
    const Vec2 ratio = Size() / ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

Rect SafeArea() {
    const Vec4 insets = state->safeInsets;
    // With y up, the bottom inset `w` raises the lower corner and the top inset `y` lowers the
    // upper one.
    return {Vec2(insets.x, insets.w), Size() - Vec2(insets.z, insets.y)};
}

void SetSafeInsets(Vec4 insets) {
    state->safeInsets = insets;
    LayoutRevision::Advance();
}

Vec2 WindowSize() {
    return state->windowSize;
}

void SetWindowSize(Vec2 size) {
    // At least one pixel each way, so that `ToReference` never divides by a zero scale.
    state->windowSize = glm::max(glm::round(size), Vec2(1));
}

void AllowWide(bool allow) {
    state->allowWide = allow;
}

bool IsWideAllowed() {
    return state->allowWide;
}

Rect RectInWindow() {
    // Floored so that the screen starts on a whole window pixel, an odd spare one going to the
    // right or top.
    const Vec2 corner = glm::floor((WindowSize() - Size()) * 0.5f);
    return {corner, corner + Size()};
}

Vec2 FromWindow(Vec2 point) {
    return Vec2(point.x, WindowSize().y - point.y) - RectInWindow().min;
}

Vec2 FromReference(Vec2 point) {
    // Measured from both centres; the negative y scale turns the reference's downward y into the
    // screen's upward one.
    return Size() * 0.5f + (point - ReferenceSize * 0.5f) * Vec2(Scale(), -Scale());
}

Vec2 ToReference(Vec2 point) {
    return ReferenceSize * 0.5f + (point - Size() * 0.5f) / Vec2(Scale(), -Scale());
}

} // namespace Vektal::Screen
