#include "Blimks/Village/PlacematView/IPlacematPanes.h"

#include "engine/Core/Scenes.h"

namespace Vektal {

IPlacematPanes* IPlacematPanes::Find() {
    return Scenes::FindComponent<IPlacematPanes>();
}

} // namespace Vektal
