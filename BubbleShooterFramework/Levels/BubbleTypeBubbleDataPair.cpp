/*
 * Captures a live bubble as its type and the save data that it reports.
 */
#include "BubbleShooterFramework/Levels/BubbleTypeBubbleDataPair.h"

#include "BubbleShooterFramework/Bubbles/IBubble.h"

namespace Vektal {

BubbleTypeBubbleDataPair BubbleTypeBubbleDataPair::FromBubble(IBubble& bubble) {
    return {bubble.GetBubbleType(), bubble.GetSaveData()};
}

} // namespace Vektal
