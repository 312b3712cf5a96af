/*
 * Reads a bundle's contents through its placement, first pool and first chest, and converts them
 * from and to a JSON record. Loading a record builds a private chain of placement, pool and chest
 * inside the bundle and points `Placement` at it, so `GetRewards` and saving then see the new
 * contents without knowing where they came from. The built-in rows are only copied, never altered.
 */
#include "model/Hub/BundleData.h"

#include "engine/Util/JsonRecord.h"

namespace Vektal {

namespace {

struct RemoteRewardData {
    template <class Visit>
    void Members(Visit& visit) {
        visit("Id", Id);
        visit("Quantity", Quantity);
    }

    std::string Id;
    float Quantity = 0;
};

struct RemoteRewardDataList {
    template <class Visit>
    void Members(Visit& visit) {
        visit("placementPool", placementPool);
        visit("chestPool", chestPool);
        visit("rewards", rewards);
    }

    std::string placementPool;
    std::string chestPool;
    std::vector<RemoteRewardData> rewards;
};

/// Numbers an object as the tools that edit these records expect.
Json WithIdentity(int identity, const Json& object) {
    // The number is stored as text, so identity 2 becomes "2".
    Json numbered{{"$id", std::to_string(identity)}};
    numbered.update(object);
    return numbered;
}

} // namespace

void BundleData::Describe(Fields<BundleData>& fields) {
    fields.Base<BaseData>();
    fields.Add("Placement", &BundleData::Placement);
    fields.Add("KeyText", &BundleData::KeyText);
    fields.Add("Icon", &BundleData::Icon);
    fields.Add("Price", &BundleData::Price);
}

std::vector<RewardVector2List> BundleData::GetRewards() const {
    const ChestData* chest = FirstChest();
    return chest != nullptr ? chest->rewards : std::vector<RewardVector2List>();
}

// Collects the known rewards first and touches the members only once there is at least one. After
// success `Placement` and the entries below it point into this object, so it must stay at its
// address while they are in use.
bool BundleData::LoadBundleFromRemote(std::string_view data) {
    const auto record = FromJsonText<RemoteRewardDataList>(data);
    std::vector<RewardVector2List> rewards;
    // A text that could not be read counts as an empty record here, and the check below turns it
    // down.
    for (const RemoteRewardData& reward : record.value_or(RemoteRewardDataList()).rewards) {
        if (auto* kind = HubScriptableObject::Get<MissionRewardList>()->LoadMissionRewardDataById(reward.Id)) {
            rewards.push_back({kind, Vec2(reward.Quantity)});
        }
    }
    if (!record || rewards.empty()) {
        // A bundle is paid for with real money, so it must never be left empty.
        Log::Warning("The remote record of the bundle '{}' gives nothing; its built-in contents stay", dataName);
        return false;
    }

    // The copy keeps the row's other fields. An unknown name falls back to the list's "Default"
    // row, and the lookup throws if that is missing too.
    m_remoteChest = *HubScriptableObject::Get<ChestList>()->LoadChestDataById(record->chestPool);
    m_remoteChest.rewards = std::move(rewards);
    m_remotePool = *HubScriptableObject::Get<ChestPoolList>()->LoadChestPoolDataById(record->placementPool);
    // As the only entry, with weight 1, it is also what a draw by weight finds for a share from 0
    // to 1.
    m_remotePool.chestPool = {{&m_remoteChest, 1}};
    // On a second load `Placement` already is the private copy, and the name is simply kept.
    if (Placement) {
        m_remotePlacement.dataName = Placement->dataName;
    }
    m_remotePlacement.placementPool = {{&m_remotePool, 1}};
    Placement = &m_remotePlacement;
    return true;
}

void BundleData::SaveBundleToJson() {
    const ChestData* chest = FirstChest();
    if (chest == nullptr) {
        return;
    }
    // The record itself takes 1 and its rewards take 2, 3 and so on, in list order.
    int identity = 1;
    // `FirstPool` cannot be null here, since the chest was found through it.
    Json json = WithIdentity(identity, ToJson(RemoteRewardDataList{FirstPool()->dataName, chest->dataName}));
    for (const RewardVector2List& reward : chest->rewards) {
        // A record holds one quantity for each reward, so a range of 2 to 5 is written as 5.
        json["rewards"].push_back(
            WithIdentity(++identity, ToJson(RemoteRewardData{reward.Key->dataName, reward.Value.y})));
    }
    jsonBundleData = ToJsonText(json, JsonStyle::Indented);
}

const ChestPoolData* BundleData::FirstPool() const {
    return Placement && !Placement->placementPool.empty() ? Placement->placementPool.front().Key.Get() : nullptr;
}

const ChestData* BundleData::FirstChest() const {
    const ChestPoolData* pool = FirstPool();
    return pool != nullptr && !pool->chestPool.empty() ? pool->chestPool.front().Key.Get() : nullptr;
}

} // namespace Vektal
