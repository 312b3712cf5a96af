/*
 * Moves levels between files and the editor. A file is read into a level object of its own, whose
 * settings and bubbles are then copied into the editor's level and board, after which the undo
 * history starts over. Saving goes the other way: the row count and the bubbles are taken from the
 * board just before the level is written. A successful load or save stores the path in the
 * preferences, and that one entry serves the next save, the test play and the next start of the
 * editor.
 */
#include "Blimks/LevelFlow/BlimkGameInitializer.h"
#include "BubbleShooterFramework/Levels/LevelLoader.h"
#include "BubbleShooterFramework/Levels/LevelText.h"
#include "engine/Data/Data.h"
#include "engine/Data/TypeInfo.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/Preferences.h"
#include "engine/Text/Text.h"
#include "engine/Util/Strings.h"
#include "tools/LevelEditor/LevelEditor.h"
#include "tools/LevelEditor/Panels/FileChooser.h"
#include "tools/LevelEditor/TestPlay/LevelEditorStats.h"

namespace Vektal {

namespace {

constexpr int DefaultBubbleCount = 30;
constexpr int DefaultTargetWinRate = 50;
constexpr std::size_t StartingBubbleCount = 50;

// Leaves the type of the target alone, because randomizers are looked up by type and a changed one
// would no longer be found.
void CopyRandomizer(const ColorRandomizer& from, ColorRandomizer& to) {
    to.SetRandomMethod(from.GetRandomMethod());
    for (const BubbleColorMask color : SingleColors) {
        to.SetRandomWeight(color, from.RandomWeight(color));
    }
}

void ResetRandomizer(ColorRandomizer& randomizer) {
    // Only the method and the weights of this temporary are used; its undefined type is not
    // copied.
    CopyRandomizer({RandomType::undefined, RandomMethod::each, 1, 1, 1, 1, 0, 0}, randomizer);
}

/// Of a repeated type, the first.
const ColorRandomizer* FindRandomizer(const ILevelData& level, RandomType type) {
    const auto found = std::ranges::find(level.colorRandomizers, type, &ColorRandomizer::GetRandomType);
    return found != level.colorRandomizers.end() ? found->get() : nullptr;
}

/// Exactly the six colours, in the level's order. Of a repeated colour the later weight holds; a missing one has none.
OrderedMap<BubbleColorMask, float> ValidColorWeights(const ILevelData& level) {
    // A level listing red 2, blue 1 and red 3 gives red 3 and blue 1, followed by green, purple,
    // teal and yellow at 0.
    OrderedMap<BubbleColorMask, float> weights;
    for (const ColorWeightPair& pair : level.colorWeights) {
        // Masks that are not a single colour are dropped, so the result cannot grow beyond the
        // pairs that CopySettings fills.
        if (std::ranges::count(SingleColors, pair.GetColor()) > 0) {
            weights[pair.GetColor()] = pair.Weight();
        }
    }
    // Those the level lacks follow, by name.
    for (const BubbleColorMask color : {BubbleColorMask::blue, BubbleColorMask::green, BubbleColorMask::purple,
                                        BubbleColorMask::red, BubbleColorMask::teal, BubbleColorMask::yellow}) {
        weights.TryAdd(color, 0);
    }
    return weights;
}

} // namespace

void LevelEditor::SetFileNameWithoutExt(std::string name) {
    m_fileNameWithoutExt = std::move(name);
    m_levelName->SetText(m_fileNameWithoutExt);
}

int LevelEditor::LevelIndex() const {
    // "level_12" gives 11, since the index counts from 0. A name without an underscore gives 0,
    // and "level_x" gives -1.
    const std::vector<std::string> parts = Strings::Split(m_fileNameWithoutExt, '_');
    if (parts.size() < 2) {
        return 0;
    }
    const std::optional<int> number = Strings::ParseInt(parts[1]);
    return number ? *number - 1 : -1;
}

std::filesystem::path LevelEditor::LastLoadedLevelPath() {
    return Preferences::GetString(LastLoadedLevelKey);
}

// The name and the stored path are set together, since Save looks at the name to decide whether it
// may write to that path.
void LevelEditor::Remember(const std::filesystem::path& file) {
    SetFileNameWithoutExt(file.stem());
    Preferences::SetString(LastLoadedLevelKey, file.string());
}

void LevelEditor::SetDefaultLevelSettings() {
    ILevelData& level = *m_levelData;
    for (ColorWeightPair& pair : level.colorWeights) {
        pair.SetWeight(1);
    }
    ShowColorWeights();
    SetStartingBubbles({});
    for (const auto& randomizer : level.colorRandomizers) {
        ResetRandomizer(*randomizer);
    }
    level.SetBubbleCount(DefaultBubbleCount);
    level.SetTargetWinRate(DefaultTargetWinRate);
    level.starScore1 = level.starScore2 = level.starScore3 = 0;
    level.version.reset();
    m_versionLabel->SetText("");
    // Otherwise a new level with bubbles in the same rows would take over the row count of the
    // file opened before.
    m_loadedRows.reset();
}

void LevelEditor::SetStartingBubbles(std::span<const BubbleColorMask> colors) const {
    ObservedList<BubbleColorMask>& starting = m_levelData->startingBubbles;
    // Three colours are followed by 47 colourless entries, while a list of 60 keeps all 60. Each
    // entry is written, so nothing of the level before remains.
    starting.resize(std::max(colors.size(), StartingBubbleCount));
    for (int i = 0; i < std::ssize(starting); ++i) {
        starting.Set(i, i < std::ssize(colors) ? colors[i] : BubbleColorMask::colorless);
    }
}

void LevelEditor::New() {
    ClearBoard();
    SetDefaultLevelSettings();
    // With an empty name, saving no longer goes to the file opened before, although its path is
    // still stored.
    SetFileNameWithoutExt("");
    Top();
}

LevelDataPtr LevelEditor::LoadLevelDataFromPath(const std::filesystem::path& file, std::string* refusal) {
    // The extension alone chooses the reader. Only the reader for levels written by hand gives a
    // reason; for other files `refusal` stays as it was.
    if (file.extension() != LevelText::FileExtension) {
        return LevelLoader::Instance()->TryLoadFromAbsolutePath(file);
    }
    try {
        return LevelText::ReadFile(file);
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        if (refusal != nullptr) {
            *refusal = error.what();
        }
        return nullptr;
    }
}

LevelDataPtr LevelEditor::LoadLevelDataFromFile(const std::string& name, const std::string& resourcesPath) {
    return LevelLoader::Instance()->TryLoadFromResourcesPath(resourcesPath + name);
}

std::vector<std::string> LevelEditor::FileExtensions() {
    return {LevelLoader::Instance()->FileExtension(), std::string(LevelText::FileExtension)};
}

void LevelEditor::Open() {
    m_fileChooser->AskToOpen(FileExtensions(), [this](const std::filesystem::path& file) {
        if (Load(file)) {
            Bottom();
        }
    });
}

bool LevelEditor::Load(const std::filesystem::path& file) {
    std::string refusal;
    const LevelDataPtr loaded = LoadLevelDataFromPath(file, &refusal);
    if (!loaded) {
        Log::Warning("LevelEditor got a null ");
        // A level written by hand says why, as in the log; its reason begins with the file's name.
        Say(refusal.empty() ? fmt::format("{} is not a level.", file.filename().string())
                            : fmt::format("Not a level: {}", refusal));
        return false;
    }
    if (!Load(loaded)) {
        const ILevelData& data = *loaded;
        Log::Error("Failed to load levelData {}", Detail::ShortTypeName(typeid(data)));
        return false;
    }
    // Comes only after a successful load, so a refused file is not reopened at the next start, and
    // before the event, so that listeners find the new name.
    Remember(file);
    Log::Info("Successfully loaded level {} Announcing.", m_fileNameWithoutExt);
    LoadEvent.Invoke(loaded);
    return true;
}

bool LevelEditor::Load(const LevelDataPtr& loaded) {
    if (!loaded) {
        Log::Warning("Cannot read level data.");
        return false;
    }
    // The settings go first, because LoadBubbles passes the level's randomizers to the board, and
    // they should hold the file's values by then.
    CopySettings(*loaded);
    LoadBubbles(*loaded);
    // Makes the loaded board the only snapshot, so undo cannot step back into the level opened
    // before.
    m_undoTimeLord->Reset();
    return true;
}

void LevelEditor::CopySettings(ILevelData& loaded) {
    ILevelData& level = *m_levelData;
    level.SetBubbleCount(loaded.BubbleCount());
    level.SetTargetWinRate(loaded.TargetWinRate());
    level.starScore1 = loaded.starScore1;
    level.starScore2 = loaded.starScore2;
    level.starScore3 = loaded.starScore3;
    level.version = loaded.version;
    m_versionLabel->SetText(level.version.value_or(""));
    SetStartingBubbles(loaded.startingBubbles);

    // Walks both lists in step, so the level needs a pair for each of the six colours. The colour
    // is written along with the weight, which gives the level the file's order of colours.
    for (auto pair = level.colorWeights.begin(); const auto& [color, weight] : ValidColorWeights(loaded)) {
        pair->SetColor(color);
        pair->SetWeight(weight);
        ++pair;
    }
    ShowColorWeights();

    // By type, not by place: a file may list any of them, and a level that has one twice cannot be played.
    for (const auto& randomizer : level.colorRandomizers) {
        if (const ColorRandomizer* source = FindRandomizer(loaded, randomizer->GetRandomType())) {
            CopyRandomizer(*source, *randomizer);
        } else {
            // A type that the file leaves out goes back to the defaults; it would otherwise keep
            // the values of the level before.
            ResetRandomizer(*randomizer);
        }
    }
}

void LevelEditor::LoadBubbles(const ILevelData& loaded) {
    Log::Info("Clearing existing board.");
    BoardMemento memento{loaded.bubbles, ColorRandomizers()};
    // Only the types that the file lists are offered in the first load, so a bubble cannot take up
    // a randomizer that its file never had.
    memento.ColorRandomizers.RemoveIf(
        [&](const auto& entry) { return FindRandomizer(loaded, entry.first) == nullptr; });
    m_board->LoadMemento(memento, GetBubbleDatabase());
    // Bubbles that named a randomizer which the file lacks are now fixed. What is painted from here on may use any.
    if (memento.ColorRandomizers.size() < m_levelData->colorRandomizers.size()) {
        // The bubbles are read back from the board, where they are fixed by now. Passing the
        // file's bubbles again would tie them to the randomizers just held back.
        m_board->LoadMemento({m_board->CreateMemento().Bubbles, ColorRandomizers()}, GetBubbleDatabase());
    }
    // Read from the board after loading, for RowCountToSave to compare with later.
    m_loadedRows = {m_board->FirstOccupiedRow(), m_board->LastOccupiedRow(), loaded.rowCount};
}

int LevelEditor::RowCountToSave() const {
    const int first = m_board->FirstOccupiedRow();
    const int last = m_board->LastOccupiedRow();
    // A boss level is cut into segments by its row count, so empty rows that its file counted must stay counted.
    const bool isAsLoaded = m_loadedRows && m_loadedRows->first == first && m_loadedRows->last == last;
    // If a file counts 20 rows and has bubbles in rows 0 to 14, it is saved with max(15, 20) = 20
    // rows while those bounds hold. Once a bubble is added in row 15, the count is 16.
    return std::max(last - first + 1, isAsLoaded ? m_loadedRows->rowCount : 0);
}

bool LevelEditor::Save(const std::filesystem::path& file) {
    // The row count and the bubbles of the level may lag behind the board, so both are refreshed
    // before writing.
    m_levelData->rowCount = RowCountToSave();
    m_levelData->bubbles = m_board->CreateMemento().Bubbles;
    // Returning before Remember keeps the name and the stored path with the old file.
    if (!LevelLoader::Instance()->Save(file, *m_levelData)) {
        Say(fmt::format("Could not save {}.", file.filename().string()));
        return false;
    }
    Remember(file);
    Say(fmt::format("Saved {}.", file.filename().string()));
    SaveEvent.Invoke();
    return true;
}

bool LevelEditor::Save() {
    OnTrimButtonClicked();
    if (m_fileNameWithoutExt.empty()) {
        Say("Give the level a name first: Save as.");
        return false;
    }
    // For a level written by hand only the extension changes. Remember then stores the new path,
    // so later saves go to that file and the one written by hand stays as it is.
    return Save(LastLoadedLevelPath().replace_extension(LevelLoader::Instance()->FileExtension()));
}

void LevelEditor::SaveAs() {
    m_fileChooser->AskToSave(LevelLoader::Instance()->FileExtension(), m_fileNameWithoutExt,
                             [this](const std::filesystem::path& file) {
                                 // Trimming waits until a file is chosen, so opening the chooser
                                 // does not change the board.
                                 OnTrimButtonClicked();
                                 Save(file);
                             });
}

void LevelEditor::OnSaveButtonClicked() {
    if (m_fileNameWithoutExt.empty()) {
        SaveAs();
    } else {
        Save();
    }
}

void LevelEditor::Test() {
    // The game is given a path and not the level in memory, so without a successful save it would
    // play an older state.
    if (!Save()) {
        return;
    }
    LevelEditorStatsManager& stats = LevelEditorStatsManager::CreateInstance();
    stats.Stats().Play();
    // Takes the whole file name, not the number that LevelIndex gives.
    stats.Stats().levelIndex = m_fileNameWithoutExt;
    TestLevel();
}

void LevelEditor::TestLevel() const {
    using Initializer = BlimkGameInitializer;
    Initializer::SetLevelConfiguration(Initializer::isTestingKey, true);
    Initializer::SetLevelConfiguration(Initializer::levelAbsoluteFilepathKey, LastLoadedLevelPath().string());
    Initializer::SetLevelConfiguration(Initializer::isReplayKey, false);
    Initializer::SetLevelConfiguration(Initializer::customSuperType, "");
    // Comes last, because the level's configuration has to be in place before the scene starts.
    Initializer::PlayLevel(m_gameplaySceneName);
}

} // namespace Vektal
