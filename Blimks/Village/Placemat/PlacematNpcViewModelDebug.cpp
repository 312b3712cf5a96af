/*
 * Mirrors an item's state into plain fields once per update and registers those fields by name.
 * Data flows one way, from the view's item into the copies, so editing a copy has no effect on the
 * item and the next update overwrites it.
 */
#include "Blimks/Village/Placemat/PlacematNpcViewModelDebug.h"

#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void PlacematNpcViewModelDebug::Describe(Fields<PlacematNpcViewModelDebug>& fields) {
    fields.Add("m_npcTypeId", &PlacematNpcViewModelDebug::m_npcTypeId);
    fields.Add("m_uniqueNpcId", &PlacematNpcViewModelDebug::m_uniqueNpcId);
    fields.Add("m_pickUpAndStorageAllowed", &PlacematNpcViewModelDebug::m_pickUpAndStorageAllowed);
    fields.Add("m_blockedFromDropped", &PlacematNpcViewModelDebug::m_blockedFromDropped);
    fields.Add("m_npcFinishedStorageAnimation", &PlacematNpcViewModelDebug::m_npcFinishedStorageAnimation);
    fields.Add("m_isWalking", &PlacematNpcViewModelDebug::m_isWalking);
    fields.Add("m_direction", &PlacematNpcViewModelDebug::m_direction);
    fields.Add("m_earliestWalkTime", &PlacematNpcViewModelDebug::m_earliestWalkTime);
    fields.Add("m_timeTime", &PlacematNpcViewModelDebug::m_timeTime);
    fields.Add("m_shouldWave", &PlacematNpcViewModelDebug::m_shouldWave);
    fields.Add("m_placematPosition", &PlacematNpcViewModelDebug::m_placematPosition);
    fields.Add("m_isPickedUp", &PlacematNpcViewModelDebug::m_isPickedUp);
    fields.Add("m_triggerDestroy", &PlacematNpcViewModelDebug::m_triggerDestroy);
}

void PlacematNpcViewModelDebug::Update() {
    // The item is asked for at each update because a view can be given another one. With no view
    // or no item the last copied values stay as they are.
    const IPlacematNpcViewModel* npc = m_view ? m_view->ViewModel() : nullptr;
    if (npc == nullptr) {
        return;
    }
    m_npcTypeId = npc->NpcTypeId();
    m_uniqueNpcId = npc->UniqueNpcId();
    m_pickUpAndStorageAllowed = npc->PickUpAndStorageEnabled();
    m_blockedFromDropped = npc->BlockedFromDropping();
    m_npcFinishedStorageAnimation = npc->NpcFinishedStorageAnimation();
    m_isWalking = npc->IsWalking();
    m_direction = npc->Direction();
    m_earliestWalkTime = npc->EarliestWalkTime();
    // Copied beside the earliest walk time so the two can be compared: 25 there and 21 here leave
    // four seconds of rest.
    m_timeTime = Time::Now();
    // The field's name differs from its source: it shows ShouldNotWalk, and is true for an item
    // told to stand still.
    m_shouldWave = npc->ShouldNotWalk();
    m_placematPosition = npc->PlacematLocalPosition();
    m_isPickedUp = npc->IsPickedUp();
    m_triggerDestroy = npc->TriggerDestroy();
}

} // namespace Vektal
