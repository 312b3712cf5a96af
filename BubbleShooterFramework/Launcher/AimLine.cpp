/*
 * Pushes speed, tint and path to the dotted line anew in each update, so the setters need not
 * track changes, and a cleared path arrives as an empty one. The tint is looked up by colour mask.
 */
#include "BubbleShooterFramework/Launcher/AimLine.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void AimLine::Describe(Fields<AimLine>& fields) {
    fields.Add("m_colorPairsArray", &AimLine::m_colorPairsArray);
    fields.Add("m_normalAimLine", &AimLine::m_normalAimLine);
    fields.Add("m_normalAimLineSpeed", &AimLine::m_normalAimLineSpeed);
}

Color AimLine::TintOf(BubbleColorMask colors) const {
    const ColorTintPair* pair = FindForColor(m_colorPairsArray, colors);
    return pair != nullptr ? pair->tint : Color::White();
}

void AimLine::Update() {
    m_normalAimLine->SetCircleSpeed(m_normalAimLineSpeed);
    m_normalAimLine->SetColor(TintOf(m_currentBubbleColorMask));
    m_normalAimLine->SetPoints(m_points);
}

} // namespace Vektal
