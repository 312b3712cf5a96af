#pragma once

#include "BubbleShooterFramework/Board/IBoard.h"
#include "BubbleShooterFramework/Bubbles/BubbleDatabase.h"
#include "BubbleShooterFramework/Queue/QueueColorRules.h"
#include "engine/Audio/AudioClip.h"

namespace Vektal {

class Animator;

/// The bubbles waiting beside the launcher, and the count of those that the player has left. It lives on the launcher's
/// node for one level. Its animator moves the spawn points, and the bubbles ride on them while it does.
class BubbleQueue : public Component {
public:
    static constexpr int DefaultQueueSize = 2;
    static constexpr int ExtendedQueueSize = 4;
    static constexpr int LowCount = 5;

    static void Describe(Fields<BubbleQueue>& fields);

    void Init(IBoard* board);
    void Finish() { m_size = DefaultQueueSize; }
    /// Swaps on a tap or the space bar.
    void Update() override;

    void SetStartingBubbles(std::span<const BubbleColorMask> colors) { m_colorRules.SetStartingBubbles(colors); }
    void SetBubbleWeights(std::span<const ColorWeightPair> pairs) { m_colorRules.SetBubbleWeights(pairs); }
    /// The shots left, those in the queue included.
    [[nodiscard]] int BubbleCount() const { return m_bubbleCount; }
    void SetBubbleCount(int count);
    [[nodiscard]] bool HasBeenLow() const { return m_hasBeenLow; }
    [[nodiscard]] bool IsBubbleInfinite() const { return m_isBubbleInfinite; }
    void SetIsBubbleInfinite(bool isInfinite) { m_isBubbleInfinite = isInfinite; }

    /// The number of visible slots. The queue may hold more, or fewer.
    [[nodiscard]] int Size() const { return m_size; }
    [[nodiscard]] int Length() const { return static_cast<int>(m_bubbles.size()); }
    /// The next to be shot, or null.
    [[nodiscard]] IBubble* ActiveBubble() const { return m_bubbles.empty() ? nullptr : m_bubbles.front().Get(); }
    [[nodiscard]] std::vector<IBubble*> Bubbles() const { return {m_bubbles.begin(), m_bubbles.end()}; }
    /// The origin for a slot that has none.
    [[nodiscard]] Vec2 GetPositionOfSpawnPoint(int index) const;
    [[nodiscard]] Node* BubbleFireworkSpawnPoint() const { return m_bubbleFireworkSpawnPoint; }
    [[nodiscard]] Animator* BubbleQueueAnimator() const;
    [[nodiscard]] bool IsAnimating() const { return m_isAnimating; }

    /// Takes the front bubble out, at the cost of one shot.
    IBubble* Dequeue();
    /// Adds one at the back. True also when the queue is full but one of its slots holds a hidden bubble.
    bool GenerateNextBubble();
    /// A normal bubble of the next colour, not queued; null for an empty pool.
    IBubble* GenerateNewBubble(BubbleColorMask colorPool);
    BubbleColorMask GetNextColor(BubbleColorMask colorPool);
    /// Gives a new colour to the bubbles whose colour has left the board; one of the level's if the board has none.
    void ReplaceInvalidBubblesOnQueue();
    void Extend();

    /// Puts the bubbles in their slots at once, and hides those beyond.
    void Reposition();
    /// Moves them up with an animation; false while one is running.
    bool PlayNextBubbleSequence();
    /// Sends the front bubble to the back. The order changes when the animation ends.
    bool Swap();
    [[nodiscard]] bool SwappingEnabled() const { return m_swappingEnabled; }
    void SetSwappingEnabled(bool enabled) { m_swappingEnabled = enabled; }
    [[nodiscard]] static bool SwappingLocked();

    /// A pooled bubble of that type that belongs to the queue's board, not queued.
    IBubble* GetBubble(int bubbleType);
    /// At the front.
    void InsertBubbleInQueue(IBubble* bubble);
    IBubble* InsertBubbleInQueue(int bubbleType);
    /// The old bubble goes back to the pool, and the new one takes its pose.
    void ReplaceBubbleInQueue(IBubble* bubble, int index);
    void ReplaceActiveBubble(IBubble* bubble) { ReplaceBubbleInQueue(bubble, 0); }
    IBubble* ReplaceActiveBubble(int bubbleType);
    /// Both return the bubbles to the pool.
    void RemoveBubble(IBubble* bubble);
    void ClearQueue();

    Event<IBubble*> BubbleAddedEvent;
    Event<> BubbleSwapEvent;
    /// The new count, and whether it had been low before.
    Event<int, bool> BubbleCountChangeEvent;

private:
    [[nodiscard]] int VisibleCount() const { return std::min(Length(), m_size); }
    [[nodiscard]] Node* SpawnPoint(int index) const;
    [[nodiscard]] bool CanSwap() const;
    void Mount(int index, Node* point);
    void DismountAll();
    Routine PlayAnimation(std::string trigger);
    Routine NextBubbleSequence();
    Routine SwapSequence();

    std::vector<Ref<IBubble>> m_bubbles;
    QueueColorRules m_colorRules;
    Ref<IBoard> m_board;
    int m_size = DefaultQueueSize;
    int m_bubbleCount = 0;
    bool m_hasBeenLow = false;
    bool m_isBubbleInfinite = false;
    bool m_swappingEnabled = true;
    bool m_isAnimating = false;
    /// The press began on the queue and has not left it.
    bool m_isPressedOnQueue = false;

    std::vector<int> m_swappableBubbleTypes{NormalBubbleType};
    int m_normalBubbleType = NormalBubbleType;
    std::vector<Ref<Node>> m_queueBubbleSpawnPoints;
    Ref<Node> m_newBubbleSpawnPoint;
    Ref<Node> m_bubbleFireworkSpawnPoint;
    Ref<Node> m_bubbleQueueRootTransform;
    Ref<Animator> m_bubbleQueueAnimator;
    Ref<Collider> m_collider;
    std::string m_swapParameter = "swap";
    std::string m_newBubbleParameter = "newBubble";
    std::string m_idleParameter = "idle";
    AudioClip m_swapSfx;
};

} // namespace Vektal
