#pragma once

#include "services/Hearts/BaseHeartReplenishTimerService.h"

namespace Vektal {

/// Why the number of hearts changed.
enum class LifeEffector {
    Regenerated,
    Booster,
    Purchased,
    Used,
    LevelLost,
    LevelQuit,
    Sent,
    Received,
    Video,
    Emptied,
    StartUnlimited
};

class PlayerDataManager;

/// The heart timer over the core player store, so that the village and the map share one count and one clock. It also
/// reports the changes that the store makes by itself. A scene that shows or spends hearts holds one.
class HeartService : public BaseHeartReplenishTimerService {
public:
    using BaseHeartReplenishTimerService::AddExtraHeart;
    using BaseHeartReplenishTimerService::GrantUnlimitedHeartsBooster;

    void Awake() override;

    [[nodiscard]] static PlayerDataManager* SaveService();

    bool AddExtraHeart(int count, LifeEffector /*lifeEffector*/, std::string_view /*skuId*/) {
        return AddExtraHeart(count);
    }
    void GrantUnlimitedHeartsBooster(TimeSpan duration, LifeEffector /*lifeEffector*/, std::string_view /*skuId*/) {
        GrantUnlimitedHeartsBooster(duration);
    }

protected:
    [[nodiscard]] IHeart* HeartData() const override;
    void SaveHeartData() override;
    [[nodiscard]] bool AreHeartsFree() const override;
};

} // namespace Vektal
