#pragma once

#include "BubbleShooterFramework/Bubbles/BaseBubble.h"
#include "BubbleShooterFramework/Bubbles/BubbleGroups.h"

namespace Vektal {

class Text;

/// How a colour is left to one of the level's randomizers.
struct RandomColorSettings {
    /// Whether there is a randomizer to draw from.
    [[nodiscard]] bool IsBound() const { return isRandomizable && colorRandomizer; }
    /// A randomizer that the level lacks makes the colour a fixed one.
    void Bind(const ColorRandomizerMap& randomizers);
    [[nodiscard]] BubbleColorMask Draw() const {
        return colorRandomizer->Draw(isRandomComplement, randomComplementMethod);
    }
    /// Writes the randomizer's label; logs an error if there is nothing to write it on.
    void ShowLabel(Text* label) const;

    bool isRandomizable = false;
    RandomType randomType = RandomType::undefined;
    bool isRandomComplement = false;
    RandomComplementMethod randomComplementMethod = RandomComplementMethod::undefined;
    std::shared_ptr<ColorRandomizer> colorRandomizer;
};

/// A bubble that matches by colour: shot into a group of its colour, it pops them all.
class ColoredBubbleBase : public BaseBubble, public IRandomizable {
public:
    static constexpr int SmallestMatch = 3;
    static constexpr int BIG_DROP_THRESHOLD = 10;

    static void Describe(Fields<ColoredBubbleBase>& fields);

    void OnSpawn() override;
    void Activate() override;
    void SetBubbleColorMask(BubbleColorMask colors) override;
    PropertyMapping KeyAndPropertyNameMapping() override;

    /// The poppable bubbles connected to `firstBubble` that hold all its colours, nearest first.
    virtual std::vector<BubbleDistance> GetConnectedBubblesWithSameColor(IBubble* firstBubble);
    /// Whether it is a plain bubble with something on it that the level editor can strip off.
    [[nodiscard]] virtual bool IsLayer() const { return false; }

    [[nodiscard]] virtual bool IsRandomizable() const { return m_random.isRandomizable; }
    virtual void SetIsRandomizable(bool isRandomizable) { m_random.isRandomizable = isRandomizable; }
    [[nodiscard]] RandomColorSettings& RandomSettings() { return m_random; }
    void BindRandomizers(const ColorRandomizerMap& randomizers) override { m_random.Bind(randomizers); }
    void Randomize() override;
    /// Forced, the randomizer picks anew for every bubble that shares it, and this one takes the pick itself.
    virtual void Randomize(bool forced);
    void Normalize() override;

    /// Raised before a match of `BIG_DROP_THRESHOLD` cells or more pops.
    Event<IBubble*> WouldTriggerBigDropEvent;

private:
    RandomColorSettings m_random;
    Ref<Text> m_randomBubbleText;
};

} // namespace Vektal
