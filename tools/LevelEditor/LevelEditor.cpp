/*
 * Runs the editor scene from start to end. Awake builds the level, the board, the undo history and
 * the grid, then ties the panels to them; Start sets defaults, reopens the last file and puts the
 * tools back in hand. Panels and level reach each other through events, so the level object must
 * stay the same one for as long as the editor lives. Row numbers and the board's vertical place
 * are brought up to date in LateUpdate instead, once a frame.
 */
#include "tools/LevelEditor/LevelEditor.h"

#include "BubbleShooterFramework/Bubbles/BubbleDatabase.h"
#include "engine/Audio/SoundRequests.h"
#include "engine/Core/PerRun.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Screen.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Toggle.h"
#include "tools/LevelEditor/BoardEdits.h"
#include "tools/LevelEditor/BoardOverlays.h"
#include "tools/LevelEditor/LevelEditorIconDatabase.h"
#include "tools/LevelEditor/Paint/ColorPaintables.h"
#include "tools/LevelEditor/Panels/EditorControls.h"
#include "tools/LevelEditor/Panels/FileChooser.h"

#include <algorithm>
#include <optional>

namespace Vektal {

namespace {
constexpr int RowsInView = 10;
constexpr double MessageSeconds = 4;

/// The tools in the two buttons' hands, by their place in the palette: they are there again when the editor comes
/// back from a test play.
struct ToolsInHand {
    // Empty if the tool has no place in the palette. Places are kept rather than pointers, because
    // the tools go when the scene does.
    std::optional<std::size_t> left;
    std::optional<std::size_t> right;
};
PerRun<ToolsInHand> s_toolsInHand;
} // namespace

void EditorPage::Describe(Fields<EditorPage>& fields) {
    fields.Add("tab", &EditorPage::tab);
    fields.Add("panel", &EditorPage::panel);
}

void LevelEditor::Describe(Fields<LevelEditor>& fields) {
    fields.Add("gameplaySceneName", &LevelEditor::m_gameplaySceneName);
    fields.Add("toolSound", &LevelEditor::m_toolSound);
    fields.Add("iconDatabase", &LevelEditor::m_iconDatabase);
    fields.Add("boardPrefab", &LevelEditor::m_boardPrefab);
    fields.Add("boardGridDrawerPrefab", &LevelEditor::m_boardGridDrawerPrefab);
    fields.Add("boardPlacement", &LevelEditor::m_boardPlacement);
    fields.Add("fileChooser", &LevelEditor::m_fileChooser);
    fields.Add("versionLabel", &LevelEditor::m_versionLabel);
    fields.Add("levelName", &LevelEditor::m_levelName);
    fields.Add("message", &LevelEditor::m_message);
    fields.Add("weightFields", &LevelEditor::m_weightFields);
    fields.Add("startingBubbleButtons", &LevelEditor::m_startingBubbleButtons);
    fields.Add("bubbleCounterUI", &LevelEditor::m_bubbleCounterUI);
    fields.Add("pages", &LevelEditor::m_pages);
    fields.Add("m_activePaint1", &LevelEditor::m_activePaint1);
    fields.Add("m_activePaint2", &LevelEditor::m_activePaint2);
    // Tied to the click handler and not to Save itself, so that a level without a name goes to
    // SaveAs.
    fields.Method("Save", &LevelEditor::OnSaveButtonClicked);
    fields.Method("SaveAs", &LevelEditor::SaveAs);
    fields.Method("Open", &LevelEditor::Open);
    fields.Method("New", &LevelEditor::New);
    fields.Method("ClearBoard", &LevelEditor::ClearBoard);
    fields.Method("Top", &LevelEditor::Top);
    fields.Method("Bottom", &LevelEditor::Bottom);
    fields.Method("Randomize", &LevelEditor::Randomize);
    fields.Method("Redraw", &LevelEditor::Redraw);
    fields.Method("Trim", &LevelEditor::OnTrimButtonClicked);
    fields.Method("Test", &LevelEditor::Test);
}

void LevelEditor::Awake() {
    Screen::AllowWide(true);
    m_levelData = InitializeLevelData();
    // Needs the level, whose randomizers it hands to the random tools.
    FindPaintables();

    m_board = Instantiate<IBoard>(m_boardPrefab, m_boardPlacement);
    m_board->Init();
    BoardEdits::SortAsInPlay(*m_board);
    // An empty snapshot hands the board the randomizers, which undo needs even before a level is loaded.
    m_board->LoadMemento({.ColorRandomizers = ColorRandomizers()}, GetBubbleDatabase());
    m_board->Resize(m_board->ColCount(), RowsInView);
    // The constructor takes its first snapshot at once, so the board has to be set up by now.
    m_undoTimeLord = std::make_unique<BoardTimeLord>(*m_board, GetBubbleDatabase());
    m_boardGridDrawer = Instantiate<BoardGridDrawer>(m_boardGridDrawerPrefab, m_boardPlacement);
    m_boardGridDrawer->Init(*m_board);
    Bind();
}

void LevelEditor::Start() {
    // Defaults and an empty name come first, so that the editor shows a new, unnamed level if the
    // last file fails to load.
    SetDefaultLevelSettings();
    SetFileNameWithoutExt("");
    if (const std::filesystem::path last = LastLoadedLevelPath(); !last.empty()) {
        Load(last);
    }
    // A place beyond the end of the palette counts as no tool. Null leaves the tool that is
    // already in hand.
    const auto inHand = [this](std::optional<std::size_t> index) -> BasePaintable* {
        return index && *index < m_paintables.size() ? m_paintables[*index].Get() : nullptr;
    };
    if (BasePaintable* left = inHand(s_toolsInHand->left)) {
        SetActivePaint1(left);
    }
    if (BasePaintable* right = inHand(s_toolsInHand->right)) {
        SetActivePaint2(right);
    }
    // Without this, the first LateUpdate would measure the shift from 0 and move the bubbles by
    // the whole of MaxY.
    m_topEdge = m_board->MaxY();
    Bottom();
    // Bind ties the panels only to later changes of their tabs, so their first state is set here.
    for (const EditorPage& page : m_pages) {
        page.panel->SetActive(page.tab->IsOn());
    }
}

void LevelEditor::LateUpdate() {
    // The board keeps its place under the command bar when the window changes shape.
    if (const float shift = m_board->MaxY() - std::exchange(m_topEdge, m_board->MaxY()); shift != 0) {
        m_board->BubbleContainer()->Translate({0, shift});
    }
    // The flag is read and cleared before the row is compared. Behind the || it could be skipped
    // and cause a second rebuild in the next frame. Several resizes within one frame cost a single
    // rebuild.
    if (std::exchange(m_rowNumbersAreStale, false) || m_numberedLastRow != m_board->LastOccupiedRow()) {
        m_numberedLastRow = m_board->LastOccupiedRow();
        m_board->ClearRowNumbers();
        m_board->SpawnRowNumbers();
    }
}

void LevelEditor::OnDestroy() {
    Screen::AllowWide(false);
}

void LevelEditor::FindPaintables() {
    // The order found here is the palette order to which the places in s_toolsInHand refer, so it
    // has to be the same each time the scene loads.
    for (BasePaintable* tool : Scenes::FindComponents<BasePaintable>(true)) {
        m_paintables.emplace_back(tool);
        tool->ShowIcon(*m_iconDatabase);
        if (auto* random = dynamic_cast<RandomBubblePaintable*>(tool)) {
            m_randomPaintables.emplace_back(random);
        }
    }
    if (m_randomPaintables.empty()) {
        Log::Error("Can't find RandomBubblePaintable");
    }
    // Tools and randomizers are paired by position, and the shorter list sets the limit: with
    // three tools and two randomizers, the third tool gets no Init.
    for (std::size_t i = 0; i < std::min(m_randomPaintables.size(), m_levelData->colorRandomizers.size()); ++i) {
        m_randomPaintables[i]->Init(m_levelData->colorRandomizers[i]);
    }
}

void LevelEditor::Bind() {
    for (const Ref<BasePaintable>& tool : m_paintables) {
        tool->LeftClickEvent.Add(this, [this](BasePaintable* picked) {
            SoundRequests::Play(m_toolSound);
            SetActivePaint1(picked);
        });
        tool->RightClickEvent.Add(this, [this](BasePaintable* picked) {
            SoundRequests::Play(m_toolSound);
            SetActivePaint2(picked);
        });
    }

    m_weightFields->WeightEdited.Add(this, [this](BubbleColorMask color, float weight) {
        std::ranges::find(m_levelData->colorWeights, color, &ColorWeightPair::GetColor)->SetWeight(weight);
    });
    // The handlers hang on the pairs themselves, so the pairs must not be replaced after this;
    // CopySettings writes into them instead. One changed weight refreshes all the fields.
    for (ColorWeightPair& pair : m_levelData->colorWeights) {
        pair.WeightChangedEvent.Add(this, [this](float /*weight*/) { ShowColorWeights(); });
    }

    ObservedList<BubbleColorMask>& starting = m_levelData->startingBubbles;
    // Buttons are numbered in the order in which they are found, but the Changed handler below
    // looks them up by child index, so both orders have to agree.
    for (int index = 0; auto* button : m_startingBubbleButtons->GetComponentsInChildren<StartingBubbleButton>(true)) {
        button->Init(index++);
        button->ColorChangedEvent.Add(this, [&starting](int edited, BubbleColorMask color) {
            // A button past the end of the list does nothing, just as the handler below passes
            // over an entry that has no button.
            if (edited < std::ssize(starting)) {
                starting.Set(edited, color);
            }
        });
    }
    starting.Changed.Add(this, [this, &starting](int index) {
        if (index < m_startingBubbleButtons->ChildCount()) {
            m_startingBubbleButtons->Child(index)->GetComponent<StartingBubbleButton>()->SetActiveColorMask(
                starting[index]);
        }
    });

    m_bubbleCounterUI->ValueChanged.Add(this, [this](int count) { m_levelData->SetBubbleCount(count); });
    // Loading a level or setting the defaults changes the count too, so the counter listens to the
    // level as well.
    m_levelData->BubbleCountChangedEvent.Add(m_bubbleCounterUI.Get(), &BubbleCounter::SetValue);
    for (const EditorPage& page : m_pages) {
        page.tab->ValueChangedEvent.Add(page.panel.Get(), &Node::SetActive);
    }
    m_board->BoardSizeChanged.Add(this, [this](int /*columns*/, int /*rows*/) { RefreshRowNumbers(); });
}

const IBubbleDatabase& LevelEditor::GetBubbleDatabase() const {
    return *BubbleDatabase::Instance();
}

ColorRandomizerMap LevelEditor::ColorRandomizers() const {
    ColorRandomizerMap randomizers;
    for (const auto& randomizer : m_levelData->colorRandomizers) {
        // Of a repeated type the first randomizer stays, which agrees with FindRandomizer.
        randomizers.TryAdd(randomizer->GetRandomType(), randomizer);
    }
    return randomizers;
}

void LevelEditor::ShowColorWeights() const {
    for (const ColorWeightPair& pair : m_levelData->colorWeights) {
        m_weightFields->Show(pair.GetColor(), pair.Weight());
    }
}

void LevelEditor::Top() {
    Node* container = m_board->BubbleContainer();
    // Sets the height outright, so any earlier scrolling is dropped; Bottom moves by an amount
    // instead.
    container->SetPosition({container->Position().x, m_board->MaxY()});
}

void LevelEditor::Bottom() {
    if (m_board->GetSize() == 0) {
        Top();
    } else {
        m_board->BubbleContainer()->Translate({0, m_board->GetScrollAmount(RowsInView, false)});
    }
}

void LevelEditor::Trim() const {
    // Without bubbles there is no first or last occupied row to cut by.
    if (m_board->RowCount() <= 1 || m_board->GetSize() == 0) {
        return;
    }
    // The division rounds down to an even count. With bubbles in rows 5 to 9, 5 / 2 * 2 = 4 rows
    // go, and the bubbles end up in rows 1 to 5. The last row must therefore be read again after
    // the removal: the board then gets 5 + 1 = 6 rows.
    m_board->RemoveRows(0, m_board->FirstOccupiedRow() / 2 * 2);
    m_board->Resize(m_board->ColCount(), m_board->LastOccupiedRow() + 1);
}

void LevelEditor::OnTrimButtonClicked() {
    Trim();
    Bottom();
}

void LevelEditor::Redraw() {
    for (IBubble* bubble : m_board->Cells()) {
        // Bubbles that are not random give null here and stay as they are.
        if (auto* randomizable = bubble->AsHandler<IRandomizable>()) {
            randomizable->Normalize();
        }
    }
}

void LevelEditor::Randomize() {
    // The randomizers are reset in a loop of their own, before the first bubble is randomized, so
    // that bubbles sharing one are not split by a reset midway.
    for (const auto& randomizer : m_levelData->colorRandomizers) {
        randomizer->ResetActiveRandomBubble();
    }
    for (IBubble* bubble : m_board->Cells()) {
        if (auto* randomizable = bubble->AsHandler<IRandomizable>()) {
            randomizable->Randomize();
        }
    }
}

std::optional<std::size_t> LevelEditor::PlaceInPalette(const BasePaintable* tool) const {
    const auto found = std::ranges::find(m_paintables, tool, [](const Ref<BasePaintable>& each) { return each.Get(); });
    return found != m_paintables.end() ? std::optional(static_cast<std::size_t>(found - m_paintables.begin()))
                                       : std::nullopt;
}

void LevelEditor::SetActivePaint1(BasePaintable* tool) {
    // Stands before the comparison, so the place is kept even if this tool was in hand already;
    // the event is raised only on a change. Nothing stops the same tool from being in both hands.
    s_toolsInHand->left = PlaceInPalette(tool);
    if (m_activePaint1 != tool) {
        m_activePaint1 = tool;
        ActivePaint1Changed.Invoke(tool);
    }
}

void LevelEditor::SetActivePaint2(BasePaintable* tool) {
    s_toolsInHand->right = PlaceInPalette(tool);
    if (m_activePaint2 != tool) {
        m_activePaint2 = tool;
        ActivePaint2Changed.Invoke(tool);
    }
}

void LevelEditor::Say(const std::string& message) {
    Node* plate = m_message->GetNode()->Parent();
    m_message->SetText(message);
    plate->SetActive(true);
    // The timer of an earlier message would hide this one too soon. With messages at 0 and 3
    // seconds, the plate would go at 4 instead of 7.
    m_messageTimer.Stop();
    m_messageTimer = CallAfter(MessageSeconds, [plate] { plate->SetActive(false); });
}

LevelEditor* LevelEditorAutomator::GetLevelEditor() {
    // The scene is searched only while the kept reference is empty, so repeated calls cost little.
    if (!m_levelEditor) {
        m_levelEditor = Scenes::FindComponent<LevelEditor>();
    }
    return m_levelEditor;
}

} // namespace Vektal
