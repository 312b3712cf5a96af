/*
 * Joins this game's own level settings to the general level editor. Bind connects the controls so
 * that an edit is written straight into the current level data, while CopySettings goes the other
 * way, from a loaded level into that data and the controls. The game mode dropdown and the two
 * super controls may be unassigned and are checked before use; the other controls are used
 * unchecked and must be assigned. Modes and colors are kept in the level as enum names, so they
 * are parsed when read.
 */
#include "tools/LevelEditor/BlimksLevelEditor.h"

#include "BubbleShooterFramework/Levels/FlatLevelData.h"
#include "BubbleShooterFramework/Levels/GameMode.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Files.h"
#include "engine/UI/Widgets/Dropdown.h"
#include "engine/UI/Widgets/InputField.h"
#include "engine/Util/Strings.h"
#include "tools/LevelEditor/BoardOverlays.h"
#include "tools/LevelEditor/BoardScreenshot.h"
#include "tools/LevelEditor/Panels/EditorControls.h"
#include "tools/LevelEditor/Panels/FileChooser.h"
#include "tools/LevelEditor/Panels/SuperPanels.h"
#include "tools/LevelEditor/Selection/LevelEditorViews.h"

namespace Vektal {

namespace {
constexpr int HighestWinRate = 100;
} // namespace

void BlimksLevelEditor::Describe(Fields<BlimksLevelEditor>& fields) {
    fields.Base<LevelEditor>();
    fields.Add("m_view", &BlimksLevelEditor::m_view);
    fields.Add("m_targetWinRateUI", &BlimksLevelEditor::m_targetWinRateUI);
    fields.Add("gameModeDropdown", &BlimksLevelEditor::m_gameModeDropdown);
    fields.Add("m_superTuning", &BlimksLevelEditor::m_superTuning);
    fields.Add("m_superColorPicker", &BlimksLevelEditor::m_superColorPicker);
    fields.Add("m_bossFreezeBallsRequired", &BlimksLevelEditor::m_bossFreezeBallsRequired);
    fields.Add("m_segmentSeparator", &BlimksLevelEditor::m_segmentSeparator);
}

// The view model is made and handed to the view before the base class wakes, so that whatever the
// base starts can already use ViewModel(), which does not check for null.
void BlimksLevelEditor::Awake() {
    m_viewModel = std::make_unique<LevelEditorViewModel>(*this);
    m_viewModel->ScreenshotRequested.Add(this, &BlimksLevelEditor::TakeScreenshot);
    m_viewModel->PropertyChanged.Add(this, [this](PropertyNotifier* /*sender*/, const std::string& name) {
        if (name == LevelEditorViewModel::RowNumbersActiveName) {
            RefreshRowNumbers();
        }
    });
    m_view->SetViewModel(m_viewModel.get());
    LevelEditor::Awake();
}

// The mode and the super color get names here, so that a new level starts with neither of them
// empty.
LevelDataPtr BlimksLevelEditor::InitializeLevelData() {
    auto level = std::make_shared<FlatLevelData>();
    level->gameMode = EnumName(GameMode::PopBubbles);
    level->blimksData.SuperColor = EnumName(BubbleColorMask::red);
    return level;
}

void BlimksLevelEditor::Bind() {
    if (m_gameModeDropdown) {
        m_gameModeDropdown->ValueChangedEvent.Add(this, [this](int /*index*/) { HandleNewGameMode(); });
    } else {
        Log::Warning("BlimksLevelEditor should have gameModeDropdown assigned in the editor.");
    }
    BindSuper();
    // Text that does not parse as a number leaves the required count as it was.
    m_bossFreezeBallsRequired->EndEditEvent.Add(this, [this](const std::string& text) {
        int& required = GetLevelData().blimksData.FreezeBallsRequired;
        required = ParseShort(text).value_or(required);
    });
    m_segmentSeparator->Init(GetBoard());
    m_targetWinRateUI->EndEditEvent.Add(this, &BlimksLevelEditor::HandleTargetWinRateEdited);
    // Listening to the level as well as to the field keeps the field right when the rate is
    // changed from elsewhere.
    GetLevelData().TargetWinRateChangedEvent.Add(this, &BlimksLevelEditor::ShowTargetWinRate);
    LevelEditor::Bind();
}

// The handlers hold a reference to the level's blimksData, so that object has to outlive them.
// CopySettings therefore suits them by assigning into it rather than putting another in its place.
void BlimksLevelEditor::BindSuper() {
    BlimksLevelData& data = GetLevelData().blimksData;
    if (m_superTuning) {
        m_superTuning->QuantityRequiredChanged.Add(this, [&data](int quantity) {
            data.SuperBubblesRequired = quantity;
            Log::Info("Set superBubblesRequired to {}", quantity);
        });
        m_superTuning->SuperTypeChanged.Add(this, [&data](const std::string& type) {
            data.SuperType = type;
            Log::Info("Set superType to {}", type);
        });
    } else {
        Log::Warning("BlimksLevelEditor should have m_superTuning assigned in the inspector.");
    }
    if (m_superColorPicker) {
        m_superColorPicker->NewSuperColorPicked.Add(this, [&data](BubbleColorMask color) {
            data.SuperColor = EnumName(color);
            Log::Info("Set superColor to {}", data.SuperColor);
        });
    } else {
        Log::Warning("BlimksLevelEditor should have m_superColorPicker assigned in the inspector.");
    }
}

void BlimksLevelEditor::SetDefaultLevelSettings() {
    LevelEditor::SetDefaultLevelSettings();
    // No panel shows it, so a new level must not inherit it.
    GetLevelData().blimksData.Location.clear();
}

// The default mode is written into the loaded level itself, so the base class's CopySettings at
// the end meets a mode too.
void BlimksLevelEditor::CopySettings(ILevelData& loaded) {
    if (loaded.gameMode.empty()) {
        Log::Warning("LevelData was missing a game mode! Setting to \"PopBubbles\" as default.");
        loaded.gameMode = EnumName(GameMode::PopBubbles);
    }
    // Going through the enum and back gives the mode its declared spelling, and turns a name that
    // no mode has into "PopBubbles".
    const std::string mode = EnumName(ParseEnum<GameMode>(loaded.gameMode, true).value_or(GameMode::PopBubbles));
    if (m_gameModeDropdown) {
        SelectOption(*m_gameModeDropdown, mode);
    }
    // Written here directly, so that the level has its mode even when no dropdown is assigned.
    GetLevelData().gameMode = mode;

    const BlimksLevelData& data = loaded.blimksData;
    // Copies the whole block, so settings that no panel shows, such as Location, survive loading.
    GetLevelData().blimksData = data;
    if (m_superTuning) {
        m_superTuning->SetSuperType(data.SuperType);
        m_superTuning->SetBubblesRequired(data.SuperBubblesRequired);
    }
    // A color name that does not parse leaves the picker alone, while the level keeps the loaded
    // text.
    if (const auto color = ParseEnum<BubbleColorMask>(data.SuperColor); color && m_superColorPicker) {
        m_superColorPicker->SetColor(*color);
    }
    m_bossFreezeBallsRequired->SetText(std::to_string(data.FreezeBallsRequired));
    // Called for its side effect: the list just copied may be shorter than CounterAttackCount and
    // is filled up here.
    CounterAttacks();
    LevelEditor::CopySettings(loaded);
}

std::vector<CounterAttackSetting>& BlimksLevelEditor::CounterAttacks() const {
    std::vector<CounterAttackSetting>& attacks = GetLevelData().blimksData.BossCounterAttacks;
    // This only ever grows the list: two attacks become six, while eight stay eight. Growing can
    // move the elements, so references to single attacks must not be kept across a call.
    attacks.resize(std::max(attacks.size(), CounterAttackCount));
    return attacks;
}

void BlimksLevelEditor::HandleNewGameMode() {
    if (!m_gameModeDropdown) {
        Log::Warning("How did HandleNewGameMode even get called?");
        return;
    }
    const std::string caption = m_gameModeDropdown->SelectedText();
    const auto mode = ParseEnum<GameMode>(caption, true);
    // A caption that names no mode changes neither the level nor the segment lines.
    if (!mode) {
        Log::Error("GameMode {} is not supported.", caption);
        return;
    }
    GetLevelData().gameMode = EnumName(*mode);
    m_segmentSeparator->SetVisible(GameModeUtils::IsBossGameMode(*mode));
    Log::Info("Changed game mode to {}", GetLevelData().gameMode);
}

void BlimksLevelEditor::HandleTargetWinRateEdited(const std::string& text) {
    ILevelData& level = GetLevelData();
    // "150" becomes 100, and text that does not parse keeps the current rate.
    level.SetTargetWinRate(std::clamp(Strings::ParseInt(text).value_or(level.TargetWinRate()), 0, HighestWinRate));
    // Shown again even if the stored rate did not change, so that a typed "150" gives way to "100"
    // when the rate was 100 already.
    ShowTargetWinRate(level.TargetWinRate());
}

void BlimksLevelEditor::ShowTargetWinRate(int percent) {
    m_targetWinRateUI->SetText(std::to_string(percent));
}

void BlimksLevelEditor::TakeScreenshot() {
    // The board is captured only once a file has been chosen, so the picture shows it as it is at
    // that moment.
    Chooser().AskToSave(".jpg", FileNameWithoutExt(), [this](const std::filesystem::path& file) {
        const bool isSaved = Files::Write(file, CaptureBoard(GetBoard()).EncodeJpeg());
        Say(fmt::format("{} {}.", isSaved ? "Saved" : "Could not save", file.filename().string()));
    });
}

} // namespace Vektal
