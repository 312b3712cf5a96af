/*
 * Adds the render component types to the registry in one call, and has `Canvas::FitAll` run in the
 * layout phase of each frame.
 */
#include "engine/Core/Registry.h"
#include "engine/Render/Canvas.h"
#include "engine/Render/Image.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Render/OnScreenWatcher.h"
#include "engine/Render/SpriteRenderer.h"

namespace Vektal {

void RegisterRender(Registry& registry) {
    registry.Add<Camera, Canvas, CanvasGroup, Image, LineRenderer, Mask, WorldPointer, OnScreenWatcher, SortingGroup,
                 SortingLayers, SpriteRenderer, WideScreen>();
    registry.EachFrame(FramePhase::Layout, &Canvas::FitAll);
}

} // namespace Vektal
