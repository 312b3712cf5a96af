/*
 * Shows one booster's picture, looked up by its type in the icon database, beside its quantity, so
 * that a quantity of 3 reads "x 3"; each update overwrites both.
 */
#include "Blimks/Hud/BoosterInfoHud.h"

#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "model/Rewards/IconDatabase.h"
#include "model/Rewards/RewardData.h"

namespace Vektal {

void BoosterInfoHud::Describe(Fields<BoosterInfoHud>& fields) {
    fields.Add("m_boosterImageIcon", &BoosterInfoHud::m_boosterImageIcon);
    fields.Add("m_boosterQty", &BoosterInfoHud::m_boosterQty);
}

void BoosterInfoHud::UpdateData(const BoosterTouple& touple) const {
    m_boosterImageIcon->SetSprite(IconDatabase::Instance()->GetIcon(touple.booster));
    m_boosterQty->SetText(fmt::format("x {}", touple.quantity));
}

} // namespace Vektal
