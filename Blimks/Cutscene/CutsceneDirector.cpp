#include "Blimks/Cutscene/CutsceneDirector.h"

#include "Blimks/Level/LevelController.h"
#include "Blimks/Level/LevelEntry.h"
#include "Blimks/Village/Hud/VillageHud.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"
#include "engine/Tween/Tweens.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

void CutsceneDirector::Describe(Fields<CutsceneDirector>& fields) {
    fields.Add("m_nextSceneBGM", &CutsceneDirector::m_nextSceneBGM);
    fields.Add("m_skipElement", &CutsceneDirector::m_skipElement);
    fields.Method("SwitchScenes", &CutsceneDirector::SwitchScenes);
    fields.Method("PlayNextSceneBGM", &CutsceneDirector::PlayNextSceneBGM);
}

void CutsceneDirector::Update() {
    if (GameConstants::TryGetString(ConstantKeys::FtueAbtestGroup).value_or("") != SkipCohort ||
        !Input::GetMouseButtonDown()) {
        return;
    }
    if (taps > 0) {
        SwitchScenes();
    }
    if (m_skipElement) {
        m_skipElement->SetActive(true);
    }
    ++taps;
}

void CutsceneDirector::SwitchScenes() {
    if (std::exchange(m_isLeaving, true)) {
        return;
    }
    if (BlimksSaveService* saves = BlimksSaveService::Instance()) {
        BlimksPlayerData& record = saves->GetPlayerData();
        record.currentMissionId = FirstMissionId;
        record.lastLevelCompleted = -1;
    }
    LevelEntry::ConfigureRegularLevel(LevelController::IntroLevelIndex);
    LevelEntry::PlayLevel(std::string(VillageHud::gameplaySceneName));
}

void CutsceneDirector::PlayNextSceneBGM() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayBackgroundMusic(m_nextSceneBGM);
    }
}

void CutsceneFloatTween::Describe(Fields<CutsceneFloatTween>& fields) {
    fields.Add("m_floatMaxOffset", &CutsceneFloatTween::m_floatMaxOffset);
    fields.Add("m_floatMinOffset", &CutsceneFloatTween::m_floatMinOffset);
    fields.Add("m_floatDuration", &CutsceneFloatTween::m_floatDuration);
    fields.Add("m_floatUpDown", &CutsceneFloatTween::m_floatUpDown);
}

void CutsceneFloatTween::Awake() {
    m_floatDurationHalf = m_floatDuration * 0.5F;
}

void CutsceneFloatTween::OnEnable() {
    const float y = GetNode()->AnchoredPosition().y;
    m_floatMin = y - m_floatMinOffset;
    m_floatMax = y + m_floatMaxOffset;
    Leg(m_floatUpDown, 0);
}

void CutsceneFloatTween::OnDisable() {
    m_tween.Kill();
}

void CutsceneFloatTween::Leg(bool toMin, float delay) {
    Node* node = GetNode();
    const Vec2 target{node->AnchoredPosition().x, toMin ? m_floatMin : m_floatMax};
    // Each leg moves for half the duration and rests as long before the next.
    m_tween = Tweens::AnchoredMove(node, target, m_floatDurationHalf)
                  .SetDelay(delay)
                  .SetEase(Ease::InOutQuad)
                  .OnComplete(this, [this, toMin] { Leg(!toMin, m_floatDurationHalf); });
}

void DestroyIfNotCheatBuild::Describe(Fields<DestroyIfNotCheatBuild>& fields) {
    fields.Add("m_dontDestroyInEditor", &DestroyIfNotCheatBuild::m_dontDestroyInEditor);
}

void DestroyIfNotCheatBuild::Awake() {
    Destroy(GetNode());
}

void DestroyIfNotDevBuild::Awake() {
    Destroy(GetNode());
}

} // namespace Vektal
