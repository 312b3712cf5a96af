#pragma once

#include <string_view>

/// The names of the supers, as level files spell them.
namespace Vektal::SuperType {

inline constexpr std::string_view none = "None";
inline constexpr std::string_view north = "North";
inline constexpr std::string_view bomb = "Bomb";
inline constexpr std::string_view vSplit = "V Split";
inline constexpr std::string_view bounce = "Bounce";

} // namespace Vektal::SuperType
