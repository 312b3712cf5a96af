/*
 * Puts the component, popup and graph action types of the sales into the engine's registry with
 * one variadic call, so a further sale type of this kind joins the template list of that call and
 * needs no call of its own.
 */
#include "Blimks/Store/Sales/CollectionSpecialSale.h"
#include "Blimks/Store/Sales/FlashSale.h"
#include "Blimks/Store/Sales/FlashSalePopup.h"
#include "Blimks/Store/Sales/LimitedTimeOffers.h"
#include "Blimks/Store/Sales/SaleButtons.h"
#include "Blimks/Store/Sales/SpecialSale.h"
#include "Blimks/Store/Sales/SpecialSaleStoreButton.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterSales(Registry& registry) {
    registry.Add<IAMSaleManager, CheckActiveFlashSaleAction, FlashSalePopup, SpecialSalePopup, SpecialSaleHomeButton,
                 SpecialSaleLevelInfo, IamSaleButton, InitializeSaleButtonAction, IamLocationSaleButton,
                 InitializeLocationSaleButtonAction, CollectionSpecialSale, SpecialSaleStoreButton, LTOSaleButton,
                 RetryOfferBundle>();
}

} // namespace Vektal
