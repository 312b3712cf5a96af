#include "Blimks/Store/CoinStore/CoinStoreBoxedBundle.h"
#include "Blimks/Store/CoinStore/CoinStoreBundleButton.h"
#include "Blimks/Store/CoinStore/CoinStorePopupV2.h"
#include "Blimks/Store/CoinStore/CoinStoreViews.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterCoinStore(Registry& registry) {
    registry.Add<CoinStoreButton>();
    registry.Add<CoinStoreButtonBerry>();
    registry.Add<CoinStoreCurrencyImage>();
    registry.Add<CoinStoreButtonSingleItem>();
    registry.Add<CoinStoreButtonMoreOffers>();
    registry.Add<StoreAnimatedButtons>();
    registry.Add<ManualContentSizeFitter>();
    registry.Add<ScaleToPreferredWidth>();
    registry.Add<CoinStoreButtonBundleItem>();
    registry.Add<CoinStoreButtonBundleContent>();
    registry.Add<CoinStoreBundleLayoutBuilder>();
    registry.Add<CoinStoreButtonBundleV2>();
    registry.Add<CoinStoreButtonBundleLTO>();
    registry.Add<CoinStoreButtonBundle>();
    registry.Add<CoinStoreButtonBundleBoosterBox>();
    registry.Add<CoinStoreButtonCurrencyBox>();
    registry.Add<CoinStoreButtonBundleNpcBox>();
    registry.Add<CoinStoreBundleLayout>();
    registry.Add<CoinStoreBoosterPanel>();
    registry.Add<BoxedBundlePreview>();
    registry.Add<CoinStorePopupShortView>();
    registry.Add<CoinStorePopupLongView>();
    registry.Add<CoinStorePopupV2>();
}

} // namespace Vektal
