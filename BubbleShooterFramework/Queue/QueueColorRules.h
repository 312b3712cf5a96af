#pragma once

#include "BubbleShooterFramework/Colors/ColorWeight.h"
#include "engine/Core/OrderedMap.h"

namespace Vektal {

/// Chooses the colour of each new shot: the level's scripted colours first, then a weighted draw that never gives one
/// colour three times running and does not keep the player waiting for any. It lives as long as its queue.
class QueueColorRules {
public:
    /// A colour that was passed over this often comes next.
    static constexpr int ForcedAfterMisses = 7;

    void SetStartingBubbles(std::span<const BubbleColorMask> colors) {
        m_startingBubbles.assign(colors.begin(), colors.end());
    }
    void SetBubbleWeights(std::span<const ColorWeightPair> pairs);
    /// Goes back to the first scripted colour. What has been drawn so far is still remembered.
    void RestartScript() { m_bubblesGenerated = 0; }

    /// One of `pool`, or of `levelColors` when that is empty; colourless only if both are empty. Where none of several
    /// has a weight, each is as likely. A weight or scripted colour of several colours at once is passed over.
    BubbleColorMask GetNextColor(BubbleColorMask pool, BubbleColorMask levelColors);

private:
    [[nodiscard]] BubbleColorMask ScriptedColor(BubbleColorMask pool) const;
    BubbleColorMask DrawnColor(BubbleColorMask pool, BubbleColorMask levelColors);

    std::vector<BubbleColorMask> m_startingBubbles;
    std::vector<ColorWeight> m_bubbleWeights;
    std::size_t m_bubblesGenerated = 0;
    BubbleColorMask m_previousColor = BubbleColorMask::colorless;
    BubbleColorMask m_previousPreviousColor = BubbleColorMask::colorless;
    OrderedMap<BubbleColorMask, int> m_unpickedBubbleTracker;
};

} // namespace Vektal
