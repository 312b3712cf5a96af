/*
 * Pops the foam that the current shot flies through. A throw starts the tracking in a state shared
 * by all foam, and a landing, the end of a turn or the enabling of a foam bubble ends it. In
 * between, the physics steps sweep the path of the shot.
 */
#include "BubbleShooterFramework/SpecialBubbles/FoamBubble.h"

#include "BubbleShooterFramework/Board/Layers.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/Fields.h"
#include "engine/Physics/Physics.h"

namespace Vektal {

namespace {

// The size of the hit buffer, and so the most colliders that one sweep can report.
constexpr std::size_t MostHits = 25;

/// All foam follows the shot together, so that each stretch of its path is swept once.
struct FollowedShot {
    Ref<IBubble> bubble;
    Vec2 sweptUpTo{0};
};
PerRun<FollowedShot> s_shot;

} // namespace

void FoamBubble::Describe(Fields<FoamBubble>& fields) {
    fields.Base<SingleArtBubble>();
}

void FoamBubble::ForgetShot() {
    s_shot->bubble = nullptr;
}

void FoamBubble::OnBubbleThrown(IBubble* thrownBubble) {
    *s_shot = {thrownBubble, thrownBubble->GetNode()->Position()};
}

void FoamBubble::OnTurnStart() {
    // The sweep looks at this layer alone, so foam has to be on it to be found.
    GetNode()->SetLayer(ObjectLayer::Default);
}

void FoamBubble::FixedUpdate() {
    if (!s_shot->bubble || !s_shot->bubble->GetNode()->IsActiveSelf() || IsLeaving() || GetBoard() == nullptr) {
        return;
    }
    const Vec2 to = s_shot->bubble->GetNode()->Position();
    // The first foam to run in a step takes the stretch and moves the mark; the others then find
    // no distance left and stop. Its sweep therefore pops the others too.
    const Vec2 from = std::exchange(s_shot->sweptUpTo, to);
    if (from == to) {
        return;
    }
    std::array<CastHit, MostHits> hits;
    for (const CastHit& hit : Physics::CircleCast(from, GetBoard()->CellRadius(), Normalized(to - from), hits,
                                                  glm::distance(from, to), Physics::MaskOf(ObjectLayer::Default))) {
        // Whatever else lies on that layer is passed over.
        if (auto* foam = hit.node->GetComponent<FoamBubble>()) {
            foam->Pop();
        }
    }
}

} // namespace Vektal
