#pragma once

#include "tools/LevelEditor/LevelEditor.h"
#include "tools/LevelEditor/Selection/LevelEditorViewModel.h"

namespace Vektal {

class Dropdown;
class InputField;
class LevelEditorView;
class SegmentSeparator;
class SuperColorPicker;
class SuperTurningLevelEditor;

/// This game's editor: it adds the game mode, the super, the win rate and the boss's settings.
class BlimksLevelEditor : public LevelEditor, public IUndo {
public:
    static constexpr std::size_t CounterAttackCount = 6;

    static void Describe(Fields<BlimksLevelEditor>& fields);

    void Awake() override;

    void TakeSnapshot() override { UndoTimeLord().TakeSnapshot(); }
    void Undo() override { UndoTimeLord().Undo(); }
    void Redo() override { UndoTimeLord().Redo(); }

    [[nodiscard]] LevelEditorViewModel& ViewModel() const { return *m_viewModel; }
    /// The level's, filled up with disabled ones to `CounterAttackCount`.
    std::vector<CounterAttackSetting>& CounterAttacks() const;

    /// Off while a click on the board picks a tool instead of painting.
    bool CanDrawBubbles = true;

protected:
    [[nodiscard]] LevelDataPtr InitializeLevelData() override;
    void Bind() override;
    void SetDefaultLevelSettings() override;
    void CopySettings(ILevelData& loaded) override;

private:
    void BindSuper();
    void HandleNewGameMode();
    void HandleTargetWinRateEdited(const std::string& text);
    void ShowTargetWinRate(int percent);
    void TakeScreenshot();

    Ref<LevelEditorView> m_view;
    Ref<InputField> m_targetWinRateUI;
    Ref<Dropdown> m_gameModeDropdown;
    Ref<SuperTurningLevelEditor> m_superTuning;
    Ref<SuperColorPicker> m_superColorPicker;
    Ref<InputField> m_bossFreezeBallsRequired;
    Ref<SegmentSeparator> m_segmentSeparator;

    std::unique_ptr<LevelEditorViewModel> m_viewModel;
};

} // namespace Vektal
