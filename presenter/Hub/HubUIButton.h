#pragma once

#include "engine/Data/Fields.h"
#include "engine/UI/Widgets/Button.h"

namespace Vektal {

/// The hub's own kind of button.
class HubUIButton : public Button {
public:
    static void Describe(Fields<HubUIButton>& fields) { fields.Base<Button>(); }
};

} // namespace Vektal
