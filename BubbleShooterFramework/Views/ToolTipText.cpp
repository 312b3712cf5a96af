/*
 * Extends the opening of a tooltip by shifting its bubble sideways to fit the width of the parent
 * node. The base class must place the tooltip first, since the shift is worked out from its new
 * position.
 */
#include "BubbleShooterFramework/Views/ToolTipText.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void ToolTipText::Describe(Fields<ToolTipText>& fields) {
    fields.Base<ToolTipBase>();
    fields.Add("toolTipText", &ToolTipText::m_toolTipText);
    fields.Add("bubble", &ToolTipText::m_bubble);
}

void ToolTipText::OpenAt(Vec2 startPosition) {
    ToolTipBase::OpenAt(startPosition);
    if (const Node* canvas = GetNode()->Parent(); canvas != nullptr && m_bubble) {
        const float x = GetNode()->LocalPosition().x;
        // With a canvas 1000 wide and a bubble 400 wide the reach is 300, so a tooltip at 450
        // shifts its bubble by -150. A bubble wider than the canvas is centred.
        const float reach = std::max((canvas->Size().x - m_bubble->Size().x) / 2, 0.0f);
        m_bubble->SetAnchoredPosition({std::clamp(x, -reach, reach) - x, m_bubble->AnchoredPosition().y});
    }
}

void ToolTipText::SetText(std::string id, std::vector<std::string> fields) {
    m_toolTipText->SetFields(std::move(fields));
    m_toolTipText->SetId(std::move(id));
}

} // namespace Vektal
