/*
 * Flips between an active and an idle state at each turn end, and keeps pooled cloud nodes over
 * the cells around the bubble while it is active. UpdateAnimator passes the state to the animator
 * and then lays or lifts clouds to match m_isActive. The cells come from FindNeighbors at turn
 * start, so clouds laid at a turn's end use the list made when that turn began, and the next turn
 * start covers what has changed since. Pop, Drop and OnDespawn take the clouds away.
 */
#include "Blimks/Bubbles/Magic/BlimksMagicCauldronBubble.h"

#include "Blimks/Bubbles/BubbleType.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"

namespace Vektal {

namespace {
constexpr int WideRadius = 2;
constexpr int PreloadedClouds = 10;
} // namespace

void BlimksMagicCauldronBubbleArtPoolable::Describe(Fields<BlimksMagicCauldronBubbleArtPoolable>& fields) {
    fields.Base<BasePoolable>();
    fields.Add("m_spritesPerRadius", &BlimksMagicCauldronBubbleArtPoolable::m_spritesPerRadius);
}

void BlimksMagicCauldronBubbleArtPoolable::UpdateSprites(int radius) {
    if (radius < 1 || radius > std::ssize(m_spritesPerRadius)) {
        return;
    }
    // Pictures are stored from radius 1 at index 0, so radius 2 shows entry 1 and hides the
    // others.
    for (const Ref<Node>& sprite : m_spritesPerRadius) {
        sprite->SetActive(sprite == m_spritesPerRadius[radius - 1]);
    }
}

void BlimksMagicCauldronBubble::Describe(Fields<BlimksMagicCauldronBubble>& fields) {
    fields.Base<SingleArtBubble>();
    fields.Add("m_regularBubbleBehindCloudPrefab", &BlimksMagicCauldronBubble::m_regularBubbleBehindCloudPrefab);
    fields.Add("m_obstacleBehindCloudPrefab", &BlimksMagicCauldronBubble::m_obstacleBehindCloudPrefab);
    fields.Add("m_cloudLiftEffectPrefab", &BlimksMagicCauldronBubble::m_cloudLiftEffectPrefab);
    fields.Add("m_brewSfx", &BlimksMagicCauldronBubble::m_brewSfx);
}

void BlimksMagicCauldronBubble::OnSpawn() {
    SingleArtBubble::OnSpawn();
    if (ArtAnimator() == nullptr) {
        Log::Error("BlimksMagicCauldronBubble was expecting an animator on it's art!");
    }
    if (BubbleArt()->GetComponent<BlimksMagicCauldronBubbleArtPoolable>() == nullptr) {
        Log::Error("BlimksMagicCauldronBubble was expecting a BlimksMagicCauldronBubbleArtPoolable on its art!");
    }
    // A reused cauldron must not keep the cells of its last place. With an empty list, even an
    // active state restored by Load lays no clouds until a turn starts.
    m_neighbors.clear();
    UpdateAttributes(1, false);
    PoolManager::PreloadObjects(m_regularBubbleBehindCloudPrefab, PreloadedClouds);
}

void BlimksMagicCauldronBubble::OnDespawn() {
    LiftClouds();
    SingleArtBubble::OnDespawn();
}

PropertyMapping BlimksMagicCauldronBubble::KeyAndPropertyNameMapping() {
    PropertyMapping mapping = SingleArtBubble::KeyAndPropertyNameMapping();
    mapping.Add("isCauldronActive", m_isActive);
    mapping.Add("CauldronRadius", m_radius);
    return mapping;
}

void BlimksMagicCauldronBubble::Load(const PropertyBag& bag) {
    SingleArtBubble::Load(bag);
    // Passing the fields back in leaves them as they are, but brings picture, animator and clouds
    // in line with them.
    UpdateAttributes(m_radius, m_isActive);
}

void BlimksMagicCauldronBubble::UpdateAttributes(int radius, bool isActive) {
    m_radius = radius;
    m_isActive = isActive;
    UpdateArt();
    UpdateAnimator();
}

void BlimksMagicCauldronBubble::UpdateArt() {
    if (auto* art = BubbleArt()->GetComponent<BlimksMagicCauldronBubbleArtPoolable>()) {
        art->UpdateSprites(m_radius);
    }
}

void BlimksMagicCauldronBubble::UpdateAnimator() {
    if (Animator* animator = ArtAnimator()) {
        animator->SetBool("IsCauldronActive", m_isActive);
        animator->SetInteger("CaulronType", m_radius);
    }
    if (!m_isActive) {
        LiftClouds();
        return;
    }
    for (const VectorHex cell : m_neighbors) {
        LayCloud(cell);
    }
}

// Any radius other than 2 counts as 1. The cauldron's own cell is taken out because it is
// occupied, and LayCloud would cover it too.
void BlimksMagicCauldronBubble::FindNeighbors() {
    m_neighbors = Position().GetInRange(m_radius == WideRadius ? WideRadius : 1);
    std::erase(m_neighbors, Position());
}

void BlimksMagicCauldronBubble::LayCloud(VectorHex cell) {
    const std::vector<IBubble*> bubbles = GetBoard()->GetCells(cell);
    // A plain bubble with a second one in its cell fails this test, and so gets the obstacle
    // cloud.
    const auto holdsOnly = [&](int type) { return bubbles.size() == 1 && bubbles.front()->GetBubbleType() == type; };
    // The last check keeps the turn start from stacking a second cloud on a cell covered at the
    // previous turn's end.
    if (bubbles.empty() || holdsOnly(BubbleType::NpcBubble) || m_clouds.contains(cell)) {
        return;
    }
    const Prefab prefab =
        holdsOnly(BubbleType::NormalColored) ? m_regularBubbleBehindCloudPrefab : m_obstacleBehindCloudPrefab;
    Node* cloud = PoolManager::GetInstance(prefab, GetBoard()->BubbleContainer());
    cloud->SetLocalPosition(GetBoard()->GetLocalPosition(cell));
    m_clouds[cell] = cloud;
}

void BlimksMagicCauldronBubble::LiftClouds() {
    // The map is emptied before the loop, so a repeated call, such as OnDespawn after Pop, finds
    // nothing left to pool twice.
    for (const auto& [cell, cloud] : std::exchange(m_clouds, {})) {
        if (cloud) {
            PlayEffect(m_cloudLiftEffectPrefab, cloud->Position());
            PoolManager::PoolObject(cloud);
        }
    }
}

void BlimksMagicCauldronBubble::OnTurnStart() {
    FindNeighbors();
    UpdateAnimator();
}

void BlimksMagicCauldronBubble::OnTurnEnd() {
    // Clouds laid here stay through the next turn and go at its end, when the state flips back.
    UpdateAttributes(m_radius, !m_isActive);
    if (m_isActive && IsOnScreen()) {
        AudioManager::Instance()->PlaySoundEffect(m_brewSfx);
    }
}

void BlimksMagicCauldronBubble::OnBubbleTouchBeforeActivation(IBubble* /*thrownBubble*/) {
    if (!IsLeaving()) {
        Pop();
    }
}

void BlimksMagicCauldronBubble::Pop() {
    // Has to be cleared first: while it is true, UpdateAnimator lays clouds instead of lifting
    // them.
    m_isActive = false;
    UpdateAnimator();
    SingleArtBubble::Pop();
}

void BlimksMagicCauldronBubble::Drop() {
    m_isActive = false;
    UpdateAnimator();
    SingleArtBubble::Drop();
}

} // namespace Vektal
