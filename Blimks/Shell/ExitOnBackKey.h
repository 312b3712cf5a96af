#pragma once

#include "engine/Core/Component.h"

namespace Vektal {

class Toggle;

/// For a scene with nothing to go back to: while no popup is up, the back key asks whether to quit. In a scene of
/// tabs it first goes back to the `home` tab, as the back button of a phone would.
class ExitOnBackKey : public Component {
public:
    static void Describe(Fields<ExitOnBackKey>& fields);

    void Update() override;

private:
    void OpenExitPopup();

    Ref<Toggle> m_home;
};

} // namespace Vektal
