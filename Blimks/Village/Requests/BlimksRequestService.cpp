/*
 * Decides when a character asks for a decoration, which character and which decoration, and keeps
 * the requests in the player's record. A timed request passes the level, pause and chance checks,
 * then asks once for each location not yet requested; the forced ways skip those checks and pick
 * one character and one decoration. Both end in `AddBlimkDecorRequest`, which keeps at most one
 * request per character. A request is then fulfilled and later removed, and until its removal it
 * counts towards the limits. The state lives in the save service's record, so the methods that
 * read it handle a missing record first.
 */
#include "Blimks/Village/Requests/BlimksRequestService.h"
#include "Blimks/Village/PlacematView/IPlacematPanes.h"

#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Data/Prefab.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Random.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Constants/GameConstants.h"
#include "services/Record/IdLists.h"
#include "services/Saves/BlimksSaveService.h"

#include <cmath>

namespace Vektal {

namespace {

using Keys = ConstantKeys;
using Decorations = std::vector<const DecorationData*>;

/// No timed request before this level, and only a minute's pause up to the second.
constexpr int FirstRequestLevelNumber = 4;
constexpr int QuickRequestsUpToLevelNumber = 20;

// Every random draw of this service goes through this one named source.
RandomSource& Dice() {
    return Random::Of("requests");
}

DateTimeOffset UtcNow() {
    return DateTimeOffset(Clock::UtcNow());
}

void Report(BlimkRequestStateEnum state, std::string_view blimkId, std::string_view decorationId) {
    Halvex::Analytics::BlimkRequest_Event(state, blimkId, decorationId);
}

/// Takes those whose price is at most twice the balance (with the default factor), or sometimes the dearer ones.
Decorations SplitByPrice(const Decorations& list, int blimkberries) {
    // The factor is rounded up to a whole number before it is used: 1.5 becomes 2, so a balance of
    // 100 gives a border of 200. A price of 200 then counts as cheaper and 201 as dearer.
    const auto multiplier =
        static_cast<int>(std::ceil(GameConstants::GetFloat(Keys::BlimkDecorRequestBlimkberryPriceBorderMultiplier)));
    const int border = blimkberries * multiplier;
    Decorations cheaper;
    Decorations dearer;
    for (const DecorationData* decoration : list) {
        (decoration->price <= border ? cheaper : dearer).push_back(decoration);
    }
    const bool pickCheaper =
        Dice().Value() <= GameConstants::GetFloat(Keys::BlimkDecorRequestBlimkberryPriceChanceValue);
    Decorations& picked = pickCheaper ? cheaper : dearer;
    // If the drawn half is empty the other one is taken, so the result is empty only when the
    // whole list was.
    return picked.empty() ? (pickCheaper ? dearer : cheaper) : picked;
}

} // namespace

// Nulls go last, and two nulls count as equal, which keeps this a valid ordering for a sort. Among
// the rest `false` sorts before `true`, so the negated flag puts available decorations first; then
// the lower unlock level wins, then the lower sorting index.
bool DecorationsSorter::operator()(const DecorationData* a, const DecorationData* b) const {
    if (a == nullptr || b == nullptr) {
        return a != nullptr && b == nullptr;
    }
    return std::tuple(!a->isAvailable, a->levelUnlock, a->sortingIndex) <
           std::tuple(!b->isAvailable, b->levelUnlock, b->sortingIndex);
}

void BlimksRequestService::Describe(Fields<BlimksRequestService>& fields) {
    fields.Add("m_blimkDatabase", &BlimksRequestService::m_blimkDatabase);
}

// The service's node is kept across scenes, so the instance outlasts the scene that was open when
// it was made.
void BlimksRequestService::CreateInstance(BlimksSaveService* saveService) {
    auto* service = Instantiate<BlimksRequestService>(Prefab::Load("BlimksRequestService"));
    Scenes::KeepAcrossScenes(service->GetNode());
    SetInstance(service);
    // The clean-up below reads the record through the save service, so this has to be set first;
    // without it `Record` gives null and nothing would be removed.
    service->m_saveService = saveService;
    service->RemoveUnrequestableRequests();
}

// The chance roll stands last in the condition, so it is drawn only once the level and the pause
// allow a request. A pass that makes no request leaves the last request time alone, so the pause
// does not start again.
std::optional<DecorationRequestChoice> BlimksRequestService::TryRunBlimkDecorationRequest() {
    BlimksPlayerData* record = Record();
    if (record == nullptr || NextLevelNumber() < FirstRequestLevelNumber ||
        GetCooldownTime(record->blimkLastRequestTime, record->GetBlimkBerries()) > UtcNow() || !IsValidToRequest()) {
        return std::nullopt;
    }
    DecorationRequestChoice shown;
    bool anyMade = false;
    LocationManager* locations = LocationManager::Instance();
    for (const std::string& locationId : SelectLocationsNoCompleted()) {
        const auto keyBlimk =
            locationId.empty() || locations == nullptr ? std::nullopt : locations->GetLocationKeyBlimk(locationId);
        if (!keyBlimk || keyBlimk->id.empty()) {
            continue;
        }
        // A location without a decoration to ask for makes no request: an empty one would hold its key character
        // for good.
        std::string decorationId = MissingMandatoryDecoration(locationId);
        if (decorationId.empty()) {
            continue;
        }
        Report(BlimkRequestStateEnum::REQUESTED, keyBlimk->id, decorationId);
        AddBlimkDecorRequest(keyBlimk->id, decorationId, locationId);
        anyMade = true;
        // The result names one request even when several are made: the first, unless the current
        // location makes one too, which then replaces it. With requests made for A, B and C while
        // B is shown, the result is B's. The decoration id is moved away here, so this must stay
        // after its last use above.
        if (shown.locationId.empty() || locationId == record->CurrentCollectionLocationId) {
            shown = {locationId, keyBlimk->id, std::move(decorationId)};
        }
    }
    if (anyMade) {
        record->blimkLastRequestTime = UtcNow();
        Save();
    }
    return shown;
}

// Returns the moment at which the pause ends, not its length. The balance picks the delay: delay 1
// in the first range, delay 2 in the second, and delay 0 outside both.
DateTimeOffset BlimksRequestService::GetCooldownTime(DateTimeOffset lastRequestTime, int blimkberryAmount) const {
    const auto holds = [&](const char* key) {
        const auto range = GameConstants::TryGetIntRange(key);
        return range && range->Contains(blimkberryAmount);
    };
    int minutes = GameConstants::GetInt(Keys::BlimkDecorRequestDelay0InMinutes);
    if (holds(Keys::BlimkDecorRequestBlimkberryRange1)) {
        minutes = GameConstants::GetInt(Keys::BlimkDecorRequestDelay1InMinutes);
    } else if (holds(Keys::BlimkDecorRequestBlimkberryRange2)) {
        minutes = GameConstants::GetInt(Keys::BlimkDecorRequestDelay2InMinutes);
    }
    // Overrides whatever the balance chose: at next level 20 the pause is one minute, at 21 the
    // configured delay counts again.
    if (NextLevelNumber() <= QuickRequestsUpToLevelNumber) {
        minutes = 1;
    }
    return lastRequestTime + TimeSpan::FromMinutes(minutes);
}

// Draws anew at each call, so two calls in a row can differ. Until the tutorial's request has been
// shown it is false without a draw.
bool BlimksRequestService::IsValidToRequest() const {
    const BlimksPlayerData* record = Record();
    if (record == nullptr || !record->blimkRequestFTUEShown) {
        return false;
    }
    const auto range = GameConstants::TryGetIntRange(Keys::BlimkDecorRequestBlimkberryRange1);
    if (!range) {
        return false;
    }
    const int blimkberries = record->GetBlimkBerries();
    // One range yields three chances: below it, inside it and above it. With a range from 100 to
    // 500, a balance of 50 uses chance 0, 300 uses chance 1 and 700 uses chance 2.
    const char* chanceKey = range->Contains(blimkberries) ? Keys::BlimkDecorRequestChanceRange1
                            : blimkberries < range->Min   ? Keys::BlimkDecorRequestChanceRange0
                                                          : Keys::BlimkDecorRequestChanceRange2;
    return Dice().Value() <= GameConstants::GetFloat(chanceKey);
}

// Makes the request without looking at the level, the pause or the chance. Other paths use it too,
// once they have chosen a character and a decoration.
bool BlimksRequestService::ForceFTUEBlimkDecorationRequest(const std::string& locationId, const std::string& blimkId,
                                                           const std::string& decoId) {
    Report(BlimkRequestStateEnum::REQUESTED, blimkId, decoId);
    AddBlimkDecorRequest(blimkId, decoId, locationId);
    if (BlimksPlayerData* record = Record()) {
        // The timed requests measure their pause from here, so a forced request also puts off the
        // next timed one. `AddBlimkDecorRequest` saved before this time was written, hence the
        // save that follows.
        record->blimkLastRequestTime = UtcNow();
    }
    Save();
    return true;
}

std::optional<DecorationRequestChoice> BlimksRequestService::ForceBlimkDecorationRequest(const std::string& locationId,
                                                                                         bool forceAllBlimks) {
    BlimksPlayerData* record = Record();
    if (record == nullptr) {
        return std::nullopt;
    }
    const auto blimkId = ForceBlimkRequestSelection(record->CurrentCollectionLocationId, forceAllBlimks);
    if (!blimkId) {
        // Every character may already be asking, or the requests allowed at once are made, as after the tutorial's
        // own request: nothing is wrong, and a timed request comes later.
        Log::Info("No blimk is selected in force request... stopping request");
        return std::nullopt;
    }
    return RequestFirstDecoration(*blimkId, locationId);
}

// Finds a decoration in two steps, first the list of those that may be asked for and then one of
// that list, and makes the request only when both succeed.
std::optional<DecorationRequestChoice> BlimksRequestService::RequestFirstDecoration(const std::string& blimkId,
                                                                                    const std::string& locationId) {
    const BlimksPlayerData* record = Record();
    if (record == nullptr) {
        return std::nullopt;
    }
    const CollectionLocationDatabase* locations = CollectionLocationDatabase::Instance();
    const std::string theme = locations != nullptr ? locations->GetThemeByLocationId(locationId) : std::string();
    const auto list = TryToMakeDecorationRequestList(blimkId, locationId);
    const auto decorationId =
        list ? TryGetDecorationRequestFromDecorationList(record->CurrentCollectionLocationId, theme, *list)
             : std::nullopt;
    if (!decorationId) {
        return std::nullopt;
    }
    ForceFTUEBlimkDecorationRequest(locationId, blimkId, *decorationId);
    return DecorationRequestChoice{locationId, blimkId, *decorationId};
}

// Picks a character that has no open or fulfilled request, preferably one in the current location.
// Failing that, it takes one from another location and moves it here, so that the request is made
// where the player is looking.
std::optional<std::string> BlimksRequestService::ForceBlimkRequestSelection(const std::string& currentLocationId,
                                                                            bool forceAllBlimks) {
    BlimksPlayerData* record = Record();
    const BlimkDatabase* catalogue = Catalogue();
    if (record == nullptr || catalogue == nullptr) {
        return std::nullopt;
    }
    OrderedMap<std::string, std::vector<std::string>> candidates;
    for (const NpcPlacematData& placement : record->placematPositions.npcs) {
        // This one character is passed over unless the caller allows all of them.
        const bool leftOut = !forceAllBlimks && placement.npcId == ElderBlimkId;
        if (catalogue->HasBlimkData(placement.npcId) && !HasBlimkDecorRequest(placement.npcId) && !leftOut) {
            candidates[placement.location].push_back(placement.npcId);
        }
    }
    // The limit on all requests together is checked before any character is drawn or moved.
    if (!AnotherRequestAllowed()) {
        return std::nullopt;
    }
    const auto nonEmpty = [](const std::vector<std::string>& blimks) { return !blimks.empty(); };
    if (const std::vector<std::string>* here = candidates.Find(currentLocationId);
        here != nullptr && HasRoomForRequest(currentLocationId) && nonEmpty(*here)) {
        return Dice().Pick(*here);
    }
    const auto locationId = DrawOtherLocation(candidates, currentLocationId, nonEmpty);
    if (!locationId) {
        return std::nullopt;
    }
    std::string blimkId = Dice().Pick(candidates.at(*locationId));
    // The id was gathered from these same placements, so the search finds one and the iterator can
    // be used without a check.
    const auto placement = std::ranges::find(record->placematPositions.npcs, blimkId, &NpcPlacematData::npcId);
    placement->location = currentLocationId;
    // The old tile belonged to the other location's grid, so the character gets the fixed tile for
    // those brought in.
    placement->tilePosition = BroughtInTile;
    Save();
    return blimkId;
}

// Narrows the buyable decorations down to those that may be asked for, then orders or filters them
// by the configured mode. No result means that there is nothing to ask for; a list that is
// returned is never empty, which the caller's choice from it relies on.
std::optional<Decorations> BlimksRequestService::TryToMakeDecorationRequestList(const std::string& /*blimkId*/,
                                                                                const std::string& locationId) const {
    BlimksPlayerData* record = Record();
    const BlimkDatabase* catalogue = Catalogue();
    if (record == nullptr || catalogue == nullptr) {
        return std::nullopt;
    }
    Decorations requestable = catalogue->GetBuyableDecorationData(NextLevelNumber(), false);
    // A decoration that some character already asks for is left out, so two characters do not ask
    // for the same one, even when the first request is fulfilled but not yet removed.
    std::erase_if(requestable, [&](const DecorationData* decoration) {
        return !decoration->isRequestable || decoration->isMysteryItem || !decoration->isAvailable ||
               TryGetBlimkNpcIdByDecorRequest(decoration->id).has_value();
    });
    // Placements in every location count as owned, since the location is not looked at.
    std::vector<std::string> owned;
    for (const NpcPlacematData& placement : record->placematPositions.npcs) {
        if (catalogue->HasDecorationData(placement.npcId)) {
            IdLists::AddOnce(owned, placement.npcId);
        }
    }
    Decorations working = requestable;
    std::erase_if(working, [&](const DecorationData* decoration) { return IdLists::Has(owned, decoration->id); });
    // When the player owns everything that can be asked for, the constant decides: 0 ends the
    // search, any other value starts again from the full list, owned ones included.
    if (working.empty()) {
        if (GameConstants::GetInt(Keys::BlimkDecorAllowDuplicateRequest) == 0) {
            return std::nullopt;
        }
        working = requestable;
    }
    Decorations result;
    if (GameConstants::GetInt(Keys::BlimkDecorRequestBySortIndexEnabled) == 1) {
        // The helper returns a reference to `working`, so the move takes over that vector instead
        // of copying it; `working` must not be read after this.
        result = std::move(OrderDecorationRequestSelectionBySortIndex(working));
    } else {
        const PlayerRequestLocationData* state = record->GetPlayerLocation(locationId);
        LocationManager* locations = LocationManager::Instance();
        const auto set = locations != nullptr ? locations->GetLocationDecorationSet(locationId) : std::nullopt;
        // While the location has not had its request, its mandatory decorations come first. If
        // none of them is left in the list, `result` stays empty and the choice by price below
        // takes over.
        if (state != nullptr && !state->isRequested && set && !set->mandatoryDecorations.empty()) {
            std::ranges::copy_if(working, std::back_inserter(result), [&](const DecorationData* decoration) {
                return IdLists::Has(set->mandatoryDecorations, decoration->id);
            });
        }
        if (result.empty()) {
            result = SplitByPrice(working, record->GetBlimkBerries());
        }
    }
    return result.empty() ? std::nullopt : std::optional(std::move(result));
}

// Takes the first of the list in sort order mode. Otherwise decorations that unlock in the current
// location go before those of its theme, and the whole list is the last resort, so a list that is
// not empty always gives an id.
std::optional<std::string> BlimksRequestService::TryGetDecorationRequestFromDecorationList(
    const std::string& currentLocationId, const std::string& themeId, const Decorations& list) const {
    if (list.empty()) {
        return std::nullopt;
    }
    if (GameConstants::GetInt(Keys::BlimkDecorRequestBySortIndexEnabled) == 1) {
        return list.front()->id;
    }
    Decorations local;
    std::ranges::copy_if(list, std::back_inserter(local), [&](const DecorationData* decoration) {
        return decoration->npcUnlockLocation == currentLocationId;
    });
    if (!local.empty()) {
        const BlimksPlayerData* record = Record();
        const auto placed = record != nullptr ? record->GetNPCInLocation(currentLocationId, NpcType::DECORATION, false)
                                              : std::vector<std::string>();
        if (!placed.empty()) {
            // Searches from the back for one that is not placed here yet. With a, b and c in the
            // list and c placed, it gives b. When all of them are placed, or no decoration is
            // placed at all, the draw below decides.
            const auto missing =
                std::ranges::find_if(local | std::views::reverse, [&](const DecorationData* decoration) {
                    return !IdLists::Has(placed, decoration->id);
                });
            // Both reversed views wrap the same vector, so this end can be compared with the
            // iterator found above.
            if (missing != (local | std::views::reverse).end()) {
                return (*missing)->id;
            }
        }
        return Dice().Pick(local)->id;
    }
    // A decoration without a theme fits any location.
    Decorations themed;
    std::ranges::copy_if(list, std::back_inserter(themed), [&](const DecorationData* decoration) {
        return decoration->npcThemeType == themeId || decoration->npcThemeType.empty();
    });
    // `list` is known not to be empty here, so there is something to draw from even when no theme
    // matches.
    return Dice().Pick(themed.empty() ? list : themed)->id;
}

void BlimksRequestService::RefreshDrawerBadges() {
    // The characters tab counts the open requests.
    if (IPlacematPanes* panes = IPlacematPanes::Find()) {
        panes->RefreshTabBadges();
    }
}

// A character keeps its first request: a second one is dropped without a save until the first is
// removed.
void BlimksRequestService::AddBlimkDecorRequest(const std::string& blimkId, const std::string& requestDecorNpcId,
                                                const std::string& locationId) {
    BlimksPlayerData* record = Record();
    if (record == nullptr || HasBlimkDecorRequest(blimkId)) {
        return;
    }
    record->blimkDecorRequests.TryAdd(blimkId, BlimkDecorRequest{locationId, requestDecorNpcId, false});
    Save();
    RefreshDrawerBadges();
}

// Saves and redraws the badges only when a request was really removed.
void BlimksRequestService::RemoveBlimkDecorRequest(const std::string& blimkId) {
    BlimksPlayerData* record = Record();
    if (record == nullptr || !record->blimkDecorRequests.Remove(blimkId)) {
        return;
    }
    Save();
    RefreshDrawerBadges();
}

// Marks the request but leaves it in the record, so it still blocks a new one for this character
// until it is removed. Calling it again does nothing, so one request is reported as completed
// once.
void BlimksRequestService::FulfillBlimkDecorRequest(const std::string& blimkId, std::string_view /*uniqueDecorNpcId*/) {
    BlimksPlayerData* record = Record();
    BlimkDecorRequest* request = record != nullptr ? record->blimkDecorRequests.Find(blimkId) : nullptr;
    if (request == nullptr || request->isFulfilled) {
        return;
    }
    Report(BlimkRequestStateEnum::COMPLETED, blimkId, request->requestedDecorId);
    request->isFulfilled = true;
    Save();
}

// True for fulfilled requests as well, as long as they are in the record.
bool BlimksRequestService::HasBlimkDecorRequest(std::string_view blimkId) const {
    const BlimksPlayerData* record = Record();
    return record != nullptr && record->blimkDecorRequests.Find(blimkId) != nullptr;
}

std::optional<std::string> BlimksRequestService::TryGetBlimkDecorRequest(std::string_view blimkId) const {
    const BlimksPlayerData* record = Record();
    const BlimkDecorRequest* request = record != nullptr ? record->blimkDecorRequests.Find(blimkId) : nullptr;
    return request != nullptr ? std::optional(request->requestedDecorId) : std::nullopt;
}

bool BlimksRequestService::HasFulfilledBlimkDecorRequest(std::string_view blimkId) const {
    const BlimksPlayerData* record = Record();
    const BlimkDecorRequest* request = record != nullptr ? record->blimkDecorRequests.Find(blimkId) : nullptr;
    return request != nullptr && request->isFulfilled;
}

// Searches by decoration through all requests, fulfilled ones included, and gives the first match
// in the record's order.
std::optional<std::string> BlimksRequestService::TryGetBlimkNpcIdByDecorRequest(std::string_view requestDecorId) const {
    if (const BlimksPlayerData* record = Record()) {
        for (const auto& [blimkId, request] : record->blimkDecorRequests) {
            if (request.requestedDecorId == requestDecorId) {
                return blimkId;
            }
        }
    }
    return std::nullopt;
}

// A fulfilled request for the same decoration does not hide another that is still open.
bool BlimksRequestService::IsDecorRequestNotFulfilled(std::string_view requestDecorId) const {
    const BlimksPlayerData* record = Record();
    return record != nullptr && std::ranges::any_of(record->blimkDecorRequests, [&](const auto& entry) {
               return entry.second.requestedDecorId == requestDecorId && !entry.second.isFulfilled;
           });
}

// Goes by the location stored with the request, not by where the character stands now.
int BlimksRequestService::BlimkRequestCountOnLocation(std::string_view locationId) const {
    const BlimksPlayerData* record = Record();
    return record == nullptr
               ? 0
               : static_cast<int>(std::ranges::count_if(record->blimkDecorRequests, [&](const auto& entry) {
                     return entry.second.requestorLocationId == locationId;
                 }));
}

// Keeps the record's order, which decides the order in which a timed pass makes its requests.
std::vector<std::string> BlimksRequestService::SelectLocationsNoCompleted() const {
    std::vector<std::string> locations;
    if (const BlimksPlayerData* record = Record()) {
        for (const PlayerRequestLocationData& state : record->playerLocations) {
            if (!state.isRequested) {
                locations.push_back(state.locationId);
            }
        }
    }
    return locations;
}

// Sorts the caller's list in place and returns that same list, so that calls can be chained.
// Decorations with equal keys keep their order.
Decorations& BlimksRequestService::OrderDecorationRequestSelectionBySortIndex(Decorations& list) {
    std::ranges::stable_sort(list, DecorationsSorter{});
    return list;
}

// Asks through a single character instead of once per location. The request is stored under the
// shown location, wherever the chosen character stands.
std::optional<DecorationRequestChoice> BlimksRequestService::TryRunBlimkDecorationRequestDeprecated() {
    BlimksPlayerData* record = Record();
    if (record == nullptr || record->highestLevelCompletedIndex <= 9 ||
        GetCooldownTime(record->blimkLastRequestTime, record->GetBlimkBerries()) > UtcNow() || !IsValidToRequest()) {
        return std::nullopt;
    }
    const std::string shownLocation = record->CurrentCollectionLocationId;
    const auto blimkId = TryBlimkRequestSelection(shownLocation, !record->blimkRequestFTUEShown);
    return blimkId ? RequestFirstDecoration(*blimkId, shownLocation) : std::nullopt;
}

// Unlike `ForceBlimkRequestSelection` it leaves out stored characters and moves nobody; it prefers
// a location's key character to a random one.
std::optional<std::string> BlimksRequestService::TryBlimkRequestSelection(const std::string& currentLocationId,
                                                                          bool onlyCurrentLocation) {
    const BlimksPlayerData* record = Record();
    const BlimkDatabase* catalogue = Catalogue();
    if (record == nullptr || catalogue == nullptr) {
        return std::nullopt;
    }
    OrderedMap<std::string, std::vector<std::string>> candidates;
    for (const NpcPlacematData& placement : record->placematPositions.npcs) {
        if (placement.location != LocationIds::Inventory && catalogue->HasBlimkData(placement.npcId) &&
            !HasBlimkDecorRequest(placement.npcId)) {
            candidates[placement.location].push_back(placement.npcId);
        }
    }
    if (!AnotherRequestAllowed()) {
        return std::nullopt;
    }
    // A location whose candidates alone reach the item limit is passed over.
    const auto usable = [](const std::vector<std::string>& blimks) {
        return !blimks.empty() && static_cast<int>(blimks.size()) < PlacematPlayerData::MaxItemsPerLocation;
    };
    if (const std::vector<std::string>* here = candidates.Find(currentLocationId);
        here != nullptr && HasRoomForRequest(currentLocationId) && usable(*here)) {
        return GetMainBlimkOfLocation(currentLocationId, *here);
    }
    const auto locationId =
        onlyCurrentLocation ? std::nullopt : DrawOtherLocation(candidates, currentLocationId, usable);
    return locationId ? std::optional(GetMainBlimkOfLocation(*locationId, candidates.at(*locationId))) : std::nullopt;
}

// Zero forbids requests and a negative number lifts the limit. With 3 allowed, a third request may
// join two, but a fourth may not join three.
bool BlimksRequestService::AnotherRequestAllowed() const {
    const BlimksPlayerData* record = Record();
    const int allowed = GameConstants::GetInt(Keys::BlimkDecorRequestAmountAllowed);
    return record != nullptr && allowed != 0 &&
           (allowed < 0 || static_cast<int>(record->blimkDecorRequests.size()) < allowed);
}

// Strictly below the limit: with 2 allowed per location, one request leaves room and two do not.
bool BlimksRequestService::HasRoomForRequest(std::string_view locationId) const {
    return BlimkRequestCountOnLocation(locationId) < GameConstants::GetInt(Keys::BlimkDecorRequestAllowedPerLocation);
}

std::optional<std::string>
BlimksRequestService::DrawOtherLocation(const OrderedMap<std::string, std::vector<std::string>>& candidates,
                                        std::string_view currentLocationId,
                                        const std::function<bool(const std::vector<std::string>&)>& usable) const {
    // `Keys` gives a list of its own, so locations can be struck off while `candidates` stays
    // whole for the lookups below.
    std::vector<std::string> locations = candidates.Keys();
    std::erase(locations, currentLocationId);
    while (!locations.empty()) {
        const auto drawn = locations.begin() + static_cast<std::ptrdiff_t>(Dice().Index(locations.size()));
        // Copied before the erase, which makes the iterator invalid. Each location is drawn at
        // most once, so the loop ends even when none is usable.
        std::string locationId = *drawn;
        locations.erase(drawn);
        if (HasRoomForRequest(locationId) && usable(candidates.at(locationId))) {
            return locationId;
        }
    }
    return std::nullopt;
}

// The key character wins only if it is among the candidates, since it may already be asking for
// something. Without candidates the result is an empty id.
std::string BlimksRequestService::GetMainBlimkOfLocation(const std::string& locationId,
                                                         const std::vector<std::string>& candidates) const {
    LocationManager* locations = LocationManager::Instance();
    const auto keyBlimk = locations != nullptr ? locations->GetLocationKeyBlimk(locationId) : std::nullopt;
    if (keyBlimk && IdLists::Has(candidates, keyBlimk->id)) {
        return keyBlimk->id;
    }
    return candidates.empty() ? std::string() : Dice().Pick(candidates);
}

std::string BlimksRequestService::SelectLocationNoCompleted(const std::string& /*currentLocation*/) const {
    const auto locations = SelectLocationsNoCompleted();
    return locations.empty() ? std::string() : locations.front();
}

// First in the record's order; it may already be fulfilled.
std::optional<DecorationRequestChoice> BlimksRequestService::TryGetBlimkFirstRequest() const {
    const BlimksPlayerData* record = Record();
    if (record == nullptr || record->blimkDecorRequests.empty()) {
        return std::nullopt;
    }
    const auto& [blimkId, request] = *record->blimkDecorRequests.begin();
    return DecorationRequestChoice{request.requestorLocationId, blimkId, request.requestedDecorId};
}

// Points into the save service's own data, so changes through it alter the record at once but
// reach the disk only with a save.
BlimksPlayerData* BlimksRequestService::Record() const {
    return m_saveService ? &m_saveService->GetPlayerData() : nullptr;
}

// The database set on the component goes before the shared instance.
const BlimkDatabase* BlimksRequestService::Catalogue() const {
    return m_blimkDatabase ? m_blimkDatabase.Get() : BlimkDatabase::Instance();
}

int BlimksRequestService::NextLevelNumber() const {
    const BlimksPlayerData* record = Record();
    return record != nullptr ? record->NextLevelNumber() : 0;
}

// Drops open requests for decorations that may no longer be asked for. Fulfilled ones stay so that
// they can still be paid, and those whose decoration the catalogue does not know stay too. It does
// not save; the next save carries the change.
void BlimksRequestService::RemoveUnrequestableRequests() {
    BlimksPlayerData* record = Record();
    const BlimkDatabase* catalogue = Catalogue();
    if (record == nullptr || catalogue == nullptr) {
        return;
    }
    record->blimkDecorRequests.RemoveIf([&](const auto& entry) {
        const DecorationData* decoration = catalogue->TryGetDecorationData(entry.second.requestedDecorId);
        return !entry.second.isFulfilled && decoration != nullptr && !decoration->isRequestable;
    });
}

// Gives the first missing decoration in sort order, or an empty id when there is none to ask for
// now. At next level 10, with missing ones that unlock at 5 and 12, only the first is considered.
std::string BlimksRequestService::MissingMandatoryDecoration(const std::string& locationId) const {
    LocationManager* locations = LocationManager::Instance();
    const BlimkDatabase* catalogue = Catalogue();
    const BlimksPlayerData* record = Record();
    const auto set = locations != nullptr ? locations->GetLocationDecorationSet(locationId) : std::nullopt;
    if (!set || catalogue == nullptr || record == nullptr) {
        return {};
    }
    const auto placed = record->GetNPCInLocation(locationId, NpcType::DECORATION, true);
    Decorations missing;
    // Only what the player can buy now is asked for: a landmark that unlocks at a later level waits until then.
    for (const std::string& decorationId : set->mandatoryDecorations) {
        const DecorationData* decoration = catalogue->TryGetDecorationData(decorationId);
        if (decoration != nullptr && !IdLists::Has(placed, decorationId) &&
            decoration->levelUnlock <= NextLevelNumber()) {
            missing.push_back(decoration);
        }
    }
    return missing.empty() ? std::string() : OrderDecorationRequestSelectionBySortIndex(missing).front()->id;
}

void BlimksRequestService::Save() const {
    if (m_saveService) {
        m_saveService->Save(false);
    }
}

} // namespace Vektal
