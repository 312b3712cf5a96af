#pragma once

/// The ways out of the map.
namespace Vektal::HubNavigation {

inline constexpr const char* HubScene = "NewCollection";
inline constexpr const char* GameplayScene = "NewBlimksGameplay";

/// Starts the level of that number, counted from 1.
void PlayLevel(int levelNumber);
/// Switches to the shop's tab. Does nothing outside the hub.
void OpenShop();

} // namespace Vektal::HubNavigation
