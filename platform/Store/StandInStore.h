#pragma once

#include "platform/Store/IStore.h"

namespace Vektal {

/// Sells the products of content/store for nothing, through a dialog that says so. A paid purchase is kept in the
/// profile until it is confirmed. Lives for a run.
class StandInStore : public IStore {
public:
    /// The dialog's buttons.
    enum Choice { Buy, Cancel };

    StandInStore();

    std::shared_ptr<IStoreController> Initialize(IStoreListener& listener,
                                                 std::vector<ProductDefinition> products) override;
};

} // namespace Vektal
