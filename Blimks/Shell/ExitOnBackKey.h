#pragma once

#include "engine/Core/Component.h"

namespace Vektal {

class Button;
class Toggle;

/// The phone's back key in a scene, while no popup is up. In a scene with nothing to go back to it asks whether to
/// quit; in a scene of tabs it first goes back to the `home` tab, as the back button of a phone would. In a scene that
/// has a way back on screen (a `back` button) it presses that button instead, and never asks.
class ExitOnBackKey : public Component {
public:
    static void Describe(Fields<ExitOnBackKey>& fields);

    void Update() override;

private:
    void OpenExitPopup();

    Ref<Toggle> m_home;
    Ref<Button> m_back;
};

} // namespace Vektal
