#pragma once

#include "BubbleShooterFramework/Pools/IPoolable.h"

namespace Vektal {

/// Makes any node poolable; the base of most that are.
class BasePoolable : public Component, public IPoolable {
public:
    static void Describe(Fields<BasePoolable>& fields);

    [[nodiscard]] bool ShouldPersistInPool() const override { return m_shouldPersistInPool; }
    void SetShouldPersistInPool(bool persist) { m_shouldPersistInPool = persist; }
    void OnSpawn() override {}
    void OnDespawn() override {}

private:
    bool m_shouldPersistInPool = false;
};

/// The base of every bubble's art, which is pooled apart from the bubble.
class BubbleArtPoolable : public BasePoolable {};

} // namespace Vektal
