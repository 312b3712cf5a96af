/*
 * Declares a label that follows a bubble queue's count from OnEnable to OnDisable and can show a
 * symbol instead when the shots are infinite.
 */
#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class Animator;
class BubbleQueue;
class Text;

/// Shows how many shots are left.
class BubbleCounterLabel : public Component {
public:
    static void Describe(Fields<BubbleCounterLabel>& fields);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    [[nodiscard]] int BubbleCount() const { return m_bubbleCount; }
    void SetBubbleCount(int count);

private:
    void OnBubbleCountChanged(int count, bool hasBeenLow);

    Ref<BubbleQueue> m_bubbleQueue;
    Ref<Text> m_text;
    Ref<Node> m_infinitySymbol;
    Ref<Animator> m_bubbleCountAnimator;
    std::string m_countParameter;
    // The last count passed to SetBubbleCount. Changes the queue reports while it is infinite
    // don't reach it.
    int m_bubbleCount = 0;
};

} // namespace Vektal
