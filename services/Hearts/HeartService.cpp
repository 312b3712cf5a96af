/*
 * Ties the heart timer to the player store, which is itself the heart record, and passes the
 * store's count changes on to this service's own listeners.
 */
#include "services/Hearts/HeartService.h"

#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

void HeartService::Awake() {
    if (PlayerDataManager* store = SaveService()) {
        store->OnHeartCountChanged.Add(this, [this](int /*hearts*/) { DispatchHeartCountChanged(); });
    }
}

PlayerDataManager* HeartService::SaveService() {
    return PlayerDataManager::Instance();
}

IHeart* HeartService::HeartData() const {
    PlayerDataManager* store = SaveService();
    return store != nullptr && store->HasPlayer() ? store : nullptr;
}

void HeartService::SaveHeartData() {
    // `UpdateTimer` gets here only after `HeartData` has returned a record, so the store is there.
    SaveService()->SavePlayerData();
    SaveService()->SaveInventoryData();
}

bool HeartService::AreHeartsFree() const {
    return SaveService() != nullptr && SaveService()->isUnlimitedHeartsActive;
}

} // namespace Vektal
