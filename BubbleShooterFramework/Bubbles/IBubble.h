#pragma once

#include "BubbleShooterFramework/Board/IGrid.h"
#include "BubbleShooterFramework/Bubbles/BubbleHandlers.h"
#include "BubbleShooterFramework/Util/PropertyBag.h"

#include <tuple>

namespace Vektal {

class Collider;
class IBoard;

/// Why a bubble popped; whoever pops it says so.
enum class PopCondition { Unknown, Match, Destroyed };
DESCRIBE_ENUM(PopCondition, Unknown, Match, Destroyed);

/// A bubble on the board, in the queue or in flight, as the rest of the game sees it. Bubbles are pooled, so a `Ref`
/// outlives one use: compare `Id` to tell the next from the last.
class IBubble : public Component, public IGridCell, public ISaveable {
public:
    // In the order of a bubble's life. The pop and drop events lose their handlers when it returns to the pool.
    Event<IBubble*> ActivateEvent;
    /// Between these two the bubble holds the turn.
    Event<IBubble*> LockEvent;
    Event<IBubble*> UnlockEvent;
    /// With the delay, in seconds.
    Event<IBubble*, float> PopScheduledEvent;
    Event<IBubble*> PopEvent;
    Event<IBubble*> PopEndEvent;
    Event<IBubble*> DropEvent;
    Event<IBubble*> DropEndEvent;
    Event<IBubble*> ParticlesReachedMeterEvent;

    /// New at every spawn.
    [[nodiscard]] virtual int Id() const = 0;
    [[nodiscard]] virtual int GetBubbleType() const = 0;
    virtual void SetBubbleType(int bubbleType) = 0;
    [[nodiscard]] virtual IBoard* GetBoard() const = 0;
    virtual void SetBoard(IBoard* board) = 0;
    [[nodiscard]] virtual bool IsOnBoard() const = 0;
    virtual void SetIsOnBoard(bool isOnBoard) = 0;
    [[nodiscard]] virtual BubbleColorMask GetBubbleColorMask() const = 0;
    virtual void SetBubbleColorMask(BubbleColorMask colors) = 0;
    /// An anchor holds up what is connected to it, as the top row does.
    [[nodiscard]] virtual bool IsAnchor() const = 0;
    virtual void SetIsAnchor(bool isAnchor) = 0;
    /// Whether a blast that pops it also activates it.
    [[nodiscard]] virtual bool IsChainable() const = 0;
    [[nodiscard]] virtual int PopScore() const = 0;
    /// How far beyond the screen's edge it still shows, in world units.
    [[nodiscard]] virtual int OnScreenRadius() const = 0;
    [[nodiscard]] virtual Collider* GetCollider() = 0;
    [[nodiscard]] virtual Node* BubbleArt() const = 0;
    /// Places everything under the bubble in the drawing order, as one.
    virtual void SetSorting(std::string_view sortingLayer, int order = 0) = 0;

    /// False while it holds a lock. Scheduling and popping do not ask: their callers do.
    [[nodiscard]] virtual bool IsPoppable() const = 0;
    virtual void AddLock() = 0;
    virtual void RemoveLock() = 0;
    [[nodiscard]] virtual bool IsScheduledToPop() const = 0;
    [[nodiscard]] virtual bool IsPopped() const = 0;
    [[nodiscard]] virtual bool IsDropped() const = 0;
    /// Popped, dropped or scheduled to pop.
    [[nodiscard]] bool IsLeaving() const { return IsPopped() || IsDropped() || IsScheduledToPop(); }
    [[nodiscard]] virtual PopCondition WasPoppedBy() const = 0;
    virtual void SetWasPoppedBy(PopCondition cause) = 0;

    /// Does what the bubble does when it is shot or set off, and raises `ActivateEvent`.
    virtual void Activate() = 0;
    /// A delay of 0 pops at the end of this frame. Of two requests the earlier time holds.
    virtual void SchedulePop(float delay, bool activateUponPop) = 0;
    /// Does nothing once it has popped or dropped.
    virtual void Pop() = 0;
    virtual void PopIgnoreDrop() = 0;
    virtual void Drop() = 0;

    // Where a kind of bubble bends the core's rules.

    /// Whether the queue may offer its colour.
    [[nodiscard]] virtual bool CountsForBoardColors() const { return true; }
    /// Whether it may be shot along a path of that many points, which ends on `hitBubble` or on none.
    [[nodiscard]] virtual bool CanBeFiredAt(const IBubble* /*hitBubble*/, int /*waypointCount*/) const { return true; }
    /// Whether, as a shot, it takes the cell of the bubble that it hits instead of a free one.
    [[nodiscard]] virtual bool LandsOnHitBubble() const { return false; }
    /// Whether the end of its fall ends a boss level.
    [[nodiscard]] virtual bool IsFinalBossBubble() const { return false; }
    /// After a level has given it its properties and colour, and before it is placed.
    virtual void OnLoadedIntoLevel(int /*levelIndex*/) {}

    /// This bubble as one of the hooks that are called on the whole board, or null. Cheaper than a cast.
    template <class Handler>
    [[nodiscard]] Handler* AsHandler() {
        if (!m_handlers) {
            std::apply(
                [this](auto&... each) { ((each = dynamic_cast<std::remove_reference_t<decltype(each)>>(this)), ...); },
                m_handlers.emplace());
        }
        return std::get<Handler*>(*m_handlers);
    }

private:
    std::optional<std::tuple<IHandleTurnStart*, IHandleTurnEnd*, IHandleBubbleThrown*, IHandleInterruptBubbleLanding*,
                             IHandleBubbleTouchBeforeActivation*, IHandleBubbleTouchAfterActivation*,
                             IHandleBubbleLanded*, IHandleBubblePop*, IHandleAdjacentBubbleScheduledToPop*,
                             IHandleZOrderOnBoard*, IDontLandOnBoard*, IRandomizable*, IHandleOnOffScreen*>>
        m_handlers;
};

} // namespace Vektal
