/*
 * Keeps the bubbles to be shot in `m_bubbles`, front first, and the number of shots left in
 * `m_bubbleCount`, which covers the queued ones too. Dequeue takes a bubble and a shot,
 * GenerateNextBubble refills the back, and then Reposition or PlayNextBubbleSequence puts the
 * bubbles in their slots. The two animated sequences share one pattern: mount the bubbles on the
 * spawn points, play, dismount, reposition. `m_isAnimating` keeps them from overlapping. Bubbles
 * come from the pool and go back to it, except that a dequeued one passes to the caller.
 */
#include "BubbleShooterFramework/Queue/BubbleQueue.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Board/Layers.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Input/MouseInput.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "BubbleShooterFramework/Popups/AnimatorPopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"
#include "engine/Physics/Collider.h"
#include "engine/UI/Pointer/EventSystem.h"

namespace Vektal {

namespace {

constexpr std::string_view TickTrigger = "Tick";

// Only the active popup is looked at, and without a popup service nothing blocks.
bool IsBlockedByPopup() {
    const NewPopupService* popups = NewPopupService::Instance();
    IPopup* popup = popups != nullptr ? popups->ActivePopup() : nullptr;
    // An animator popup's scrim takes the pointer itself.
    return popup != nullptr && dynamic_cast<AnimatorPopup*>(popup) == nullptr;
}

} // namespace

void BubbleQueue::Describe(Fields<BubbleQueue>& fields) {
    fields.Add("m_isBubbleInfinite", &BubbleQueue::m_isBubbleInfinite);
    fields.Add("m_swappableBubbleTypes", &BubbleQueue::m_swappableBubbleTypes);
    fields.Add("m_normalBubbleType", &BubbleQueue::m_normalBubbleType);
    fields.Add("m_queueBubbleSpawnPoints", &BubbleQueue::m_queueBubbleSpawnPoints);
    fields.Add("m_newBubbleSpawnPoint", &BubbleQueue::m_newBubbleSpawnPoint);
    fields.Add("m_bubbleFireworkSpawnPoint", &BubbleQueue::m_bubbleFireworkSpawnPoint);
    fields.Add("m_bubbleQueueRootTransform", &BubbleQueue::m_bubbleQueueRootTransform);
    fields.Add("m_bubbleQueueAnimator", &BubbleQueue::m_bubbleQueueAnimator);
    fields.Add("m_swapParameter", &BubbleQueue::m_swapParameter);
    fields.Add("m_newBubbleParameter", &BubbleQueue::m_newBubbleParameter);
    fields.Add("m_idleParameter", &BubbleQueue::m_idleParameter);
    fields.Add("m_swapSfx", &BubbleQueue::m_swapSfx);
}

// Must run before bubbles are made, because GetBubble hands them the board and the root node set
// here. The shot count isn't touched; it comes through SetBubbleCount.
void BubbleQueue::Init(IBoard* board) {
    m_board = board;
    m_size = DefaultQueueSize;
    ClearQueue();
    m_collider = GetComponent<Collider>();
    m_colorRules.RestartScript();
    m_swappingEnabled = true;
    if (!m_bubbleQueueRootTransform) {
        m_bubbleQueueRootTransform = GetNode();
    }
}

void BubbleQueue::Update() {
    // The key swaps wherever the pointer happens to rest; only a tap can be meant for the UI above the queue.
    if (Input::GetKeyDown(Key::Space)) {
        Swap();
        return;
    }
    // Without a press that began on the queue, only a new press is worth the lookup below.
    if (!m_isPressedOnQueue && !Input::GetMouseButtonDown()) {
        return;
    }
    const MouseInput::Pointer pointer = MouseInput::GetMouse();
    const bool isOver = m_collider && m_collider->OverlapsPoint(pointer.worldPosition);
    // Leaving the queue clears the flag, so dragging back and letting go there doesn't swap. A
    // press and release within one frame still does, since the flag isn't needed for the release.
    m_isPressedOnQueue = isOver && pointer.isDown && !pointer.isUp;
    if (isOver && pointer.isUp && !EventSystem::IsPointerOverUI()) {
        Swap();
    }
}

void BubbleQueue::SetBubbleCount(int count) {
    // The count is stored in any case. If it is the same, or nobody listens, there is no tick, no
    // event and no change to `m_hasBeenLow`.
    if (std::exchange(m_bubbleCount, count) == count || !BubbleCountChangeEvent.HasHandlers()) {
        return;
    }
    if (m_bubbleQueueAnimator) {
        m_bubbleQueueAnimator->SetTrigger(TickTrigger);
    }
    // The flag is raised after the event, so handlers can tell the first low count from later
    // ones: going from 6 to 5 sends false, from 5 to 4 sends true.
    BubbleCountChangeEvent.Invoke(count, bool{m_hasBeenLow});
    m_hasBeenLow = m_hasBeenLow || count <= LowCount;
}

Animator* BubbleQueue::BubbleQueueAnimator() const {
    return m_bubbleQueueAnimator;
}

Node* BubbleQueue::SpawnPoint(int index) const {
    // Null stands both for an index outside the list and for a slot left unset.
    return index >= 0 && index < std::ssize(m_queueBubbleSpawnPoints) ? m_queueBubbleSpawnPoints[index].Get() : nullptr;
}

Vec2 BubbleQueue::GetPositionOfSpawnPoint(int index) const {
    return SpawnPoint(index) != nullptr ? SpawnPoint(index)->Position() : Vec2(0);
}

IBubble* BubbleQueue::Dequeue() {
    IBubble* bubble = ActiveBubble();
    if (bubble != nullptr) {
        m_bubbles.erase(m_bubbles.begin());
        // The bubble has left the queue by the time the handlers run. It isn't returned to the
        // pool; that is up to the caller. The count falls in infinite mode too, where
        // GenerateNextBubble doesn't look at it.
        SetBubbleCount(m_bubbleCount - 1);
    }
    return bubble;
}

bool BubbleQueue::GenerateNextBubble() {
    if (Length() >= m_size) {
        return std::ranges::any_of(m_bubbles | std::views::take(m_size),
                                   [](const Ref<IBubble>& bubble) { return !bubble->GetNode()->IsActiveSelf(); });
    }
    // The count includes the queued bubbles, so with 2 shots left and 2 in the queue there is
    // nothing to add.
    if (m_bubbleCount <= Length() && !m_isBubbleInfinite) {
        Log::Warning("BubbleQueue.GenerateNextBubble failed because there are not enough bubbles in the level to add "
                     "to the queue.");
        return false;
    }
    const BubbleColorMask boardColors = m_board->GetBubbleColorsOnBoard();
    IBubble* bubble = GenerateNewBubble(HasColor(boardColors) ? boardColors : m_board->LevelBubbleColors());
    if (bubble == nullptr) {
        return false;
    }
    // The new bubble has no slot yet; Reposition or the next-bubble sequence places it.
    m_bubbles.emplace_back(bubble);
    BubbleAddedEvent.Invoke(bubble);
    return true;
}

IBubble* BubbleQueue::GenerateNewBubble(BubbleColorMask colorPool) {
    if (!HasColor(colorPool)) {
        return nullptr;
    }
    const BubbleColorMask color = GetNextColor(colorPool);
    IBubble* bubble = GetBubble(m_normalBubbleType);
    bubble->SetBubbleColorMask(color);
    return bubble;
}

BubbleColorMask BubbleQueue::GetNextColor(BubbleColorMask colorPool) {
    return m_colorRules.GetNextColor(colorPool, m_board->LevelBubbleColors());
}

void BubbleQueue::ReplaceInvalidBubblesOnQueue() {
    const BubbleColorMask boardColors = m_board->GetBubbleColorsOnBoard();
    for (IBubble* bubble : Bubbles()) {
        // A bubble of every colour suits any board, and has no one colour to change.
        if (IsColor(boardColors, bubble->GetBubbleColorMask()) || IsEverything(bubble->GetBubbleColorMask())) {
            continue;
        }
        // With nothing to draw from it keeps its colour: a colourless shot would be invisible.
        if (const BubbleColorMask color = GetNextColor(boardColors); HasColor(color)) {
            bubble->SetBubbleColorMask(color);
            bubble->SetSorting(BubbleSortingLayer::Queue);
        }
    }
}

void BubbleQueue::Extend() {
    Log::Info("Bubble Queue is extending from {} to {}", m_size, ExtendedQueueSize);
    m_size = ExtendedQueueSize;
    // The number of tries is fixed at the start, so a failed one can't loop forever. From 2
    // bubbles to a size of 4 it tries twice; a queue that is already longer only needs Reposition
    // to show its hidden bubbles.
    for (int missing = m_size - Length(); missing > 0; --missing) {
        if (!GenerateNextBubble()) {
            Log::Error("Why isn't this working?");
        }
    }
    Reposition();
}

void BubbleQueue::Reposition() {
    // A size of 4 with only 2 spawn points gives 2 slots, and the bubbles from index 2 on are
    // hidden.
    const int slotCount = std::min(m_size, static_cast<int>(m_queueBubbleSpawnPoints.size()));
    for (int i = 0; i < slotCount; ++i) {
        if (SpawnPoint(i) == nullptr) {
            Log::Error("m_queueBubbleSpawnPoints[{}] is null", i);
        }
    }
    for (int i = 0; i < Length(); ++i) {
        Node& bubble = *m_bubbles[i]->GetNode();
        if (i >= slotCount) {
            bubble.SetActive(false);
        } else if (SpawnPoint(i) == nullptr) {
            Log::Error("Skipping spawnPoint[{}]", i);
        } else {
            // The bubble goes under the spawn point just long enough to take its pose. Back under
            // its old parent, it is no longer carried along when the animator moves that point.
            Node* parent = bubble.Parent();
            Mount(i, SpawnPoint(i));
            bubble.SetParent(parent);
        }
    }
}

void BubbleQueue::Mount(int index, Node* point) {
    Node& bubble = *m_bubbles[index]->GetNode();
    bubble.SetParent(point, false);
    bubble.SetLocalPosition(Vec2(0));
    bubble.SetLocalRotation(0);
    bubble.SetLocalScale(1);
    bubble.SetActive(true);
}

void BubbleQueue::DismountAll() {
    // The bubbles must leave the spawn points before the animator goes idle, or they would be
    // carried along as the points return to rest.
    for (const Ref<IBubble>& bubble : m_bubbles) {
        bubble->GetNode()->SetParent(m_bubbleQueueRootTransform);
    }
    if (m_bubbleQueueAnimator) {
        m_bubbleQueueAnimator->SetTrigger(m_idleParameter);
        // The spawn points must be back at rest before anything reads them.
        m_bubbleQueueAnimator->Advance(0);
        // A trigger that was not used up would otherwise stay set and fire later.
        m_bubbleQueueAnimator->ResetTrigger(m_idleParameter);
    }
}

// Waits until the triggered state has played once and no transition is running; without an
// animator it ends at once. The trigger is taken by value because the routine outlives the
// caller's temporary string.
Routine BubbleQueue::PlayAnimation(std::string trigger) {
    if (m_bubbleQueueAnimator) {
        m_bubbleQueueAnimator->SetTrigger(trigger);
        // Makes the animator act on the trigger now, so that the wait below doesn't read the
        // finished time of the state before it.
        m_bubbleQueueAnimator->Advance(0);
        co_await Until([this] {
            return m_bubbleQueueAnimator->NormalizedTime() >= 1 && !m_bubbleQueueAnimator->IsInTransition();
        });
        m_bubbleQueueAnimator->ResetTrigger(trigger);
    }
}

bool BubbleQueue::PlayNextBubbleSequence() {
    if (m_isAnimating) {
        return false;
    }
    StartRoutine(NextBubbleSequence());
    return true;
}

Routine BubbleQueue::NextBubbleSequence() {
    m_isAnimating = true;
    // Each starts one slot behind its own.
    for (int i = 0; i < VisibleCount(); ++i) {
        // With a size of 2, bubble 0 starts at spawn point 1 and bubble 1 at the point for new
        // bubbles. The animation then carries each into its own slot.
        Mount(i, i == m_size - 1 ? m_newBubbleSpawnPoint.Get() : SpawnPoint(i + 1));
    }
    // The trigger's number is the queue's size, even if fewer bubbles are shown; SwapSequence uses
    // the number shown instead.
    co_await PlayAnimation(m_newBubbleParameter + std::to_string(m_size));
    DismountAll();
    Reposition();
    m_isAnimating = false;
}

bool BubbleQueue::SwappingLocked() {
    return InputLocker::IsLocked(InputLocker::Inputs::SWAP);
}

bool BubbleQueue::CanSwap() const {
    // The length check has to stand before the look at ActiveBubble(), which is null for an empty
    // queue. Only the front bubble's type must be swappable; those behind it may be of any type.
    return !IsBlockedByPopup() && !SwappingLocked() && m_swappingEnabled && Length() > 1 &&
           std::ranges::count(m_swappableBubbleTypes, ActiveBubble()->GetBubbleType()) > 0 && !m_isAnimating;
}

bool BubbleQueue::Swap() {
    if (!CanSwap()) {
        return false;
    }
    AudioManager::Instance()->PlaySoundEffect(m_swapSfx);
    StartRoutine(SwapSequence());
    // Handlers still see the old order here, since SwapSequence rotates the bubbles only after its
    // animation.
    BubbleSwapEvent.Invoke();
    return true;
}

Routine BubbleQueue::SwapSequence() {
    m_isAnimating = true;
    // A copy of the visible bubbles in their present order, because `m_bubbles` may change while
    // the animation plays.
    const std::vector swapped(m_bubbles.begin(), m_bubbles.begin() + VisibleCount());
    for (int i = 0; i < std::ssize(swapped); ++i) {
        Mount(i, SpawnPoint(i));
    }
    co_await PlayAnimation(m_swapParameter + std::to_string(swapped.size()));
    co_await EndOfFrame();
    DismountAll();
    // Looked up again, because a booster may have gone in front meanwhile.
    if (const auto found = std::ranges::search(m_bubbles, swapped)) {
        // Only the copied run turns: A B becomes B A, and X A B, with X put in front meanwhile,
        // becomes X B A. If one of them has been removed or replaced, the run isn't found and the
        // order stays.
        std::ranges::rotate(found, found.begin() + 1);
    }
    Reposition();
    // The flag stays up until the frame ends, so a further swap or next-bubble sequence is refused
    // until then.
    co_await EndOfFrame();
    m_isAnimating = false;
}

// The caller owns the bubble until it is put in the queue. An unknown type throws instead of
// returning null, so callers don't check the result.
IBubble* BubbleQueue::GetBubble(int bubbleType) {
    auto* bubble = PoolManager::GetInstance<IBubble>(BubbleDatabase::Instance()->GetBubblePrefab(bubbleType),
                                                     m_bubbleQueueRootTransform);
    if (bubble == nullptr) {
        throw std::invalid_argument(fmt::format("There is no bubble of type {}", bubbleType));
    }
    bubble->SetBoard(m_board);
    bubble->SetBubbleType(bubbleType);
    bubble->GetNode()->SetLayer(ObjectLayer::Queue);
    return bubble;
}

void BubbleQueue::InsertBubbleInQueue(IBubble* bubble) {
    // The bubble becomes the active one at once, but nothing moves before the next Reposition or
    // sequence. The shot count isn't raised, although Dequeue will charge a shot for this bubble
    // as for any other.
    m_bubbles.emplace(m_bubbles.begin(), bubble);
    BubbleAddedEvent.Invoke(bubble);
}

IBubble* BubbleQueue::InsertBubbleInQueue(int bubbleType) {
    IBubble* bubble = GetBubble(bubbleType);
    InsertBubbleInQueue(bubble);
    return bubble;
}

void BubbleQueue::ReplaceBubbleInQueue(IBubble* bubble, int index) {
    // An index outside the queue throws, so ReplaceActiveBubble needs a queue that isn't empty.
    // The shot count stays the same and BubbleAddedEvent isn't sent.
    Node* replaced = std::exchange(m_bubbles.at(index), bubble)->GetNode();
    Node& node = *bubble->GetNode();
    node.SetParent(replaced->Parent(), false);
    node.SetLocalPosition(replaced->LocalPosition());
    node.SetLocalRotation(replaced->LocalRotation());
    node.SetLocalScale(replaced->LocalScale());
    node.SetLayer(replaced->Layer());
    // Comes last, because the lines above still read the old bubble's parent, pose and layer.
    PoolManager::PoolObject(replaced);
}

IBubble* BubbleQueue::ReplaceActiveBubble(int bubbleType) {
    IBubble* bubble = GetBubble(bubbleType);
    bubble->SetSorting(BubbleSortingLayer::Queue);
    ReplaceActiveBubble(bubble);
    return bubble;
}

void BubbleQueue::RemoveBubble(IBubble* bubble) {
    // A bubble that isn't queued, such as one already dequeued, is left alone and not returned to
    // the pool.
    if (std::erase(m_bubbles, bubble) > 0) {
        PoolManager::PoolObject(bubble->GetNode());
    }
}

void BubbleQueue::ClearQueue() {
    // The list is emptied before the first bubble goes back, so code that runs during the pooling
    // finds no bubble here that is already returned. The shot count keeps its value.
    for (const Ref<IBubble>& bubble : std::exchange(m_bubbles, {})) {
        PoolManager::PoolObject(bubble->GetNode());
    }
}

} // namespace Vektal
