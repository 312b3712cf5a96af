#pragma once

#include "BubbleShooterFramework/Levels/ILevelData.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Data/Prefab.h"
#include "tools/LevelEditor/BoardTimeLord.h"

namespace Vektal {

class BasePaintable;
class BoardGridDrawer;
class BubbleCounter;
class ColorWeightFields;
class FileChooser;
class LevelEditorIconDatabase;
class RandomBubblePaintable;
class StartingBubbleButton;
class Text;
class Toggle;

/// A panel that shows while its tab is on.
struct EditorPage {
    static void Describe(Fields<EditorPage>& fields);

    Ref<Toggle> tab;
    Ref<Node> panel;
};

/// The level being edited, its board, its file and the two tools in hand. It lives as long as the editor's scene, and
/// reopens the last file when that starts. Loading copies into its one level object, so the panels bind only once.
class LevelEditor : public Component, public ILevelEditor {
public:
    static constexpr const char* SceneName = "BlimksLevelEditor";
    static constexpr std::string_view LastLoadedLevelKey = "lastLoadedLevelKey";

    static void Describe(Fields<LevelEditor>& fields);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    [[nodiscard]] IBoard& GetBoard() const final { return *m_board; }
    [[nodiscard]] const IBubbleDatabase& GetBubbleDatabase() const final;
    [[nodiscard]] ColorRandomizerMap ColorRandomizers() const final;
    [[nodiscard]] ILevelData& GetLevelData() const { return *m_levelData; }
    [[nodiscard]] BoardTimeLord& UndoTimeLord() const { return *m_undoTimeLord; }
    [[nodiscard]] BoardGridDrawer& GridDrawer() const { return *m_boardGridDrawer; }
    [[nodiscard]] const LevelEditorIconDatabase& Icons() const { return *m_iconDatabase; }
    [[nodiscard]] FileChooser& Chooser() const { return *m_fileChooser; }

    // Files

    /// Empty for a level that has no file yet.
    [[nodiscard]] const std::string& FileNameWithoutExt() const { return m_fileNameWithoutExt; }
    void SetFileNameWithoutExt(std::string name);
    /// From a name such as "level_12"; -1 if what follows the underscore is no number.
    [[nodiscard]] int LevelIndex() const;
    [[nodiscard]] static std::filesystem::path LastLoadedLevelPath();

    /// Of the files that the editor opens: level files, and levels written by hand.
    [[nodiscard]] static std::vector<std::string> FileExtensions();
    /// A level file, or a level written by hand. Null if it is neither, with why in `refusal` where that is known.
    [[nodiscard]] static LevelDataPtr LoadLevelDataFromPath(const std::filesystem::path& file,
                                                            std::string* refusal = nullptr);
    [[nodiscard]] static LevelDataPtr LoadLevelDataFromFile(const std::string& name, const std::string& resourcesPath);
    /// A file that is no level leaves the open one as it was.
    bool Load(const std::filesystem::path& file);
    bool Load(const LevelDataPtr& loaded);
    /// A failure leaves the old file whole.
    bool Save(const std::filesystem::path& file);
    /// Trims, and saves to the current file if there is one. A level written by hand gets a level file beside it.
    bool Save();
    void SaveAs();
    void Open();
    void New();
    /// Saves, and plays the saved file.
    void Test();

    // The board

    void ClearBoard() { m_board->ClearAndDestroyBubbles(); }
    void Top();
    void Bottom();
    /// Removes the empty rows below the bubbles, and those above in pairs, so that no row shifts sideways.
    void Trim() const;
    /// Shows the random bubbles by their labels.
    void Redraw();
    /// Shows one way in which the random bubbles can turn out.
    void Randomize();
    void RefreshRowNumbers() { m_rowNumbersAreStale = true; }

    // Tools

    [[nodiscard]] BasePaintable* ActivePaint1() const { return m_activePaint1; }
    [[nodiscard]] BasePaintable* ActivePaint2() const { return m_activePaint2; }
    void SetActivePaint1(BasePaintable* tool);
    void SetActivePaint2(BasePaintable* tool);
    [[nodiscard]] const std::vector<Ref<BasePaintable>>& Paintables() const { return m_paintables; }
    [[nodiscard]] const std::vector<Ref<RandomBubblePaintable>>& RandomPaintables() const { return m_randomPaintables; }

    /// Shows a line under the board for a few seconds.
    void Say(const std::string& message);

    Event<LevelDataPtr> LoadEvent;
    Event<> SaveEvent;
    Event<BasePaintable*> ActivePaint1Changed;
    Event<BasePaintable*> ActivePaint2Changed;

protected:
    /// With six colour weights and every randomizer.
    [[nodiscard]] virtual LevelDataPtr InitializeLevelData() = 0;
    /// Ties the controls to the level. The ties end with the scene.
    virtual void Bind();
    virtual void SetDefaultLevelSettings();
    /// Everything but the bubbles.
    virtual void CopySettings(ILevelData& loaded);

private:
    /// The occupied rows of a level as it was opened, and the row count that its file gave.
    struct RowSpan {
        int first = 0;
        int last = 0;
        int rowCount = 0;
    };

    void FindPaintables();
    void ShowColorWeights() const;
    void SetStartingBubbles(std::span<const BubbleColorMask> colors) const;
    void LoadBubbles(const ILevelData& loaded);
    [[nodiscard]] int RowCountToSave() const;
    void Remember(const std::filesystem::path& file);
    void TestLevel() const;
    void OnSaveButtonClicked();
    void OnTrimButtonClicked();

    std::string m_gameplaySceneName = "Gameplay";
    /// Played when a tool is clicked in the palette.
    AudioClip m_toolSound;
    Ref<LevelEditorIconDatabase> m_iconDatabase;
    Prefab m_boardPrefab;
    Prefab m_boardGridDrawerPrefab;
    Ref<Node> m_boardPlacement;
    Ref<FileChooser> m_fileChooser;
    Ref<Text> m_versionLabel;
    Ref<Text> m_levelName;
    Ref<Text> m_message;
    Ref<ColorWeightFields> m_weightFields;
    Ref<Node> m_startingBubbleButtons;
    Ref<BubbleCounter> m_bubbleCounterUI;
    std::vector<EditorPage> m_pages;
    Ref<BasePaintable> m_activePaint1;
    Ref<BasePaintable> m_activePaint2;

    LevelDataPtr m_levelData;
    Ref<IBoard> m_board;
    Ref<BoardGridDrawer> m_boardGridDrawer;
    std::unique_ptr<BoardTimeLord> m_undoTimeLord;
    std::vector<Ref<BasePaintable>> m_paintables;
    std::vector<Ref<RandomBubblePaintable>> m_randomPaintables;
    std::string m_fileNameWithoutExt;
    std::optional<RowSpan> m_loadedRows;
    RoutineHandle m_messageTimer;
    float m_topEdge = 0;
    int m_numberedLastRow = -1;
    bool m_rowNumbersAreStale = true;
};

/// Finds the scene's editor for whoever works it from outside, also after the scene was loaded anew.
class LevelEditorAutomator : public Component {
public:
    /// Null outside the editor's scene.
    [[nodiscard]] LevelEditor* GetLevelEditor();

private:
    Ref<LevelEditor> m_levelEditor;
};

} // namespace Vektal
