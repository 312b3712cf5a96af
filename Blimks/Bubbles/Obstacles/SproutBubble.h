#pragma once

#include "BubbleShooterFramework/Bubbles/ColoredBubble.h"

namespace Vektal {

/// A coloured bubble with a sprout on it, which matches as a plain one does.
class SproutBubble : public ColoredBubble {
public:
    static void Describe(Fields<SproutBubble>& fields);
};

} // namespace Vektal
