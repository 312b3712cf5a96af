#include "Blimks/Level/LevelController.h"

#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

void LevelController::Describe(Fields<LevelController>& fields) {
    fields.Base<Game>();
}

LevelController* LevelController::Current() {
    return Scenes::FindComponent<LevelController>();
}

int LevelController::FurthestLevelNumber() {
    const LevelController* game = Current();
    if (game != nullptr && game->IsVillageLevel()) {
        // The index of the highest level won, so the level after it is two further on.
        return BlimksSaveService::Record().highestLevelCompletedIndex + 2;
    }
    return PlayerDataManager::Instance()->CurrentPlayerLevel;
}

} // namespace Vektal
