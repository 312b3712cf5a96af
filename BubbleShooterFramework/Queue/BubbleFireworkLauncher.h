#pragma once

#include "BubbleShooterFramework/Queue/BubbleQueue.h"

namespace Vektal {

class BaseBubble;

/// Sends the shots that are left at a level's end up as fireworks. It lives on the launcher's node.
class BubbleFireworkLauncher : public Component {
public:
    static void Describe(Fields<BubbleFireworkLauncher>& fields);

    void Init(IBoard* board, BubbleQueue* bubbleQueue);
    /// Empties the queue and launches that many new bubbles.
    void StartBubbleFireworks(int bubbleCount);
    /// Those still to launch.
    [[nodiscard]] int BubbleCount() const { return m_bubbleCount; }
    /// From the start event to the end event; the last bubbles may pop later.
    [[nodiscard]] bool IsPlaying() const { return m_isPlaying; }

    Event<> BubbleFireworkStartEvent;
    Event<> BubbleFireworkEndEvent;
    /// These two lose their handlers after each show.
    Event<IBubble*> BubbleLaunchedEvent;
    Event<IBubble*> BubblePopEndedEvent;

private:
    Routine Show();
    Routine LaunchAll();
    void Launch(BaseBubble& bubble);
    Routine PopAfter(Ref<IBubble> bubble, float delay);
    Routine Timer(float delay);
    void OnBubblePopEnded(IBubble* bubble);
    void SetPlaying(bool isPlaying);
    void EndIfPlaying();

    Ref<Animator> m_vfxAnimator;
    std::string m_vfxOnParameter;
    AudioClip m_bubbleFireSfx;
    float m_verticalForce = 800;
    float m_minHorizontalForce = -150;
    float m_maxHorizontalForce = 150;
    float m_minTorque = 0;
    float m_maxTorque = 0;
    float m_minPopDelay = 4;
    float m_maxPopDelay = 4;
    /// A short show shortens it for the later ones too.
    float m_maxTimeLaunching = 1.5f;

    Ref<IBoard> m_board;
    Ref<BubbleQueue> m_bubbleQueue;
    int m_bubbleCount = 0;
    int m_bubblesInTheAir = 0;
    bool m_isPlaying = false;
    /// Every timer that ends adds its length, those of the pops too.
    float m_launchClock = 0;
};

} // namespace Vektal
