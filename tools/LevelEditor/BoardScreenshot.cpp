#include "tools/LevelEditor/BoardScreenshot.h"

#include "engine/Render/Camera.h"
#include "engine/Render/Rendering.h"
#include "engine/Render/Screen.h"

namespace Vektal {

namespace {
constexpr float Aspect = 0.56f;
/// For the row numbers, and as much on the other side.
constexpr float MarginWidth = 2;
constexpr float TallestPicture = 4096;
} // namespace

Bitmap CaptureBoard(const IBoard& board) {
    const Vec2 boardSize(static_cast<float>(board.ColCount()) * 2 * board.CellRadius(),
                         static_cast<float>(board.RowCount()) * board.VerticalDistanceBetweenBubbles());
    const float height = static_cast<float>(board.RowCount() + 1);
    const Vec2 shown(std::max(height * Aspect, boardSize.x + MarginWidth), height);

    Node* node = Node::Create("screenshot cam");
    node->SetPosition(board.BubbleContainer()->Position() + Vec2(boardSize.x, -boardSize.y) * 0.5f);
    auto* camera = node->AddComponent<Camera>();
    camera->SetOrthographicSize(height / 2);
    camera->SetCullingMask(Camera::Main()->CullingMask());
    camera->SetClearColor(Camera::Main()->ClearColor());

    // Cameras draw at the screen's size, so the screen takes the picture's for a moment.
    const Vec2 windowSize = Screen::WindowSize();
    Screen::SetWindowSize(shown * std::min(Screen::PixelsPerUnit, TallestPicture / height));
    Bitmap picture = Rendering::Capture(camera);
    Screen::SetWindowSize(windowSize);
    DestroyImmediate(node);
    return picture;
}

} // namespace Vektal
