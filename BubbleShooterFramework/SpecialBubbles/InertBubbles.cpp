/*
 * Registers two plain bubbles, one of which is locked from its spawn.
 */
#include "BubbleShooterFramework/SpecialBubbles/InertBubbles.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void UnsupportedBubble::Describe(Fields<UnsupportedBubble>& fields) {
    fields.Base<SingleArtBubble>();
}

void CatMatBubble::Describe(Fields<CatMatBubble>& fields) {
    fields.Base<SingleArtBubble>();
}

void CatMatBubble::OnSpawn() {
    SingleArtBubble::OnSpawn();
    // Nothing here takes this lock off again, so matches and blasts leave the mat alone.
    AddLock();
}

} // namespace Vektal
