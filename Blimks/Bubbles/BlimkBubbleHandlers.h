#pragma once

#include "BubbleShooterFramework/Bubbles/IBubble.h"

// The hooks that the game's shooter adds to the framework's, and what it needs to know of particular bubbles.
namespace Vektal {

/// On every board bubble, once the level is laid out and before it scrolls in.
class IHandlePreScrollInitialisation {
public:
    virtual ~IHandlePreScrollInitialisation() = default;
    virtual void OnPreScroll() = 0;
};

/// On every board bubble, once in a turn, when its pops are over.
class IHandleBubbleActionAfterPoppingAll {
public:
    virtual ~IHandleBubbleActionAfterPoppingAll() = default;
    virtual void OnBubbleActionAfterPoppingAll() = 0;
};

/// One of the cells of a trapped character. Only the centre counts as the rescue.
class ITrappedCharacterBubble {
public:
    virtual ~ITrappedCharacterBubble() = default;
    [[nodiscard]] virtual bool IsCenter() const = 0;
};

inline bool IsTrappedCharacterCenter(const IBubble* bubble) {
    const auto* trapped = dynamic_cast<const ITrappedCharacterBubble*>(bubble);
    return trapped != nullptr && trapped->IsCenter();
}

/// A bubble whose pop is worth extra shots.
class IExtraShotsBubble {
public:
    virtual ~IExtraShotsBubble() = default;
    /// A pooled picture, or null. The shooter flies it to the shot counter and returns it to the pool.
    virtual Node* GetEffectObject() = 0;
};

/// A bubble that, when popped, adds its own amount to the super meter; a negative one drains it.
class ISuperFillBubble {
public:
    virtual ~ISuperFillBubble() = default;
    [[nodiscard]] virtual int FillAmount() const = 0;
    /// Once true, it counts as one bubble like any other.
    [[nodiscard]] virtual bool EffectApplied() const = 0;
};

/// A bubble that sits on another and can be put there while the level is under way.
class ICarriedBubble {
public:
    virtual ~ICarriedBubble() = default;
    /// It is in its cell by then. It adopts the carrier and refreshes its art.
    virtual void SettleOn(IBubble* carrier) = 0;
};

} // namespace Vektal
