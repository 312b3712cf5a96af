#pragma once

#include "BubbleShooterFramework/Colors/BubbleColorMask.h"
#include "engine/Core/Node.h"

// What a popping bubble needs to know of the game's super meter.
namespace Vektal {

class Animator;
class IBubble;

enum class PopOrDrop { Unknown, Pop, Drop };
DESCRIBE_ENUM(PopOrDrop, Unknown, Pop, Drop);

/// The rules of the meter. The level's manager makes itself known through `BaseBubble::SetSuperManager`.
class ISuperManager {
public:
    virtual ~ISuperManager() = default;
    [[nodiscard]] virtual bool CanFillSuperMeter(const IBubble* bubble, PopOrDrop popOrDrop) const = 0;
    /// The colour of the level's super.
    [[nodiscard]] virtual BubbleColorMask SuperColor() const = 0;
    /// Whether the shot that has landed may feed the meter: what a super pops does not pay for the next.
    [[nodiscard]] virtual bool LastBubbleShotGeneratesSuper() const = 0;
};

/// The base of the meter's display.
class SuperMeterHud : public Component {
public:
    [[nodiscard]] virtual BubbleColorMask GetColor() const = 0;
    virtual void SetColor(BubbleColorMask color) = 0;
    /// Where the particles of a pop fly to.
    [[nodiscard]] virtual Node* MeterOrbLocationTransform() const = 0;
    /// The animator of the liquid's surface, with the float "TopFill"; null for a display without one.
    [[nodiscard]] virtual Animator* PotionTopAnimator() const { return nullptr; }
    virtual void EnableOrDisableFullEffect(bool /*enable*/) {}
};

/// A pop effect whose particles can fly to the meter.
class IPopEffectPoolable {
public:
    virtual ~IPopEffectPoolable() = default;
    /// Null for no target.
    virtual void InitTarget(Node* target) = 0;

    Event<> EffectReachedTarget;
};

} // namespace Vektal
