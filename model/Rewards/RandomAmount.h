#pragma once

#include "engine/Util/Random.h"

#include <algorithm>

namespace Vektal {

/// From `least` to `most`, both included; `least` when they are the wrong way round. Drawn from the stream of the
/// feature that gives it.
inline int RandomAmount(int least, int most, RandomSource& random) {
    // Downloaded tables can hold any bounds, so the count may not fit an int.
    const std::int64_t choices = std::max<std::int64_t>(std::int64_t{most} - least + 1, 1);
    return static_cast<int>(least + static_cast<std::int64_t>(random.Index(choices)));
}

} // namespace Vektal
