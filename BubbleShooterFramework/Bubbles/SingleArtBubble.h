#pragma once

#include "BubbleShooterFramework/Bubbles/BaseBubble.h"

namespace Vektal {

/// The base of the bubbles that wear the same art for their whole life.
class SingleArtBubble : public BaseBubble {
public:
    static void Describe(Fields<SingleArtBubble>& fields);

    void OnSpawn() override;

protected:
    /// Null for art that has none.
    [[nodiscard]] Animator* ArtAnimator() const;

private:
    Prefab m_artPrefab;
};

} // namespace Vektal
