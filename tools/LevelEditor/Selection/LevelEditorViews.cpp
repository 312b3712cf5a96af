/*
 * Connects the selection tool's view model to the mouse, the keyboard, the tool buttons and the
 * drawing over the board. The model is handed down from LevelEditorView to the panel and the board
 * view, and from there to the selection box. Input goes the other way: views call commands or set
 * positions on the model, and its property changes refresh the views that show them. The views
 * read the model afresh on each refresh, but the ghost is kept until something it was built from
 * changes.
 */
#include "tools/LevelEditor/Selection/LevelEditorViews.h"

#include "engine/Data/Fields.h"
#include "engine/Render/LineRenderer.h"
#include "engine/UI/Pointer/EventSystem.h"
#include "engine/UI/Widgets/Toggle.h"
#include "tools/LevelEditor/BoardEdits.h"
#include "tools/LevelEditor/EditorInput.h"

namespace Vektal {

void SelectionBoxView::Describe(Fields<SelectionBoxView>& fields) {
    fields.Add("m_line", &SelectionBoxView::m_line);
    fields.Add("m_ghostBoardPrefab", &SelectionBoxView::m_ghostBoardPrefab);
    fields.Add("m_willEraseIndicatorPrefab", &SelectionBoxView::m_willEraseIndicatorPrefab);
    fields.Add("ghostOffset", &SelectionBoxView::m_ghostOffset);
}

// Letting go of the button sets no corner of the selection, so the view refreshes itself here to
// bring back the ghost, which UpdateGhost removes while the button is down.
void SelectionBoxView::Update() {
    if (Input::GetMouseButtonUp()) {
        RefreshView();
    }
}

void SelectionBoxView::RefreshView() {
    if (ViewModel() != nullptr) {
        UpdateRectangle();
        UpdateGhost();
    }
}

void SelectionBoxView::RefreshProperty(const std::string& propertyName) {
    if (propertyName == LevelEditorViewModel::ClipboardName ||
        propertyName == LevelEditorViewModel::PasteNegativeSpaceName) {
        // The ghost's bubbles come from the clipboard and its erase marks from the negative space
        // setting, so either change makes it stale. The refresh below then builds a new one if it
        // should show; other properties at most move it.
        DestroyGhost();
    }
    RefreshView();
}

void SelectionBoxView::UpdateRectangle() const {
    const std::optional<Rect> rect = ViewModel()->SelectionRect();
    m_line->SetEnabled(rect && ViewModel()->SelectionToolActive());
    // The corners go round the edge, not across: (1, 1) to (3, 4) gives (1, 1), (1, 4), (3, 4),
    // (3, 1).
    if (rect) {
        m_line->SetPositions(
            std::array{rect->min, Vec2(rect->min.x, rect->max.y), rect->max, Vec2(rect->max.x, rect->min.y)});
    }
}

void SelectionBoxView::UpdateGhost() {
    // The check for an empty clipboard also protects BuildGhost, which takes the maximum column
    // and so needs at least one cell.
    if (Input::GetMouseButton() || !ViewModel()->SelectionToolActive() ||
        ViewModel()->Clipboard().SelectionPositions.empty()) {
        DestroyGhost();
        return;
    }
    if (!m_ghostBoard) {
        BuildGhost();
    }
    m_ghostBoard->GetNode()->SetPosition(ViewModel()->CurrentMouseWorldPosition() + m_ghostOffset);
}

// Builds a small board under this node and fills it through the same Restore call that a paste
// uses. The width is the largest column plus 2: a clipboard that reaches column 11 gets 13
// columns, 12 to hold that index and one to spare for the shorter rows.
void SelectionBoxView::BuildGhost() {
    const LevelEditorSelection& clipboard = ViewModel()->Clipboard();
    m_ghostBoard = Instantiate<IBoard>(m_ghostBoardPrefab, GetNode());
    IBoard& ghost = *m_ghostBoard;
    ghost.Init();
    BoardEdits::SortAsInPlay(ghost);
    // A turned clipboard can be wider than the board, and odd rows hold one cell fewer.
    ghost.Resize(std::ranges::max(clipboard.SelectionPositions, {}, &VectorHex::Col).Col() + 2, 1);
    for (const BubbleTypeBubbleDataPair& bubble : clipboard.BubbleData) {
        BoardEdits::Restore(ViewModel()->Editor(), ghost, bubble, LevelEditorSelection::CellOf(bubble));
    }
    if (!LevelEditorViewModel::PasteNegativeSpace()) {
        return;
    }
    // The marks hang below the ghost's node, so they move with it and go when it is destroyed.
    // They come after the bubbles, because the test for an empty cell would otherwise mark the
    // whole region.
    Node* indicators = Node::Create("EraserIndicators", ghost.GetNode());
    for (const VectorHex cell : clipboard.SelectionPositions) {
        if (ghost.GetCells(cell).empty()) {
            Instantiate(m_willEraseIndicatorPrefab, indicators)->SetLocalPosition(ghost.GetLocalPosition(cell));
        }
    }
}

void SelectionBoxView::DestroyGhost() const {
    if (m_ghostBoard) {
        // The Ref is not cleared here: UpdateGhost counts on it reading as empty once the node is
        // gone. The removal has to be immediate, since RefreshProperty tests the Ref again in the
        // same call.
        DestroyImmediate(m_ghostBoard->GetNode());
    }
}

void LevelEditorBoardView::Describe(Fields<LevelEditorBoardView>& fields) {
    fields.Add("SelectionBoxView", &LevelEditorBoardView::m_selectionBoxView);
}

void LevelEditorBoardView::Update() {
    LevelEditorViewModel* model = ViewModel();
    if (model == nullptr || !model->SelectionToolActive()) {
        return;
    }
    const Vec2 pointer = InputHelper::PointerInWorld();
    // Set before the keys are read, because a paste lands at this position.
    model->SetCurrentMouseWorldPosition(pointer);
    if (Input::GetMouseButtonDown()) {
        // A click on a panel, such as one that turns the clipboard, leaves the selection alone.
        m_isDragging = !EventSystem::IsPointerOverUI();
        if (m_isDragging) {
            model->SetSelectionStartWorldPosition(pointer);
        }
    } else if (m_isDragging && Input::GetMouseButton()) {
        // The frame of the press sets only the start, and the last corner follows while the button
        // stays down. Where the press began decides the whole drag, so it may pass over a panel
        // without stopping.
        model->SetSelectionLastWorldPosition(pointer);
    }

    // Two of these keys in the same frame, such as C and V, do nothing, so no order between them
    // has to be chosen.
    if (std::ranges::count_if(std::array{Key::C, Key::X, Key::V}, Input::GetKeyDown) != 1) {
        return;
    }
    if (Input::GetKeyDown(Key::C)) {
        model->CopySelection();
    } else if (Input::GetKeyDown(Key::X)) {
        model->CutSelection();
    } else {
        model->PasteSelection();
    }
}

void RightToolsPanelView::Describe(Fields<RightToolsPanelView>& fields) {
    using Self = RightToolsPanelView;
    fields.Add("m_selectionToolButton", &Self::m_selectionToolButton);
    fields.Add("m_takeScreenshotButton", &Self::m_takeScreenshotButton);
    fields.Add("m_rotateClockwiseButton", &Self::m_rotateClockwiseButton);
    fields.Add("m_rotateCounterClockwiseButton", &Self::m_rotateCounterClockwiseButton);
    fields.Add("m_horizontalFlipButton", &Self::m_horizontalFlipButton);
    fields.Add("m_verticalFlipButton", &Self::m_verticalFlipButton);
    fields.Add("m_rowNumbersToggle", &Self::m_rowNumbersToggle);
    fields.Add("m_negSpaceToggle", &Self::m_negSpaceToggle);
    fields.Add("m_normalColorBlock", &Self::m_normalColorBlock);
    fields.Add("m_highlightedColorBlock", &Self::m_highlightedColorBlock);
}

void RightToolsPanelView::Awake() {
    using Model = LevelEditorViewModel;
    // The model is looked up at each click and not captured, so it may be set or replaced after
    // Awake. It must be there by the first click.
    const auto bind = [this](Button& button, auto command) {
        button.ClickEvent.Add(this, [this, command] { (ViewModel()->*command)(); });
    };
    bind(*m_selectionToolButton, &Model::ToggleSelectionTool);
    bind(*m_takeScreenshotButton, &Model::TakeScreenshot);
    bind(*m_rotateClockwiseButton, &Model::RotateSelectionClockwise);
    bind(*m_rotateCounterClockwiseButton, &Model::RotateSelectionCounterClockwise);
    bind(*m_horizontalFlipButton, &Model::FlipSelectionHorizontally);
    bind(*m_verticalFlipButton, &Model::FlipSelectionVertically);
    m_negSpaceToggle->ValueChangedEvent.Add(this, [this](bool isOn) { ViewModel()->SetPasteNegativeSpace(isOn); });
    m_rowNumbersToggle->ValueChangedEvent.Add(this, [this](bool isOn) { ViewModel()->SetRowNumbersActive(isOn); });
}

// The keys click the buttons instead of calling the model, so both take the same path. Shift picks
// the opposite turn, or the vertical flip.
void RightToolsPanelView::Update() {
    if (Input::GetKeyDown(Key::L)) {
        m_selectionToolButton->Click();
    }
    if (Input::GetKeyDown(Key::A)) {
        (InputHelper::Shift() ? m_rotateCounterClockwiseButton : m_rotateClockwiseButton)->Click();
    }
    if (Input::GetKeyDown(Key::D)) {
        (InputHelper::Shift() ? m_verticalFlipButton : m_horizontalFlipButton)->Click();
    }
}

// Also runs without a model: the tool then counts as off, and the toggles still show the stored
// settings, which are read statically.
void RightToolsPanelView::RefreshView() {
    const bool isSelecting = ViewModel() != nullptr && ViewModel()->SelectionToolActive();
    m_selectionToolButton->SetColors(isSelecting ? m_highlightedColorBlock : m_normalColorBlock);
    // Matches Transform in the model, which ignores turns and flips while the tool is off.
    for (const auto& button :
         {m_rotateClockwiseButton, m_rotateCounterClockwiseButton, m_horizontalFlipButton, m_verticalFlipButton}) {
        button->SetInteractable(isSelecting);
    }
    // Without notify, because the toggles' handlers call the setters, which announce a property
    // and would lead straight back into this refresh.
    m_negSpaceToggle->SetIsOnWithoutNotify(LevelEditorViewModel::PasteNegativeSpace());
    m_rowNumbersToggle->SetIsOnWithoutNotify(LevelEditorViewModel::RowNumbersActive());
}

void LevelEditorView::Describe(Fields<LevelEditorView>& fields) {
    fields.Add("m_rightToolsPanelView", &LevelEditorView::m_rightToolsPanelView);
    fields.Add("m_boardView", &LevelEditorView::m_boardView);
}

void LevelEditorView::Update() {
    // Shift that types a capital into a field is no redo.
    if (EventSystem::Focus() != nullptr) {
        return;
    }
    if (Input::GetKeyDown(Key::Z)) {
        ViewModel()->Undo();
    }
    if (Input::GetKeyDown(Key::LeftShift) || Input::GetKeyDown(Key::RightShift)) {
        ViewModel()->Redo();
    }
}

// Passes on whatever model is set, even none. Later property changes reach the child views through
// the model they get here, so this view's own RefreshProperty has nothing to do.
void LevelEditorView::RefreshView() {
    m_rightToolsPanelView->SetViewModel(ViewModel());
    m_boardView->SetViewModel(ViewModel());
}

} // namespace Vektal
