#pragma once

#include "tools/LevelEditor/LevelEditor.h"

namespace Vektal {

/// On Control, Shift and keypad *, opens, saves and test-plays every level file in the file chooser's folder. The first
/// one made outlives the scene changes that this takes.
class LoadAllLevelsTest : public LevelEditorAutomator {
public:
    void Start() override;
    void Update() override;

    [[nodiscard]] bool IsRunning() const { return m_isRunning; }

private:
    Routine Run();

    bool m_isRunning = false;
};

} // namespace Vektal
