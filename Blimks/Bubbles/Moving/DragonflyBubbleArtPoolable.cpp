/*
 * Shows a dragonfly in its colour and turns it along its path. Hover and hop are looping skeleton
 * animations, while the departure is a separate clip that ends by returning the object to the
 * pool. Directions are passed as the way the tail points, so FaceTarget hands back a vector that
 * can be given to SetRotationViaNormal on another instance later.
 */
#include "Blimks/Bubbles/Moving/DragonflyBubbleArtPoolable.h"

#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Animation/ClipPlayer.h"
#include "engine/Data/Fields.h"
#include "engine/Skeleton/Skeleton.h"
#include "engine/Util/Random.h"

namespace Vektal {

namespace {

/// The skins are named after what is shown.
const char* SkinOf(BubbleColorMask color) {
    switch (color) {
    case BubbleColorMask::red:
        return "red";
    case BubbleColorMask::yellow:
        return "orange";
    case BubbleColorMask::green:
        return "green";
    case BubbleColorMask::blue:
        return "blue";
    case BubbleColorMask::purple:
        return "purple";
    case BubbleColorMask::teal:
        return "yellow";
    // Only exact values match above, so no colour, or a mask that combines several, ends up here.
    default:
        return "white";
    }
}

} // namespace

void DragonflyBubbleArtPoolable::Describe(Fields<DragonflyBubbleArtPoolable>& fields) {
    fields.Base<BasePoolable>();
    fields.Add("skeletonAnimation", &DragonflyBubbleArtPoolable::m_skeletonAnimation);
    fields.Add("m_animation", &DragonflyBubbleArtPoolable::m_animation);
}

void DragonflyBubbleArtPoolable::SetColor(BubbleColorMask color) {
    m_skeletonAnimation->SetSkin(SkinOf(color));
    // Jumps to a random point of the loop, so that dragonflies shown together do not move in step:
    // a value of 0.5 in a two-second loop continues from second one. With no animation running,
    // only the skin changes.
    if (TrackEntry* playing = m_skeletonAnimation->Tracks().Current()) {
        playing->time = Random::Cosmetic().Value() * playing->Length();
    }
}

Vec2 DragonflyBubbleArtPoolable::FaceTarget(Vec2 worldTargetPos) {
    const Vec2 normal = Normalized(GetNode()->Position() - worldTargetPos);
    SetRotationViaNormal(normal);
    return normal;
}

void DragonflyBubbleArtPoolable::SetRotationViaNormal(Vec2 normal) {
    const float degrees = glm::degrees(std::atan2(normal.y, normal.x));
    GetNode()->SetLocalRotation(degrees);
    // Mirrors the art when the tail points left or straight up or down, as turning alone would
    // leave it upside down. A target to the right gives the normal (-1, 0), hence 180 degrees and
    // a flipped y; a target to the left gives (1, 0), hence 0 degrees and no flip.
    GetNode()->SetLocalScale({1, normal.x <= 0 ? -1 : 1});
    Log::Debug("zRot = {}", degrees);
}

void DragonflyBubbleArtPoolable::PlayHover() {
    m_skeletonAnimation->Loop("DragonFly_North");
}

void DragonflyBubbleArtPoolable::PlayHop() {
    m_skeletonAnimation->Loop("DragonFly_Hop");
}

void DragonflyBubbleArtPoolable::PlayFlyAnim() {
    StartRoutine(FlyOff());
}

Routine DragonflyBubbleArtPoolable::FlyOff() {
    m_animation->Replay();
    co_await While([this] { return m_animation->IsPlaying(); });
    // DragonflyBubble's pop sequence waits for this, so it has to come after the clip has
    // finished.
    PoolManager::PoolObject(GetNode());
}

} // namespace Vektal
