#pragma once

#include <string_view>

/// What the store needs of the message purchases: the rewards that a message saved for its product, and whether one of
/// its popups is open.
namespace Vektal::Deeplinks {

/// "deepRewards_" and the full product id: an amount of coins, or the message's offer as JSON.
inline constexpr std::string_view RewardKeyPrefix = "deepRewards_";
/// An encrypted JSON map from product id to an amount of coins.
inline constexpr std::string_view PlayerPrefsRewardKey = "deepRewards";

/// A message's purchase has opened the store, or its popup, and not yet closed it.
inline bool deeplinkPopupOpen = false;

/// Forgets what a message saved for the product, once its goods are granted. Failures are logged and ignored.
void ClearRewardAmount(std::string_view productId);

} // namespace Vektal::Deeplinks
