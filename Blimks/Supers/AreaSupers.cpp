/*
 * Turns the landing cell of three supers into timed pops, using the cells that ImpactPatterns
 * gives for each shape. AreaSuperBubble calls SchedulePops when the super activates, and each
 * override hands its cells to SchedulePopAt with a delay. The bomb uses one delay for all cells,
 * while the other two add time for each step away from the super.
 */
#include "Blimks/Supers/AreaSupers.h"

#include "Blimks/Bubbles/ImpactPatterns.h"
#include "BubbleShooterFramework/Effects/ScreenShake.h"
#include "engine/Data/Fields.h"
#include "engine/Util/Random.h"

namespace Vektal {

namespace {

constexpr float NorthSecondsPerRow = 0.09f;
constexpr float VeeSecondsPerRow = 0.2f;
constexpr float VeeShortestAnnouncedDelay = 1;
constexpr float VeeLongestAnnouncedDelay = 1.5f;

} // namespace

void BombSuperBubble::Describe(Fields<BombSuperBubble>& fields) {
    fields.Base<AreaSuperBubble>();
    fields.Add("m_rotateSpeed", &BombSuperBubble::m_rotateSpeed);
}

// The spin flag and the angle are cleared here so that a bubble spawned again does not start out
// turning or tilted.
void BombSuperBubble::OnSpawn() {
    m_shouldRotate = false;
    ArtPlacement()->SetLocalRotation(0);
    AreaSuperBubble::OnSpawn();
}

void BombSuperBubble::Update() {
    if (m_shouldRotate) {
        ArtPlacement()->SetLocalRotation(ArtPlacement()->LocalRotation() + m_rotateSpeed);
    }
}

void BombSuperBubble::SchedulePops() {
    // The spin that NotifyShot began ends here, as the super has arrived.
    m_shouldRotate = false;
    for (const auto& impact : ImpactPatterns::Bomb(Position())) {
        SchedulePopAt(impact.cell, m_effectDelay);
    }
}

void NorthSuperBubble::Describe(Fields<NorthSuperBubble>& fields) {
    fields.Base<AreaSuperBubble>();
    fields.Add("m_screenshakePerPop", &NorthSuperBubble::m_screenshakePerPop);
}

void NorthSuperBubble::SchedulePops() {
    for (const auto& [cell, step] : ImpactPatterns::North(Position())) {
        // With an effect delay of 0.2, a cell at step 3 pops after 0.2 + 0.09 * 3 = 0.47 seconds,
        // and its shake is given the same delay.
        const float delay = m_effectDelay + NorthSecondsPerRow * static_cast<float>(step);
        ScreenShake::Screenshake(m_screenshakePerPop, delay);
        SchedulePopAt(cell, delay);
    }
}

void VeeSuperBubble::Describe(Fields<VeeSuperBubble>& fields) {
    fields.Base<AreaSuperBubble>();
    fields.Add("m_perPopScreenshake", &VeeSuperBubble::m_perPopScreenshake);
}

// The super's own immediate pop comes from AreaSuperBubble::Activate, which schedules it with a
// delay of 0 after this returns.
void VeeSuperBubble::SchedulePops() {
    // It pops at once all the same, but its neighbours hear this delay, and those that react do so after the V.
    SchedulePop(Random::Play().Range(VeeShortestAnnouncedDelay, VeeLongestAnnouncedDelay), false);
    for (const auto& [cell, step] : ImpactPatterns::Vee(Position())) {
        const float delay = m_effectDelay + VeeSecondsPerRow * static_cast<float>(step);
        // The shake is multiplied by the number of bubbles scheduled, so a cell with two shakes
        // twice as hard and an empty one adds nothing.
        ScreenShake::Screenshake(m_perPopScreenshake * static_cast<float>(SchedulePopAt(cell, delay)), delay);
    }
}

} // namespace Vektal
