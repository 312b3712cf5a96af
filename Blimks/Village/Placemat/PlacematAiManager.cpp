/*
 * Moves the characters of the shown village, one call at a time: it sorts them into walkers, those
 * free to walk and those about to start, then begins, advances and ends their walks and offers
 * their coin gifts. The state of a walk lives in the item view models (target, direction, earliest
 * walk time), so each call picks up where the last one left off. The member lists are scratch
 * space, refilled by the pass that uses them, and the helpers rely on that order. A fulfilled
 * decoration request outranks idle wandering: its character skips the random draw and walks to the
 * decoration. Destinations are kept off blocked tiles and out from under the HUD buttons, and
 * gifts go only to characters that can be seen there.
 */
#include "Blimks/Village/Placemat/PlacematAiManager.h"

#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "Blimks/Village/Requests/BlimksRequestService.h"
#include "engine/Core/Time.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Random.h"
#include "model/Village/BlimkDatabase.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Record/IdLists.h"
#include "services/Saves/BlimksSaveService.h"

#include <limits>

namespace Vektal {

namespace {

/// A walk ends once the walker is this close to its target, squared.
constexpr float ArrivalDistanceSquared = 0.1f;

RandomSource& Dice() {
    return Random::Of("walkers");
}

/// Towards zero, as the walk targets are kept.
int2 Truncated(Vec2 position) {
    // A cast drops the fraction, so (3.7, -3.7) becomes (3, -3). A finished walk therefore rests
    // up to one unit from the exact centre on either axis.
    return {static_cast<int>(position.x), static_cast<int>(position.y)};
}

} // namespace

// Gifts are offered last, so that the test for a character hidden by a HUD button sees the
// position it has after this call's step. They are offered whether or not walking is enabled.
void PlacematAiManager::RunWalkingAiInData(bool walkingEnabled,
                                           const std::vector<IPlacematNpcViewModel*>& placematViewModels,
                                           float walkSpeed, float minIdleTime, float maxIdleTime) {
    if (placematViewModels.empty()) {
        return;
    }
    const double now = Time::Now();
    if (walkingEnabled) {
        Walk(placematViewModels, now, walkSpeed, minIdleTime, maxIdleTime);
    } else {
        IdleEveryone(placematViewModels, now, minIdleTime);
    }
    OfferCoinGifts(placematViewModels);
}

// Runs in place of Walk while walking is off, and stops every item, decorations included, since
// nothing here asks for a character.
void PlacematAiManager::IdleEveryone(const std::vector<IPlacematNpcViewModel*>& npcs, double now, float minIdleTime) {
    for (IPlacematNpcViewModel* npc : npcs) {
        npc->SetIsWalking(false);
        npc->SetShouldNotWalk(false);
        npc->SetDirection(Vec2(0));
        if (npc->DecorationRequestComplete()) {
            npc->SetEarliestWalkTime(IPlacematNpcViewModel::AtOnce);
        } else if (now >= npc->EarliestWalkTime()) {
            // An expired time is drawn again and again, so that the characters do not all set off
            // together once walking is enabled. With now at 100 and minIdleTime at 2, a time of 99
            // becomes one between 100 and 102; a time of 105 is left alone.
            npc->SetEarliestWalkTime(now + Dice().Range(0.0f, minIdleTime));
        }
    }
}

// Sorts the characters first, then acts on the lists. An item lands in at most one of the walking,
// available and starting lists while sorting; the draw then moves some from available to starting.
void PlacematAiManager::Walk(const std::vector<IPlacematNpcViewModel*>& npcs, double now, float walkSpeed,
                             float minIdleTime, float maxIdleTime) {
    m_walkingNpcs.clear();
    m_availableToWalkNpcs.clear();
    m_npcsToStartWalking.clear();
    m_candidateForRequest.clear();

    for (IPlacematNpcViewModel* npc : npcs) {
        const BlimkData* character = CharacterOf(*npc);
        if (character == nullptr || !character->canWalk) {
            continue;
        }
        if (!npc->HasDecorationRequest()) {
            m_candidateForRequest.push_back(npc);
        }
        // The decoration has been placed but the visit has not begun: any walk or wave is cut
        // short. The three setters together let the character pass the time test below and fall
        // through to the starting list in this same pass.
        if (!npc->IsInteractingWithDecor() && npc->DecorationRequestComplete()) {
            npc->SetShouldNotWalk(false);
            npc->SetIsWalking(false);
            npc->SetEarliestWalkTime(IPlacematNpcViewModel::AtOnce);
        }
        if (now < npc->EarliestWalkTime() || npc->ShouldNotWalk()) {
            continue;
        }
        if (npc->IsWalking()) {
            m_walkingNpcs.Add(npc);
        } else if (npc->IsInteractingWithDecor() || !npc->DecorationRequestComplete()) {
            m_availableToWalkNpcs.push_back(npc);
        } else {
            // Added without a draw, so a visit to a decoration does not wait for room under
            // MaxWalkers.
            m_npcsToStartWalking.Add(npc);
        }
    }

    // Visitors count as walkers but are not held to the limit, so the room can fall below 0. With
    // a limit of 3 and 4 walking it is -1, which the clamp turns into no new walkers.
    const int room = MaxWalkers - static_cast<int>(m_walkingNpcs.size());
    const int newWalkers = std::clamp(std::min(room, static_cast<int>(m_availableToWalkNpcs.size())), 0, MaxWalkers);
    for (int index = 0; index < newWalkers; ++index) {
        const auto drawn =
            m_availableToWalkNpcs.begin() + static_cast<std::ptrdiff_t>(Dice().Index(m_availableToWalkNpcs.size()));
        // The pointer is copied out before the erase makes the iterator invalid. Erasing keeps a
        // character from being drawn twice and leaves only the undrawn ones for the last loop.
        m_npcsToStartWalking.Add(*drawn);
        m_availableToWalkNpcs.erase(drawn);
    }

    // Needs m_candidateForRequest as the loop above filled it.
    HandOutRequest();
    BeginWalksAndWaves(now, minIdleTime, maxIdleTime);
    BeginDecorationVisits();
    // Goes over the walkers found while sorting, so a character whose walk begins in this call
    // takes its first step in the next one.
    MoveWalkers(now, walkSpeed, minIdleTime, maxIdleTime);

    // Those not drawn stand still. One among them with a fulfilled request is already on its
    // visit, for otherwise it would be in the starting list; its time stays at once, so that no
    // idle wait holds it up.
    for (IPlacematNpcViewModel* npc : m_availableToWalkNpcs) {
        npc->SetIsWalking(false);
        npc->SetDirection(Vec2(0));
        if (npc->DecorationRequestComplete()) {
            npc->SetEarliestWalkTime(IPlacematNpcViewModel::AtOnce);
        }
    }
}

// Takes one step for each walker, scaled by the frame time, and ends the walk on arrival. The tile
// is worked out from the new position, so the placement follows the figure along the way instead
// of jumping at the end.
void PlacematAiManager::MoveWalkers(double now, float walkSpeed, float minIdleTime, float maxIdleTime) {
    for (IPlacematNpcViewModel* npc : m_walkingNpcs) {
        const int2 size = FootprintOf(*npc);
        if (CharacterOf(*npc) == nullptr || size == int2::zero) {
            continue;
        }
        const float speed = npc->IsInteractingWithDecor() ? walkSpeed * DecorationVisitSpeedFactor : walkSpeed;
        const Vec2 target = npc->TargetPosition();
        const Vec2 position = MoveTowards(npc->PlacematLocalPosition(), target, speed * Time::Delta());
        const int2 from = npc->TilePosition();
        const int2 tile = m_parentPlacematViewModel.GetStandingTilePosition(position, size);
        // Tested before anything is written, so a character that is stopped keeps its old position
        // and tile. A step within the same tile cannot change what covers it, and a visitor is let
        // through to reach the spot chosen for it.
        if (tile != from && !npc->IsInteractingWithDecor() && WouldGoUnderAnotherSideButton(from, tile, size)) {
            // The way was clear when the walk began, but the view has turned since, or the character was moved: it
            // stops where it stands rather than walk in under a button.
            npc->SetIsWalking(false);
            npc->SetDirection(Vec2(0));
            npc->SetEarliestWalkTime(now + Dice().Range(minIdleTime, maxIdleTime));
            continue;
        }
        npc->SetPlacematLocalPosition(position);
        npc->SetTilePosition(tile);
        npc->SetDirection(target - position);
        npc->SetIsWalking(true);

        const Vec2 left = target - position;
        // Squared lengths spare a square root: 0.3 units left gives 0.09 and ends the walk, 0.4
        // gives 0.16 and goes on.
        if (glm::dot(left, left) >= ArrivalDistanceSquared) {
            continue;
        }
        // Closes the last fraction of a unit, so that the figure rests exactly on its target.
        npc->SetPlacematLocalPosition(target);
        npc->SetIsWalking(false);
        npc->SetDirection(Vec2(0));
        if (npc->IsInteractingWithDecor()) {
            npc->SetEarliestWalkTime(IPlacematNpcViewModel::AtOnce);
            // Marks the visit as arrived. A visitor gets no idle wait, unlike a character that was
            // only wandering.
            npc->SetHasReachedDecor(true);
        } else {
            npc->SetEarliestWalkTime(now + Dice().Range(minIdleTime, maxIdleTime));
        }
    }
}

// Gives each drawn character either a wave or a walk. Those with a fulfilled request are left to
// BeginDecorationVisits.
void PlacematAiManager::BeginWalksAndWaves(double now, float minIdleTime, float maxIdleTime) {
    for (IPlacematNpcViewModel* npc : m_npcsToStartWalking) {
        if (npc->DecorationRequestComplete()) {
            continue;
        }
        if (Dice().Value() < WaveChance) {
            // This flag keeps the character out of later draws even after its idle time has run
            // out, until the flag is cleared.
            npc->SetShouldNotWalk(true);
            npc->SetDoAnimationName("Wave");
            npc->SetEarliestWalkTime(now + Dice().Range(minIdleTime, maxIdleTime));
            continue;
        }
        const int2 size = FootprintOf(*npc);
        if (size == int2::zero) {
            continue;
        }
        const int2 start = npc->TilePosition();
        const auto destination = PickWalkDestination(start, size);
        // Nothing has been changed yet, so the character stays idle and can be drawn again in the
        // next call.
        if (!destination) {
            continue;
        }
        // Set together with the target tile before the next character picks: BlockTilesAround
        // reads both, and so keeps later starters off this destination.
        npc->SetIsWalking(true);
        // A difference in tiles, which serves until the first step replaces it with the direction
        // in local space.
        npc->SetDirection(Vec2(*destination - start));
        npc->SetTargetTilePosition(*destination);
        npc->SetTargetPosition(
            Truncated(m_parentPlacematViewModel.GetLocalCenterPositionFromTilePosition(*destination, size)));
    }
}

// Sends characters with a fulfilled request to the decoration they asked for, found by its
// catalogue id.
void PlacematAiManager::BeginDecorationVisits() {
    for (IPlacematNpcViewModel* npc : m_npcsToStartWalking) {
        if (!npc->DecorationRequestComplete() || FootprintOf(*npc) == int2::zero) {
            continue;
        }
        if (const IPlacematNpcViewModel* decoration =
                m_parentPlacematViewModel.GetNpcOfType(npc->DecorationRequest())) {
            // With no spot beside it in the open, the character waits where it stands, its check mark showing, until
            // the view is turned so that one is.
            const auto spot = PickDecorationVisitSpot(*npc, *decoration);
            // No flag has been touched, so the next sorting puts the character in the starting
            // list again and the spot is looked for anew.
            if (!spot) {
                continue;
            }
            // The follow call takes an offset from the decoration and adds it back: a spot at (5,
            // 4) beside a decoration at (4, 4) gives (1, 0).
            const int2 offset = *spot - decoration->TilePosition();
            npc->SetIsInteractingWithDecor(true);
            MakeNpcFollowAnotherNpc(npc->UniqueNpcId(), decoration->UniqueNpcId(), offset.x, offset.y);
        } else {
            // The decoration was stored or moved away before the character reached it: it has nothing to walk to,
            // so it is paid where it stands, or it would wait for ever with a bubble that opens nothing.
            npc->SetIsWalking(false);
            npc->SetIsInteractingWithDecor(true);
            npc->SetHasReachedDecor(true);
        }
    }
}

// The goal is worked out once, from where the target stands now; it does not move if the target is
// moved later. Nothing changes unless both ids are found.
void PlacematAiManager::MakeNpcFollowAnotherNpc(std::string_view followerId, std::string_view targetId, int xOffset,
                                                int yOffset) {
    IPlacematNpcViewModel* follower = m_parentPlacematViewModel.GetUniqueNpc(followerId);
    IPlacematNpcViewModel* target = m_parentPlacematViewModel.GetUniqueNpc(targetId);
    if (follower == nullptr || target == nullptr) {
        return;
    }
    const int2 goal = target->TilePosition() + int2(xOffset, yOffset);
    target->SetInteractedByUniqueNpc(std::string(followerId));
    follower->SetIsWalking(true);
    follower->SetTargetTilePosition(goal);
    // The middle of the follower's own footprint on the goal: the decoration's would put it beside another tile.
    if (const int2 size = FootprintOf(*follower); size != int2::zero) {
        follower->SetTargetPosition(
            Truncated(m_parentPlacematViewModel.GetLocalCenterPositionFromTilePosition(goal, size)));
    }
    follower->SetDirection(Vec2(goal - follower->TilePosition()));
}

// Finds the tile for the visitor's footprint. The usual spot is taken as soon as it is clear of
// the buttons; only otherwise are the blocked tiles gathered and the ring around the decoration
// searched.
std::optional<int2> PlacematAiManager::PickDecorationVisitSpot(const IPlacematNpcViewModel& npc,
                                                               const IPlacematNpcViewModel& decoration) {
    const int2 size = FootprintOf(npc);
    const int2 anchor = decoration.TilePosition();
    const int2 usual = anchor + DecorationVisitOffset;
    if (m_parentPlacematViewModel.IsTileClearOfHudButtons(usual, size)) {
        return usual;
    }
    // The usual spot lies under a HUD button, where the character, its check mark and the coins that it is paid
    // could not be seen: it stands instead on the free spot touching the decoration that is nearest the usual one and
    // clear of the buttons.
    BlockTilesAround(npc.UniqueNpcId(), false);
    const int2 covered = FootprintOf(decoration);
    const int2 grid = m_parentPlacematViewModel.GridSize();
    std::optional<int2> nearest;
    int nearestDistance = std::numeric_limits<int>::max();
    // The bounds are the positions at which the two footprints just touch. For a 1x1 visitor and a
    // 2x2 decoration at (4, 4), x and y run from 3 to 6; the inner 4 to 5 would overlap it, which
    // leaves 12 spots, corners included.
    for (int x = anchor.x - size.x; x <= anchor.x + covered.x; ++x) {
        for (int y = anchor.y - size.y; y <= anchor.y + covered.y; ++y) {
            const int2 spot{x, y};
            const int2 away = spot - usual;
            const int distance = away.x * away.x + away.y * away.y;
            const bool onTheDecoration =
                x > anchor.x - size.x && x < anchor.x + covered.x && y > anchor.y - size.y && y < anchor.y + covered.y;
            const bool onTheGrid = x >= 0 && y >= 0 && x + size.x <= grid.x && y + size.y <= grid.y;
            // The strict comparison keeps the first of equally near spots, the one with the lower
            // x and then the lower y. The cheap tests come first, so the grid and the buttons are
            // asked only about spots that would win.
            if (distance < nearestDistance && !onTheDecoration && onTheGrid &&
                BasePlacematGrid::IsFree(spot, size, m_blockedPositions) &&
                m_parentPlacematViewModel.IsTileClearOfHudButtons(spot, size)) {
                nearest = spot;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

// Refills m_blockedPositions, which the spot search, PickWalkDestination and IsWayOut read
// afterwards. A missing model is passed on as a null placement list.
void PlacematAiManager::BlockTilesAround(std::string_view uniqueNpcIdToIgnore, bool ignoreCharacters) {
    const IPlacematModel* model = m_parentPlacematViewModel.Model().get();
    BasePlacematGrid::FillBlockedTilePositions(m_blockedPositions, model != nullptr ? model->Placemat() : nullptr,
                                               m_parentPlacematViewModel.LocationId(), uniqueNpcIdToIgnore,
                                               ignoreCharacters);
    // Where the others' walks end.
    for (const IPlacematNpcViewModel* npc : m_parentPlacematViewModel.NpcViewModels()) {
        // A walker claims the whole footprint at its goal, even when characters are otherwise
        // ignored, so that two walks do not end on one tile. A 2x1 walker bound for (3, 2) blocks
        // (3, 2) and (4, 2).
        if (npc->IsWalking() && npc->UniqueNpcId() != uniqueNpcIdToIgnore) {
            const int2 size = FootprintOf(*npc);
            for (int column = 0; column < size.x; ++column) {
                for (int row = 0; row < size.y; ++row) {
                    m_blockedPositions.insert(npc->TargetTilePosition() + int2(column, row));
                }
            }
        }
    }
}

// Picks where a walk ends, or nothing when there is no way to go. The visible tiles and the
// blocked positions must both be refreshed first, since everything below reads them.
std::optional<int2> PlacematAiManager::PickWalkDestination(int2 startPosition, int2 npcSize) {
    m_parentPlacematViewModel.EvaluateVisibleTiles(npcSize);
    const std::vector<int2>& visible = m_parentPlacematViewModel.visibleTiles();
    BlockTilesAround({}, true);

    if (!m_parentPlacematViewModel.IsTileClearOfHudButtons(startPosition, npcSize)) {
        // The player put the character under a HUD button. It takes the shortest way out into the open, so that it
        // is hidden only for the steps it must take, rather than a long way along the column under the others.
        const Vec2 from = m_parentPlacematViewModel.GetWorldCenterPosition(startPosition, npcSize);
        std::optional<int2> nearest;
        float nearestDistance = std::numeric_limits<float>::max();
        for (const int2 tile : visible) {
            const Vec2 away = m_parentPlacematViewModel.GetWorldCenterPosition(tile, npcSize) - from;
            const float distance = glm::dot(away, away);
            // The distance is compared first, because IsWayOut traces a whole path; only a tile
            // nearer than the best so far is worth that.
            if (distance < nearestDistance && IsWayOut(startPosition, tile, npcSize)) {
                nearest = tile;
                nearestDistance = distance;
            }
        }
        return nearest;
    }

    // A walk stops before it would pass under a HUD button.
    const int2 goal = visible.empty() ? int2::zero : Dice().Pick(visible);
    std::optional<int2> reached;
    // The goal only sets the line of travel. From (2, 2) towards (5, 2), with (4, 2) blocked, the
    // walk ends at (3, 2). If the very first square fails, the result is empty.
    for (const int2 tile : LineOverlapCheck::GetSquaresInPath(startPosition, goal)) {
        if (m_blockedPositions.contains(tile) || !m_parentPlacematViewModel.IsTileClearOfHudButtons(tile, npcSize)) {
            break;
        }
        reached = tile;
    }
    return reached;
}

// A step onto a clear tile is always fine. Onto a covered one it is refused when the character
// comes from the open, or when a button other than the one over its present tile covers it, so a
// character can still walk out from under its own button.
bool PlacematAiManager::WouldGoUnderAnotherSideButton(int2 from, int2 to, int2 npcSize) {
    if (m_parentPlacematViewModel.IsTileClearOfHudButtons(to, npcSize)) {
        return false;
    }
    return m_parentPlacematViewModel.IsTileClearOfHudButtons(from, npcSize) ||
           !m_parentPlacematViewModel.IsTileUnderNoOtherHudButton(to, from, npcSize);
}

// Checks every square of the straight line to the goal against m_blockedPositions, which the
// caller must have filled.
bool PlacematAiManager::IsWayOut(int2 start, int2 goal, int2 npcSize) {
    bool out = false;
    for (const int2 tile : LineOverlapCheck::GetSquaresInPath(start, goal)) {
        if (m_blockedPositions.contains(tile)) {
            return false;
        }
        const bool clear = m_parentPlacematViewModel.IsTileClearOfHudButtons(tile, npcSize);
        // Once in the open, the path may not go back under. Covered, covered, clear passes;
        // covered, clear, covered does not. Nor may it pass under a button that does not already
        // cover the start.
        if ((out && !clear) || !m_parentPlacematViewModel.IsTileUnderNoOtherHudButton(tile, start, npcSize)) {
            return false;
        }
        out = out || clear;
    }
    return true;
}

// Gives the asking character its decoration request, if it is among the candidates of this pass.
// Characters that already show a request were left out of those.
void PlacematAiManager::HandOutRequest() {
    BlimksRequestService* requests = BlimksRequestService::Instance();
    BlimksSaveService* saveService = BlimksSaveService::Instance();
    // A friend's village shows the friend's characters, who take no part in the player's own requests.
    if (requests == nullptr || saveService == nullptr || !IsOwnVillage()) {
        return;
    }
    const auto request = requests->TryRunBlimkDecorationRequest();
    if (!request || request->locationId != saveService->GetPlayerData().CurrentCollectionLocationId) {
        return;
    }
    // The service names a character by its catalogue id, which works here because a character's
    // unique id is the same.
    const auto asker = std::ranges::find(m_candidateForRequest, request->blimkId, &IPlacematNpcViewModel::UniqueNpcId);
    if (asker != m_candidateForRequest.end()) {
        // The request that the record holds: a character that had one already keeps it.
        (*asker)->SetDecorationRequest(
            requests->TryGetBlimkDecorRequest(request->blimkId).value_or(request->requestDecorId));
    }
}

// Counts the gifts already on offer, then lets further characters offer one as far as the
// location's allowance goes. The key character's gift is granted apart from the extras.
void PlacematAiManager::OfferCoinGifts(const std::vector<IPlacematNpcViewModel*>& npcs) {
    m_candidateForGiveCoins.clear();
    extraNpcCoin = 0;
    for (IPlacematNpcViewModel* npc : npcs) {
        if (CharacterOf(*npc) == nullptr) {
            continue;
        }
        if (npc->GivingCoins()) {
            ++extraNpcCoin;
        } else {
            m_candidateForGiveCoins.push_back(npc);
        }
    }
    BlimksSaveService* saveService = BlimksSaveService::Instance();
    LocationManager* locations = LocationManager::Instance();
    // The gifts are the player's own, also when a friend's characters are shown.
    if (m_candidateForGiveCoins.empty() || saveService == nullptr || locations == nullptr || !IsOwnVillage()) {
        return;
    }
    BlimksPlayerData& record = saveService->GetPlayerData();
    // Held as a copy, so the id does not depend on the record while the request is reset below.
    const std::string locationId = record.CurrentCollectionLocationId;
    const PlayerRequestLocationData* state = record.GetPlayerLocation(locationId);
    if (state == nullptr || !state->isRequested) {
        return;
    }
    const auto config = locations->GetLocationConfigData(locationId);
    if (!config || !config->rewardConfig) {
        return;
    }
    const int extra = config->rewardConfig->maxExtraBlimks;
    if (state->lastTimeRequested != PlayerRequestLocationData::NotStarted) {
        const DateTime cycleEnd = DateTime(state->lastTimeRequested).AddHours(config->rewardConfig->collectCooldown);
        // The cooldown is in hours. Requested at 10:00 with a cooldown of 4, the cycle is over
        // from 14:00 on, that moment included.
        if (cycleEnd <= Clock::Now()) {
            record.ResetPlayerLocationRequest(locationId);
            // Fetched again, so that the counts below are read from the record as the reset left
            // it.
            state = record.GetPlayerLocation(locationId);
        } else if (state->mainBlimkCollected && state->extraBlimkCollected >= extra) {
            return;
        }
    }
    const int collected = state->extraBlimkCollected;
    const bool mainCollected = state->mainBlimkCollected;
    // Without a key character the id is empty, and the candidates are then all treated as extras.
    const std::string keyBlimkId = config->keyBlimk ? config->keyBlimk->id : std::string();
    m_blimksInLocation = record.GetNPCInLocation(locationId, NpcType::BLIMK, false);
    for (IPlacematNpcViewModel* npc : m_candidateForGiveCoins) {
        if (!IdLists::Has(m_blimksInLocation, npc->NpcTypeId())) {
            continue;
        }
        if (npc->UniqueNpcId() != keyBlimkId) {
            // With 3 extras allowed and 1 collected, 2 may be on offer; if one already is, one
            // more is granted. The floor of 0 covers a record that holds more collected extras
            // than the configuration now allows.
            if (extraNpcCoin < std::max(0, extra - collected) && StandsClearOfHudButtons(*npc)) {
                ++extraNpcCoin;
                npc->SetGivingCoins(true);
            }
        } else if (!mainCollected && StandsClearOfHudButtons(*npc)) {
            npc->SetGivingCoins(true);
        }
    }
}

// Null for an item with no character record or without a catalogue; the loops use that to pass
// over decorations.
const BlimkData* PlacematAiManager::CharacterOf(const IPlacematNpcViewModel& npc) {
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    return catalogue != nullptr ? catalogue->TryGetBlimkData(npc.NpcTypeId()) : nullptr;
}

// A zero size stands for an unknown item, and those who start or move a walk skip it rather than
// work with an empty footprint.
int2 PlacematAiManager::FootprintOf(const IPlacematNpcViewModel& npc) {
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    const BasePlaceableData* record =
        catalogue != nullptr ? catalogue->TryGetBasePlaceableData(npc.NpcTypeId()) : nullptr;
    return record != nullptr ? record->tileSize : int2::zero;
}

bool PlacematAiManager::StandsClearOfHudButtons(const IPlacematNpcViewModel& npc) const {
    // A coin under a HUD button could be neither seen nor tapped: it waits until its character has walked out.
    const Node* layer = m_parentPlacematViewModel.NpcParentTransform();
    // The stored position is local to the item layer, so it is turned into world space for the
    // button test. Without a layer the character counts as clear.
    return layer == nullptr ||
           m_parentPlacematViewModel.IsClearOfHudButtons(layer->LocalToWorld(npc.PlacematLocalPosition()));
}

// Ownership is read from the permission to move items: the player's own model always grants it,
// while a handed-in record counts as own only if its flag was set.
bool PlacematAiManager::IsOwnVillage() const {
    const IPlacematModel* model = m_parentPlacematViewModel.Model().get();
    return model != nullptr && model->PickUpAndStorageAllowed();
}

} // namespace Vektal
