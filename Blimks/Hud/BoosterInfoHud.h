#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class Image;
class Text;
class BoosterTouple;

/// A booster's picture with a quantity.
class BoosterInfoHud : public Component {
public:
    static void Describe(Fields<BoosterInfoHud>& fields);

    void UpdateData(const BoosterTouple& touple) const;

private:
    Ref<Image> m_boosterImageIcon;
    Ref<Text> m_boosterQty;
};

} // namespace Vektal
