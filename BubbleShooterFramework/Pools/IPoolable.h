#pragma once

#include "engine/Data/Prefab.h"

namespace Vektal {

/// A component that lets `PoolManager` reuse its node.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    /// Whether the pool outlives the scene.
    [[nodiscard]] virtual bool ShouldPersistInPool() const = 0;
    /// At every hand-out, the first included, once the node is active.
    virtual void OnSpawn() = 0;
    /// At every return, once the node is inactive.
    virtual void OnDespawn() = 0;

    /// What the pool made it from. Without one, returning it destroys it.
    [[nodiscard]] Prefab GetPrefab() const { return m_prefab; }
    void SetPrefab(Prefab prefab) { m_prefab = prefab; }
    [[nodiscard]] bool IsPooled() const { return m_isPooled; }

private:
    friend class PoolManager;

    Prefab m_prefab;
    bool m_isPooled = false;
};

} // namespace Vektal
