#pragma once

#include "engine/Render/Renderer.h"

namespace Vektal {

/// Draws nothing, but takes the pointer over its node's rectangle: a larger touch target, or a blocker.
class HitArea : public Graphic {
public:
    void Draw(DrawList& /*list*/) const override {}
};

} // namespace Vektal
