#pragma once

#include <cstdint>

namespace Vektal {

/// The object layers that shots and cameras filter by.
namespace ObjectLayer {

inline constexpr int Default = 0;
inline constexpr int Board = 8;
inline constexpr int Queue = 9;
inline constexpr int Dropping = 10;
inline constexpr int Wall = 11;
/// Ends a shot that meets no bubble.
inline constexpr int TopStop = 12;
/// Bubbles that a shot ends inside of, not in front of.
inline constexpr int SinkHole = 20;
inline constexpr int LoadingScreen = 21;

template <class... Layers>
constexpr std::uint32_t Mask(Layers... layers) {
    return ((1U << layers) | ...);
}

} // namespace ObjectLayer

/// The sorting layers of bubble art, from back to front.
namespace BubbleSortingLayer {

inline constexpr const char* Board = "Board";
inline constexpr const char* BoardForeground = "BoardForeground";
inline constexpr const char* Queue = "BubbleQueueMiddle";
inline constexpr const char* Foreground = "Foreground";
/// Over the HUD.
inline constexpr const char* OnTop = "OnTop";

} // namespace BubbleSortingLayer
} // namespace Vektal
