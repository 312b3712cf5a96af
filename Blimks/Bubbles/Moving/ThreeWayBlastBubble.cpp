/*
 * Turns a blaster by one of three directions at each turn's end and, when it is activated, pops a
 * widening cone in the direction it points. SetBlastIndex is where every change of direction ends
 * up: it brings the index into range, then has the art and the editor's arrow follow. Activate and
 * PopAnimationSequence read the same index, one for the cells and the other for the place of the
 * effect. ByWay maps an index to a value for all of them.
 */
#include "Blimks/Bubbles/Moving/ThreeWayBlastBubble.h"

#include "Blimks/Bubbles/LevelEditorScene.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Pools/ParticleEffectPoolable.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Data/Fields.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Tween/Tweens.h"

namespace Vektal {

namespace {

constexpr int Up = 0;
constexpr int LowerRight = 1;
// Both mean the lower left: each is the one from which a step in that direction leads on.
constexpr int LowerLeftClockwise = -1;
constexpr int LowerLeftAnticlockwise = 2;

constexpr int WaveCount = 3;
constexpr float LowerRightDegrees = 225;
constexpr float TurnSeconds = 0.2f;

// Only 0 and 1 are compared, so -1 and 2 both give the lower-left value, and so does every other
// number.
template <class T>
T ByWay(int blastIndex, T up, T lowerRight, T lowerLeft) {
    return blastIndex == Up ? up : blastIndex == LowerRight ? lowerRight : lowerLeft;
}

} // namespace

void ThreeWayBlastBubble::Describe(Fields<ThreeWayBlastBubble>& fields) {
    fields.Base<BlastBubble>();
    fields.Add("m_startDelay", &ThreeWayBlastBubble::m_startDelay);
    fields.Add("m_intervalDelay", &ThreeWayBlastBubble::m_intervalDelay);
    fields.Add("m_blastVFX", &ThreeWayBlastBubble::m_blastVFX);
    fields.Add("m_blastSFX", &ThreeWayBlastBubble::m_blastSFX);
    // The name in the data differs from the member's, so the two cannot be assumed to match.
    fields.Add("m_obstacleRotateSFX", &ThreeWayBlastBubble::m_rotateSFX);
}

std::array<VectorHex, 2> ThreeWayBlastBubble::GetBlastDirectionVectors(int blastIndex) {
    return ByWay<std::array<VectorHex, 2>>(blastIndex, {VectorHex::UpLeft, VectorHex::UpRight},
                                           {VectorHex::Right, VectorHex::DownRight},
                                           {VectorHex::Left, VectorHex::DownLeft});
}

void ThreeWayBlastBubble::OnSpawn() {
    BlastBubble::OnSpawn();
    // Set before the index, because SetBlastIndex ends by showing this direction on the arrow.
    m_rotationDirection = 1;
    SetBlastIndex(Up);
}

void ThreeWayBlastBubble::OnDespawn() {
    // A turn may still be under way, and its tween must not go on turning the art after the
    // despawn.
    Tweens::Kill(BubbleArt());
    BlastBubble::OnDespawn();
}

PropertyMapping ThreeWayBlastBubble::KeyAndPropertyNameMapping() {
    using Self = ThreeWayBlastBubble;
    PropertyMapping mapping = BlastBubble::KeyAndPropertyNameMapping();
    mapping.Add(BlastIndexKey, this, &Self::BlastIndex, &Self::SetBlastIndex);
    mapping.Add(RotationIndexKey, this, &Self::RotationDirection, &Self::SetRotationDirection);
    return mapping;
}

// Keeps the index such that adding the rotation direction gives the next one. Clockwise it runs 0,
// 1, then 2, which is stored as -1, so that the next step gives 0. Anticlockwise it runs 0, then
// -1, which is stored as 2, so that the next steps give 1 and 0.
void ThreeWayBlastBubble::SetBlastIndex(int blastIndex) {
    m_blastIndex =
        ByWay(blastIndex, Up, LowerRight, m_rotationDirection > 0 ? LowerLeftClockwise : LowerLeftAnticlockwise);
    UpdateTheArt();
}

void ThreeWayBlastBubble::SetRotationDirection(int direction) {
    m_rotationDirection = direction < 0 ? -1 : 1;
    // The lower left is stored differently for each direction. An index of -1 that is kept after a
    // switch to anticlockwise would step to -2, which is the lower left again; stored anew as 2,
    // it steps to 1.
    SetBlastIndex(m_blastIndex);
}

void ThreeWayBlastBubble::UpdateTheArt() {
    AudioManager::Instance()->PlaySoundEffect(m_rotateSFX);
    Tweens::Kill(BubbleArt());
    // 225 degrees for the lower right and -225, the same angle as 135, for the lower left mirror
    // each other about the upright picture.
    Tweens::Rotate(BubbleArt(), ByWay(m_blastIndex, 0.0f, LowerRightDegrees, -LowerRightDegrees), TurnSeconds);
    if (auto* arrow = ArtPlacement()->GetComponentInChildren<ThreeWayBlastEditorScript>()) {
        arrow->ShowDirection(m_rotationDirection);
    }
}

void ThreeWayBlastBubble::Activate() {
    const auto [firstEdge, secondEdge] = GetBlastDirectionVectors(m_blastIndex);
    // Wave n is a row of n + 1 cells between the two edges, so the waves hold 2, 3 and 4 cells.
    // With both delays at 0.25 they go off after 0.25, 0.5 and 0.75 seconds.
    for (int distance = 1; distance <= WaveCount; ++distance) {
        const float delay = m_startDelay + m_intervalDelay * static_cast<float>(distance - 1);
        std::vector<VectorHex> wave;
        for (int across = 0; across <= distance; ++across) {
            // The steps along both edges add up to the distance. At distance 2 they are 2 and 0, 1
            // and 1, then 0 and 2.
            wave.push_back(Position() + (distance - across) * firstEdge + across * secondEdge);
        }
        Blast(wave, delay);
    }
    GoOff();
}

Routine ThreeWayBlastBubble::PopAnimationSequence() {
    AudioManager::Instance()->PlaySoundEffect(m_blastSFX);
    SetColliderEnabled(false);
    Node& art = *BubbleArt();
    art.SetActive(false);
    // The anchors are placed for an unturned picture, so the art is set upright before one is
    // read. A tween left running would turn it again.
    Tweens::Kill(&art);
    art.SetLocalRotation(0);

    const Node& anchor = *art.GetComponent<ThreeWayBubbleArtPoolable>()->AnchorFor(m_blastIndex);
    const Ref blast = PoolManager::GetInstance<ParticleEffectPoolable>(m_blastVFX, GetBoard()->BubbleContainer());
    blast->GetNode()->SetPosition(anchor.Position());
    blast->GetNode()->SetRotation(anchor.Rotation());
    blast->GetParticleSystem()->Restart();
    // Lasts until the effect is back in its pool or no longer exists.
    co_await While([blast] { return blast && !blast->IsPooled(); });
}

void ThreeWayBubbleArtPoolable::Describe(Fields<ThreeWayBubbleArtPoolable>& fields) {
    fields.Base<BasePoolable>();
    fields.Add("m_topPosition", &ThreeWayBubbleArtPoolable::m_topPosition);
    fields.Add("m_leftPosition", &ThreeWayBubbleArtPoolable::m_leftPosition);
    fields.Add("m_rightPosition", &ThreeWayBubbleArtPoolable::m_rightPosition);
}

Node* ThreeWayBubbleArtPoolable::AnchorFor(int blastIndex) const {
    return ByWay(blastIndex, m_topPosition, m_rightPosition, m_leftPosition);
}

void ThreeWayBlastEditorScript::Describe(Fields<ThreeWayBlastEditorScript>& fields) {
    fields.Add("m_arrow", &ThreeWayBlastEditorScript::m_arrow);
}

void ThreeWayBlastEditorScript::OnEnable() {
    m_arrow->SetActive(IsLevelEditorScene());
}

void ThreeWayBlastEditorScript::ShowDirection(int rotationDirection) {
    // The arrow is drawn for clockwise, and half a turn makes it show the other way.
    m_arrow->SetLocalRotation(rotationDirection < 0 ? 180 : 0);
}

} // namespace Vektal
