#pragma once

#include "publisher/Purchasing/BasePurchaseServiceInitializer.h"

namespace Vektal {

/// Starts the purchase service with the catalogue's product ids.
class BlimksPurchaseServiceInitializer : public BasePurchaseServiceInitializer {
public:
    /// Makes the one persistent initializer, unless there is one already.
    static void CreateInstance();

    [[nodiscard]] std::vector<std::string> Skus() const override;
};

} // namespace Vektal
