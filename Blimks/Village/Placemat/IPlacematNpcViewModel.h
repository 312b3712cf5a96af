#pragma once

#include "BubbleShooterFramework/Views/ViewModel.h"
#include "model/Grid/int2.h"

#include <limits>
#include <string>

namespace Vektal {

class CollectNpcAnimController;
class Node;

/// The change notices of an item, by which its views and the placemat tell what changed. Seven differ from the names of
/// the properties that raise them: those are marked.
namespace NpcNotice {
inline constexpr const char* UniqueNpcId = "NpcId"; // differs
inline constexpr const char* NpcTypeId = "NpcTypeId";
inline constexpr const char* ScalerParent = "ScalerParent";
inline constexpr const char* PickUpAndStorageEnabled = "PickUpAndStorageEnabled";
inline constexpr const char* ExistingAnimController = "ExistingAnimController";
inline constexpr const char* TilePosition = "TilePosition";
inline constexpr const char* TargetTilePosition = "TargetTilePosition";
inline constexpr const char* TargetPosition = "TargetPosition";
inline constexpr const char* PlacematLocalPosition = "PlacematPosition"; // differs
inline constexpr const char* Direction = "Direction";
inline constexpr const char* IsWalking = "IsWalking";
inline constexpr const char* EarliestWalkTime = "EarliestWalkTime";
inline constexpr const char* ShouldNotWalk = "ShouldNotWalk";
inline constexpr const char* DoAnimationName = "DoAnimationName";
inline constexpr const char* FtueFlag = "SetFtueFlag"; // differs
inline constexpr const char* IsPickedUp = "IsPickedUp";
inline constexpr const char* BlockedFromDropping = "BlockedFromDropped"; // differs
inline constexpr const char* IsGettingStored = "IsGettingStored";
inline constexpr const char* NpcFinishedStorageAnimation = "NpcFinishedStorageAnimation";
inline constexpr const char* TriggerDestroy = "TriggerDestroy";
inline constexpr const char* DecorationRequest = "IsRequestingDecoration";               // differs
inline constexpr const char* DecorationRequestComplete = "IsRequestDecorationFulfilled"; // differs
inline constexpr const char* GivingCoins = "IsGivingCoins";                              // differs
inline constexpr const char* IsInteractingWithDecor = "IsInteractingWithDecor";
inline constexpr const char* HasReachedDecor = "HasReachedDecor";
inline constexpr const char* HasFinishedInteractingWithDecor = "HasFinishedInteractingWithDecor";
inline constexpr const char* InteractedByUniqueNpc = "InteractedByUniqueNpc";
inline constexpr const char* AddedToPlacemat = "AddedToPlacemat";
} // namespace NpcNotice

/// One character or decoration on the shown location's grid: the state that the placemat, the walking, the placemat
/// view and the item's own view share. Each writes some of it and listens for the notices of the others. A setter
/// announces only a real change. Positions are in the local space of the node that holds the items.
class IPlacematNpcViewModel : public PropertyNotifier {
public:
    /// `EarliestWalkTime` for "at once".
    static constexpr double AtOnce = std::numeric_limits<double>::lowest();

    [[nodiscard]] virtual bool IsWalking() const = 0;
    virtual void SetIsWalking(bool walking) = 0;
    /// Where it faces: the way it walks, or zero while it stands.
    [[nodiscard]] virtual Vec2 Direction() const = 0;
    virtual void SetDirection(Vec2 direction) = 0;
    /// It stands still: waving, celebrating or held by a tutorial.
    [[nodiscard]] virtual bool ShouldNotWalk() const = 0;
    virtual void SetShouldNotWalk(bool shouldNotWalk) = 0;
    /// A one-shot animation ("Wave", "Happy") that the view plays and then clears; empty for none.
    [[nodiscard]] virtual const std::string& DoAnimationName() const = 0;
    virtual void SetDoAnimationName(std::string name) = 0;
    /// A tutorial holds it: no dragging, no store button, and its request button does nothing.
    [[nodiscard]] virtual bool FtueFlag() const = 0;
    virtual void SetFtueFlag(bool held) = 0;
    /// The placement's unique id. A character's is its catalogue id.
    [[nodiscard]] virtual const std::string& UniqueNpcId() const = 0;
    /// In seconds of game time; no walk starts before it.
    [[nodiscard]] virtual double EarliestWalkTime() const = 0;
    virtual void SetEarliestWalkTime(double time) = 0;
    [[nodiscard]] virtual Vec2 PlacematLocalPosition() const = 0;
    virtual void SetPlacematLocalPosition(Vec2 position) = 0;
    /// The catalogue id.
    [[nodiscard]] virtual const std::string& NpcTypeId() const = 0;
    /// The player holds it. Putting it down sets when it may walk again.
    [[nodiscard]] virtual bool IsPickedUp() const = 0;
    virtual void SetIsPickedUp(bool pickedUp) = 0;
    /// Its storing flight has started.
    [[nodiscard]] virtual bool IsGettingStored() const = 0;
    virtual void SetIsGettingStored(bool storing) = 0;
    /// Its view is to destroy itself.
    [[nodiscard]] virtual bool TriggerDestroy() const = 0;
    virtual void SetTriggerDestroy(bool destroy) = 0;
    /// The scaled parent of the item layer.
    [[nodiscard]] virtual Node* ScalerParent() const = 0;
    /// Its figure, once one is made or flown in; null until then.
    [[nodiscard]] virtual CollectNpcAnimController* ExistingAnimController() const = 0;
    virtual void SetExistingAnimController(CollectNpcAnimController* controller) = 0;
    /// While it is held, the tiles under it are taken.
    [[nodiscard]] virtual bool BlockedFromDropping() const = 0;
    virtual void SetBlockedFromDropping(bool blocked) = 0;
    /// Its storing flight has ended.
    [[nodiscard]] virtual bool NpcFinishedStorageAnimation() const = 0;
    virtual void SetNpcFinishedStorageAnimation(bool finished) = 0;
    /// False in a friend's village.
    [[nodiscard]] virtual bool PickUpAndStorageEnabled() const = 0;
    /// Where its walk ends.
    [[nodiscard]] virtual int2 TargetTilePosition() const = 0;
    virtual void SetTargetTilePosition(int2 tile) = 0;
    /// The centre of its footprint at the end of the walk, cut to whole units.
    [[nodiscard]] virtual int2 TargetPosition() const = 0;
    virtual void SetTargetPosition(int2 position) = 0;
    /// Kept in its placement, not here: (0, 0) when the placement is gone, and then writing does nothing.
    [[nodiscard]] virtual int2 TilePosition() const = 0;
    virtual void SetTilePosition(int2 tile) = 0;
    /// The catalogue id of the decoration that it asks for; empty for none.
    [[nodiscard]] virtual const std::string& DecorationRequest() const = 0;
    virtual void SetDecorationRequest(std::string decorationId) = 0;
    /// The decoration has been placed; the reward waits for it to walk there.
    [[nodiscard]] virtual bool DecorationRequestComplete() const = 0;
    virtual void SetDecorationRequestComplete(bool complete) = 0;
    /// It offers a coin gift.
    [[nodiscard]] virtual bool GivingCoins() const = 0;
    virtual void SetGivingCoins(bool giving) = 0;
    /// It is on its way to its fulfilled decoration, or there.
    [[nodiscard]] virtual bool IsInteractingWithDecor() const = 0;
    virtual void SetIsInteractingWithDecor(bool interacting) = 0;
    [[nodiscard]] virtual bool HasReachedDecor() const = 0;
    virtual void SetHasReachedDecor(bool reached) = 0;
    [[nodiscard]] virtual bool HasFinishedInteractingWithDecor() const = 0;
    virtual void SetHasFinishedInteractingWithDecor(bool finished) = 0;
    /// The unique id of the item that walks to this one; empty for none.
    [[nodiscard]] virtual const std::string& InteractedByUniqueNpc() const = 0;
    virtual void SetInteractedByUniqueNpc(std::string uniqueNpcId) = 0;
    /// The placemat view has made its view.
    [[nodiscard]] virtual bool AddedToPlacemat() const = 0;
    virtual void SetAddedToPlacemat(bool added) = 0;
    /// It has just been placed or flown in, and its view is to build or land it once. Raises no notice.
    [[nodiscard]] virtual bool IsBuilding() const = 0;
    virtual void SetIsBuilding(bool building) = 0;

    [[nodiscard]] bool HasDecorationRequest() const { return !DecorationRequest().empty(); }
};

} // namespace Vektal
