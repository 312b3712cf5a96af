/*
 * Makes the offer asset and the components that run and show it known to the registry.
 */
#include "engine/Core/Registry.h"
#include "presenter/Offers/OfferManager.h"
#include "presenter/Offers/OfferViews.h"

namespace Vektal {

void RegisterTimedOffers(Registry& registry) {
    registry.Add<Offer, OfferManager, TimeLeftHandler, OfferContents>();
}

} // namespace Vektal
