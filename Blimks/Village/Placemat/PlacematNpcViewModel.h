/*
 * Declares the item that PlacematViewModel creates for a placement in the shown location. Getters
 * return plain fields, except for the tile, which comes from the placement record through the
 * shared model. Setters are defined elsewhere and announce their change, but the one for
 * IsBuilding is inline and silent. The ids and the pick-up permission have no setter and stay as
 * the constructor received them.
 */
#pragma once

#include "Blimks/Village/Placemat/IPlacematModel.h"
#include "Blimks/Village/Placemat/IPlacematNpcViewModel.h"

namespace Vektal {

/// The state of one placed item. It only stores and announces, but for two things: its tile lives in its placement
/// record, and putting it down sets when it may walk again.
class PlacematNpcViewModel final : public Object, public IPlacematNpcViewModel {
public:
    // The type id names the catalogue entry and can be shared by several items, while the unique
    // id must match one placement, or the tile reads as zero and cannot be set.
    PlacematNpcViewModel(std::string uniqueNpcId, std::string npcTypeId, std::shared_ptr<IPlacematModel> placematModel,
                         Node* scalerParent, bool pickUpAndStorageAllowed, CollectNpcAnimController* animController);
    ~PlacematNpcViewModel() override;

    [[nodiscard]] bool IsWalking() const override { return m_isWalking; }
    void SetIsWalking(bool walking) override;
    [[nodiscard]] Vec2 Direction() const override { return m_direction; }
    void SetDirection(Vec2 direction) override;
    [[nodiscard]] bool ShouldNotWalk() const override { return m_shouldNotWalk; }
    void SetShouldNotWalk(bool shouldNotWalk) override;
    [[nodiscard]] const std::string& DoAnimationName() const override { return m_doAnimationName; }
    void SetDoAnimationName(std::string name) override;
    [[nodiscard]] bool FtueFlag() const override { return m_ftueFlag; }
    void SetFtueFlag(bool held) override;
    [[nodiscard]] const std::string& UniqueNpcId() const override { return m_uniqueNpcId; }
    [[nodiscard]] double EarliestWalkTime() const override { return m_earliestWalkTime; }
    void SetEarliestWalkTime(double time) override;
    [[nodiscard]] Vec2 PlacematLocalPosition() const override { return m_placematLocalPosition; }
    void SetPlacematLocalPosition(Vec2 position) override;
    [[nodiscard]] const std::string& NpcTypeId() const override { return m_npcTypeId; }
    [[nodiscard]] bool IsPickedUp() const override { return m_isPickedUp; }
    void SetIsPickedUp(bool pickedUp) override;
    [[nodiscard]] bool IsGettingStored() const override { return m_isGettingStored; }
    void SetIsGettingStored(bool storing) override;
    [[nodiscard]] bool TriggerDestroy() const override { return m_triggerDestroy; }
    void SetTriggerDestroy(bool destroy) override;
    [[nodiscard]] Node* ScalerParent() const override;
    [[nodiscard]] CollectNpcAnimController* ExistingAnimController() const override;
    void SetExistingAnimController(CollectNpcAnimController* controller) override;
    [[nodiscard]] bool BlockedFromDropping() const override { return m_blockedFromDropping; }
    void SetBlockedFromDropping(bool blocked) override;
    [[nodiscard]] bool NpcFinishedStorageAnimation() const override { return m_npcFinishedStorageAnimation; }
    void SetNpcFinishedStorageAnimation(bool finished) override;
    [[nodiscard]] bool PickUpAndStorageEnabled() const override { return m_pickUpAndStorageEnabled; }
    [[nodiscard]] int2 TargetTilePosition() const override { return m_targetTilePosition; }
    void SetTargetTilePosition(int2 tile) override;
    [[nodiscard]] int2 TargetPosition() const override { return m_targetPosition; }
    void SetTargetPosition(int2 position) override;
    // Unlike the other getters this searches the placement list, so its cost grows with the number
    // of placements.
    [[nodiscard]] int2 TilePosition() const override;
    void SetTilePosition(int2 tile) override;
    [[nodiscard]] const std::string& DecorationRequest() const override { return m_decorationRequest; }
    void SetDecorationRequest(std::string decorationId) override;
    [[nodiscard]] bool DecorationRequestComplete() const override { return m_decorationRequestComplete; }
    void SetDecorationRequestComplete(bool complete) override;
    [[nodiscard]] bool GivingCoins() const override { return m_givingCoins; }
    void SetGivingCoins(bool giving) override;
    [[nodiscard]] bool IsInteractingWithDecor() const override { return m_isInteractingWithDecor; }
    void SetIsInteractingWithDecor(bool interacting) override;
    [[nodiscard]] bool HasReachedDecor() const override { return m_hasReachedDecor; }
    void SetHasReachedDecor(bool reached) override;
    [[nodiscard]] bool HasFinishedInteractingWithDecor() const override { return m_hasFinishedInteractingWithDecor; }
    void SetHasFinishedInteractingWithDecor(bool finished) override;
    [[nodiscard]] const std::string& InteractedByUniqueNpc() const override { return m_interactedByUniqueNpc; }
    void SetInteractedByUniqueNpc(std::string uniqueNpcId) override;
    [[nodiscard]] bool AddedToPlacemat() const override { return m_addedToPlacemat; }
    void SetAddedToPlacemat(bool added) override;
    [[nodiscard]] bool IsBuilding() const override { return m_isBuilding; }
    // No notice goes out from here. PlacematViewModel therefore sets it before it announces the
    // changed item list, so that a view reading it then finds the right value.
    void SetIsBuilding(bool building) override { m_isBuilding = building; }

    [[nodiscard]] std::string DebugName() const override { return "PlacematNpcViewModel " + m_uniqueNpcId; }

private:
    /// The placement that holds its tile, or null.
    [[nodiscard]] NpcPlacematData* FindPlacement() const;

    // Shared ownership keeps the model alive for as long as the item is, even after
    // PlacematViewModel has moved on to another model.
    std::shared_ptr<IPlacematModel> m_placematModel;
    // The key to the placement record and to PlacematViewModel's map. Changing it after
    // construction would cut the item off from both.
    std::string m_uniqueNpcId;
    std::string m_npcTypeId;
    Ref<Node> m_scalerParent;
    // Comes from the model's PickUpAndStorageAllowed() when the item is created, and is not
    // updated later.
    bool m_pickUpAndStorageEnabled = false;
    Ref<CollectNpcAnimController> m_existingAnimController;
    int2 m_targetTilePosition;
    int2 m_targetPosition;
    // The middle of the item's footprint in the grid's local space, not its corner tile. While the
    // item is held this follows the drag, and the recorded tile stays as it was until a valid
    // drop.
    Vec2 m_placematLocalPosition{0};
    Vec2 m_direction{0};
    bool m_isWalking = false;
    // A moment on the Time::Now() clock, not a duration. With the clock at 30, a value of 34 means
    // four more seconds of rest.
    double m_earliestWalkTime = 0;
    // Set both for a forced animation and for a hold through FtueStopBlimkMovement, so by itself
    // it does not tell which of them stopped the item.
    bool m_shouldNotWalk = false;
    std::string m_doAnimationName;
    // Set and cleared together with m_shouldNotWalk by PlacematViewModel's two Ftue methods.
    bool m_ftueFlag = false;
    bool m_isPickedUp = false;
    // True while the held item hovers over tiles it may not take; cleared again when it is put
    // down.
    bool m_blockedFromDropping = false;
    // Begins the storing of an item. Its record moves to the inventory later, once
    // m_npcFinishedStorageAnimation turns true.
    bool m_isGettingStored = false;
    bool m_npcFinishedStorageAnimation = false;
    // The last step in an item's life: by then it is out of the lists and will be freed at the
    // start of PlacematViewModel's next update.
    bool m_triggerDestroy = false;
    std::string m_decorationRequest;
    // Has a meaning only beside m_decorationRequest, and is reset with it. While true, it also
    // shortens the rest after a drop.
    bool m_decorationRequestComplete = false;
    bool m_givingCoins = false;
    bool m_isInteractingWithDecor = false;
    bool m_hasReachedDecor = false;
    bool m_hasFinishedInteractingWithDecor = false;
    std::string m_interactedByUniqueNpc;
    bool m_addedToPlacemat = false;
    // True for an item placed as a new element, false for one restored from the record.
    bool m_isBuilding = false;
};

} // namespace Vektal
