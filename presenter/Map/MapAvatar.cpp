#include "presenter/Map/MapAvatar.h"

#include "engine/Data/Resources.h"
#include "engine/Skeleton/Skeleton.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

// The map's page is off while the wardrobe is open, so this also runs after every change of costume.
void MapAvatar::OnEnable() {
    const PlayerDataManager& player = *PlayerDataManager::Instance();
    auto& skeleton = *GetComponent<Skeleton>();
    const auto* data =
        Resources::Load<SkeletonData>(fmt::format("Characters/{}_SkeletonData", player.CurrentCharacter));
    if (data != nullptr && data != skeleton.GetData()) {
        skeleton.SetData(data);
    }
    // A costume is named "<character>_<skin>".
    const std::string skin = player.CurrentCharacterSkin.substr(player.CurrentCharacterSkin.find('_') + 1);
    if (skeleton.HasSkin(skin)) {
        skeleton.SetSkin(skin);
    }
}

} // namespace Vektal
