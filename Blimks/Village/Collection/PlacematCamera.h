#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class PlacematViewModel;
class ScrollView;

/// Moves the camera sideways over the village as the player drags it: the scroll view's whole range is `m_range`
/// world units, and the camera stands in the middle of it when the view is at 0.5. Give the scroll view's content a
/// width of one screen more than its viewport, so that the village follows the finger.
class PlacematCamera : public Component {
public:
    static void Describe(Fields<PlacematCamera>& fields);

    void Start() override;
    void LateUpdate() override;

    /// Turns the village over `seconds` to where its entry opens it: the middle of what is built in the shown
    /// location (`PlacematViewModel::OpenOnDecorations`).
    void TurnToDecorations(PlacematViewModel& placemat, float seconds) const;

private:
    Ref<ScrollView> m_scrollView;
    Ref<Node> m_camera;
    float m_range = 11;
    Vec2 m_centre{0};
};

} // namespace Vektal
