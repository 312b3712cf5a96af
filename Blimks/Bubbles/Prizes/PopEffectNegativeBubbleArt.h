#pragma once

#include "BubbleShooterFramework/Colors/BubbleColorMask.h"
#include "BubbleShooterFramework/Pools/BasePoolable.h"
#include "engine/Core/OrderedMap.h"
#include "engine/Tween/Curve.h"

namespace Vektal {

class ParticleSystem;

/// The art of a bubble that drains the super meter. What leaks from it has the colour of the bubble below.
class PopEffectNegativeBubbleArt : public BubbleArtPoolable {
public:
    static void Describe(Fields<PopEffectNegativeBubbleArt>& fields);

    void SetParticleColor(BubbleColorMask colorMask);

private:
    Ref<ParticleSystem> m_particleSystem;
    /// The first colour that a mask holds counts, so `colorless` comes last.
    OrderedMap<BubbleColorMask, Gradient> m_tints;
};

} // namespace Vektal
