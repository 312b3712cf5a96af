/*
 * Takes one of each chosen start booster out of the saved inventory, saves once if anything was
 * taken, and finishes within the same call.
 */
#include "Blimks/Boosters/UsePrelevelBoosterInventoryAction.h"

#include "BubbleShooterFramework/Game/BaseGameInitializer.h"
#include "model/Rewards/BoosterType.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

void UsePrelevelBoosterInventoryAction::OnEnter() {
    const auto chosen = BaseGameInitializer::GetLevelConfiguration<std::vector<BoosterType>>("startBoosters");
    bool hasSpent = false;
    for (const BoosterType type :
         {BoosterType::MoreBubbles, BoosterType::QueueExtend, BoosterType::SuperFill, BoosterType::DragonFly}) {
        // A type listed twice still costs one, and a chosen type outside these four is not charged
        // here.
        if (std::ranges::count(chosen, type) > 0) {
            BlimksSaveService::Record().boosterInventory.Remove(type, 1);
            hasSpent = true;
        }
    }
    if (hasSpent) {
        BlimksSaveService::Instance()->Save(true);
    }
    Finish();
}

} // namespace Vektal
