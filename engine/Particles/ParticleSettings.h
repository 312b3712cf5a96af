#pragma once

#include "engine/Data/TypeInfo.h"
#include "engine/Tween/Curve.h"

namespace Vektal {

class RandomSource;

/// Written as one number or as `[min, max]`.
struct RandomRange {
    [[nodiscard]] float Pick(RandomSource& random) const;

    float min = 0;
    float max = 0;
};
void ReadValue(const Data& data, RandomRange& range, const LoadContext& context);

/// Where in its node particles are born: inside a circle, on its rim, or inside a rectangle.
enum class EmitterShape { Circle, Ring, Box };
DESCRIBE_ENUM(EmitterShape, Circle, Ring, Box);

/// How many particles come at each moment of a cycle. Written as one count, or as a map from time to count.
struct Bursts {
    struct Burst {
        float time = 0;
        int count = 0;
    };

    std::vector<Burst> list;
};
void ReadValue(const Data& data, Bursts& bursts, const LoadContext& context);

} // namespace Vektal
