/*
 * Goes through a map of prefabs and counts when the component wakes, and has `PoolManager` hold at
 * least that many idle instances of each.
 */
#include "BubbleShooterFramework/Pools/PrewarmPoolObjects.h"

#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void PrewarmPoolObjects::Describe(Fields<PrewarmPoolObjects>& fields) {
    fields.Add("m_counts", &PrewarmPoolObjects::m_counts);
}

void PrewarmPoolObjects::Awake() {
    for (const auto& [prefab, count] : m_counts) {
        PoolManager::PreloadObjects(prefab, count);
    }
}

} // namespace Vektal
