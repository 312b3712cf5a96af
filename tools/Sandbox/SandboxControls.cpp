/*
 * Ties the scene's bare controls to the bubble shooter, which is looked up each frame until it
 * exists. From then on the shooter's super value drives the bar, and the buttons act only while
 * the launcher is ready.
 */
#include "tools/Sandbox/SandboxControls.h"

#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "Blimks/Supers/SuperManager.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/UI/Widgets/ProgressBar.h"

namespace Vektal {

void SandboxControls::Describe(Fields<SandboxControls>& fields) {
    fields.Add("m_orb", &SandboxControls::m_orb);
    fields.Add("m_bar", &SandboxControls::m_bar);
    fields.Method("UseSuper", &SandboxControls::UseSuper);
    fields.Method("ToggleBooster", &SandboxControls::ToggleBooster);
}

void SandboxControls::Update() {
    if (m_shooter) {
        return;
    }
    // Found once and then kept, so the handler below is added a single time for that shooter.
    m_shooter = Scenes::FindComponent<BlimksBubbleShooter>();
    if (m_shooter) {
        m_shooter->Super()->SuperValueUpdated.Add(this, [this](float value) { m_bar->SetValue(value); });
    }
}

void SandboxControls::UseSuper() {
    if (m_shooter && m_shooter->GetBubbleLauncher()->IsReady()) {
        m_shooter->FillSuperMeter();
        m_shooter->ActivateSuper();
    }
}

void SandboxControls::ToggleBooster(BoosterType type) {
    if (!m_shooter || !m_shooter->GetBubbleLauncher()->IsReady()) {
        return;
    }
    if (m_shooter->IsBoosterActive(type)) {
        m_shooter->DeactivateBooster(type);
    } else if (!m_shooter->BoosterOrSuperIsActiveInLauncher()) {
        // A booster starts only if no other booster or super is in the launcher.
        m_shooter->ActivateBooster(type);
    }
}

} // namespace Vektal
