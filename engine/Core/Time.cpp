/*
 * Keeps the game clock in one static `state`. `BeginFrame` adds a frame's time to the totals;
 * `NextFixedStep` then moves `fixedNow` towards `now` by one step a call, so it has to be repeated
 * until it returns false.
 */
#include "engine/Core/Time.h"

#include <algorithm>

namespace Vektal::Time {

namespace {

/// A longer frame (a stall, a breakpoint) slows the game instead of making it jump.
constexpr float LongestFrame = 0.1f;

struct State {
    std::int64_t frame = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double now = 0;
    double real = 0;
    double fixedNow = 0;
    bool inFixedStep = false;
};

constinit State state;

} // namespace

std::int64_t Frame() {
    return state.frame;
}

float Delta() {
    return state.inFixedStep ? FixedDelta : state.delta;
}

float UnscaledDelta() {
    return state.unscaledDelta;
}

double Now() {
    return state.now;
}

double RealSinceStartup() {
    return state.real;
}

void RestartFixedSteps() {
    state.fixedNow = state.now;
}

float Scale() {
    return state.scale;
}

void SetScale(float scale) {
    state.scale = std::max(scale, 0.0f);
}

void Detail::BeginFrame(float realSeconds) {
    ++state.frame;
    state.unscaledDelta = std::min(realSeconds, LongestFrame);
    state.delta = state.unscaledDelta * state.scale;
    state.now += state.delta;
    state.real += realSeconds;
}

// With `now` at 0.05 and `fixedNow` at 0, two calls return true and the third false; the 0.01 left
// over counts towards the next frame. That last false also switches `Delta` back to the frame's
// own length.
bool Detail::NextFixedStep() {
    state.inFixedStep = state.fixedNow + FixedDelta <= state.now;
    if (state.inFixedStep) {
        state.fixedNow += FixedDelta;
    }
    return state.inFixedStep;
}

void Detail::Reset() {
    state = {};
}

} // namespace Vektal::Time
