/*
 * Tints the particles with the first entry of m_tints that fits the mask. If red stands before
 * blue, a mask of both gives red; if no entry fits, the particles keep the colour they had.
 */
#include "Blimks/Bubbles/Prizes/PopEffectNegativeBubbleArt.h"

#include "engine/Data/Fields.h"
#include "engine/Particles/ParticleSystem.h"

namespace Vektal {

void PopEffectNegativeBubbleArt::Describe(Fields<PopEffectNegativeBubbleArt>& fields) {
    fields.Base<BasePoolable>();
    fields.Add("m_particleSystem", &PopEffectNegativeBubbleArt::m_particleSystem);
    fields.Add("m_tints", &PopEffectNegativeBubbleArt::m_tints);
}

void PopEffectNegativeBubbleArt::SetParticleColor(BubbleColorMask colorMask) {
    for (const auto& [color, tint] : m_tints) {
        if (IsColor(colorMask, color)) {
            m_particleSystem->SetStartColor(tint);
            return;
        }
    }
}

} // namespace Vektal
