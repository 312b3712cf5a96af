/*
 * Keeps a chest's skeleton idling by choosing the next clip whenever one completes. OnSpawn starts
 * the default idle and subscribes, and OnDespawn unsubscribes, so that a pooled instance does not
 * gather a second handler when it is used again. Without a skeleton, neither does anything.
 */
#include "Blimks/Bubbles/RainbowChestBubbleArt.h"

#include "engine/Data/Fields.h"
#include "engine/Skeleton/Skeleton.h"
#include "engine/Util/Random.h"

namespace Vektal {

namespace {

constexpr int AlternateIdleOneIn = 4;

} // namespace

void RainbowChestBubbleArt::Describe(Fields<RainbowChestBubbleArt>& fields) {
    fields.Base<BasePoolable>();
    fields.Add("m_rainbowChestAnimation", &RainbowChestBubbleArt::m_rainbowChestAnimation);
    fields.Add("m_defaultIdleAnimation", &RainbowChestBubbleArt::m_defaultIdleAnimation);
    fields.Add("m_alternateIdleAnimation", &RainbowChestBubbleArt::m_alternateIdleAnimation);
}

void RainbowChestBubbleArt::OnSpawn() {
    if (m_rainbowChestAnimation) {
        m_rainbowChestAnimation->Loop(m_defaultIdleAnimation);
        m_rainbowChestAnimation->Tracks().Completed.Add(this, &RainbowChestBubbleArt::QueueNextIdle);
    }
}

void RainbowChestBubbleArt::OnDespawn() {
    if (m_rainbowChestAnimation) {
        m_rainbowChestAnimation->Tracks().Completed.Remove(this, &RainbowChestBubbleArt::QueueNextIdle);
    }
}

void RainbowChestBubbleArt::QueueNextIdle(const TrackEntry& /*completed*/) {
    // A draw of 0 picks the alternate. The clip is queued without looping, so that its own end
    // leads to the next draw.
    const bool isAlternate = Random::Cosmetic().Range(0, AlternateIdleOneIn) == 0;
    m_rainbowChestAnimation->Tracks().Queue(isAlternate ? m_alternateIdleAnimation : m_defaultIdleAnimation, false);
}

} // namespace Vektal
