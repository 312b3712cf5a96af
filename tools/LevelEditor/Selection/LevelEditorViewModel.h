#pragma once

#include "BubbleShooterFramework/Views/ViewModel.h"
#include "tools/LevelEditor/ILevelEditor.h"
#include "tools/LevelEditor/Selection/LevelEditorSelection.h"

namespace Vektal {

/// The selection tool, its clipboard, and the two settings that the editor keeps between runs. The editor owns it.
class LevelEditorViewModel : public BaseViewModel {
public:
    static constexpr const char* ClipboardName = "Clipboard";
    static constexpr const char* PasteNegativeSpaceName = "PasteNegativeSpace";
    static constexpr const char* RowNumbersActiveName = "RowNumbersActive";

    explicit LevelEditorViewModel(ILevelEditor& editor) : m_editor(editor) {}

    [[nodiscard]] ILevelEditor& Editor() const { return m_editor; }

    /// Nothing paints while it is.
    [[nodiscard]] bool SelectionToolActive() const { return m_selectionToolActive; }
    void ToggleSelectionTool() { SetProperty(m_selectionToolActive, !m_selectionToolActive, "SelectionToolActive"); }
    void SetSelectionStartWorldPosition(Vec2 point) {
        SetProperty(m_selectionStart, point, "SelectionStartWorldPosition");
    }
    void SetSelectionLastWorldPosition(Vec2 point) {
        SetProperty(m_selectionLast, point, "SelectionLastWorldPosition");
    }
    /// None until both corners are set.
    [[nodiscard]] std::optional<Rect> SelectionRect() const;
    /// The edges count.
    [[nodiscard]] bool IsInsideSelection(Vec2 point) const;
    [[nodiscard]] Vec2 CurrentMouseWorldPosition() const { return m_currentMouse; }
    void SetCurrentMouseWorldPosition(Vec2 point) { SetProperty(m_currentMouse, point, "CurrentMouseWorldPosition"); }

    [[nodiscard]] const LevelEditorSelection& Clipboard() const { return m_clipboard; }
    /// A selection without cells leaves the clipboard as it was.
    void CopySelection() { Copy(); }
    void CutSelection();
    /// With the clipboard's top left at the pointer.
    void PasteSelection();
    void RotateSelectionClockwise() { Transform(&LevelEditorSelection::RotateClockwise); }
    void RotateSelectionCounterClockwise() { Transform(&LevelEditorSelection::RotateCounterClockwise); }
    void FlipSelectionHorizontally() { Transform(&LevelEditorSelection::FlipHorizontally); }
    void FlipSelectionVertically() { Transform(&LevelEditorSelection::FlipVertically); }

    /// Whether the clipboard's empty cells empty their targets too.
    [[nodiscard]] static bool PasteNegativeSpace();
    void SetPasteNegativeSpace(bool isOn);
    [[nodiscard]] static bool RowNumbersActive();
    void SetRowNumbersActive(bool isOn);

    void Undo() const { CallHistory(&IUndo::Undo); }
    void Redo() const { CallHistory(&IUndo::Redo); }
    void TakeScreenshot() const { ScreenshotRequested.Invoke(); }

    Event<> ScreenshotRequested;

private:
    /// Gives the board's cells that it copied.
    std::vector<VectorHex> Copy();
    void Transform(LevelEditorSelection (LevelEditorSelection::*transform)() const);
    /// Nothing for an editor without a history.
    void CallHistory(void (IUndo::*step)()) const;

    ILevelEditor& m_editor;
    bool m_selectionToolActive = false;
    std::optional<Vec2> m_selectionStart;
    std::optional<Vec2> m_selectionLast;
    Vec2 m_currentMouse{0};
    LevelEditorSelection m_clipboard;
};

} // namespace Vektal
