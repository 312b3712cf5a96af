#pragma once

// The names that the map hub shares with the levels and the services.
namespace Vektal {

namespace EventNames {
/// The title's graph event, raised once the consent popup has been answered.
inline constexpr const char* InitSession = "Trigger";
} // namespace EventNames

namespace Constants {
inline constexpr const char* StarLeaderboard = "Global_Stars";
inline constexpr const char* ChallengeLeaderboard = "ChallengeLeaderboard";
/// A preference: the stars won since the star chest last showed them.
inline constexpr const char* AddedStars = "AddedStars";
/// An entry of the remote configuration, which names the challenge map's places.
inline constexpr const char* CurrentChallengeMap = "CurrentChallengeMap";
} // namespace Constants

/// A category of signals, and its two names.
namespace HubSignals {
inline constexpr const char* Gameplay = "Gameplay";
inline constexpr const char* BubbleBoosterActivation = "BubbleBoosterActivation";
inline constexpr const char* DragonFlyActivation = "DragonFlyActivation";
} // namespace HubSignals

} // namespace Vektal
