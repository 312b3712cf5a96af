#pragma once

#include "BubbleShooterFramework/Views/BaseView.h"
#include "engine/Data/Prefab.h"
#include "engine/UI/Widgets/Button.h"
#include "tools/LevelEditor/Selection/LevelEditorViewModel.h"

namespace Vektal {

class LineRenderer;
class Toggle;

using EditorView = BaseView<LevelEditorViewModel>;

/// Draws the selection's rectangle, and a ghost of the clipboard at the pointer.
class SelectionBoxView : public EditorView {
public:
    static void Describe(Fields<SelectionBoxView>& fields);

    void Update() override;

protected:
    void RefreshView() override;
    void RefreshProperty(const std::string& propertyName) override;

private:
    void UpdateRectangle() const;
    void UpdateGhost();
    void BuildGhost();
    void DestroyGhost() const;

    Ref<LineRenderer> m_line;
    Prefab m_ghostBoardPrefab;
    /// For the cells that a paste will empty.
    Prefab m_willEraseIndicatorPrefab;
    Vec2 m_ghostOffset{-0.15f, 0.25f};
    Ref<IBoard> m_ghostBoard;
};

/// The selection tool's input over the board: the drag, and the keys that copy, cut and paste.
class LevelEditorBoardView : public EditorView {
public:
    static void Describe(Fields<LevelEditorBoardView>& fields);

    void Update() override;

protected:
    void RefreshView() override { m_selectionBoxView->SetViewModel(ViewModel()); }
    void RefreshProperty(const std::string& /*propertyName*/) override {}

private:
    Ref<SelectionBoxView> m_selectionBoxView;
    bool m_isDragging = false;
};

/// The selection tool's buttons and their keys, the screenshot button and the editor's two settings.
class RightToolsPanelView : public EditorView {
public:
    static void Describe(Fields<RightToolsPanelView>& fields);

    void Awake() override;
    void Update() override;

protected:
    void RefreshView() override;
    void RefreshProperty(const std::string& /*propertyName*/) override { RefreshView(); }

private:
    Ref<Button> m_selectionToolButton;
    Ref<Button> m_takeScreenshotButton;
    Ref<Button> m_rotateClockwiseButton;
    Ref<Button> m_rotateCounterClockwiseButton;
    Ref<Button> m_horizontalFlipButton;
    Ref<Button> m_verticalFlipButton;
    Ref<Toggle> m_rowNumbersToggle;
    Ref<Toggle> m_negSpaceToggle;
    ColorSet m_normalColorBlock;
    ColorSet m_highlightedColorBlock;
};

/// Hands the view model to the other views, and reads the undo and redo keys.
class LevelEditorView : public EditorView {
public:
    static void Describe(Fields<LevelEditorView>& fields);

    void Update() override;

protected:
    void RefreshView() override;
    void RefreshProperty(const std::string& /*propertyName*/) override {}

private:
    Ref<RightToolsPanelView> m_rightToolsPanelView;
    Ref<LevelEditorBoardView> m_boardView;
};

} // namespace Vektal
