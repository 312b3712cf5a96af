/*
 * Turns the cloud store's answer into either a record fit to draw or a logged reason for refusing
 * it, with the checks running from missing to damaged to oversized before anything in the record
 * is changed.
 */
#include "Blimks/Village/Friend/FriendVillageRecord.h"

#include "engine/Core/Log.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"

namespace Vektal {

namespace {

FriendVillageRecord Refuse(std::string reason) {
    // Logged first, because the next line moves the string away.
    Log::Warning("The friend's village is not shown: {}", reason);
    return {.record = nullptr, .refusal = std::move(reason)};
}

} // namespace

FriendVillageRecord FriendVillageRecord::Read(LoadPlayerResult answer) {
    // An answer marked both missing and damaged skips this case, so that the check below can call
    // it damaged.
    if (answer.notFound && !answer.isCorrupted) {
        return Refuse("the cloud store has no record of this friend");
    }
    if (!answer.isSuccessful || !answer.playerData) {
        return Refuse(answer.isCorrupted ? "the friend's record is damaged"
                                         : "the friend's record could not be loaded");
    }
    BlimksPlayerData& data = *answer.playerData;
    // Exactly 2000 of either still passes; 2001 is refused.
    if (data.placematPositions.npcs.size() > MostPlacements || data.unlockedNPCs.size() > MostUnlockedNpcs) {
        return Refuse(fmt::format("the friend's record is too large ({} placements, {} characters)",
                                  data.placematPositions.npcs.size(), data.unlockedNPCs.size()));
    }
    for (NpcPlacematData& placement : data.placematPositions.npcs) {
        if (placement.location.empty()) {
            placement.location = LocationIds::Village;
        }
    }
    // The record is moved out of the answer, not copied, so `data` must not be read after this.
    return {.record = std::make_shared<BlimksPlayerData>(std::move(data)), .refusal = {}};
}

} // namespace Vektal
