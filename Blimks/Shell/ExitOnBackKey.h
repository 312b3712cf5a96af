#pragma once

#include "engine/Core/Component.h"

namespace Vektal {

class Button;
class Toggle;

/// The phone's back key in a scene, while no popup is up. In a scene with nothing to go back to it asks whether to
/// quit; in a scene of tabs it first goes back to the `home` tab, as the back button of a phone would. In a scene that
/// has a way back on screen (a `back` button) it presses that button instead, and never asks. A scene that another
/// scene opened as the way on from it (the map hub, from the village) presses its `leave` button on the home tab, which
/// leads back there, until a title, the bottom of every way, is reached again.
class ExitOnBackKey : public Component {
public:
    static void Describe(Fields<ExitOnBackKey>& fields);

    /// The next scene with a `leave` button was opened from another one, to which the key leads back.
    static void OpenedAsAWayOn();

    void Awake() override;
    void Update() override;

private:
    void OpenExitPopup();

    Ref<Toggle> m_home;
    Ref<Button> m_back;
    Ref<Button> m_leave;
};

} // namespace Vektal
