/*
 * Mirrors a bubble queue's count into a text and an animator parameter. Start reads the first
 * value, because the event reports only changes; after that OnBubbleCountChanged passes each new
 * count to SetBubbleCount. The queue must be set before the label is enabled, while the text, the
 * symbol and the animator may be missing.
 */
#include "BubbleShooterFramework/Queue/BubbleCounterLabel.h"

#include "BubbleShooterFramework/Queue/BubbleQueue.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"

namespace Vektal {

void BubbleCounterLabel::Describe(Fields<BubbleCounterLabel>& fields) {
    fields.Add("m_bubbleQueue", &BubbleCounterLabel::m_bubbleQueue);
    fields.Add("m_infinitySymbol", &BubbleCounterLabel::m_infinitySymbol);
    fields.Add("m_bubbleCountAnimator", &BubbleCounterLabel::m_bubbleCountAnimator);
    fields.Add("m_countParameter", &BubbleCounterLabel::m_countParameter);
}

void BubbleCounterLabel::OnEnable() {
    m_bubbleQueue->BubbleCountChangeEvent.Add(this, &BubbleCounterLabel::OnBubbleCountChanged);
}

void BubbleCounterLabel::OnDisable() {
    // The queue may already be gone when the label is disabled.
    if (m_bubbleQueue) {
        m_bubbleQueue->BubbleCountChangeEvent.RemoveAll(this);
    }
}

void BubbleCounterLabel::Start() {
    m_text = GetComponentInChildren<Text>();
    SetBubbleCount(m_bubbleQueue->BubbleCount());
    // This follows SetBubbleCount, which would otherwise write the digits again. The animator
    // keeps the count it was given.
    if (m_text && m_bubbleQueue->IsBubbleInfinite()) {
        m_text->SetText("");
    }
    if (m_infinitySymbol) {
        m_infinitySymbol->SetActive(m_bubbleQueue->IsBubbleInfinite());
    }
}

void BubbleCounterLabel::SetBubbleCount(int count) {
    m_bubbleCount = count;
    if (m_text) {
        m_text->SetText(std::to_string(count));
    }
    if (m_bubbleCountAnimator) {
        m_bubbleCountAnimator->SetInteger(m_countParameter, count);
    }
}

void BubbleCounterLabel::OnBubbleCountChanged(int count, bool /*hasBeenLow*/) {
    if (!m_bubbleQueue->IsBubbleInfinite()) {
        SetBubbleCount(count);
    }
}

} // namespace Vektal
