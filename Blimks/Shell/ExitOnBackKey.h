#pragma once

#include "engine/Core/Component.h"

namespace Vektal {

/// For a scene with nothing to go back to: while no popup is up, the back key asks whether to quit.
class ExitOnBackKey : public Component {
public:
    void Update() override;

private:
    void OpenExitPopup();
};

} // namespace Vektal
