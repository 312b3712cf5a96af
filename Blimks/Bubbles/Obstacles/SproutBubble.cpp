/*
 * Describes SproutBubble by the fields of ColoredBubble alone, as it adds none.
 */
#include "Blimks/Bubbles/Obstacles/SproutBubble.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void SproutBubble::Describe(Fields<SproutBubble>& fields) {
    fields.Base<ColoredBubble>();
}

} // namespace Vektal
