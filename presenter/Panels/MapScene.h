#pragma once

#include "engine/Core/Scenes.h"

namespace Vektal {

/// The panels also appear in levels, where they do less.
inline bool IsMapSceneActive() {
    return Scenes::ActiveName() == "NewCollection";
}

} // namespace Vektal
