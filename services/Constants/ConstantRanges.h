#pragma once

#include "services/Constants/ConstantTables.h"

#include <optional>
#include <string_view>

namespace Vektal {

/// The values that each number of the constants may take. Live-ops can send any text; a number outside its range is
/// logged and the built-in default kept, so that no price turns negative and no limit vanishes.
namespace ConstantRanges {

/// Both ends included.
struct NumberRange {
    double min = 0;
    double max = 0;

    /// False for what is no number.
    [[nodiscard]] bool Holds(double value) const { return value >= min && value <= max; }
};

/// The range of a scalar constant; none for a key that the game has no number under.
[[nodiscard]] std::optional<NumberRange> Of(std::string_view key);

/// Brings every number of the tables back into its range: a scalar to its default, or out of the table where it has
/// none; a field of a coin pack to the pack's default; a store item, an amount, a weight or a period that is out of
/// range is dropped.
void Hold(ConstantTables& tables);

} // namespace ConstantRanges

} // namespace Vektal
