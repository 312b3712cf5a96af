/*
 * Carries a bubble through its life: spawn, an optional timed pop, a pop or a drop, and the
 * clean-up before it is used again. SchedulePop starts a countdown that ends in Pop; Pop and Drop
 * each set their flag, raise their event and start a routine that plays the effect and raises the
 * end event last. Pop and SchedulePop refuse a bubble whose flag is set, so the flags must change
 * before listeners are called. OnSpawn and OnDespawn share the work of undoing what one life
 * leaves behind. The super manager and its HUD are shared by all bubbles.
 */
#include "BubbleShooterFramework/Bubbles/BaseBubble.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Board/BoardOnScreenDetector.h"
#include "BubbleShooterFramework/Board/Layers.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/PerRun.h"
#include "engine/Core/Scenes.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Physics/Body.h"
#include "engine/Physics/Collider.h"
#include "engine/Util/Random.h"

namespace Vektal {

namespace {

/// Frame times do not add up to round numbers exactly, and a hair's breadth must not cost a frame.
constexpr double TimeTolerance = 1e-5;
/// Light enough that a fall from the rows in view ends, and pops, near the bottom of the screen.
constexpr float DropGravityScale = 0.45f;

// Counts spawns, not objects, so a bubble that is spawned again has a different id.
PerRun<int> s_lastId;
Ref<ISuperManager> s_superManager;
Ref<SuperMeterHud> s_superMeterHud;
PerRun<std::int64_t> s_lastHudSearchFrame(-1);

} // namespace

void BaseBubble::Describe(Fields<BaseBubble>& fields) {
    fields.Add("m_bubbleColorMask", &BaseBubble::m_bubbleColorMask);
    fields.Add("m_isAnchor", &BaseBubble::m_isAnchor);
    fields.Add("m_isChainable", &BaseBubble::m_isChainable);
    fields.Add("m_popScore", &BaseBubble::m_popScore);
    fields.Add("m_artPlacement", &BaseBubble::m_artPlacement);
    fields.Add("m_popSfx", &BaseBubble::m_popSfx);
    fields.Add("m_popSfxVolume", &BaseBubble::m_popSfxVolume);
    fields.Add("m_popEffectPrefab", &BaseBubble::m_popEffectPrefab);
    fields.Add("m_onScreenRadius", &BaseBubble::m_onScreenRadius);
    fields.Add("m_minHorizontalForce", &BaseBubble::m_minHorizontalForce);
    fields.Add("m_maxHorizontalForce", &BaseBubble::m_maxHorizontalForce);
    fields.Add("m_minVerticalForce", &BaseBubble::m_minVerticalForce);
    fields.Add("m_maxVerticalForce", &BaseBubble::m_maxVerticalForce);
    fields.Add("m_minTorque", &BaseBubble::m_minTorque);
    fields.Add("m_maxTorque", &BaseBubble::m_maxTorque);
    fields.Add("m_popOnTimer", &BaseBubble::m_popOnTimer);
    fields.Add("m_minDropDuration", &BaseBubble::m_minDropDuration);
    fields.Add("m_maxDropDuration", &BaseBubble::m_maxDropDuration);
    fields.Add("m_popOnYPosition", &BaseBubble::m_popOnYPosition);
    fields.Add("m_shouldPersistInPool", &BaseBubble::m_shouldPersistInPool);
    fields.Add("m_disableAnimatorOnHide", &BaseBubble::m_disableAnimatorOnHide);
}

ISuperManager* BaseBubble::GetSuperManager() {
    return s_superManager;
}

void BaseBubble::SetSuperManager(ISuperManager* superManager) {
    s_superManager = superManager;
}

SuperMeterHud* BaseBubble::GetSuperMeterHud() {
    // A scene without one is searched once a frame, not once for each pop.
    if (!s_superMeterHud && std::exchange(*s_lastHudSearchFrame, Time::Frame()) != Time::Frame()) {
        s_superMeterHud = Scenes::FindComponent<SuperMeterHud>();
    }
    return s_superMeterHud;
}

bool BaseBubble::IsPositionOnScreen(Vec2 position) {
    const Rect screen = BoardOnScreenDetector::ScreenRect();
    return position.y > screen.min.y && position.y < screen.max.y;
}

void BaseBubble::Awake() {
    OnSpawn();
}

void BaseBubble::OnSpawn() {
    m_board = nullptr;
    m_activateUponPop = false;
    // A countdown left from the last life would otherwise pop the bubble in its new one.
    CancelScheduledPop();
    m_isPopped = false;
    m_isDropped = false;
    m_lockCount = 0;
    m_popSfxVolumeOverride.reset();
    m_isPopSfxMuted = false;
    SetCol(-1);
    SetRow(-1);
    SetColliderEnabled(true);
    m_id = (*s_lastId)++;
    // Shots would hit it if it stayed on the board's layer.
    GetNode()->SetLayer(ObjectLayer::Default);
    GetNode()->SetLocalRotation(0);
    // Off the spot where it was last seen, until whoever takes it places it.
    GetNode()->SetLocalPosition(Vec2(1));
    GetNode()->SetLocalScale(1);
}

void BaseBubble::OnDespawn() {
    m_wasPoppedBy = PopCondition::Unknown;
    // Listeners of this life must not hear about the next one, since the object is used again.
    PopEvent.Clear();
    PopScheduledEvent.Clear();
    PopEndEvent.Clear();
    DropEvent.Clear();
    DropEndEvent.Clear();
    SetArt({});
    m_overridePopEffectPrefab = {};
    // What a fall or a pop that was cut short has left on it.
    DestroyImmediate(GetComponent<Body>());
    PoolManager::PoolObject(std::exchange(m_popEffect, nullptr));
}

Collider* BaseBubble::GetCollider() {
    if (!m_collider) {
        m_collider = GetComponent<Collider>();
    }
    return m_collider;
}

void BaseBubble::SetColliderEnabled(bool enabled) {
    if (Collider* collider = GetCollider()) {
        collider->SetEnabled(enabled);
    }
}

void BaseBubble::SetSorting(std::string_view sortingLayer, int order) {
    if (!m_sortingGroup) {
        m_sortingGroup = GetNode()->GetOrAddComponent<SortingGroup>();
    }
    m_sortingGroup->SetSortingLayer(sortingLayer);
    m_sortingGroup->SetSortingOrder(order);
}

PropertyMapping BaseBubble::KeyAndPropertyNameMapping() {
    PropertyMapping mapping;
    mapping.Add("col", this, &BaseBubble::Col, &BaseBubble::SetCol);
    mapping.Add("row", this, &BaseBubble::Row, &BaseBubble::SetRow);
    return mapping;
}

// Repeated calls merge: the earliest end wins, and one request to activate is enough. After a
// delay of 0.5 at time 10, a delay of 0.1 at 10.2 moves the end from 10.5 to 10.3; a later end
// changes nothing. The event goes out only for the call that starts the countdown.
void BaseBubble::SchedulePop(float delay, bool activateUponPop) {
    if (m_isPopped || m_isDropped) {
        return;
    }
    const double endTime = Time::Now() + delay;
    if (m_isScheduledToPop) {
        m_schedulePopEndTime = std::min(m_schedulePopEndTime, endTime);
        m_activateUponPop = m_activateUponPop || activateUponPop;
        return;
    }
    m_isScheduledToPop = true;
    m_schedulePopEndTime = endTime;
    m_activateUponPop = activateUponPop;
    m_countdown = StartRoutine(CountDownToPop());
    PopScheduledEvent.InvokeSafely(this, delay);
}

Routine BaseBubble::CountDownToPop() {
    // Even a delay of 0 waits for the end of the frame, so the pop does not run inside
    // SchedulePop, and its listeners hear of the schedule first.
    co_await EndOfFrame();
    // The end time is read afresh each frame, because SchedulePop may bring it forward while this
    // waits.
    while (Time::Now() + TimeTolerance < m_schedulePopEndTime) {
        co_await NextFrame();
    }
    if (m_activateUponPop) {
        Activate();
    }
    // Activate may have popped the bubble itself. Pop must stay the last step, as it cancels the
    // schedule and with it this very routine.
    if (!m_isPopped) {
        Pop();
    }
}

void BaseBubble::CancelScheduledPop() {
    m_isScheduledToPop = false;
    std::exchange(m_countdown, {}).Stop();
}

void BaseBubble::Pop() {
    if (m_isPopped || m_isDropped) {
        return;
    }
    CancelScheduledPop();
    m_isPopped = true;
    PopEvent.InvokeSafely(this);
    StartRoutine(PopSequenceRoutine());
}

void BaseBubble::PopIgnoreDrop() {
    // Pop refuses a dropped bubble, so the flag goes first. When a listener of DropEvent calls
    // this, the cleared flag also keeps Drop from starting the fall.
    if (std::exchange(m_isDropped, false)) {
        // Whoever heard of the drop is waiting for its end.
        PopEndEvent.Add(this, [this](IBubble* /*popped*/) { DispatchDropEndEvent(); });
    }
    Pop();
}

void BaseBubble::Drop() {
    // Otherwise the countdown could still call Activate during the fall.
    CancelScheduledPop();
    m_isDropped = true;
    DropEvent.InvokeSafely(this);
    // A listener may have popped it instead.
    if (m_isDropped) {
        StartRoutine(DropSequenceRoutine());
    }
}

Routine BaseBubble::PopSequenceRoutine() {
    co_await PopAnimationSequence();
    PopEndEvent.InvokeSafely(this);
}

Routine BaseBubble::PopAnimationSequence() {
    // Off screen the effect is skipped, unless the bubble can fill the super meter.
    // PopEffectPrefab() decides whether an effect plays, and the override only which one.
    if (PopEffectPrefab() && (CanFillSuperMeter() || IsOnScreen())) {
        PlayPopSfx();
        co_await PlayPopEffect(m_overridePopEffectPrefab ? m_overridePopEffectPrefab : PopEffectPrefab());
    }
}

Routine BaseBubble::PlayPopEffect(Prefab effectPrefab, bool mayFeedMeter) {
    const Ref<Node> effect = PoolManager::GetInstance(effectPrefab, GetNode());
    m_popEffect = effect;
    Ref<ParticleSystem> particles;
    if (effect) {
        effect->SetLocalPosition(Vec2(0));
        effect->SetLocalScale(1);
        effect->SetLocalRotation(0);
        AimAtMeter(*effect, mayFeedMeter);
        // On the board the effect moves over to the container and scrolls with it; a falling
        // bubble or one outside the grid keeps it as a child.
        if (m_board && Row() != -1 && Col() != -1 && !m_isDropped) {
            effect->SetParent(m_board->BubbleContainer());
        }
        particles = effect->GetComponentInChildren<ParticleSystem>();
    }
    if (particles) {
        // Whatever began with its activation began in the wrong place.
        particles->Restart();
    }
    // The bubble is gone to the eye and to collisions at once, but this routine, and so the end
    // event, waits for the particles.
    SetColliderEnabled(false);
    if (m_bubbleArt) {
        m_bubbleArt->SetActive(false);
    }
    while (particles && particles->IsPlaying()) {
        co_await NextFrame();
    }
    // Cleared first, so that OnDespawn does not hand the same effect to the pool a second time.
    m_popEffect = nullptr;
    PoolManager::PoolObject(effect);
}

void BaseBubble::PlayEffect(Prefab effectPrefab, Vec2 position) const {
    if (!effectPrefab || !m_board) {
        return;
    }
    // Not under the bubble, which may go back to the pool before the effect has ended.
    Node* effect = PoolManager::GetInstance(effectPrefab, m_board->BubbleContainer());
    effect->SetPosition(position);
    effect->GetComponentInChildren<ParticleSystem>()->Restart();
}

bool BaseBubble::CanFillSuperMeter() const {
    // The drop is tested first: m_isDropped stays set while a fallen bubble plays its pop effect,
    // and that still counts as a drop.
    const PopOrDrop popOrDrop = m_isDropped ? PopOrDrop::Drop : m_isPopped ? PopOrDrop::Pop : PopOrDrop::Unknown;
    return s_superManager && s_superManager->CanFillSuperMeter(this, popOrDrop);
}

// Three outcomes: an effect with IPopEffectPoolable is sent to the orb and reports its arrival;
// one without it counts as arrived at once; and with no orb on screen nothing is reported.
void BaseBubble::AimAtMeter(const Node& effect, bool mayFeedMeter) {
    const SuperMeterHud* hud = mayFeedMeter && CanFillSuperMeter() ? GetSuperMeterHud() : nullptr;
    Node* orb = hud != nullptr ? hud->MeterOrbLocationTransform() : nullptr;
    const bool fliesToMeter = orb != nullptr && IsPositionOnScreen(orb->Position());
    m_effectListeningTo = effect.GetComponent<IPopEffectPoolable>();
    if (m_effectListeningTo) {
        // Called with null too, so a pooled effect does not keep the target of an earlier use.
        m_effectListeningTo->InitTarget(fliesToMeter ? orb : nullptr);
        if (fliesToMeter) {
            m_effectListeningTo->EffectReachedTarget.Add(this, &BaseBubble::DispatchParticlesReachedMeterEvent);
        }
    } else if (fliesToMeter) {
        DispatchParticlesReachedMeterEvent();
    }
}

void BaseBubble::DispatchParticlesReachedMeterEvent() {
    // The effect goes back to the pool and may serve another bubble, so this one stops listening
    // at the first report.
    if (const Ref<IPopEffectPoolable> effect = std::exchange(m_effectListeningTo, nullptr)) {
        effect->EffectReachedTarget.Remove(this, &BaseBubble::DispatchParticlesReachedMeterEvent);
    }
    ParticlesReachedMeterEvent.InvokeSafely(this);
}

void BaseBubble::PlayPopSfx() const {
    if (m_popSfx && !m_isPopSfxMuted) {
        AudioManager::Instance()->PlaySoundEffect(m_popSfx, PopSfxVolume());
    }
}

Body* BaseBubble::StartFalling(float gravityScale) {
    GetNode()->SetLayer(ObjectLayer::Dropping);
    RandomSource& random = Random::Cosmetic();
    auto* body = GetNode()->GetOrAddComponent<Body>();
    body->SetGravityScale(gravityScale);
    body->AddForce({random.Range(m_minHorizontalForce, m_maxHorizontalForce),
                    random.Range(m_minVerticalForce, m_maxVerticalForce)});
    body->AddTorque(random.Range(m_minTorque, m_maxTorque));
    return body;
}

// The fall lasts a random time or until a set height is reached. It then plays the same effect as
// a pop, but raises the drop's end event and not PopEndEvent.
Routine BaseBubble::DropSequenceRoutine() {
    const Ref<Body> body = StartFalling(DropGravityScale);
    if (m_popOnTimer) {
        co_await Seconds(Random::Cosmetic().Range(m_minDropDuration, m_maxDropDuration));
    } else {
        co_await Until([this] { return GetNode()->Position().y <= m_popOnYPosition; });
    }
    // Without its body the bubble stops falling, so the effect plays where the fall ended.
    DestroyImmediate(body);
    co_await PopAnimationSequence();
    DispatchDropEndEvent();
}

void BaseBubble::SetArt(Prefab artPrefab, Node* artPlacement) {
    // Pooled art must never stay hidden.
    ShowWhatWasHidden();
    PoolManager::PoolObject(std::exchange(m_bubbleArt, nullptr));
    if (artPrefab) {
        m_bubbleArt = PoolManager::GetInstance(artPrefab, artPlacement != nullptr ? artPlacement : ArtPlacement());
    }
    if (m_bubbleArt) {
        // Art from the pool may still carry the transform of its last use.
        m_bubbleArt->SetLocalPosition(Vec2(0));
        m_bubbleArt->SetLocalScale(1);
        m_bubbleArt->SetLocalRotation(0);
    }
}

void BaseBubble::HandleOnScreenExit() {
    m_isVisibleOnScreen = false;
    for (Renderer* renderer : GetNode()->GetComponentsInChildren<Renderer>(true)) {
        // Only renderers that are on are noted, so one that was off for its own reasons stays off
        // when the bubble is shown again.
        if (renderer->IsEnabled()) {
            renderer->SetEnabled(false);
            m_hiddenRenderers.emplace_back(renderer);
        }
    }
    if (auto* animator = m_disableAnimatorOnHide ? GetComponentInChildren<Animator>() : nullptr) {
        animator->SetEnabled(false);
        m_disabledAnimator = animator;
    }
}

void BaseBubble::HandleOnScreenEnter() {
    m_isVisibleOnScreen = true;
    ShowWhatWasHidden();
}

void BaseBubble::ShowWhatWasHidden() {
    // The list is emptied as it is taken, so a second call finds nothing to do; a renderer
    // destroyed while hidden is skipped.
    for (const Ref<Renderer>& renderer : std::exchange(m_hiddenRenderers, {})) {
        if (renderer) {
            renderer->SetEnabled(true);
        }
    }
    if (const Ref<Animator> animator = std::exchange(m_disabledAnimator, nullptr)) {
        animator->SetEnabled(true);
    }
}

} // namespace Vektal
