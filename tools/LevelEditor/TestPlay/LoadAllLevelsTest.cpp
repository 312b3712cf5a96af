/*
 * Plays the level files of a folder one after another to see them load. A key combination starts a
 * routine that loads a file into the editor, tests it, returns to the editor's scene and goes on
 * with the next. One persistent object runs it, since an object of the scene would end with the
 * scene.
 */
#include "tools/LevelEditor/TestPlay/LoadAllLevelsTest.h"

#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "engine/Core/Scenes.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Strings.h"
#include "tools/LevelEditor/EditorInput.h"
#include "tools/LevelEditor/Panels/FileChooser.h"

namespace Vektal {

namespace {

constexpr int SettleFrames = 5;
constexpr double SceneSeconds = 5;

Ref<LoadAllLevelsTest> s_loadAllLevels;

Routine Settle(double seconds) {
    for (int frame = 0; frame < SettleFrames; ++frame) {
        co_await NextFrame();
    }
    co_await Seconds(seconds);
}

} // namespace

void LoadAllLevelsTest::Start() {
    if (s_loadAllLevels) {
        Destroy(GetNode());
        return;
    }
    s_loadAllLevels = this;
    Scenes::KeepAcrossScenes(GetNode());
}

void LoadAllLevelsTest::Update() {
    // While a run lasts, the keys do not start a second one that would fight over the editor.
    if (!m_isRunning && InputHelper::Ctrl() && InputHelper::Shift() && Input::GetKeyDown(Key::KeypadMultiply) &&
        GetLevelEditor() != nullptr) {
        StartRoutine(Run());
    }
}

Routine LoadAllLevelsTest::Run() {
    m_isRunning = true;
    for (const std::filesystem::path& file : Files::List(FileChooser::Folder())) {
        // A level written by hand is saved as a level file beside it, and that is what is played.
        if (std::ranges::count(LevelEditor::FileExtensions(), file.extension().string()) == 0 ||
            Strings::Contains(file.filename().string(), "maxLevel") || !GetLevelEditor()->Load(file)) {
            continue;
        }
        co_await Settle(0);
        GetLevelEditor()->Test();
        co_await Settle(SceneSeconds);
        LoadingScreen::LoadLevel(LevelEditor::SceneName);
        co_await Settle(SceneSeconds);
        // The next round uses the editor without a null check, so it must be back first, however
        // long the scene takes.
        co_await Until([this] { return GetLevelEditor() != nullptr; });
    }
    m_isRunning = false;
}

} // namespace Vektal
