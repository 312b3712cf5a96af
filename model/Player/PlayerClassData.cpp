/*
 * Registers the inventory's three maps as fields, under the same names that `Members` uses.
 */
#include "model/Player/PlayerClassData.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void PlayerInventory::Describe(Fields<PlayerInventory>& fields) {
    fields.Add("boosters", &PlayerInventory::boosters);
    fields.Add("resources", &PlayerInventory::resources);
    fields.Add("characters", &PlayerInventory::characters);
}

} // namespace Vektal
