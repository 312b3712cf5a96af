#pragma once

#include "BubbleShooterFramework/Localization/Localizers.h"
#include "BubbleShooterFramework/Views/ToolTipBase.h"

namespace Vektal {

/// A tooltip that shows one text. Its bubble, but not the tail, moves sideways as far as it must to stay on the screen.
class ToolTipText : public ToolTipBase {
public:
    static void Describe(Fields<ToolTipText>& fields);

    void OpenAt(Vec2 startPosition) override;
    /// The term `id`, with `fields` in its places "{0}", "{1}" and so on.
    void SetText(std::string id, std::vector<std::string> fields = {});

private:
    Ref<TextWithFieldLocalizer> m_toolTipText;
    Ref<Node> m_bubble;
};

} // namespace Vektal
