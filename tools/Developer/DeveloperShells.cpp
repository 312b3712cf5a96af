/*
 * Small developer components, of which only a few act: one counts ids, one removes its object
 * outside level-editor scenes, and one keeps a single instance across scenes. Most of the other
 * code gives the engine the names of their fields, so that scene data can fill them. The
 * components do not call one another.
 */
#include "tools/Developer/DeveloperShells.h"

#include "Blimks/Hud/BlimksGameplayHud.h"
#include "Blimks/Minimap/MinimapEventManager.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/UI/Widgets/InputField.h"
#include "engine/UI/Widgets/Toggle.h"
#include "engine/Util/Strings.h"

#include <set>

namespace Vektal {

void TesterFlagger::Describe(Fields<TesterFlagger>& fields) {
    fields.Add("ids", &TesterFlagger::ids);
}

void TesterFlagger::Update() {
    // Acts on release, so holding the key down does not start a count every frame.
    if (Input::GetKeyUp(Key::A)) {
        StartRoutine(CountIds());
    }
}

std::pair<size_t, size_t> TesterFlagger::Count(const std::vector<std::string>& ids) {
    std::vector<std::string> distinct;
    std::set<std::string> seen;
    for (const std::string& id : ids) {
        // insert reports true only for an id not seen before, so the ids a, b, a give 3 in all and
        // 2 distinct.
        if (seen.insert(id).second) {
            distinct.push_back(id);
        }
    }
    return {ids.size(), distinct.size()};
}

Routine TesterFlagger::CountIds() {
    const auto [all, distinct] = Count(ids);
    Log::Error("{}", all);
    Log::Error("{}", distinct);
    // The wait makes this function a coroutine; both counts are logged before it.
    co_await NextFrame();
}

bool DestroyIfNotLevelEditor::Stays(std::string_view sceneName) {
    // A match anywhere in the name is enough: BlimksLevelEditor stays, EventsEditor does not.
    return Strings::Contains(sceneName, "LevelEditor");
}

void DestroyIfNotLevelEditor::Awake() {
    if (!Stays(Scenes::ActiveName())) {
        Destroy(GetNode());
    }
}

void CaptureScreenHandler::Describe(Fields<CaptureScreenHandler>& fields) {
    fields.Add("_shotIndex", &CaptureScreenHandler::_shotIndex);
}

void CaptureScreenHandler::Awake() {
    // A later copy destroys its object and returns before it can replace Instance or be kept
    // across scenes.
    if (Instance != nullptr && Instance != this) {
        Destroy(GetNode());
        return;
    }
    Instance = this;
    Scenes::KeepAcrossScenes(GetNode());
}

void CaptureScreenHandler::OnDestroy() {
    // A rejected copy is destroyed too, and must not clear the pointer to the one that stays.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void BackendTestsDebugPopup::Describe(Fields<BackendTestsDebugPopup>& fields) {
    // Describes the fields of ClosePopup as well, so the panel's own fields add to the base
    // popup's.
    fields.Base<ClosePopup>();
    fields.Add("m_myPlayerIdText", &BackendTestsDebugPopup::m_myPlayerIdText);
    fields.Add("m_statusText", &BackendTestsDebugPopup::m_statusText);
    fields.Add("m_playerIdInputField", &BackendTestsDebugPopup::m_playerIdInputField);
    fields.Add("m_playerDataInputField", &BackendTestsDebugPopup::m_playerDataInputField);
    fields.Add("m_isFacebookIdToggle", &BackendTestsDebugPopup::m_isFacebookIdToggle);
    fields.Add("m_submitButton", &BackendTestsDebugPopup::m_submitButton);
    fields.Add("m_isLoading", &BackendTestsDebugPopup::m_isLoading);
    fields.Add("m_playerIdLoading", &BackendTestsDebugPopup::m_playerIdLoading);
}

void MinimapDebugPopup::Describe(Fields<MinimapDebugPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_statusText", &MinimapDebugPopup::m_statusText);
    fields.Add("m_runningPanel", &MinimapDebugPopup::m_runningPanel);
    fields.Add("m_idlePanel", &MinimapDebugPopup::m_idlePanel);
}

MinimapEventManager* MinimapDebugPopup::minimapEventManager() {
    return MinimapEventManager::Instance();
}

void ABTestingCheatButton::Describe(Fields<ABTestingCheatButton>& fields) {
    fields.Add("m_button", &ABTestingCheatButton::m_button);
}

void BackendTestsDebugButton::Describe(Fields<BackendTestsDebugButton>& fields) {
    fields.Add("m_button", &BackendTestsDebugButton::m_button);
}

void MaxLevelCheatOnClick::Describe(Fields<MaxLevelCheatOnClick>& fields) {
    fields.Add("m_blimkDatabase", &MaxLevelCheatOnClick::m_blimkDatabase);
}

void BlimksGameplayHudTester::Describe(Fields<BlimksGameplayHudTester>& fields) {
    fields.Add("m_hud", &BlimksGameplayHudTester::m_hud);
}

BlimksGameplayHud* BlimksGameplayHudTester::hud() const {
    return m_hud.Get();
}

} // namespace Vektal
