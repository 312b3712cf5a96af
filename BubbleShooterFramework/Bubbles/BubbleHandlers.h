#pragma once

#include "BubbleShooterFramework/Board/VectorHex.h"
#include "BubbleShooterFramework/Colors/ColorRandomizer.h"

// The hooks through which a bubble takes part in the turn: it derives from those it needs.
// docs/gameplay.md gives their order within a shot.
namespace Vektal {

class IBubble;

/// On every board bubble, before the drop pass of the turn's start.
class IHandleTurnStart {
public:
    virtual ~IHandleTurnStart() = default;
    virtual void OnTurnStart() = 0;
};

/// On every board bubble, before the drop pass of the turn's end.
class IHandleTurnEnd {
public:
    virtual ~IHandleTurnEnd() = default;
    virtual void OnTurnEnd() = 0;
};

/// On every board bubble, as a shot leaves the launcher.
class IHandleBubbleThrown {
public:
    virtual ~IHandleBubbleThrown() = default;
    virtual void OnBubbleThrown(IBubble* thrownBubble) = 0;
};

/// On every board bubble, once the shot's cell is chosen. The first `false` pops the shot instead of placing it.
class IHandleInterruptBubbleLanding {
public:
    virtual ~IHandleInterruptBubbleLanding() = default;
    virtual bool OnInterruptBubbleLanding(IBubble* landingBubble, VectorHex position) = 0;
};

/// On the bubbles around a shot that has been placed and has not matched yet.
class IHandleBubbleTouchBeforeActivation {
public:
    virtual ~IHandleBubbleTouchBeforeActivation() = default;
    virtual void OnBubbleTouchBeforeActivation(IBubble* thrownBubble) = 0;
};

/// On the bubbles around a shot, after its match.
class IHandleBubbleTouchAfterActivation {
public:
    virtual ~IHandleBubbleTouchAfterActivation() = default;
    virtual void OnBubbleTouchAfterActivation(IBubble* thrownBubble) = 0;
};

/// On every board bubble, after the touch hooks.
class IHandleBubbleLanded {
public:
    virtual ~IHandleBubbleLanded() = default;
    virtual void OnBubbleLanded(IBubble* thrownBubble) = 0;
};

/// On every board bubble, when one of them pops and when its effect has ended.
class IHandleBubblePop {
public:
    virtual ~IHandleBubblePop() = default;
    /// The popped bubble is still in its cell, and hears of its own pop.
    virtual void OnBubblePopped(IBubble* bubble) = 0;
    virtual void OnBubblePopEnded(IBubble* /*bubble*/) {}
};

/// On the bubbles around one that has just been scheduled to pop.
class IHandleAdjacentBubbleScheduledToPop {
public:
    virtual ~IHandleAdjacentBubbleScheduledToPop() = default;
    virtual void OnAdjacentBubbleScheduledToPop(IBubble* bubble, float delay) = 0;
};

/// On a bubble that is placed on the board, in place of the default drawing order.
class IHandleZOrderOnBoard {
public:
    virtual ~IHandleZOrderOnBoard() = default;
    virtual void HandleZOrderingOnBoard() = 0;
};

/// A shot that flies through the bubbles and never takes a cell. It is activated as it is thrown, and goes back to the
/// pool when it has popped.
class IDontLandOnBoard {
public:
    virtual ~IDontLandOnBoard() = default;
    /// True ends the flight, and lets the turn go on.
    [[nodiscard]] virtual bool IsDone() const = 0;
    virtual void FinishedTrajectory() = 0;
};

/// On a shot, as its flight begins.
class INotifyWhenShot {
public:
    virtual ~INotifyWhenShot() = default;
    virtual void NotifyShot() = 0;
};

/// A bubble that forms one piece with those in other cells.
class IConnectedBubble {
public:
    virtual ~IConnectedBubble() = default;
    virtual std::vector<IBubble*> GetConnectedBubbles() = 0;
};

/// A bubble whose colour a level may leave to one of its randomizers.
class IRandomizable {
public:
    virtual ~IRandomizable() = default;
    /// Takes the randomizers that it names from the level's. Where the level lacks one, it keeps its stored colour.
    virtual void BindRandomizers(const ColorRandomizerMap& randomizers) = 0;
    /// Draws its colour, for play.
    virtual void Randomize() = 0;
    /// Shows its randomizer's label in place of a colour, for the level editor.
    virtual void Normalize() = 0;
};

class IHandleOnOffScreen {
public:
    virtual ~IHandleOnOffScreen() = default;
    virtual void HandleOnScreenEnter() = 0;
    virtual void HandleOnScreenExit() = 0;
};

} // namespace Vektal
