/*
 * Connects two mission signs of the village HUD to their buttons, texts and pictures. Both pass a
 * tap on through their own ClickEvent and leave the response to its listeners. MissionGoalHud
 * shows what SetUI hands it, while MissionCompleteHud fetches its reward icon from the mission
 * service whenever it is enabled.
 */
#include "Blimks/Village/Goals/MissionHuds.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Localization/Localizers.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/UI/Widgets/Button.h"
#include "services/Quests/MissionService.h"

namespace Vektal {

void MissionGoalHud::Describe(Fields<MissionGoalHud>& fields) {
    fields.Add("m_button", &MissionGoalHud::m_button);
    fields.Add("m_stringFormattedLocalizer", &MissionGoalHud::m_stringFormattedLocalizer);
    fields.Add("m_rewardIcon", &MissionGoalHud::m_rewardIcon);
}

void MissionGoalHud::Start() {
    if (m_button) {
        // Registered under `this`, so that OnDestroy can take it off again; the handler captures
        // this object and must not outlive it.
        m_button->ClickEvent.Add(this, [this] { ClickEvent.Invoke(); });
    }
}

void MissionGoalHud::OnDestroy() {
    if (m_button) {
        m_button->ClickEvent.RemoveAll(this);
    }
}

void MissionGoalHud::SetUI(int rewardAtLevel, Sprite rewardIcon) {
    if (m_stringFormattedLocalizer) {
        // Only the number is fixed here; the {0} stays in the format for the localizer to fill
        // with the label. Level 12 gives the format "{0} 12".
        m_stringFormattedLocalizer->SetFormat("{0} " + std::to_string(rewardAtLevel));
    }
    if (m_rewardIcon) {
        m_rewardIcon->SetSprite(std::move(rewardIcon));
    }
}

void MissionCompleteHud::Describe(Fields<MissionCompleteHud>& fields) {
    fields.Add("m_button", &MissionCompleteHud::m_button);
    fields.Add("m_missionCompleteAnimator", &MissionCompleteHud::m_missionCompleteAnimator);
    fields.Add("m_rewardIcon", &MissionCompleteHud::m_rewardIcon);
    fields.Add("m_sfxClip", &MissionCompleteHud::m_sfxClip);
}

void MissionCompleteHud::Start() {
    if (m_button) {
        m_button->ClickEvent.Add(this, &MissionCompleteHud::OnClick);
    }
}

void MissionCompleteHud::OnDestroy() {
    if (m_button) {
        m_button->ClickEvent.RemoveAll(this);
    }
}

// Runs on each enable, so showing the button again refreshes the icon, replays the opening and
// sounds the clip once more. Without a mission service the icon keeps its last sprite.
void MissionCompleteHud::OnEnable() {
    if (m_rewardIcon) {
        if (MissionService* missions = MissionService::Instance()) {
            m_rewardIcon->SetSprite(missions->GetMissionRewardIcon());
        }
    }
    if (m_missionCompleteAnimator) {
        m_missionCompleteAnimator->SetTrigger(OPEN_TRIGGER);
    }
    if (m_sfxClip) {
        AudioManager::Instance()->PlaySoundEffect(m_sfxClip);
    }
}

void MissionCompleteHud::OnClick() {
    if (m_missionCompleteAnimator) {
        m_missionCompleteAnimator->SetTrigger(REST_TRIGGER);
    }
    // Comes last, so that no member is used after the listeners have run, whatever they do with
    // this button.
    ClickEvent.Invoke();
}

} // namespace Vektal
