#include "Blimks/Characters/VorraskMinimapNpcSpineAnimationController.h"

#include "engine/Data/Fields.h"
#include "engine/Skeleton/Skeleton.h"

namespace Vektal {

void VorraskMinimapNpcSpineAnimationController::Describe(Fields<VorraskMinimapNpcSpineAnimationController>& fields) {
    using Self = VorraskMinimapNpcSpineAnimationController;
    fields.Add("skeleton", &Self::m_skeleton);
    fields.Add("m_startClip", &Self::m_startClip);
    fields.Add("m_idleClip", &Self::m_idleClip);
    fields.Add("m_loseClip", &Self::m_loseClip);
    fields.Add("m_lose", &Self::m_lose);
    fields.Add("m_dieDelay", &Self::m_dieDelay);
    fields.Method("SetLose", &Self::SetLose);
}

void VorraskMinimapNpcSpineAnimationController::OnEnable() {
    StartRoutine(Bind());
}

void VorraskMinimapNpcSpineAnimationController::OnDisable() {
    if (m_skeleton && m_bound) {
        m_skeleton->Tracks().Completed.Remove(this, &VorraskMinimapNpcSpineAnimationController::HandleComplete);
    }
    m_bound = false;
}

Routine VorraskMinimapNpcSpineAnimationController::Bind() {
    while (!m_skeleton) {
        co_await NextFrame();
    }
    m_skeleton->Tracks().Completed.Add(this, &VorraskMinimapNpcSpineAnimationController::HandleComplete);
    m_bound = true;
}

void VorraskMinimapNpcSpineAnimationController::HandleComplete(TrackEntry entry) {
    if (entry.Name() != m_startClip) {
        return;
    }
    if (!m_idleClip.empty()) {
        Idle();
    }
    if (!m_loseClip.empty() && m_lose) {
        Win();
    }
}

void VorraskMinimapNpcSpineAnimationController::Idle() {
    if (m_skeleton) {
        m_skeleton->Tracks().Play(m_idleClip, true);
    }
}

void VorraskMinimapNpcSpineAnimationController::Win() {
    StartRoutine(WinCoroutine());
}

Routine VorraskMinimapNpcSpineAnimationController::WinCoroutine() {
    co_await Seconds(m_dieDelay);
    if (m_skeleton) {
        m_skeleton->Tracks().Play(m_loseClip, false);
    }
}

} // namespace Vektal
