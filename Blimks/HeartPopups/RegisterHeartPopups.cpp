#include "Blimks/HeartPopups/HeartPopups.h"
#include "Blimks/Store/PurchaseSuccessPopup.h"
#include "Blimks/Store/RewardedVideoAttachment.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterHeartPopups(Registry& registry) {
    registry.Add<NoHeartsPopup, BuyHeartRefillPopup, LoseHeartWarningPopup, UnlimitedHeartsEventPopup,
                 PurchaseSuccessPopup, RewardedVideoAttachment>();
}

} // namespace Vektal
