#pragma once

#include "engine/Core/Singleton.h"

namespace Vektal {

/// Tells later scenes whether the player is still on the title. There is one, kept across scenes.
class AuxiliarTitleLoad : public Component, public Singleton<AuxiliarTitleLoad> {
public:
    void Awake() override { ClaimPersistentInstance(); }
    void Start() override { isTitle = true; }

    bool isTitle = false;
};

} // namespace Vektal
