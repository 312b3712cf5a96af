#pragma once

#include "publisher/Purchasing/BasePurchaseServiceInitializer.h"

namespace Vektal {

/// Starts the purchase service with the catalogue's product ids.
class BlimksPurchaseServiceInitializer : public BasePurchaseServiceInitializer {
public:
    /// Makes the one persistent initializer; when there is one already and the store sells nothing yet, starts the
    /// store again with the product ids as they now are.
    static void CreateInstance();

    [[nodiscard]] std::vector<std::string> Skus() const override;
};

} // namespace Vektal
