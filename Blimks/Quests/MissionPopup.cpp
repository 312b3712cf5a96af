/*
 * Passes the play button's click on to PlayEvent while the popup is enabled; enabling and
 * disabling add and remove the same handler, so reopening does not double it.
 */
#include "Blimks/Quests/MissionPopup.h"

#include "engine/Data/Fields.h"
#include "engine/UI/Widgets/Button.h"

namespace Vektal {

void MissionPopup::Describe(Fields<MissionPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("playButton", &MissionPopup::m_playButton);
}

void MissionPopup::OnEnable() {
    ClosePopup::OnEnable();
    Listen(m_playButton, &MissionPopup::HandlePlay);
}

void MissionPopup::OnDisable() {
    ClosePopup::OnDisable();
    StopListening(m_playButton, &MissionPopup::HandlePlay);
}

} // namespace Vektal
