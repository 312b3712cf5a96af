#pragma once

#include "model/Hub/ChestTables.h"

namespace Vektal {

/// A bundle of the shop. Its contents are the first chest of its placement's first pool, whatever the weights.
class BundleData : public BaseData {
public:
    static constexpr const char* ListName = "BundleList";
    static void Describe(Fields<BundleData>& fields);

    [[nodiscard]] std::vector<RewardVector2List> GetRewards() const;
    /// Replaces the contents for this run; `Placement` then points to a copy that no other chest shares.
    /// Unknown rewards are left out. False, with nothing changed, for a text that is not a bundle record.
    bool LoadBundleFromRemote(std::string_view data);
    /// Writes the contents to `jsonBundleData`, in the form that the remote configuration holds.
    void SaveBundleToJson();

    Ref<ChestPlacementData> Placement;
    /// The product's id in the platform store.
    std::string KeyText;
    Sprite Icon;
    float Price = 0;
    std::string jsonBundleData;

private:
    [[nodiscard]] const ChestPoolData* FirstPool() const;
    [[nodiscard]] const ChestData* FirstChest() const;

    ChestPlacementData m_remotePlacement;
    ChestPoolData m_remotePool;
    ChestData m_remoteChest;
};

struct BundleList : HubList<BundleData> {
    [[nodiscard]] BundleData* LoadBundleDataById(std::string_view bundle) const { return FindOrDefault(bundle); }
};

} // namespace Vektal
