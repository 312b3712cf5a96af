/*
 * Turns held keys, key presses and the mouse wheel into calls on the level editor, once a frame.
 * Held removal tools are settled first, then the eyedropper, then the single-key commands, then
 * scrolling, so a tool chosen by a later step in the same frame replaces an earlier choice.
 * Nothing is read while the file chooser is open. The steps share the editor's tools in hand, and
 * the scroll steps also share the time before which a held key may not scroll again.
 */
#include "tools/LevelEditor/LevelEditorKeyboardShortcuts.h"

#include "engine/Core/Scenes.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/UI/Pointer/EventSystem.h"
#include "tools/LevelEditor/BlimksLevelEditor.h"
#include "tools/LevelEditor/BoardOverlays.h"
#include "tools/LevelEditor/EditorInput.h"
#include "tools/LevelEditor/Paint/BubblePaintables.h"
#include "tools/LevelEditor/Paint/ColorPaintables.h"
#include "tools/LevelEditor/Panels/FileChooser.h"

namespace Vektal {

namespace {

// In seconds, about 0.083. It limits the held W and S keys only; the wheel does not wait for it.
constexpr double ScrollCooldown = 1.0 / 12;
// Caps the wheel: a turn worth five rows in one frame moves two, and the other three are dropped.
constexpr int MostRowsPerFrame = 2;
/// Rows come in pairs, so that none shifts sideways.
constexpr int RowsAddedOnTop = 2;

constexpr auto ColorKeys = std::to_array<std::pair<Key, BubbleColorMask>>({
    {Key::Alpha1, BubbleColorMask::blue},
    {Key::Alpha2, BubbleColorMask::yellow},
    {Key::Alpha3, BubbleColorMask::green},
    {Key::Alpha4, BubbleColorMask::red},
    {Key::Alpha5, BubbleColorMask::colorless},
});

/// The tool that paints such a bubble, or null. Of several, the last.
BasePaintable* FindToolFor(const LevelEditor& editor, IBubble& bubble) {
    // A random bubble is matched by its randomizer alone. It returns from this branch even without
    // a match, so its type and momentary colour are not compared.
    auto* colored = dynamic_cast<ColoredBubble*>(&bubble);
    if (colored != nullptr && colored->IsRandomizable()) {
        const auto found = std::ranges::find_if(editor.RandomPaintables(), [&](const auto& tool) {
            return tool->GetColorRandomizer() == colored->RandomSettings().colorRandomizer;
        });
        return found != editor.RandomPaintables().end() ? found->Get() : nullptr;
    }
    BasePaintable* match = nullptr;
    for (const Ref<BasePaintable>& tool : editor.Paintables()) {
        const auto* bubbleTool = tool.As<BubblePaintable>();
        const auto* colorTool = tool.As<ColoredBubblePaintable>();
        // An uncoloured bubble needs only a tool of its type. A coloured one also needs a tool
        // with a fixed colour equal to its own: a blue bubble passes over the yellow tool of the
        // same type.
        if (bubbleTool != nullptr && bubbleTool->GetBubbleType() == bubble.GetBubbleType() &&
            (colored == nullptr || (colorTool != nullptr && colorTool->GetColor() == bubble.GetBubbleColorMask()))) {
            match = tool;
        }
    }
    return match;
}

} // namespace

void LevelEditorKeyboardShortcuts::Describe(Fields<LevelEditorKeyboardShortcuts>& fields) {
    using Self = LevelEditorKeyboardShortcuts;
    // Update uses the editor without a null check, so it must be assigned. The background and the
    // random tool are tested before use.
    fields.Add("levelEditor", &Self::m_levelEditor);
    fields.Add("background", &Self::m_background);
    fields.Add("coloredBubblesPaintables", &Self::m_coloredBubblesPaintables);
    fields.Add("randomBubble", &Self::m_randomBubble);
}

void LevelEditorKeyboardShortcuts::Update() {
    if (m_levelEditor->Chooser().IsOpen()) {
        return;
    }
    if (!m_removeBubble.tool) {
        m_removeBubble.tool = Scenes::FindComponent<RemoveBubblePaintable>(true);
        m_removeLayer.tool = Scenes::FindComponent<RemoveBubbleLayerPaintable>(true);
    }
    Hold(m_removeBubble, Input::GetKey(Key::LeftControl) || Input::GetKey(Key::LeftCommand));
    // Ctrl takes precedence over Alt, whose state is frozen meanwhile. If Alt is held first and
    // Ctrl joins it, releasing Ctrl brings back the layer tool; if Alt was let go in between, the
    // call below then restores the tool from before Alt in the same frame.
    if (!m_removeBubble.isHeld) {
        Hold(m_removeLayer, Input::GetKey(Key::LeftAlt));
    }
    ReadEyedropper();
    ReadCommands();
    ReadScrolling();
}

void LevelEditorKeyboardShortcuts::Hold(HeldTool& held, bool isDown) const {
    if (isDown) {
        // From the second frame on, the held tool is already active, and storing it would lose the
        // one to return to. A tool chosen during the hold passes this test in the next frame, so
        // that one comes back on release.
        if (m_levelEditor->ActivePaint1() != held.tool) {
            held.toolBefore = m_levelEditor->ActivePaint1();
        }
        m_levelEditor->SetActivePaint1(held.tool);
    } else if (held.isHeld) {
        // Reached only in the frame of the release. In later frames the user's own choice of tool
        // is left alone.
        m_levelEditor->SetActivePaint1(held.toolBefore);
    }
    held.isHeld = isDown;
}

void LevelEditorKeyboardShortcuts::ReadEyedropper() {
    const bool isPicking = Input::GetKey(Key::LeftShift);
    // Written in each frame that gets here, click or not. The painting loop stops on this flag, so
    // a click that picks a tool does not paint too.
    m_levelEditor->CanDrawBubbles = !isPicking;
    const bool isLeft = Input::GetMouseButtonDown(MouseButton::Left);
    if (!isPicking || !(isLeft || Input::GetMouseButtonDown(MouseButton::Right)) || EventSystem::IsPointerOverUI()) {
        return;
    }
    const IBoard& board = m_levelEditor->GetBoard();
    // Looks in layer 0, or in layer 1 while Tab is held, so that an overlay can be picked instead
    // of the bubble under it.
    IBubble* bubble =
        board.GetCell(board.GetIndexFromWorldPoint(InputHelper::PointerInWorld()), Input::GetKey(Key::Tab) ? 1 : 0);
    BasePaintable* tool = bubble != nullptr ? FindToolFor(*m_levelEditor, *bubble) : nullptr;
    // The button decides which hand gets the tool. With no bubble or no matching tool, both hands
    // keep what they had.
    if (tool != nullptr && isLeft) {
        m_levelEditor->SetActivePaint1(tool);
    } else if (tool != nullptr) {
        m_levelEditor->SetActivePaint2(tool);
    }
}

void LevelEditorKeyboardShortcuts::ReadCommands() const {
    if (Input::GetKeyDown(Key::R)) {
        m_levelEditor->GridDrawer().SetVisible(!m_levelEditor->GridDrawer().IsVisible());
    }
    // B with Ctrl is left out here, and a scene without a background ignores the key.
    if (Input::GetKeyDown(Key::B) && !InputHelper::Ctrl() && m_background) {
        m_background->SetActive(!m_background->IsActiveSelf());
    }
    if (Input::GetKeyDown(Key::Q)) {
        m_levelEditor->Randomize();
    }
    if (Input::GetKeyDown(Key::E)) {
        m_levelEditor->Redraw();
    }
    if (Input::GetKeyDown(Key::P)) {
        m_levelEditor->Test();
    }
    // The loop does not stop at the first key: if 1 and 3 go down in the same frame, both are
    // applied and green stays.
    for (const auto& [key, color] : ColorKeys) {
        if (Input::GetKeyDown(key)) {
            ChangeColor(color);
        }
    }
}

void LevelEditorKeyboardShortcuts::ChangeColor(BubbleColorMask color) const {
    constexpr std::string_view Advice =
        "not Assigned, please look for KeyboardShorcuts element in Hierarchy and fix it!";
    if (!HasColor(color)) {
        if (m_randomBubble) {
            m_levelEditor->SetActivePaint1(m_randomBubble);
        } else {
            Log::Error("Random bubble {}", Advice);
        }
        return;
    }
    if (m_coloredBubblesPaintables.empty()) {
        // Carries on after the error: the search in an empty list finds nothing, and the tool in
        // hand stays. A colour absent from a filled list has the same result, without a message.
        Log::Error("Colored Bubbles {}", Advice);
    }
    const auto found = std::ranges::find_if(m_coloredBubblesPaintables,
                                            [color](const auto& tool) { return tool->GetColor() == color; });
    if (found != m_coloredBubblesPaintables.end()) {
        m_levelEditor->SetActivePaint1(found->Get());
    }
}

void LevelEditorKeyboardShortcuts::ReadScrolling() {
    // With W and S both held, W wins: its step moves the next scroll time forward before S is
    // tested.
    if (Input::GetKey(Key::W) && Time::Now() >= m_nextScrollTime) {
        ScrollBoardUp();
    }
    if (Input::GetKey(Key::S) && Time::Now() >= m_nextScrollTime) {
        ScrollBoardDown();
    }
    // The cast cuts toward zero, so less than one full unit does nothing. A quotient of 0.6 gives
    // 0 rows, -1.5 gives -1, and 3.7 gives 3, which is clamped to 2.
    const int rows = std::clamp(static_cast<int>(Input::ScrollWheelAxis() / Input::AxisPerUnit), -MostRowsPerFrame,
                                MostRowsPerFrame);
    for (int i = 0; i < std::abs(rows); ++i) {
        if (rows > 0) {
            ScrollBoardUp();
        } else {
            ScrollBoardDown();
        }
    }
}

void LevelEditorKeyboardShortcuts::ScrollBoardUp() {
    IBoard& board = m_levelEditor->GetBoard();
    Node* container = board.BubbleContainer();
    const float rowHeight = board.VerticalDistanceBetweenBubbles();
    // Half a row of slack: the top row counts as in view however the steps were rounded.
    if (container->Position().y < board.MaxY() + rowHeight / 2) {
        // New rows push the old ones down by two, and raising the container by as much keeps them
        // in place on screen. With row height 1 and the container and MaxY at 10, y goes to 12 and
        // then, by the step below, to 11. The old top row, now row 2, ends at 9, one row lower
        // than before.
        board.InsertRows(0, RowsAddedOnTop);
        container->Translate({0, RowsAddedOnTop * rowHeight});
    }
    container->Translate({0, -rowHeight});
    StartScrollCooldown();
}

void LevelEditorKeyboardShortcuts::ScrollBoardDown() {
    const IBoard& board = m_levelEditor->GetBoard();
    const float rowHeight = board.VerticalDistanceBetweenBubbles();
    const float height = static_cast<float>(board.RowCount()) * rowHeight;
    const float y = board.BubbleContainer()->Position().y;
    const bool isTall = height > board.MaxY() - board.MinY();
    // With row height 1, MinY 0 and MaxY 10, a board of 14 rows still moves at y 14, where its
    // bottom is at 0, and stops at 15. A board of 6 rows that fits the view moves from 9 to 10 and
    // stops there, so its top does not leave the view.
    if (isTall ? y - height > board.MinY() : y + rowHeight > board.MaxY()) {
        return;
    }
    board.BubbleContainer()->Translate({0, rowHeight});
    StartScrollCooldown();
}

void LevelEditorKeyboardShortcuts::StartScrollCooldown() {
    // Wheel steps come here too and so delay a held key. A downward step that was refused does
    // not, so the key is tried again in the next frame.
    m_nextScrollTime = Time::Now() + ScrollCooldown;
}

} // namespace Vektal
