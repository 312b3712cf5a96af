/*
 * Gives save tests a running save service, with shorthands for the player's record, the cloud and
 * the placements. The constructor creates the service, so a test body can use the shorthands at
 * once, and StartAgain creates it again after a restart.
 */
#pragma once

#include "engine/Util/Json.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/StandIns.h"

namespace Vektal {

using Ids = std::vector<std::string>;

/// Starts with the save service of a new player.
class SaveServiceTest : public EngineTest {
protected:
    SaveServiceTest() { BlimksSaveService::CreateInstance(); }

    /// Quitting saves.
    void StartAgain() {
        // The restart has to come first, so that the new service is created in the restarted
        // engine and not before it.
        Restart();
        BlimksSaveService::CreateInstance();
    }

    static BlimksSaveService& Saves() { return *BlimksSaveService::Instance(); }
    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }
    static BlimksDynamoDB& Cloud() { return *BlimksDynamoDB::Instance(); }

    static BlimksPlayerData RecordOf(std::string_view json) {
        BlimksPlayerData record;
        EXPECT_TRUE(record.FromJson(ParseJson(json).value()));
        return record;
    }

    /// Each as "item@location".
    static Ids Places(const PlacematPlayerData& placements) {
        Ids places;
        for (const NpcPlacematData& entry : placements.npcs) {
            places.push_back(entry.npcId + "@" + entry.location);
        }
        return places;
    }
};

} // namespace Vektal
