/*
 * Runs one painting pass per frame: it finds the cell under the pointer, closes an outdated hover,
 * applies the left and right tools, then updates the left tool's hover. The previous left tool and
 * a pending-snapshot flag carry over between frames.
 */
#include "tools/LevelEditor/LevelEditorStateActions.h"

#include "engine/UI/Pointer/EventSystem.h"
#include "tools/LevelEditor/BlimksLevelEditor.h"
#include "tools/LevelEditor/EditorInput.h"
#include "tools/LevelEditor/Paint/BasePaintable.h"

namespace Vektal {

void LevelEditorDrawBubblesStateAction::OnEnter() {
    m_levelEditor = GetNode()->GetComponent<BlimksLevelEditor>();
}

void LevelEditorDrawBubblesStateAction::OnUpdate() {
    BlimksLevelEditor& editor = *m_levelEditor;
    if (editor.ViewModel().SelectionToolActive() || !editor.CanDrawBubbles) {
        return;
    }
    const VectorHex cell = editor.GetBoard().GetIndexFromWorldPoint(InputHelper::PointerInWorld());
    const bool isOnBoard = editor.GetBoard().IsValidGridPosition(cell) && !EventSystem::IsPointerOverUI();
    BasePaintable* left = editor.ActivePaint1();

    // Comes before the new tool's hover begins, so a swapped tool or a pointer that left the board
    // leaves no preview behind.
    if (m_previousActivePaint1 && m_previousActivePaint1->IsHovering() &&
        (m_previousActivePaint1 != left || !isOnBoard)) {
        m_previousActivePaint1->OnHoverExit(editor);
    }
    const auto apply = [&](BasePaintable* tool, MouseButton button) {
        // A click-only tool acts in the frame of the press; other tools act in each frame the
        // button is down.
        if (tool != nullptr &&
            (Input::GetMouseButtonDown(button) || (Input::GetMouseButton(button) && !tool->ClickOnly()))) {
            tool->OnClick(editor, cell);
            m_needToTakeUndoSnapshot = true;
        }
    };
    if (isOnBoard) {
        apply(left, MouseButton::Left);
        apply(editor.ActivePaint2(), MouseButton::Right);
    }
    if (left == nullptr) {
        return;
    }
    if (isOnBoard && left->IsHovering()) {
        left->OnHoverStay(editor, cell);
    } else if (isOnBoard) {
        left->OnHoverEnter(editor, cell);
    }
    m_previousActivePaint1 = left;
    // A left drag sets the flag in many frames but yields one snapshot, after the button is up.
    if (m_needToTakeUndoSnapshot && !Input::GetMouseButton(MouseButton::Left)) {
        m_needToTakeUndoSnapshot = false;
        editor.TakeSnapshot();
    }
}

} // namespace Vektal
