#pragma once

#include "BubbleShooterFramework/Bubbles/ColoredBubble.h"
#include "tools/LevelEditor/Paint/BasePaintable.h"

namespace Vektal {

class Animator;
class ColorWeightFields;
class Text;

/// Paints one fixed colour. A coloured bubble of any kind stays what it is.
class ColoredBubblePaintable : public BubblePaintable {
public:
    static void Describe(Fields<ColoredBubblePaintable>& fields);

    [[nodiscard]] BubbleColorMask GetColor() const { return m_color; }
    void OnClick(LevelEditor& editor, VectorHex cell) override;

private:
    BubbleColorMask m_color = BubbleColorMask::red;
};

/// Leaves a bubble's colour to one of the level's randomizers.
class RandomizerPaintable : public BubblePaintable {
public:
    virtual void Init(const std::shared_ptr<ColorRandomizer>& randomizer) { m_colorRandomizer = randomizer; }
    [[nodiscard]] const std::shared_ptr<ColorRandomizer>& GetColorRandomizer() const { return m_colorRandomizer; }
    /// What it gives a bubble.
    [[nodiscard]] RandomColorSettings Settings() const;
    void OnClick(LevelEditor& editor, VectorHex cell) override;

protected:
    RandomComplementMethod m_randomComplementMethod = RandomComplementMethod::undefined;

private:
    std::shared_ptr<ColorRandomizer> m_colorRandomizer;
};

/// For a colour other than the one that its randomizer picks.
class RandomComplementBubblePaintable : public RandomizerPaintable {
public:
    static void Describe(Fields<RandomComplementBubblePaintable>& fields);
};

/// For the randomizer's own pick. Its row of the palette also edits the randomizer.
class RandomBubblePaintable : public RandomizerPaintable {
public:
    static void Describe(Fields<RandomBubblePaintable>& fields);

    void Init(const std::shared_ptr<ColorRandomizer>& randomizer) override;
    void UpdateText() const;

private:
    void ShowMethod() const;
    void SwitchMethod();

    Ref<ColorWeightFields> m_weightFields;
    Ref<Text> m_randomMethodButtonText;
    /// Shown only for the method `once`: `each` has no one pick to differ from.
    std::vector<Ref<RandomComplementBubblePaintable>> m_complements;
};

/// Places two-colour bubbles. When it is picked, its halves take the colours of the two tools then in hand.
class DoubleColorPaintable : public BubblePaintable {
public:
    static void Describe(Fields<DoubleColorPaintable>& fields);

    void Start() override { ShowColors(); }
    void OnPointerClick(const PointerEvent& event) override;
    void OnClick(LevelEditor& editor, VectorHex cell) override;

private:
    struct Side {
        /// Any tool but a colour or a random one leaves it as it was.
        void TakeFrom(const BasePaintable* tool);

        BubbleColorMask color = BubbleColorMask::colorless;
        RandomColorSettings random;
    };

    void ShowColors() const;

    Ref<Animator> m_leftArt;
    Ref<Animator> m_rightArt;
    Side m_left{BubbleColorMask::blue};
    Side m_right{BubbleColorMask::red};
};

} // namespace Vektal
