#pragma once

/// The names under which the core player store's inventory counts things.
namespace Vektal::InventoryKeys {

// In `resources`.
inline constexpr const char* Coins = "Coins";
inline constexpr const char* Hearts = "Hearts";
/// Above the limit. Absent while there are none.
inline constexpr const char* ExtraHearts = "ExtraHearts";
/// Waiting to be spent at the star chest.
inline constexpr const char* Stars = "Stars";
/// All that were ever earned.
inline constexpr const char* GlobalStars = "Global_Stars";

// In `boosters`.
inline constexpr const char* AimLineBooster = "AimLineBooster";
inline constexpr const char* DragonflyBooster = "DragonflyBooster";
inline constexpr const char* ExtraBubblesBooster = "ExtraBubblesBooster";
inline constexpr const char* RainbowBubbleBooster = "RainbowBubbleBooster";
inline constexpr const char* HorizontalZapBooster = "HorizontalZapBooster";
inline constexpr const char* VerticalWhirlBooster = "VerticalWhirlBooster";
inline constexpr const char* ColorClearBooster = "ColorClearBooster";
/// Minutes of unlimited hearts that have not begun to run.
inline constexpr const char* UnlimitedLivesBooster = "UnlimitedLivesBooster";

} // namespace Vektal::InventoryKeys
