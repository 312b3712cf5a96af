/*
 * Hands out weighted random colours and remembers the picks that bubbles must share. With the
 * `once` method the main colour and the shared complement stay put until ResetActiveRandomBubble
 * clears them, even if weights change meanwhile. Complements exist only for that method, since
 * they need one held colour to differ from.
 */
#include "BubbleShooterFramework/Colors/ColorRandomizer.h"

#include "engine/Util/Strings.h"

namespace Vektal {

ColorRandomizer::ColorRandomizer(RandomType randomType, RandomMethod randomMethod, float blue, float red, float green,
                                 float yellow, float purple, float teal)
    : m_randomType(randomType),
      m_randomMethod(randomMethod),
      m_weights{{{BubbleColorMask::blue, blue},
                 {BubbleColorMask::red, red},
                 {BubbleColorMask::green, green},
                 {BubbleColorMask::yellow, yellow},
                 {BubbleColorMask::purple, purple},
                 {BubbleColorMask::teal, teal}}} {}

float ColorRandomizer::RandomWeight(BubbleColorMask color) const {
    const auto* found = std::ranges::find(m_weights, color, &ColorWeight::color);
    return found != m_weights.end() ? found->weight : 0;
}

void ColorRandomizer::SetRandomWeight(BubbleColorMask color, float weight) {
    auto* found = std::ranges::find(m_weights, color, &ColorWeight::color);
    // An unknown colour or an unchanged weight raises no event.
    if (found != m_weights.end() && found->weight != weight) {
        found->weight = weight;
        RandomWeightChangedEvent.Invoke(color, weight);
    }
}

BubbleColorMask ColorRandomizer::GetRandomColor() {
    // A `once` randomizer draws only while it holds no colour; `each` draws on every call.
    if (m_randomMethod != RandomMethod::once || !HasColor(m_randomBubble)) {
        if (const BubbleColorMask drawn = DrawColor(m_weights); HasColor(drawn)) {
            m_randomBubble = drawn;
        }
    }
    return m_randomBubble;
}

BubbleColorMask ColorRandomizer::GetRandomComplementOnce() {
    if (m_randomMethod != RandomMethod::once) {
        return BubbleColorMask::colorless;
    }
    // A colourless result is not kept as a pick, so the next call tries again.
    if (!HasColor(m_randomBubbleComplement)) {
        m_randomBubbleComplement = GetRandomComplementEach();
    }
    return m_randomBubbleComplement;
}

BubbleColorMask ColorRandomizer::GetRandomComplementEach() {
    if (m_randomMethod != RandomMethod::once) {
        return BubbleColorMask::colorless;
    }
    // GetRandomColor makes the main pick first if there is none yet, so the complement can avoid
    // it. With red (1) held, the pool is 63 without 1, which is 62.
    return DrawColor(m_weights, RemoveColor(EveryColor, GetRandomColor()));
}

BubbleColorMask ColorRandomizer::Draw(bool isComplement, RandomComplementMethod complementMethod) {
    if (!isComplement) {
        return GetRandomColor();
    }
    // An `undefined` method is treated like `notEach`, both here and in Label.
    return complementMethod == RandomComplementMethod::notOnce ? GetRandomComplementOnce() : GetRandomComplementEach();
}

std::string ColorRandomizer::Label(bool isComplement, RandomComplementMethod complementMethod) const {
    std::string label = Strings::ToUpper(EnumName(m_randomType));
    if (isComplement) {
        label.front() = complementMethod == RandomComplementMethod::notOnce ? 'O' : 'E';
    }
    return label;
}

// Both picks are cleared together, because a kept complement could equal the next main colour.
void ColorRandomizer::ResetActiveRandomBubble() {
    m_randomBubble = BubbleColorMask::colorless;
    m_randomBubbleComplement = BubbleColorMask::colorless;
}

} // namespace Vektal
