#pragma once

/// The fixed end of the saga. The remote constants do not move it.
namespace Vektal::MaxPlayableLevel {

inline constexpr int MaxLevelNumberIncludedWithClient = 500;
inline constexpr int LevelsUnlockedOnPublish = 500;
inline constexpr int MaxLevelNumber = LevelsUnlockedOnPublish;

} // namespace Vektal::MaxPlayableLevel
