#pragma once

#include "BubbleShooterFramework/Bubbles/IBubble.h"

// The hooks that the game's shooter adds to the framework's.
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

} // namespace Vektal
