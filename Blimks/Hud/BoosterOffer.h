#pragma once

#include <string>

namespace Vektal {
class NamedPopup;
}

/// Fills "Generic_InfoPopup" with the offer of one booster for coins. Boosters go by their keys in the price tables.
namespace Vektal::BoosterOffer {

inline constexpr const char* SuperFill = "SuperFillBooster";
inline constexpr const char* LowBubbles = "LowBubblesBooster";

void Fill(NamedPopup& popup, const std::string& booster, bool isPrelevel = false);
/// A new one, ready to show; null if there is no such popup.
[[nodiscard]] NamedPopup* Prepare(const std::string& booster, bool isPrelevel = false);
/// Within a level, for a booster of the next attempt. Bought or not, it leads back to the level-info popup, or else to
/// the retry popup.
void OpenBetweenAttempts(const std::string& booster, bool fromLevelInfo);

} // namespace Vektal::BoosterOffer
