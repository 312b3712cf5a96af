/*
 * Runs the firework show as a chain of routines. StartBubbleFireworks empties the queue and starts
 * Show, which waits for LaunchAll to send the bubbles up one by one and then for
 * `m_bubblesInTheAir` to fall to zero. Each launched bubble has its own PopAfter routine, and
 * OnBubblePopEnded counts it down and returns it to the pool. Init must come first, since the
 * board gives the colours and the queue makes the bubbles.
 */
#include "BubbleShooterFramework/Queue/BubbleFireworkLauncher.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Board/Layers.h"
#include "BubbleShooterFramework/Bubbles/BaseBubble.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Physics/Body.h"
#include "engine/Util/Random.h"

namespace Vektal {

namespace {
constexpr float LongestInterval = 0.1f;
}

void BubbleFireworkLauncher::Describe(Fields<BubbleFireworkLauncher>& fields) {
    fields.Add("m_vfxAnimator", &BubbleFireworkLauncher::m_vfxAnimator);
    fields.Add("m_vfxOnParameter", &BubbleFireworkLauncher::m_vfxOnParameter);
    fields.Add("m_bubbleFireSfx", &BubbleFireworkLauncher::m_bubbleFireSfx);
    fields.Add("m_verticalForce", &BubbleFireworkLauncher::m_verticalForce);
    fields.Add("m_minHorizontalForce", &BubbleFireworkLauncher::m_minHorizontalForce);
    fields.Add("m_maxHorizontalForce", &BubbleFireworkLauncher::m_maxHorizontalForce);
    fields.Add("m_minTorque", &BubbleFireworkLauncher::m_minTorque);
    fields.Add("m_maxTorque", &BubbleFireworkLauncher::m_maxTorque);
    fields.Add("m_minPopDelay", &BubbleFireworkLauncher::m_minPopDelay);
    fields.Add("m_maxPopDelay", &BubbleFireworkLauncher::m_maxPopDelay);
    fields.Add("m_maxTimeLaunching", &BubbleFireworkLauncher::m_maxTimeLaunching);
}

void BubbleFireworkLauncher::Init(IBoard* board, BubbleQueue* bubbleQueue) {
    m_board = board;
    m_bubbleQueue = bubbleQueue;
}

void BubbleFireworkLauncher::StartBubbleFireworks(int bubbleCount) {
    m_bubbleQueue->ClearQueue();
    m_bubbleCount = bubbleCount;
    StartRoutine(Show());
}

Routine BubbleFireworkLauncher::Show() {
    SetPlaying(true);
    BubbleFireworkStartEvent.Invoke();
    // With no bubbles left the start and end events follow each other directly, without sound or
    // waiting.
    if (m_bubbleCount > 0) {
        int soundId = AudioManager::NoId;
        AudioManager::Instance()->PlaySoundEffect(m_bubbleFireSfx, soundId);
        co_await LaunchAll();
        co_await Until([this] { return m_bubblesInTheAir == 0; });
        AudioManager::Instance()->StopSoundEffect(soundId);
    }
    // LaunchAll may have ended the show already; the check on `m_isPlaying` keeps the end event
    // from firing twice. The handlers are cleared only now, after the last pop has been reported.
    EndIfPlaying();
    BubbleLaunchedEvent.Clear();
    BubblePopEndedEvent.Clear();
}

Routine BubbleFireworkLauncher::LaunchAll() {
    const auto count = static_cast<float>(m_bubbleCount);
    // Many bubbles share the launch time, few are held to the longest interval. With 1.5 seconds,
    // 30 bubbles leave 0.05 seconds apart; 10 would get 0.15 and are cut to 0.1, and the next line
    // lowers the limit to 1 second.
    const float interval = std::min(m_maxTimeLaunching / count, LongestInterval);
    m_maxTimeLaunching = std::min(count * LongestInterval, m_maxTimeLaunching);
    m_launchClock = 0;
    while (m_bubbleCount > 0) {
        --m_bubbleCount;
        if (auto* bubble = dynamic_cast<BaseBubble*>(m_bubbleQueue->GenerateNewBubble(m_board->LevelBubbleColors()))) {
            Launch(*bubble);
        }
        co_await Timer(interval);
        // Only the end event comes here; the launching goes on. Timers last whole frames, so with
        // frames of 0.04 seconds a wait of 0.05 takes 0.08, and the limit of 1.5 is passed after
        // the 19th of 30 bubbles.
        if (m_launchClock >= m_maxTimeLaunching) {
            EndIfPlaying();
        }
    }
}

void BubbleFireworkLauncher::Launch(BaseBubble& bubble) {
    Node& node = *bubble.GetNode();
    node.SetLayer(ObjectLayer::Dropping);
    node.SetPosition(m_bubbleQueue->BubbleFireworkSpawnPoint()->Position());
    bubble.SetSorting(BubbleSortingLayer::Foreground);
    bubble.MutePopSfx();

    RandomSource& random = Random::Cosmetic();
    auto* body = node.GetOrAddComponent<Body>();
    body->AddForce({random.Range(m_minHorizontalForce, m_maxHorizontalForce), m_verticalForce});
    body->AddTorque(random.Range(m_minTorque, m_maxTorque));
    // Counted before its pop routine starts, so Show can't take the air for empty while this
    // bubble is still to pop.
    ++m_bubblesInTheAir;
    StartRoutine(PopAfter(&bubble, random.Range(m_minPopDelay, m_maxPopDelay)));
    BubbleLaunchedEvent.Invoke(&bubble);
}

Routine BubbleFireworkLauncher::PopAfter(Ref<IBubble> bubble, float delay) {
    co_await Timer(delay);
    bubble->PopEndEvent.Add(this, &BubbleFireworkLauncher::OnBubblePopEnded);
    // Without its body the bubble is no longer driven by physics while its pop plays.
    DestroyImmediate(bubble->GetComponent<Body>());
    bubble->Pop();
}

Routine BubbleFireworkLauncher::Timer(float delay) {
    float elapsed = 0;
    while (elapsed < delay) {
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    m_launchClock += elapsed;
}

void BubbleFireworkLauncher::OnBubblePopEnded(IBubble* bubble) {
    --m_bubblesInTheAir;
    // Handlers get the bubble before it goes back to the pool, where it may be handed out again.
    BubblePopEndedEvent.Invoke(bubble);
    PoolManager::PoolObject(bubble->GetNode());
}

void BubbleFireworkLauncher::SetPlaying(bool isPlaying) {
    m_isPlaying = isPlaying;
    if (m_vfxAnimator) {
        m_vfxAnimator->SetBool(m_vfxOnParameter, isPlaying);
    }
}

void BubbleFireworkLauncher::EndIfPlaying() {
    if (m_isPlaying) {
        SetPlaying(false);
        BubbleFireworkEndEvent.Invoke();
    }
}

} // namespace Vektal
