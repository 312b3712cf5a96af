#pragma once

#include "engine/Core/Enum.h"

#include <cstdint>

namespace Vektal {

/// How a movement spends its time. `Step` holds the start until the very end.
enum class Ease : std::uint8_t {
    // clang-format off
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};
DESCRIBE_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
              InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack,
              InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

/// The progress at time `t`: exactly 0 up to 0 and exactly 1 from 1 on. In between it may overshoot.
float Eased(Ease ease, float t);

} // namespace Vektal
