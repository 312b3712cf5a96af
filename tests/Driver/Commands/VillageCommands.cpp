#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "Blimks/Village/PlacematView/PlacematNpcView.h"
#include "Blimks/Village/Requests/BlimksRequestService.h"
#include "Blimks/VillageFlow/Collection/CollectionView.h"
#include "engine/Core/Scenes.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Catalogues/NpcItemPriceABTesting.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Driver.h"

#include <fmt/format.h>

#include <cmath>

namespace Vektal {
namespace {

std::string Joined(const std::vector<std::string>& words) {
    return words.empty() ? "none" : fmt::format("{}", fmt::join(words, ","));
}

/// What the village shows and holds: "items" and "walkers" on the placemat, the ids of those "giving" coins, the
/// "location" shown, the "tile.ID" of an item, the "request.ID" of a character as its decoration, with " fulfilled"
/// once it is placed, the "blackout" of a location change in whole percent (or "none" without the view), and the
/// "key.ID" character of a location as its configuration names it.
/// "strays": figures in the scene that no item of the placemat holds.
std::string ReadVillage(const std::string& detail) {
    const PlacematViewModel* placemat = Scenes::FindComponent<PlacematViewModel>();
    const auto npcs = placemat != nullptr ? placemat->NpcViewModels() : std::vector<IPlacematNpcViewModel*>();
    const auto ids = [&](bool (IPlacematNpcViewModel::*test)() const) {
        std::vector<std::string> found;
        for (const IPlacematNpcViewModel* npc : npcs) {
            if ((npc->*test)()) {
                found.push_back(npc->UniqueNpcId());
            }
        }
        return found;
    };
    if (detail == "items") {
        return std::to_string(npcs.size());
    }
    if (detail == "walkers") {
        return std::to_string(ids(&IPlacematNpcViewModel::IsWalking).size());
    }
    if (detail == "giving") {
        return Joined(ids(&IPlacematNpcViewModel::GivingCoins));
    }
    if (detail == "strays") {
        return std::to_string(std::ranges::count_if(
            Scenes::FindComponents<CollectNpcAnimController>(true), [](const CollectNpcAnimController* figure) {
                return figure->GetComponentInParent<PlacematNpcView>() == nullptr;
            }));
    }
    if (detail == "location") {
        return BlimksSaveService::Record().CurrentCollectionLocationId;
    }
    if (detail == "blackout") {
        const auto* view = Scenes::FindComponent<CollectionView>();
        return view != nullptr ? std::to_string(std::lround(view->BlackoutAlpha() * 100)) : "none";
    }
    if (detail.starts_with("tile.")) {
        const IPlacematNpcViewModel* npc = placemat != nullptr ? placemat->GetUniqueNpc(detail.substr(5)) : nullptr;
        return npc != nullptr ? fmt::format("{},{}", npc->TilePosition().x, npc->TilePosition().y) : "none";
    }
    if (detail.starts_with("key.")) {
        LocationManager* locations = LocationManager::Instance();
        const auto key = locations != nullptr ? locations->GetLocationKeyBlimk(detail.substr(4)) : std::nullopt;
        return key ? key->id : "none";
    }
    if (detail.starts_with("request.")) {
        const BlimkDecorRequest* request = BlimksSaveService::Record().blimkDecorRequests.Find(detail.substr(8));
        return request == nullptr ? "none" : request->requestedDecorId + (request->isFulfilled ? " fulfilled" : "");
    }
    throw std::invalid_argument("no such reading of the village: " + detail);
}

/// `set village.requests due`: the request tutorial has been seen and the pause after the last request is over, so
/// that a timed request comes within a few frames.
void SetVillage(Driver& /*driver*/, const std::string& detail, const std::string& value) {
    if (detail != "requests" || value != "due") {
        throw std::invalid_argument("the village can only have its requests due");
    }
    BlimksPlayerData& record = BlimksSaveService::Record();
    record.blimkRequestFTUEShown = true;
    record.blimkLastRequestTime = {};
}

/// `price.ID`: the berry price of a village item for the player's cohort, or "none".
std::string ReadPrice(const std::string& npcId) {
    const NpcItemPriceABTesting* prices = NpcItemPriceABTesting::Instance();
    const auto price = prices != nullptr ? prices->GetNpcPrice(npcId) : std::nullopt;
    return price ? std::to_string(*price) : "none";
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.readings["village"] = ReadVillage;
    vocabulary.readings["price"] = ReadPrice;
    vocabulary.settings["village"] = SetVillage;
});

} // namespace
} // namespace Vektal
