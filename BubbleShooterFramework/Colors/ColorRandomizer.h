#pragma once

#include "BubbleShooterFramework/Colors/ColorWeight.h"
#include "engine/Core/OrderedMap.h"

#include <memory>

namespace Vektal {

/// Which of a level's fifteen randomizers.
enum class RandomType { undefined, r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12, r13, r14, r15 };
DESCRIBE_ENUM(RandomType, undefined, r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12, r13, r14, r15);

/// A new colour for each bubble, or one colour for all of them.
enum class RandomMethod { each, once };
DESCRIBE_ENUM(RandomMethod, each, once);

/// One other colour for all complement bubbles, or a new one for each.
enum class RandomComplementMethod { undefined, notOnce, notEach };
DESCRIBE_ENUM(RandomComplementMethod, undefined, notOnce, notEach);

/// A level's source of colours for the bubbles that leave theirs open. The level and those bubbles share it.
/// Every draw gives `colorless` when it has nothing to draw from.
class ColorRandomizer {
public:
    ColorRandomizer(RandomType randomType, RandomMethod randomMethod, float blue, float red, float green, float yellow,
                    float purple, float teal);

    [[nodiscard]] RandomType GetRandomType() const { return m_randomType; }
    void SetRandomType(RandomType type) { SetAndNotify(m_randomType, type, RandomTypeChangedEvent); }
    [[nodiscard]] RandomMethod GetRandomMethod() const { return m_randomMethod; }
    void SetRandomMethod(RandomMethod method) { SetAndNotify(m_randomMethod, method, RandomMethodChangedEvent); }
    [[nodiscard]] float RandomWeight(BubbleColorMask color) const;
    void SetRandomWeight(BubbleColorMask color, float weight);

    BubbleColorMask GetRandomColor();
    /// A colour other than the one that a `once` randomizer gives: shared, or drawn anew.
    BubbleColorMask GetRandomComplementOnce();
    BubbleColorMask GetRandomComplementEach();
    /// Whichever of the three draws a bubble with these settings makes.
    BubbleColorMask Draw(bool isComplement, RandomComplementMethod complementMethod);
    /// What the level editor writes on such a bubble: "R3", or "O3" and "E3" for the complements.
    [[nodiscard]] std::string Label(bool isComplement, RandomComplementMethod complementMethod) const;
    void ResetActiveRandomBubble();

    Event<RandomType> RandomTypeChangedEvent;
    Event<RandomMethod> RandomMethodChangedEvent;
    Event<BubbleColorMask, float> RandomWeightChangedEvent;

private:
    RandomType m_randomType;
    RandomMethod m_randomMethod;
    std::array<ColorWeight, SingleColors.size()> m_weights;
    BubbleColorMask m_randomBubble = BubbleColorMask::colorless;
    BubbleColorMask m_randomBubbleComplement = BubbleColorMask::colorless;
};

using ColorRandomizerMap = OrderedMap<RandomType, std::shared_ptr<ColorRandomizer>>;

} // namespace Vektal
