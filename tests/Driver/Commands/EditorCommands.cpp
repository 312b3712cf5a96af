/*
 * Lets a driver script open the level editor, act on the cells of its board and read its state.
 * OpenEditor loads the scene and prepares a folder of levels in the profile; the cell command and
 * the editor reading then find the open editor through Editor, which throws when there is none.
 * Pointer actions are not carried out here but passed back to the driver as ordinary script lines.
 */
#include "engine/Core/Scenes.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Storage/Files.h"
#include "tests/Driver/Driver.h"
#include "tools/LevelEditor/BlimksLevelEditor.h"
#include "tools/LevelEditor/Paint/BasePaintable.h"
#include "tools/LevelEditor/Panels/FileChooser.h"
#include "tools/LevelEditor/TestPlay/LevelEditorStats.h"

namespace Vektal {

namespace {

constexpr Vec2 WideWindow{1920, 1080};

/// Its file chooser starts in the profile, so that no script writes to the built-in levels.
void OpenEditor(Driver& driver, const Words& words) {
    // The scene comes first, and the window is widened only once that command has run.
    driver.Run(fmt::format("scene {}", LevelEditor::SceneName));
    Screen::SetWindowSize(WideWindow);
    const std::filesystem::path folder = Files::DataFolder() / "Levels";
    Files::CreateFolder(folder);
    FileChooser::SetFolder(folder);
    if (words.Count() > 0) {
        // The level is copied into the chooser's folder under its own file name, so the editor
        // works on the copy and the script's source file stays unchanged.
        const std::filesystem::path file = driver.Resolve(words.Text(0));
        if (!Files::Copy(file, folder / file.filename())) {
            throw DriverError("cannot copy " + file.string());
        }
    }
    driver.Step(2);
}

BlimksLevelEditor& Editor() {
    auto* editor = Scenes::FindComponent<BlimksLevelEditor>();
    if (editor == nullptr) {
        throw DriverError("the level editor is not open");
    }
    return *editor;
}

// `cell COMMAND COLUMN ROW` runs a pointer command at a cell. The cell goes from board to world to
// screen to reference coordinates and is rounded to whole units, so `cell tap 3 5` may run as `tap
// 640,412`.
void OnCell(Driver& driver, const Words& words) {
    const auto cell = VectorHex::FromColumnRowCoordinates(words.Integer(1), words.Integer(2));
    const Vec2 point = Screen::ToReference(Camera::Main()->WorldToScreen(Editor().GetBoard().GetWorldPosition(cell)));
    driver.Run(fmt::format("{} {:.0f},{:.0f}", words.Text(0), point.x, point.y));
}

std::string ToolName(const BasePaintable* tool) {
    return tool != nullptr ? tool->GetNode()->Name() : "none";
}

std::string Read(const std::string& detail) {
    const BlimksLevelEditor& editor = Editor();
    // All the values are worked out at each reading, whichever is asked for; at() throws for a
    // name that is not in the map.
    const OrderedMap<std::string, std::string> values{
        {"file", editor.FileNameWithoutExt()},
        {"bubbles", std::to_string(editor.GetBoard().GetSize())},
        {"shots", std::to_string(editor.GetLevelData().BubbleCount())},
        {"win-rate", std::to_string(editor.GetLevelData().TargetWinRate())},
        {"left", ToolName(editor.ActivePaint1())},
        {"right", ToolName(editor.ActivePaint2())}};
    return values.at(detail);
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["editor"] = OpenEditor;
    vocabulary.commands["cell"] = OnCell;
    vocabulary.commands["wide"] = [](Driver& driver, const Words& /*words*/) {
        Screen::SetWindowSize(WideWindow);
        driver.Step(2);
    };
    vocabulary.commands["developer"] = [](Driver& driver, const Words& /*words*/) {
        // The setting goes into the options for the next start, so it has to be written before the
        // restart.
        driver.NextOptions().settings["application.developer"] = "true";
        driver.Restart();
    };
    vocabulary.readings["editor"] = Read;
    vocabulary.readings["test-plays"] = [](const std::string& /*detail*/) {
        const LevelEditorStatsData& stats = LevelEditorStatsManager::Instance().Stats();
        // The win rate is kept as a fraction: 0.25 reads as 25%.
        return fmt::format("{} played, {} won, {}%", stats.timesPlayed, stats.winAmount, stats.winRate * 100);
    };
});

} // namespace

} // namespace Vektal
