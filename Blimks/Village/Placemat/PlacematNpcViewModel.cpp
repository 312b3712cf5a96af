/*
 * Stores one item's state and passes changes to SetProperty with a notice name, by which listeners
 * such as PlacematViewModel tell them apart. The tile is the exception in storage: it is looked up
 * by unique id in the model's placement list at each read and write, so the item and the saved
 * record cannot disagree. Putting the item down also sets the time of its next walk.
 */
#include "Blimks/Village/Placemat/PlacematNpcViewModel.h"

#include "Blimks/Characters/CollectNpcAnimController.h"
#include "engine/Core/Time.h"
#include "engine/Util/Random.h"

namespace Vektal {

namespace {

/// How soon an item that is put down may walk on: at once to a decoration that it asked for, else after a while.
constexpr double RequestWalkDelay = 0.45;
constexpr float MinRestAfterDrop = 1;
// The rest is drawn at random between the two bounds, so items put down together do not set off
// together.
constexpr float MaxRestAfterDrop = 5;

} // namespace

PlacematNpcViewModel::PlacematNpcViewModel(std::string uniqueNpcId, std::string npcTypeId,
                                           std::shared_ptr<IPlacematModel> placematModel, Node* scalerParent,
                                           bool pickUpAndStorageAllowed, CollectNpcAnimController* animController)
    : m_placematModel(std::move(placematModel)) {
    // These calls run before a listener can be attached. PlacematViewModel adds its handler after
    // construction, so it does not hear of the starting values.
    SetExistingAnimController(animController);
    SetProperty(m_npcTypeId, std::move(npcTypeId), NpcNotice::NpcTypeId);
    SetProperty(m_uniqueNpcId, std::move(uniqueNpcId), NpcNotice::UniqueNpcId);
    SetProperty(m_scalerParent, Ref<Node>(scalerParent), NpcNotice::ScalerParent);
    SetProperty(m_pickUpAndStorageEnabled, pickUpAndStorageAllowed, NpcNotice::PickUpAndStorageEnabled);
}

PlacematNpcViewModel::~PlacematNpcViewModel() = default;

void PlacematNpcViewModel::SetIsWalking(bool walking) {
    SetProperty(m_isWalking, walking, NpcNotice::IsWalking);
}

void PlacematNpcViewModel::SetDirection(Vec2 direction) {
    SetProperty(m_direction, direction, NpcNotice::Direction);
}

void PlacematNpcViewModel::SetShouldNotWalk(bool shouldNotWalk) {
    SetProperty(m_shouldNotWalk, shouldNotWalk, NpcNotice::ShouldNotWalk);
}

void PlacematNpcViewModel::SetDoAnimationName(std::string name) {
    SetProperty(m_doAnimationName, std::move(name), NpcNotice::DoAnimationName);
}

void PlacematNpcViewModel::SetFtueFlag(bool held) {
    SetProperty(m_ftueFlag, held, NpcNotice::FtueFlag);
}

void PlacematNpcViewModel::SetEarliestWalkTime(double time) {
    SetProperty(m_earliestWalkTime, time, NpcNotice::EarliestWalkTime);
}

void PlacematNpcViewModel::SetPlacematLocalPosition(Vec2 position) {
    SetProperty(m_placematLocalPosition, position, NpcNotice::PlacematLocalPosition);
}

void PlacematNpcViewModel::SetIsPickedUp(bool pickedUp) {
    SetProperty(m_isPickedUp, pickedUp, NpcNotice::IsPickedUp);
    // This tests the value and not whether it changed, so a call with false on an item that is
    // already down draws a new rest as well.
    if (!m_isPickedUp) {
        // An item put down at time 20 may walk at 20.45 if its request is complete, otherwise at
        // some time from 21 to 25.
        const double delay = m_decorationRequestComplete
                                 ? RequestWalkDelay
                                 : Random::Of("walkers").Range(MinRestAfterDrop, MaxRestAfterDrop);
        SetEarliestWalkTime(Time::Now() + delay);
    }
}

// PlacematViewModel answers a change to true by counting the item and stopping the scrolling. The
// count goes down again when NpcFinishedStorageAnimation is reported, so the two belong together.
void PlacematNpcViewModel::SetIsGettingStored(bool storing) {
    SetProperty(m_isGettingStored, storing, NpcNotice::IsGettingStored);
}

// PlacematViewModel sets this after it has taken the item out of its lists, so a listener that
// hears it can no longer find the item there by its id.
void PlacematNpcViewModel::SetTriggerDestroy(bool destroy) {
    SetProperty(m_triggerDestroy, destroy, NpcNotice::TriggerDestroy);
}

Node* PlacematNpcViewModel::ScalerParent() const {
    return m_scalerParent;
}

CollectNpcAnimController* PlacematNpcViewModel::ExistingAnimController() const {
    return m_existingAnimController;
}

void PlacematNpcViewModel::SetExistingAnimController(CollectNpcAnimController* controller) {
    SetProperty(m_existingAnimController, Ref<CollectNpcAnimController>(controller), NpcNotice::ExistingAnimController);
}

void PlacematNpcViewModel::SetBlockedFromDropping(bool blocked) {
    SetProperty(m_blockedFromDropping, blocked, NpcNotice::BlockedFromDropping);
}

void PlacematNpcViewModel::SetNpcFinishedStorageAnimation(bool finished) {
    SetProperty(m_npcFinishedStorageAnimation, finished, NpcNotice::NpcFinishedStorageAnimation);
}

void PlacematNpcViewModel::SetTargetTilePosition(int2 tile) {
    SetProperty(m_targetTilePosition, tile, NpcNotice::TargetTilePosition);
}

void PlacematNpcViewModel::SetTargetPosition(int2 position) {
    SetProperty(m_targetPosition, position, NpcNotice::TargetPosition);
}

int2 PlacematNpcViewModel::TilePosition() const {
    const NpcPlacematData* placement = FindPlacement();
    // Zero is also a real tile, so a caller cannot tell an item without a placement from one that
    // stands at (0, 0).
    return placement != nullptr ? placement->tilePosition : int2::zero;
}

void PlacematNpcViewModel::SetTilePosition(int2 tile) {
    if (NpcPlacematData* placement = FindPlacement()) {
        // SetProperty gets the field inside the record itself, so the new tile is part of what is
        // saved next. Without a placement nothing is stored and no notice goes out.
        SetProperty(placement->tilePosition, tile, NpcNotice::TilePosition);
    }
}

void PlacematNpcViewModel::SetDecorationRequest(std::string decorationId) {
    // An empty id means no request; PlacematViewModel clears one that way.
    SetProperty(m_decorationRequest, std::move(decorationId), NpcNotice::DecorationRequest);
}

void PlacematNpcViewModel::SetDecorationRequestComplete(bool complete) {
    SetProperty(m_decorationRequestComplete, complete, NpcNotice::DecorationRequestComplete);
}

void PlacematNpcViewModel::SetGivingCoins(bool giving) {
    SetProperty(m_givingCoins, giving, NpcNotice::GivingCoins);
}

void PlacematNpcViewModel::SetIsInteractingWithDecor(bool interacting) {
    SetProperty(m_isInteractingWithDecor, interacting, NpcNotice::IsInteractingWithDecor);
}

void PlacematNpcViewModel::SetHasReachedDecor(bool reached) {
    SetProperty(m_hasReachedDecor, reached, NpcNotice::HasReachedDecor);
}

void PlacematNpcViewModel::SetHasFinishedInteractingWithDecor(bool finished) {
    SetProperty(m_hasFinishedInteractingWithDecor, finished, NpcNotice::HasFinishedInteractingWithDecor);
}

void PlacematNpcViewModel::SetInteractedByUniqueNpc(std::string uniqueNpcId) {
    SetProperty(m_interactedByUniqueNpc, std::move(uniqueNpcId), NpcNotice::InteractedByUniqueNpc);
}

void PlacematNpcViewModel::SetAddedToPlacemat(bool added) {
    SetProperty(m_addedToPlacemat, added, NpcNotice::AddedToPlacemat);
}

// The first placement with this id wins. The pointer leads into the model's vector and holds until
// that list grows or is replaced, so use it at once and do not keep it.
NpcPlacematData* PlacematNpcViewModel::FindPlacement() const {
    std::vector<NpcPlacematData>* npcs = m_placematModel ? m_placematModel->Npcs() : nullptr;
    if (npcs == nullptr) {
        return nullptr;
    }
    const auto found = std::ranges::find(*npcs, m_uniqueNpcId, &NpcPlacematData::uniqueNpcId);
    return found != npcs->end() ? &*found : nullptr;
}

} // namespace Vektal
