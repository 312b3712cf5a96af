/*
 * Gives a bubble its colour behaviour: finding and popping its match when activated, and taking a
 * colour from a level's randomizer. The random settings are cleared on spawn and can be loaded
 * from a save, but they take effect only once bound to a randomizer. Until then `Randomize` and
 * `Normalize` leave the colour alone.
 */
#include "BubbleShooterFramework/Bubbles/ColoredBubbleBase.h"

#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"

namespace Vektal {

void RandomColorSettings::Bind(const ColorRandomizerMap& randomizers) {
    colorRandomizer = isRandomizable ? randomizers.GetOr(randomType) : nullptr;
    // A type that the level lacks turns the flag off as well, so flag and pointer agree after
    // binding.
    isRandomizable = colorRandomizer != nullptr;
}

void RandomColorSettings::ShowLabel(Text* label) const {
    // The randomizer is used before the label is checked, so this may be called only on bound
    // settings.
    const std::string text = colorRandomizer->Label(isRandomComplement, randomComplementMethod);
    if (label == nullptr) {
        Log::Error("Cannot find randomBubbleText on {}", text);
        return;
    }
    label->SetText(text);
    label->GetNode()->SetActive(true);
}

void ColoredBubbleBase::Describe(Fields<ColoredBubbleBase>& fields) {
    fields.Base<BaseBubble>();
    fields.Add("m_randomBubbleText", &ColoredBubbleBase::m_randomBubbleText);
}

void ColoredBubbleBase::OnSpawn() {
    // Without this, a bubble from the pool would keep the randomizer of its last use.
    m_random = {};
    BaseBubble::OnSpawn();
}

void ColoredBubbleBase::SetBubbleColorMask(BubbleColorMask colors) {
    BaseBubble::SetBubbleColorMask(colors);
    if (m_randomBubbleText) {
        m_randomBubbleText->SetText("");
    }
}

PropertyMapping ColoredBubbleBase::KeyAndPropertyNameMapping() {
    PropertyMapping mapping = BaseBubble::KeyAndPropertyNameMapping();
    // The accessors are virtual, so loading a colour runs the subclass's setter and its art
    // follows.
    mapping.Add("colorMask", this, &IBubble::GetBubbleColorMask, &IBubble::SetBubbleColorMask);
    mapping.Add("isRandomizable", this, &ColoredBubbleBase::IsRandomizable, &ColoredBubbleBase::SetIsRandomizable);
    mapping.Add("randomType", m_random.randomType);
    mapping.Add("isRandomComplement", m_random.isRandomComplement);
    mapping.Add("randomComplementMethod", m_random.randomComplementMethod);
    return mapping;
}

void ColoredBubbleBase::Activate() {
    const std::vector<BubbleDistance> group = GetConnectedBubblesWithSameColor(this);
    // Cells are counted, not bubbles: two matching bubbles in one cell and a third beside them
    // make a count of 2. An empty group counts 0 and pops nothing.
    if (const int cellCount = BubbleGroups::CountCells(group); cellCount >= SmallestMatch) {
        if (cellCount >= BIG_DROP_THRESHOLD) {
            // Listeners hear of this before any pop of the group is scheduled.
            WouldTriggerBigDropEvent.InvokeSafely(this);
        }
        BubbleGroups::PopAsMatch(group);
    }
    BaseBubble::Activate();
}

std::vector<BubbleDistance> ColoredBubbleBase::GetConnectedBubblesWithSameColor(IBubble* firstBubble) {
    const BubbleColorMask colors = firstBubble->GetBubbleColorMask();
    if (!HasColor(colors) || !firstBubble->IsPoppable() || GetBoard() == nullptr) {
        return {};
    }
    return BubbleGroups::Find(*GetBoard(), firstBubble, [colors](const IBubble& bubble) {
        return IsColor(bubble.GetBubbleColorMask(), colors) && bubble.IsPoppable() && !bubble.IsLeaving();
    });
}

void ColoredBubbleBase::Randomize() {
    if (m_random.IsBound()) {
        SetBubbleColorMask(m_random.Draw());
        HandleOnScreenEnter();
    }
}

void ColoredBubbleBase::Randomize(bool forced) {
    if (!forced) {
        Randomize();
    } else if (m_random.IsBound()) {
        // The reset acts on the randomizer itself, which belongs to the level and not to this
        // bubble alone.
        m_random.colorRandomizer->ResetActiveRandomBubble();
        SetBubbleColorMask(m_random.colorRandomizer->GetRandomColor());
        HandleOnScreenEnter();
    }
}

void ColoredBubbleBase::Normalize() {
    if (m_random.IsBound()) {
        // The colour goes first, because its setter empties the label that the next line fills.
        SetBubbleColorMask(BubbleColorMask::colorless);
        m_random.ShowLabel(m_randomBubbleText);
    }
}

} // namespace Vektal
