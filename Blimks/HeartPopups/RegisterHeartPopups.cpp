/*
 * Registers the heart popup classes in one call; a new one joins this list.
 */
#include "Blimks/HeartPopups/HeartPopups.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterHeartPopups(Registry& registry) {
    registry.Add<NoHeartsPopup, BuyHeartRefillPopup, LoseHeartWarningPopup, UnlimitedHeartsEventPopup>();
}

} // namespace Vektal
