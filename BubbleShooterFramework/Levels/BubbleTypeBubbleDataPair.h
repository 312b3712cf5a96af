#pragma once

#include "BubbleShooterFramework/Util/PropertyBag.h"

namespace Vektal {

class IBubble;

/// One bubble of a level or of a board's snapshot.
struct BubbleTypeBubbleDataPair {
    static BubbleTypeBubbleDataPair FromBubble(IBubble& bubble);

    int bubbleType = 0;
    PropertyBag bubbleData;
};

} // namespace Vektal
