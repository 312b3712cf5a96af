#pragma once

#include "engine/Render/Bitmap.h"

namespace Vektal::Pictures {

/// A picture of that size in one colour.
Bitmap Blank(int width, int height, Color color);
void FillRect(Bitmap& bitmap, int left, int top, int width, int height, Color color);
void DrawLine(Bitmap& bitmap, Vec2 from, Vec2 to, Color color, int thickness = 1);
/// Smaller by a whole factor, each new pixel the mean of those that it covers.
Bitmap Shrunk(const Bitmap& bitmap, int factor);
/// Copies `picture` into `sheet` with its top left corner there; what falls outside is cut.
void Paste(Bitmap& sheet, const Bitmap& picture, int left, int top);

} // namespace Vektal::Pictures
