#pragma once

#include "engine/Core/Math.h"

#include <vector>

namespace Vektal {

/// Cuts a convex polygon to the rectangle, one side at a time; `scratch` only lends its storage.
inline void CutToRect(std::vector<Vec2>& polygon, const Rect& rect, std::vector<Vec2>& scratch) {
    for (int side = 0; side < 4 && !polygon.empty(); ++side) {
        const int axis = side / 2;
        const bool low = side % 2 == 0;
        const float edge = low ? rect.min[axis] : rect.max[axis];
        const auto inside = [&](Vec2 point) { return low ? point[axis] >= edge : point[axis] <= edge; };
        scratch.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 a = polygon[i];
            const Vec2 b = polygon[(i + 1) % polygon.size()];
            if (inside(a)) {
                scratch.push_back(a);
            }
            if (inside(a) != inside(b)) {
                Vec2 crossing = a + (b - a) * ((edge - a[axis]) / (b[axis] - a[axis]));
                // On the side itself, not a rounding beyond it.
                crossing[axis] = edge;
                scratch.push_back(crossing);
            }
        }
        std::swap(polygon, scratch);
    }
}

} // namespace Vektal
