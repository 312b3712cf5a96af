#pragma once

#include <cstdint>

/// The frame clock. Under the driver it advances by exactly one sixtieth of a second a frame.
namespace Vektal::Time {

inline constexpr float FixedDelta = 0.02f;

std::int64_t Frame();
/// This frame's scaled seconds; `FixedDelta` inside a fixed step.
float Delta();
float UnscaledDelta();
/// Scaled seconds since the engine started.
double Now();
/// Unscaled seconds since the engine started, long frames counted in full.
double RealSinceStartup();

/// Starts the fixed steps over from this moment: the next is due a whole `FixedDelta` from now. What begins here (a
/// level) then steps alike however long the engine has run before it.
void RestartFixedSteps();

float Scale();
void SetScale(float scale);

namespace Detail {
void BeginFrame(float realSeconds);
/// Enters the next fixed step if one is due; leaves the fixed steps otherwise.
bool NextFixedStep();
void Reset();
} // namespace Detail

} // namespace Vektal::Time
