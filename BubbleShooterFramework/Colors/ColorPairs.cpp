/*
 * Binds data names to the members of the per-colour table rows. The strings stand apart from the
 * C++ names, so a member can be renamed as long as its string stays the same.
 */
#include "BubbleShooterFramework/Colors/ColorPairs.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void ColorObjectPair::Describe(Fields<ColorObjectPair>& fields) {
    fields.Add("color", &ColorObjectPair::color);
    fields.Add("gameObject", &ColorObjectPair::gameObject);
}

void ColorObjectPlacement::Describe(Fields<ColorObjectPlacement>& fields) {
    fields.Add("color", &ColorObjectPlacement::color);
    fields.Add("gameObject", &ColorObjectPlacement::gameObject);
    fields.Add("placement", &ColorObjectPlacement::placement);
}

void ColorTintPair::Describe(Fields<ColorTintPair>& fields) {
    fields.Add("color", &ColorTintPair::color);
    fields.Add("tint", &ColorTintPair::tint);
}

} // namespace Vektal
