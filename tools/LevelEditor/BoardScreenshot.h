#pragma once

#include "BubbleShooterFramework/Board/IBoard.h"
#include "engine/Render/Bitmap.h"

namespace Vektal {

/// A portrait picture of all the board's rows, without the panels.
[[nodiscard]] Bitmap CaptureBoard(const IBoard& board);

} // namespace Vektal
