#pragma once

#include "Blimks/Supers/BaseSuperBubble.h"

namespace Vektal {

/// Spins as it flies, and pops everything within two cells at once.
class BombSuperBubble : public AreaSuperBubble, public INotifyWhenShot {
public:
    static void Describe(Fields<BombSuperBubble>& fields);

    void OnSpawn() override;
    void Update() override;
    void NotifyShot() override { m_shouldRotate = true; }

private:
    void SchedulePops() override;

    /// Degrees a frame.
    float m_rotateSpeed = 50;
    bool m_shouldRotate = false;
};

/// Pops a column above it, row by row.
class NorthSuperBubble : public AreaSuperBubble {
public:
    static void Describe(Fields<NorthSuperBubble>& fields);

private:
    void SchedulePops() override;

    /// For each cell of the column, filled or not.
    float m_screenshakePerPop = 0;
};

/// Pops a V above it, row by row.
class VeeSuperBubble : public AreaSuperBubble {
public:
    static void Describe(Fields<VeeSuperBubble>& fields);

private:
    void SchedulePops() override;

    /// For each bubble popped.
    float m_perPopScreenshake = 0;
};

} // namespace Vektal
