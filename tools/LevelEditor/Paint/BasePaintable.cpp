/*
 * Gives palette tools their icon, click events, hover state and lazily made preview, and supplies
 * the placing routine for bubble tools. A click on a cell either reconfigures a bubble of the
 * tool's type or creates one, puts it on the board through the overridable SetCell and then
 * configures it. Removal helpers are shared by the derived tools.
 */
#include "tools/LevelEditor/Paint/BasePaintable.h"

#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "tools/LevelEditor/BoardEdits.h"
#include "tools/LevelEditor/LevelEditor.h"

namespace Vektal {

void BasePaintable::Describe(Fields<BasePaintable>& fields) {
    fields.Add("m_iconKey", &BasePaintable::m_iconKey);
    fields.Add("m_image", &BasePaintable::m_image);
    fields.Add("m_clickOnly", &BasePaintable::m_clickOnly);
    fields.Add("m_previewPrefab", &BasePaintable::m_previewPrefab);
}

Node* BasePaintable::IconNode() const {
    // Without an assigned image, the icon is looked up by the node name "Icon".
    return m_image ? m_image->GetNode() : GetNode()->Find("Icon");
}

void BasePaintable::ShowIcon(const LevelEditorIconDatabase& icons) const {
    const Sprite icon = icons.GetIcon(IconKey());
    IconNode()->GetComponent<Image>()->SetSprite(icon ? icon : icons.GetDefaultIcon());
}

void BasePaintable::OnHoverExit(LevelEditor& /*editor*/) {
    m_isHovering = false;
    // The preview is hidden, not destroyed, so that the next hover can use it again.
    if (m_preview) {
        m_preview->SetActive(false);
    }
}

void BasePaintable::OnPointerClick(const PointerEvent& event) {
    if (event.button == MouseButton::Left) {
        LeftClickEvent.Invoke(this);
    } else if (event.button == MouseButton::Right) {
        RightClickEvent.Invoke(this);
    }
}

Node* BasePaintable::Preview() {
    if (!m_preview && m_previewPrefab) {
        m_preview = Instantiate(m_previewPrefab);
    }
    return m_preview;
}

void BasePaintable::RemoveBubble(IBoard& board, VectorHex cell, int layer) {
    IBubble* bubble = board.GetCell(cell, layer);
    // The parts are erased before the bubble from which their list is read. An empty layer gives
    // null, which fails this cast and the test below, so nothing happens.
    if (auto* connected = dynamic_cast<IConnectedBubble*>(bubble)) {
        for (IBubble* part : connected->GetConnectedBubbles()) {
            BoardEdits::Erase(board, *part);
        }
    }
    if (bubble != nullptr) {
        BoardEdits::Erase(board, *bubble);
    }
}

void BasePaintable::RemoveBubbles(IBoard& board, VectorHex cell) {
    for (const IBubble* bubble : board.GetCells(cell)) {
        RemoveBubble(board, cell, bubble->Layer());
    }
}

void BubblePaintable::Describe(Fields<BubblePaintable>& fields) {
    fields.Base<BasePaintable>();
    fields.Add("bubbleType", &BubblePaintable::m_bubbleType);
}

void BubblePaintable::OnClick(LevelEditor& editor, VectorHex cell) {
    IBoard& board = editor.GetBoard();
    const std::vector<IBubble*> present = board.GetCells(cell);
    // A drag calls this in many frames over one cell. Finding the type already there avoids
    // building a new bubble each time, and CanPlace is not asked.
    if (const auto same = std::ranges::find(present, m_bubbleType, &IBubble::GetBubbleType); same != present.end()) {
        Configure(**same);
    } else if (IBubble* bubble = CanPlace(board, cell) ? GetBubble(editor) : nullptr) {
        SetCell(board, cell, *bubble);
        Configure(*bubble);
    }
}

void BubblePaintable::SetCell(IBoard& board, VectorHex cell, IBubble& bubble) const {
    // A plain bubble for layer 0 leaves an overlay in layer 1 alone, while a special bubble clears
    // both.
    if (bubble.GetBubbleType() != NormalBubbleType) {
        RemoveBubbles(board, cell);
    }
    ReplaceInOwnLayer(board, cell, bubble);
}

void BubblePaintable::ReplaceInOwnLayer(IBoard& board, VectorHex cell, IBubble& bubble) {
    // Clears the slot first. If the old occupant is a part of a larger bubble, its other cells are
    // emptied too.
    RemoveBubble(board, cell, bubble.Layer());
    board.SetCell(cell, &bubble, bubble.Layer());
}

IBubble* BubblePaintable::CreateBubble(LevelEditor& editor, int bubbleType) {
    return BoardEdits::Create(editor.GetBoard(), editor.GetBubbleDatabase(), bubbleType);
}

} // namespace Vektal
