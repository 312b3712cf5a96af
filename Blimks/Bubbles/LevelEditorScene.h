#pragma once

#include "engine/Core/Scenes.h"

namespace Vektal {

/// Some bubbles show themselves differently there, so that the designer sees what lies under them.
inline bool IsLevelEditorScene() {
    return Scenes::ActiveName().ends_with("LevelEditor");
}

} // namespace Vektal
