#pragma once

#include "Blimks/Store/CoinStore/CoinStoreBundleButton.h"
#include "engine/Core/Routine.h"
#include "model/Store/SpecialSaleData.h"

#include <optional>

namespace Vektal {

class TPImageEx;

/// A special sale among the coin store's bundles, with its own picture, name and countdown. Its tap is the store's,
/// as for any bundle.
class SpecialSaleStoreButton : public CoinStoreButtonBundleV2 {
public:
    static void Describe(Fields<SpecialSaleStoreButton>& fields);

    void Start() override;
    void OnDisable() override;
    void Update() override;

    /// The bundle that stands for the sale, under the sale's id; it also sets the struck-out regular product.
    [[nodiscard]] StoreItemData TransformSaleToStoreItemData(const SpecialSaleData& sale);
    void SetTitleAndTime();

private:
    void SetBackground();
    void SetTimer();
    Routine Tick();

    Ref<Text> m_tittleLabel;
    Ref<Text> m_timerTextKey;
    Ref<TPImageEx> m_backgroundImage;
    std::string m_labelPrefix = "Shop_LTO_Expired";
    bool isCounting = false;
    std::optional<SpecialSaleData> specialSale;
    RoutineHandle m_tick;
};

} // namespace Vektal
