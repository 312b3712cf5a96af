/*
 * Declares a bubble that answers to two colours at once. The two halves hold all the colour state,
 * and the colour mask is worked out from them on request, so there is no combined value to keep in
 * step. The colour of the latest shot is stored apart, for the pop.
 */
#pragma once

#include "BubbleShooterFramework/Bubbles/ColoredBubbleBase.h"
#include "BubbleShooterFramework/Colors/ColorPairs.h"

namespace Vektal {

/// Two halves with a colour each. It joins a match of either, and pops in the colour of the last shot.
class DoubleColorBubble : public ColoredBubbleBase, public IHandleBubbleThrown {
public:
    static void Describe(Fields<DoubleColorBubble>& fields);

    void Awake() override;
    void OnSpawn() override;
    // This runs for whatever shot is thrown, whether or not it comes near this bubble.
    void OnBubbleThrown(IBubble* thrownBubble) override { m_lastThrownColor = thrownBubble->GetBubbleColorMask(); }
    PropertyMapping KeyAndPropertyNameMapping() override;

    // A red left and a blue right half give red | blue, so a test for either colour succeeds.
    [[nodiscard]] BubbleColorMask GetBubbleColorMask() const override { return LeftColor() | RightColor(); }
    /// Of both halves.
    void SetBubbleColorMask(BubbleColorMask colors) override;
    [[nodiscard]] BubbleColorMask LeftColor() const { return m_left.color; }
    [[nodiscard]] BubbleColorMask RightColor() const { return m_right.color; }
    void SetLeftColor(BubbleColorMask color) { m_left.SetColor(color); }
    void SetRightColor(BubbleColorMask color) { m_right.SetColor(color); }

    [[nodiscard]] RandomColorSettings& LeftRandomSettings() { return m_left.random; }
    [[nodiscard]] RandomColorSettings& RightRandomSettings() { return m_right.random; }
    // One random half is enough; the other may have a fixed colour.
    [[nodiscard]] bool IsRandomizable() const override {
        return m_left.random.isRandomizable || m_right.random.isRandomizable;
    }
    void BindRandomizers(const ColorRandomizerMap& randomizers) override;
    void Randomize() override;
    void Randomize(bool forced) override;
    void Normalize() override;

private:
    // What one side needs to be drawn and randomized. The first three members are set up in the
    // prefab, the rest at run time.
    struct Half {
        static void Describe(Fields<Half>& fields);

        void SetColor(BubbleColorMask newColor);
        void Show() const;
        void ClearLabel() const;

        Prefab artPrefab;
        Ref<Node> artParent;
        Ref<Text> randomText;

        // Null until Awake, which creates it from the prefab.
        Ref<Animator> animator;
        BubbleColorMask color = BubbleColorMask::colorless;
        RandomColorSettings random;
    };

    // The pointers lead into this object, so changes made through them are lasting.
    [[nodiscard]] std::array<Half*, 2> Halves() { return {&m_left, &m_right}; }
    Routine PopAnimationSequence() override;

    Half m_left;
    Half m_right;
    std::vector<ColorObjectPair> m_popEffectPrefabPairs;
    // Colourless from spawn until the first throw.
    BubbleColorMask m_lastThrownColor = BubbleColorMask::colorless;
};

} // namespace Vektal
