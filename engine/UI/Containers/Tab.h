#pragma once

#include "engine/UI/Containers/UIContainer.h"
#include "engine/UI/Widgets/Toggle.h"

namespace Vektal {

/// A toggle of a tab bar: its `page` is shown while it is on. `SetIsOn` animates the change.
class Tab : public Toggle {
public:
    static void Describe(Fields<Tab>& fields);

protected:
    void ShowValue(bool animated) override;

private:
    Ref<UIContainer> m_page;
};

} // namespace Vektal
