/*
 * Picks a shot's colour in stages: the scripted entry for this shot, then colours that have been
 * passed over too often, then a weighted draw, and last an even draw. GetNextColor runs the stages
 * and afterwards updates the history and miss counts on which the next call depends, so each call
 * must stand for exactly one shot.
 */
#include "BubbleShooterFramework/Queue/QueueColorRules.h"

namespace Vektal {

void QueueColorRules::SetBubbleWeights(std::span<const ColorWeightPair> pairs) {
    m_bubbleWeights.clear();
    for (const ColorWeightPair& pair : pairs) {
        // A repeated colour overwrites the earlier weight in place: red 3, blue 1, red 5 leaves
        // red 5, blue 1.
        const auto earlier = std::ranges::find(m_bubbleWeights, pair.GetColor(), &ColorWeight::color);
        if (earlier != m_bubbleWeights.end()) {
            earlier->weight = pair.Weight();
        } else if (IsSingleColor(pair.GetColor()) && IsColor(EveryColor, pair.GetColor())) {
            m_bubbleWeights.push_back({pair.GetColor(), pair.Weight()});
        }
    }
}

BubbleColorMask QueueColorRules::GetNextColor(BubbleColorMask pool, BubbleColorMask levelColors) {
    BubbleColorMask chosen = ScriptedColor(pool);
    if (!HasColor(chosen)) {
        chosen = DrawnColor(pool, levelColors);
    }
    // Colours outside the pool keep their count unchanged, so they don't become due while they
    // can't be drawn.
    for (const BubbleColorMask color : GetEnumerable(pool)) {
        if (color != chosen) {
            ++m_unpickedBubbleTracker[color];
        }
    }
    m_previousPreviousColor = std::exchange(m_previousColor, chosen);
    // Advances even if the scripted colour could not be used, so that entry is skipped and not put
    // off. With a script of red, blue and no red in the pool, the first shot is drawn and the
    // second is still blue.
    ++m_bubblesGenerated;
    return chosen;
}

BubbleColorMask QueueColorRules::ScriptedColor(BubbleColorMask pool) const {
    // The bounds test must stay first, since the other two index the script.
    const bool isAvailable = m_bubblesGenerated < m_startingBubbles.size() &&
                             IsSingleColor(m_startingBubbles[m_bubblesGenerated]) &&
                             IsColor(pool, m_startingBubbles[m_bubblesGenerated]);
    return isAvailable ? m_startingBubbles[m_bubblesGenerated] : BubbleColorMask::colorless;
}

BubbleColorMask QueueColorRules::DrawnColor(BubbleColorMask pool, BubbleColorMask levelColors) {
    // A pool of one colour is exempt, as removing it would leave nothing to shoot. After red, red,
    // a pool of red and blue leaves blue.
    const bool wouldBeThird = HasMultipleColors(pool) && m_previousColor == m_previousPreviousColor;
    const BubbleColorMask candidates = wouldBeThird ? RemoveColor(pool, m_previousColor) : pool;

    BubbleColorMask forced = BubbleColorMask::colorless;
    for (const BubbleColorMask color : GetEnumerable(candidates)) {
        // Several colours can be due at once. If two stand at 7, one is drawn and set to 0, while
        // the other goes to 8 and stays due for the next shot.
        if (m_unpickedBubbleTracker.GetOr(color) >= ForcedAfterMisses) {
            forced |= color;
        }
    }
    if (const BubbleColorMask drawn = DrawColor(m_bubbleWeights, forced); HasColor(drawn)) {
        m_unpickedBubbleTracker[drawn] = 0;
        return drawn;
    }
    // A single candidate needs no draw, and is returned even if it has no weight.
    if (IsSingleColor(candidates)) {
        return candidates;
    }
    // Candidates are empty only if the pool was, because a colour is removed only from a pool of
    // several.
    const BubbleColorMask choices = HasColor(candidates) ? candidates : levelColors;
    if (const BubbleColorMask drawn = DrawColor(m_bubbleWeights, choices); HasColor(drawn)) {
        return drawn;
    }
    // None of them has a weight. A colourless shot would be invisible, so each is as likely as the others.
    std::vector<ColorWeight> even;
    for (const BubbleColorMask color : GetEnumerable(choices)) {
        even.push_back({color, 1});
    }
    return DrawColor(even, choices);
}

} // namespace Vektal
