// From the throw until what it popped and dropped is back in the pool.
#include "BubbleShooterFramework/Board/Layers.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "BubbleShooterFramework/Shooter/BubbleShooter.h"
#include "BubbleShooterFramework/Views/SortingComponents.h"
#include "engine/Core/Time.h"

namespace Vektal {

namespace {

/// How far a landing pushes its neighbours, as a share of a cell's width.
constexpr float JiggleDistance = 0.15f;
/// The share of the way back that they cover in a second.
constexpr float JiggleReturnRate = 5;
constexpr float JiggleRestDistanceSquared = 0.00001f;

} // namespace

void BubbleShooter::OnBubbleLauncherStartedThrow(IBubble* thrownBubble) {
    DispatchActionEvent();
    SetMadeMove(true);
    thrownBubble->SetSorting(BubbleSortingLayer::Foreground);
    // The pool hook goes on before the activation, so that a pop which ends during it still brings
    // the bubble back.
    if (thrownBubble->AsHandler<IDontLandOnBoard>() != nullptr) {
        PoolAfterPop(thrownBubble);
        thrownBubble->Activate();
    }
    Notify(m_board->Cells(), &IHandleBubbleThrown::OnBubbleThrown, thrownBubble);
}

// The cell where a shot would settle, or nothing if the board has no free cell to offer. A shot
// that lands on what it hits takes that bubble's own cell, although it is occupied. If it hit no
// bubble, it looks for a free cell like any other.
std::optional<VectorHex> BubbleShooter::FindLandingCell(const IBubble& shot, Vec2 point,
                                                        const IBubble* hitBubble) const {
    if (shot.LandsOnHitBubble() && hitBubble != nullptr) {
        return m_board->GetIndexFromWorldPoint(hitBubble->GetNode()->Position());
    }
    return m_board->GetNearestAvailableIndexFromWorldPoint(point);
}

// The angle in degrees that brings the active bubble to `cell`, or nothing if the queue has no
// active bubble or no tried angle gets there. It tries out whole trajectories and judges them with
// FindLandingCell, which the real landing uses too, so the two have to stay in step.
std::optional<float> BubbleShooter::FindAngleTo(VectorHex cell) const {
    constexpr float Step = 0.25f;
    const IBubble* shot = m_bubbleQueue->ActiveBubble();
    if (shot == nullptr) {
        return std::nullopt;
    }
    const Vec2 origin = shot->GetNode()->Position();
    const auto landsThere = [&](float degrees) {
        const auto path = m_bubbleLauncher->GetTrajectory(origin, Direction(degrees), false);
        // Reaching the cell is not enough: the shot can refuse a path for the bubble it hits or
        // for its number of way points.
        return path && shot->CanBeFiredAt(path->HitBubble, static_cast<int>(path->WayPoints.size())) &&
               FindLandingCell(*shot, path->WayPoints.back(), path->HitBubble) == cell;
    };
    const float straight = AngleOf(m_board->GetWorldPosition(cell) - origin);
    // Outwards from the straight line, to either side in turn; then the middle of the run of angles that land there,
    // so that a hand a little off still does.
    for (int i = 0; i < static_cast<int>(360 / Step); ++i) {
        // For i = 0 to 5 the offsets are 0, 0, 0.25, -0.25, 0.5 and -0.5 degrees, and the last
        // ones lie just short of 180 to either side.
        const float degrees = straight + static_cast<float>(i % 2 == 0 ? i / 2 : -i / 2) * Step;
        if (landsThere(degrees)) {
            float from = degrees;
            float to = degrees;
            // The run is widened strictly between 0 and 180 degrees. If 90 was found and 89.5 to
            // 91 all land there, the result is 90.25.
            while (from - Step > 0 && landsThere(from - Step)) {
                from -= Step;
            }
            while (to + Step < 180 && landsThere(to + Step)) {
                to += Step;
            }
            return (from + to) / 2;
        }
    }
    return std::nullopt;
}

// Settles a shot in a fixed order: choose the cell, ask for vetoes, place it, let the neighbours
// react before and after its activation, and then tell the whole board and the managers. Hooks
// rely on this order, since the shot already has its cell when the first neighbour hears of it.
void BubbleShooter::OnBubbleLauncherFinishedThrow(IBubble* thrownBubble, IBubble* hitBubble) {
    const Vec2 point = thrownBubble->GetNode()->Position();
    const std::optional<VectorHex> freeCell = FindLandingCell(*thrownBubble, point, hitBubble);
    // Without a free cell the shot takes the one under its end point, and the bubble on layer 0
    // there is popped to make room.
    const VectorHex cell = freeCell.value_or(m_board->GetIndexFromWorldPoint(point));
    if (IBubble* occupant = freeCell ? nullptr : m_board->GetCell(cell, 0)) {
        occupant->Pop();
    }
    // Off the board or vetoed, the shot is popped without being given a cell. The pool hook must
    // come before Pop, which may end at once.
    if (!m_board->IsValidGridPosition(cell) || IsLandingVetoed(thrownBubble, cell)) {
        PoolAfterPop(thrownBubble);
        thrownBubble->Pop();
        return;
    }

    m_board->SetCell(cell, thrownBubble, thrownBubble->Layer());
    Notify(m_board->GetNeighborBubbles(cell), &IHandleBubbleTouchBeforeActivation::OnBubbleTouchBeforeActivation,
           thrownBubble);
    // A neighbour's hook may already have sent the shot on its way out, and then it must not be
    // activated any more.
    if (!thrownBubble->IsLeaving()) {
        thrownBubble->Activate();
    }
    // The neighbours are asked for again, because the activation may have removed some of them.
    Notify(m_board->GetNeighborBubbles(cell), &IHandleBubbleTouchAfterActivation::OnBubbleTouchAfterActivation,
           thrownBubble);
    for (IBubble* bubble : GetBubblesToJiggle(cell.Col(), cell.Row())) {
        StartRoutine(Jiggle(bubble, cell));
    }
    Notify(m_board->Cells(), &IHandleBubbleLanded::OnBubbleLanded, thrownBubble);
    for (const auto& manager : m_bubbleManagerCollection) {
        manager->OnBubbleLandedOnBoard(thrownBubble, hitBubble, m_board);
    }
}

// A handler vetoes by returning false. The search can stop at the first veto, so a handler must
// not count on being asked about each shot.
bool BubbleShooter::IsLandingVetoed(IBubble* thrownBubble, VectorHex cell) {
    return std::ranges::any_of(m_board->Cells(), [&](IBubble* bubble) {
        auto* handler = bubble->AsHandler<IHandleInterruptBubbleLanding>();
        return handler != nullptr && bubble->IsOnBoard() && !handler->OnInterruptBubbleLanding(thrownBubble, cell);
    });
}

void BubbleShooter::PoolAfterPop(IBubble* bubble) {
    bubble->PopEndEvent.Add(this, [](IBubble* popped) { PoolManager::PoolObject(popped->GetNode()); });
}

// Collects two rings around the landing: the neighbours, and the neighbours of those. A near
// bubble that cannot jiggle passes nothing on, so one behind it moves only if another near bubble
// reaches it. The set keeps a bubble with several such paths from being pushed twice.
std::vector<IBubble*> BubbleShooter::GetBubblesToJiggle(int originCol, int originRow) {
    const VectorHex origin = VectorHex::FromColumnRowCoordinates(originCol, originRow);
    OrderedSet<IBubble*> bubbles;
    for (IBubble* near : m_board->GetNeighborBubbles(origin)) {
        if (!CanJiggle(*near)) {
            continue;
        }
        bubbles.Add(near);
        for (IBubble* far : m_board->GetNeighborBubbles(near->Position())) {
            // The landed bubble is a neighbour of its own neighbours, so its cell has to be left
            // out.
            if (CanJiggle(*far) && far->Position() != origin) {
                bubbles.Add(far);
            }
        }
    }
    return bubbles.Items();
}

// Pushes a bubble away from the landing and eases it back over the next frames. It gives up
// without moving the bubble home once that has left the board or is leaving.
Routine BubbleShooter::Jiggle(Ref<IBubble> bubble, VectorHex landingCell) {
    // The id is compared as well as the reference, because bubbles go back to a pool and the same
    // object may return as another one.
    const auto isStaying = [&, id = bubble->Id()] {
        return bubble && bubble->Id() == id && bubble->IsOnBoard() && !bubble->IsLeaving();
    };
    if (!isStaying()) {
        co_return;
    }
    Node& node = *bubble->GetNode();
    const Vec2 away = Normalized(node.Position() - m_board->GetWorldPosition(landingCell));
    // Twice the radius is the cell's width: a radius of 0.5 gives a push of 0.15.
    node.Translate(away * m_board->CellRadius() * 2.0f * JiggleDistance);
    // Each way out of the loop has to reach the decrement below. A return from inside it would
    // leave the count too high for good.
    ++m_jigglingBubbles;
    for (bool isAtRest = false; !isAtRest;) {
        co_await NextFrame();
        if (!isStaying()) {
            break;
        }
        // Looked up each frame, so that a bubble whose cell changes meanwhile heads for the new
        // one.
        const Vec2 home = m_board->GetWorldPosition(bubble->Position());
        // At 60 frames a second each frame covers 5/60, about 8%, of what is left. The clamp keeps
        // a frame longer than 0.2 seconds from overshooting: it ends exactly at home.
        const Vec2 offset = (node.Position() - home) * (1 - Clamp01(Time::Delta() * JiggleReturnRate));
        isAtRest = glm::dot(offset, offset) < JiggleRestDistanceSquared;
        node.SetPosition(isAtRest ? home : home + offset);
    }
    --m_jigglingBubbles;
}

void BubbleShooter::OnBubbleAddedOnBoard(IBubble* bubble) {
    bubble->DropEvent.Add(this, &BubbleShooter::OnBubbleDropped);
    bubble->PopScheduledEvent.Add(this, &BubbleShooter::OnBubbleScheduledToPop);
    bubble->LockEvent.Add(this, &BubbleShooter::OnBubbleLock);
    // This one is kept when the bubble leaves the board, so that it can still let go of the turn.
    bubble->UnlockEvent.Remove(this, &BubbleShooter::OnBubbleUnlock);
    // Adding follows a removal, so a bubble that comes back to the board is not subscribed twice.
    bubble->UnlockEvent.Add(this, &BubbleShooter::OnBubbleUnlock);
    bubble->PopEvent.Add(this, &BubbleShooter::OnBubblePopped);

    // Cells are numbered row by row: with 11 columns, column 3 of row 2 is 25. The multiplier
    // leaves room for the layers between one cell and the next.
    const int cellOrder = bubble->Col() + bubble->Row() * m_board->ColCount();
    bubble->SetSorting(BubbleSortingLayer::Board, cellOrder * SortingOrder::Multiplier + bubble->Layer());
    // Comes last, so that a bubble can override the order it was just given.
    if (auto* handler = bubble->AsHandler<IHandleZOrderOnBoard>()) {
        handler->HandleZOrderingOnBoard();
    }
}

void BubbleShooter::OnBubbleRemovedOnBoard(IBubble* bubble) {
    bubble->DropEvent.Remove(this, &BubbleShooter::OnBubbleDropped);
    bubble->PopScheduledEvent.Remove(this, &BubbleShooter::OnBubbleScheduledToPop);
    bubble->LockEvent.Remove(this, &BubbleShooter::OnBubbleLock);
    bubble->PopEvent.Remove(this, &BubbleShooter::OnBubblePopped);
}

void BubbleShooter::OnBubbleAddedOnQueue(IBubble* bubble) {
    bubble->SetSorting(BubbleSortingLayer::Queue);
}

// The bubble keeps its cell while it waits. It stays in the set until OnBubblePopped or
// OnBubbleDropped takes it out.
void BubbleShooter::OnBubbleScheduledToPop(IBubble* bubble, float delay) {
    m_bubblesScheduledToPop.Add(bubble);
    Notify(m_board->GetNeighborBubbles(bubble->Position()),
           &IHandleAdjacentBubbleScheduledToPop::OnAdjacentBubbleScheduledToPop, bubble, delay);
}

// The board's bubbles are told while the popped one still has its cell, and only then is it
// removed. The object lives on until its pop has ended, when OnBubblePopEnded returns it to the
// pool.
void BubbleShooter::OnBubblePopped(IBubble* bubble) {
    Notify(m_board->Cells(), &IHandleBubblePop::OnBubblePopped, bubble);
    m_board->RemoveCell(bubble->Position(), bubble->Layer());
    m_bubblesScheduledToPop.Remove(bubble);
    m_bubblesDropping.Remove(bubble);
    bubble->PopEndEvent.Add(this, &BubbleShooter::OnBubblePopEnded);
}

void BubbleShooter::OnBubblePopEnded(IBubble* bubble) {
    // A hook left on a pooled bubble would still be there at its next use.
    bubble->PopEndEvent.Remove(this, &BubbleShooter::OnBubblePopEnded);
    Notify(m_board->Cells(), &IHandleBubblePop::OnBubblePopEnded, bubble);
    PoolManager::PoolObject(bubble->GetNode());
}

// A drop replaces a pending pop. The cell is free at once, while the bubble counts as dropping
// until its fall ends or it is popped.
void BubbleShooter::OnBubbleDropped(IBubble* bubble) {
    m_board->RemoveCell(bubble->Position(), bubble->Layer());
    m_bubblesScheduledToPop.Remove(bubble);
    m_bubblesDropping.Add(bubble);
    bubble->DropEndEvent.Add(this, &BubbleShooter::OnBubbleDropEnded);
}

void BubbleShooter::OnBubbleDropEnded(IBubble* bubble) {
    bubble->DropEndEvent.Remove(this, &BubbleShooter::OnBubbleDropEnded);
    m_bubblesDropping.Remove(bubble);
    // Stays true once set, whatever drops later. It is read before the bubble goes back to the
    // pool.
    m_finalBossBubbleDropped = m_finalBossBubbleDropped || bubble->IsFinalBossBubble();
    PoolManager::PoolObject(bubble->GetNode());
}

} // namespace Vektal
