#pragma once

#include "BubbleShooterFramework/Shooter/BubbleShooterAction.h"

namespace Vektal {

/// At a level's start, takes the boosters that it was started with out of the collection record's inventory.
class UsePrelevelBoosterInventoryAction : public BubbleShooterAction {
public:
    void OnEnter() override;
};

/// A marker for scene data; it has no behaviour.
class SpendBoosterOnFirstAction : public Component {};

} // namespace Vektal
