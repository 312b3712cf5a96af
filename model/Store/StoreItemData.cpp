#include "model/Store/StoreItemData.h"

namespace Vektal {

bool StoreItemData::HasOwnedBlimk(const std::vector<std::string>& unlockedNpcs) {
    if (blimkIdBackups.empty()) {
        return false;
    }
    for (std::size_t slot = 0; slot < blimkIdList.size(); ++slot) {
        bool isOwned = false;
        for (const auto& backup : blimkIdBackups) {
            // The lists come from live-ops, which may give fewer alternatives than there are slots.
            if (slot >= backup.size()) {
                continue;
            }
            blimkIdList[slot] = backup[slot];
            isOwned = std::ranges::find(unlockedNpcs, backup[slot]) != unlockedNpcs.end();
            if (!isOwned) {
                break;
            }
        }
        if (isOwned) {
            return true;
        }
    }
    return false;
}

} // namespace Vektal
