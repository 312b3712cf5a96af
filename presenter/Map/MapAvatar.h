#pragma once

#include "engine/Core/Component.h"

namespace Vektal {

/// Keeps the skeleton on its node in the player's character and costume.
class MapAvatar : public Component {
public:
    void OnEnable() override;
};

} // namespace Vektal
