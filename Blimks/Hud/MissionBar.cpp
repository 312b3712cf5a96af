/*
 * Shows progress towards a goal as a bar and a text, with a sound that lasts over a series of
 * steps. `UpdateProgress` starts the sound on the first step and notes the last one. The end of
 * the fill's transition then stops the sound and, if the goal is met, plays the closing one.
 */
#include "Blimks/Hud/MissionBar.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Meters/FillMeters.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"

namespace Vektal {

void MissionBar::Describe(Fields<MissionBar>& fields) {
    fields.Add("m_imageFill", &MissionBar::m_imageFill);
    fields.Add("m_objectiveImage", &MissionBar::m_objectiveImage);
    fields.Add("m_progressText", &MissionBar::m_progressText);
    fields.Add("m_completedObject", &MissionBar::m_completedObject);
    fields.Add("m_missionBarAnimator", &MissionBar::m_missionBarAnimator);
    fields.Add("m_sfxFilling", &MissionBar::m_sfxFilling);
    fields.Add("m_sfxFillCompleted", &MissionBar::m_sfxFillCompleted);
}

void MissionBar::Awake() {
    m_imageFill->TransitionDoneEvent.Add(this, [this](float) { HandleFilled(); });
}

void MissionBar::SetTotal(int total) {
    m_total = total;
    UpdateMissionBar();
}

void MissionBar::UpdateProgress(int amount, bool first, bool last) {
    m_progress = amount;
    // Once set, the mark survives further updates until a transition ends and `HandleFilled`
    // clears it.
    m_isLastStep |= last;
    if (int id = 0; first && AudioManager::Instance()->PlaySoundEffect(m_sfxFilling, id)) {
        m_sfxFillingId = id;
    }
    UpdateMissionBar();
}

void MissionBar::SetInitialValue(float proportion) const {
    m_imageFill->SetInitialValue(proportion);
    m_completedObject->SetActive(proportion >= 1);
}

Image* MissionBar::Icon() const {
    return m_objectiveImage;
}

void MissionBar::UpdateMissionBar() const {
    // Progress 3 of 12 fills 0.25. The lower bounds keep a negative progress at an empty bar and a
    // total of 0 from dividing by zero.
    m_imageFill->SetFillAmount(static_cast<float>(std::max(m_progress, 0)) / static_cast<float>(std::max(m_total, 1)));
    if (m_progress >= m_total) {
        m_missionBarAnimator->SetBool("Complete", true);
    }
    m_progressText->SetText(fmt::format("{} / {}", m_progress, m_total));
}

void MissionBar::HandleFilled() {
    if (std::exchange(m_isLastStep, false)) {
        StopFillingSfx();
        if (m_progress >= m_total) {
            AudioManager::Instance()->PlaySoundEffect(m_sfxFillCompleted);
        }
    }
}

void MissionBar::StopFillingSfx() {
    // Taking the id out as it is read means that a second call stops nothing.
    if (const auto id = std::exchange(m_sfxFillingId, std::nullopt)) {
        AudioManager::Instance()->StopSoundEffect(*id);
    }
}

} // namespace Vektal
