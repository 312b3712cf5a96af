/*
 * Shows one page at a time by activating its node and deactivating the others, with the buttons
 * and counter set to match.
 */
#include "BubbleShooterFramework/Popups/MultiGenericPopupController.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void MultiGenericPopupController::Describe(Fields<MultiGenericPopupController>& fields) {
    using Self = MultiGenericPopupController;
    fields.Add("views", &Self::m_views);
    fields.Add("leftButton", &Self::m_leftButton);
    fields.Add("rightButton", &Self::m_rightButton);
    fields.Add("viewCounter", &Self::m_viewCounter);
    fields.Method("NextView", &Self::NextView);
    fields.Method("PreviousView", &Self::PreviousView);
}

void MultiGenericPopupController::ShowView(int view) {
    const int count = static_cast<int>(m_views.size());
    // Stepping past either end changes nothing, nor does starting with no pages.
    if (view < 0 || view >= count) {
        return;
    }
    m_view = view;
    for (int index = 0; index < count; ++index) {
        m_views[index]->SetActive(index == view);
    }
    m_leftButton->SetActive(view > 0);
    m_rightButton->SetActive(view < count - 1);
    // With three pages, view 1 gives "2/3" and both buttons.
    m_viewCounter->SetText(fmt::format("{}/{}", view + 1, count));
}

} // namespace Vektal
