#pragma once

#include "BubbleShooterFramework/Bubbles/BaseBubble.h"

namespace Vektal {

/// What the four supers share. They are only ever shots: a full meter puts one in the queue.
class BaseSuperBubble : public BaseBubble {
public:
    static void Describe(Fields<BaseSuperBubble>& fields);

    void OnSpawn() override;

protected:
    void AnnounceSuperActivated();
    /// A chainable bubble goes off as it pops. False for one that is gone or locked.
    static bool TrySchedulePop(IBubble& bubble, float delay);

private:
    Prefab m_artPrefab;
};

/// A super that lands, and then pops a fixed pattern of cells.
class AreaSuperBubble : public BaseSuperBubble {
public:
    static void Describe(Fields<AreaSuperBubble>& fields);

    void Activate() override;

protected:
    virtual void SchedulePops() = 0;
    /// In every layer, with this super's effect. Returns how many bubbles that is.
    int SchedulePopAt(VectorHex position, float delay);

    float m_effectDelay = 0.2f;

private:
    Prefab m_perBubblePopVFXPrefab;
    float m_initialScreenshake = 0;
};

} // namespace Vektal
