#pragma once

#include <string>

namespace Vektal {
class NamedPopup;
}

/// The refill of hearts for coins, as the map and the levels both offer it. The opener gives a popup its actions and
/// shows it; either is null if there is no such popup.
namespace Vektal::HeartsOffer {

[[nodiscard]] int RefillPrice();
/// Charges the price, whatever the balance, and saves.
void BuyRefill();
/// For a player who has run out.
[[nodiscard]] NamedPopup* GetNoHeartsPopup();
/// For one who asks for more. It sells the refill by itself.
[[nodiscard]] NamedPopup* GetInfoPopup();

} // namespace Vektal::HeartsOffer
