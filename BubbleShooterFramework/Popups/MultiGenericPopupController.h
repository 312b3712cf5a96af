#pragma once

#include "engine/Text/Text.h"

namespace Vektal {

/// Turns the pages of a dialog, and shows "2/3" and the buttons that lead somewhere.
class MultiGenericPopupController : public Component {
public:
    static void Describe(Fields<MultiGenericPopupController>& fields);

    void Start() override { ShowView(0); }

    void NextView() { ShowView(m_view + 1); }
    void PreviousView() { ShowView(m_view - 1); }

private:
    void ShowView(int view);

    std::vector<Ref<Node>> m_views;
    Ref<Node> m_leftButton;
    Ref<Node> m_rightButton;
    Ref<Text> m_viewCounter;
    int m_view = 0;
};

} // namespace Vektal
