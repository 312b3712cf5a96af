/*
 * Makes the board's components known to the registry in one call; a new component here must join
 * the list.
 */
#include "BubbleShooterFramework/Board/Board.h"
#include "BubbleShooterFramework/Board/BoardOnScreenDetector.h"
#include "BubbleShooterFramework/Board/CameraGrounder.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterBoard(Registry& registry) {
    registry.Add<Board, BoardOnScreenDetector, CameraGrounder, ViewportAnchor>();
}

} // namespace Vektal
