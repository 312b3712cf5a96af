#pragma once

#include "engine/UI/Layout/LayoutController.h"

namespace Vektal {

/// Sizes its node to the layout group or the text that is on it, along the axes named.
class SizeFitter : public LayoutController {
public:
    static void Describe(Fields<SizeFitter>& fields);

protected:
    void Fit(Axis axis) override;

private:
    bool m_width = false;
    bool m_height = false;
    Vec2 m_min{0};
    /// 0 for no limit.
    Vec2 m_max{0};
};

/// Keeps its node, the child of one that fills the screen, clear of notches and rounded corners.
class SafeAreaFitter : public LayoutController {
protected:
    void Fit(Axis axis) override;
};

} // namespace Vektal
