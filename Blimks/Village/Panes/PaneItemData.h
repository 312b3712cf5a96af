#pragma once

#include "model/Grid/int2.h"
#include "model/Village/PlaceableData.h"

#include <memory>
#include <string>

namespace Vektal {

/// One decoration as the decorations pane lists it. Rows are shared between the pane, its location blocks and the
/// cells that show them, so they travel as `std::shared_ptr`.
struct DecorationItemData {
    std::string decorationId;
    /// Shown as unlocked: buyable, or a copy waits in storage.
    bool isUnlocked = false;
    bool isStored = false;
    int quantityStored = 0;
    /// The catalogue's record; it lives as long as the catalogue.
    const DecorationData* decorationData = nullptr;
    bool isBuyable = false;
    /// In berries, after the price has been scaled by the copies already bought.
    int npcItemPrice = 0;
    /// False only for an unlocked decoration that the player has not seen yet.
    bool isSeenByPlayer = false;
    /// The level number at which it unlocks.
    int unlockLevel = 0;
    bool isMysteryItem = false;
    bool isAvailable = true;
    int sortingIndex = 0;
    int2 defaultTilePosition{0, 0};
};

using DecorationItemRow = std::shared_ptr<DecorationItemData>;

/// One character as the characters pane lists it.
struct BlimksItemData {
    std::string blimkId;
    /// The player owns it.
    bool isUnlocked = false;
    /// A copy of it waits in storage.
    bool isStored = false;
    /// The catalogue's record; it lives as long as the catalogue.
    const BlimkData* blimkData = nullptr;
    /// False only for an owned character that the player has not seen yet.
    bool isSeenByPlayer = false;
};

} // namespace Vektal
