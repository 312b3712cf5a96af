/*
 * Registers readings of the player's purchases, costume and displayed rank, and a setting that
 * switches test offers.
 */
#include "engine/Core/Scenes.h"
#include "engine/Text/Text.h"
#include "services/CloudServices/ConfigData.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "tests/Driver/Driver.h"

namespace Vektal {

namespace {

const DriverExtension extension([](Vocabulary& vocabulary) {
    using Detail = const std::string&;
    vocabulary.readings["purchases"] = [](Detail) {
        return std::to_string(PlayerDataManager::Instance()->PurchaseHistory.size());
    };
    vocabulary.readings["costume"] = [](Detail) { return PlayerDataManager::Instance()->CurrentCharacterSkin; };
    vocabulary.readings["rank"] = [](Detail) {
        const Node* rank = Scenes::Find("PlayerRow/Place/Rank");
        // Comes from the label on screen, not from the player data, so it is "none" when the scene
        // has no such row.
        return rank != nullptr ? rank->GetComponent<Text>()->GetText() : "none";
    };
    vocabulary.settings["test-offers"] = [](Driver& driver, Detail, const std::string& value) {
        driver.Game();
        // Any value other than "on" switches them off.
        HubScriptableObject::Get<ConfigData>()->testOffers = value == "on";
    };
});

} // namespace

} // namespace Vektal
