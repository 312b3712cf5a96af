/*
 * Loads the prefab of the requested boss in the next frame, puts it at this node's origin in place
 * of any earlier boss, and hands it to the callback. One flag covers the wait, so a second request
 * in that time is turned away. Disabling the component ends the wait and frees the flag.
 */
#include "Blimks/Boss/BossAnimationLoader.h"

#include "Blimks/Boss/BossAnimationController.h"
#include "engine/Data/Fields.h"
#include "engine/Data/Prefab.h"

namespace Vektal {

void BossAnimationLoader::Describe(Fields<BossAnimationLoader>& fields) {
    fields.Add("m_vorraskResourcesPath", &BossAnimationLoader::m_vorraskResourcesPath);
    fields.Add("m_skarnResourcesPath", &BossAnimationLoader::m_skarnResourcesPath);
    fields.Add("m_kravikResourcesPath", &BossAnimationLoader::m_kravikResourcesPath);
}

BossAnimationController* BossAnimationLoader::BossAnim() const {
    return m_bossAnimationController;
}

const std::string& BossAnimationLoader::PathOf(Boss boss) const {
    // The path is chosen by position, so the order of these three arguments matters.
    return GameModeUtils::ForBoss(boss, m_vorraskResourcesPath, m_skarnResourcesPath, m_kravikResourcesPath);
}

void BossAnimationLoader::LoadBossAnimation(LoadedCallback finished, Boss boss) {
    // Sets the flag and reads its former value in one step: false for the first request, true for
    // a second one before the routine has resumed.
    if (std::exchange(m_currentlyLoading, true)) {
        finished(nullptr);
        return;
    }
    StartRoutine(LoadBossAnimationRoutine(std::move(finished), boss));
}

Routine BossAnimationLoader::LoadBossAnimationRoutine(LoadedCallback finished, Boss boss) {
    // Not in the frame that lays the level out, which is long enough.
    co_await NextFrame();
    // Lowered before any callback runs, so that a callback may itself ask for another load.
    m_currentlyLoading = false;
    const Prefab prefab = Prefab::Load(PathOf(boss));
    // Checked before the old boss is destroyed: a failed load leaves the present one standing.
    if (prefab.GetComponent<BossAnimationController>() == nullptr) {
        finished(nullptr);
        co_return;
    }
    if (m_bossAnimationController) {
        Destroy(m_bossAnimationController->GetNode());
    }
    m_bossAnimationController = Instantiate<BossAnimationController>(prefab, GetNode());
    Node& node = *m_bossAnimationController->GetNode();
    node.SetLocalPosition(Vec2(0));
    node.SetLocalScale(1);
    node.SetLayerRecursively(GetNode()->Layer());
    finished(m_bossAnimationController);
}

void BossAnimationLoader::OnDisable() {
    // A stopped routine can no longer lower the flag. If it stayed up, every later load would be
    // refused.
    StopAllRoutines();
    m_currentlyLoading = false;
}

} // namespace Vektal
