/*
 * Takes a dragonfly from its perch to its strike. While perched it listens to its carrier: a drop
 * makes it leave, and a pop makes it pick a target and start the Attack routine, which flies,
 * hops, strikes and then pops the dragonfly itself. m_isActivated turns true only just before the
 * strike, or when no target is found, and IsPoppable reports false until then. m_carrier and the
 * two event subscriptions are set and cleared together, so either both exist or neither does.
 */
#include "Blimks/Bubbles/Moving/DragonflyBubble.h"

#include "Blimks/Bubbles/Board/TurnLock.h"
#include "Blimks/Bubbles/BubbleType.h"
#include "Blimks/Bubbles/Moving/BubbleMoves.h"
#include "Blimks/Bubbles/Moving/DragonflyBubbleArtPoolable.h"
#include "Blimks/Bubbles/Moving/DragonflyTargets.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Board/Layers.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Data/Fields.h"
#include "engine/Tween/Ease.h"
#include "engine/Util/Random.h"

namespace Vektal {

namespace {
constexpr int DragonflyReach = 15;
constexpr Vec2 TailDown{0, -1};
} // namespace

void DragonflyBubble::Describe(Fields<DragonflyBubble>& fields) {
    fields.Base<BaseBubble>();
    fields.Add("m_dragonflyBubbleArt", &DragonflyBubble::m_dragonflyBubbleArt);
    fields.Add("m_dragonflyFlyingArt", &DragonflyBubble::m_dragonflyFlyingArt);
    fields.Add("m_flySfx", &DragonflyBubble::m_flySfx);
    // The key and the member differ in name: what is stored here is the length of the flight in
    // seconds, which FlyTo uses for both the glide and the wait.
    fields.Add("m_goToTargetDirection", &DragonflyBubble::m_flightSeconds);
    fields.Add("m_waitBeforePop", &DragonflyBubble::m_waitBeforePop);
    fields.Add("m_hopDisplacement", &DragonflyBubble::m_hopDisplacement);
}

void DragonflyBubble::OnSpawn() {
    // FlyTo moves the bubble to the flight layer and Attack sets the flag, so a reused bubble has
    // to be put back to its perched state here.
    SetLayer(PerchLayer);
    m_isActivated = false;
    // A dragonfly that leaves without having flown still needs a direction for its pop effect.
    m_worldPathDirection = TailDown;
    BaseBubble::OnSpawn();
    ShowArt(m_dragonflyBubbleArt);
}

void DragonflyBubble::OnDespawn() {
    // Unsubscribes first, so that the carrier cannot call back into a bubble that has gone back to
    // the pool.
    LeaveCarrier();
    BaseBubble::OnDespawn();
}

void DragonflyBubble::HandleZOrderingOnBoard() {
    SetSorting(BubbleSortingLayer::BoardForeground, Layer());
}

void DragonflyBubble::SetBubbleColorMask(BubbleColorMask colors) {
    // The colour has to be stored first, because ShowArt reads it back to choose the skin.
    BaseBubble::SetBubbleColorMask(colors);
    ShowArt(m_dragonflyBubbleArt);
}

PropertyMapping DragonflyBubble::KeyAndPropertyNameMapping() {
    PropertyMapping mapping = BaseBubble::KeyAndPropertyNameMapping();
    // Both accessors are virtual, so a colour set through the mapping reaches the override above
    // and refreshes the art too.
    mapping.Add("colorMask", this, &IBubble::GetBubbleColorMask, &IBubble::SetBubbleColorMask);
    return mapping;
}

DragonflyBubbleArtPoolable& DragonflyBubble::ShowArt(Prefab artPrefab) {
    SetArt(artPrefab);
    auto& art = *BubbleArt()->GetComponent<DragonflyBubbleArtPoolable>();
    // Hover starts before the colour is set, because SetColor also moves the running animation to
    // a random point and would find nothing to move otherwise.
    art.PlayHover();
    art.SetColor(GetBubbleColorMask());
    return art;
}

void DragonflyBubble::OnPreScroll() {
    // Makes a repeated call harmless: the old subscriptions go before new ones are added, so one
    // pop cannot start two attacks.
    LeaveCarrier();
    m_carrier = GetBoard()->GetCell(Position(), 0);
    if (m_carrier) {
        m_carrier->PopEvent.Add(this, &DragonflyBubble::OnPopAffectedBubble);
        m_carrier->DropEvent.Add(this, &DragonflyBubble::OnDropAffectedBubble);
    }
}

void DragonflyBubble::LeaveCarrier() {
    // Empties m_carrier before touching the events. A second call finds null and does nothing,
    // which lets every exit path call this without checking.
    if (const Ref<IBubble> carrier = std::exchange(m_carrier, nullptr)) {
        carrier->PopEvent.RemoveAll(this);
        carrier->DropEvent.RemoveAll(this);
    }
}

void DragonflyBubble::Drop() {
    if (!IsLeaving()) {
        PopIgnoreDrop();
    }
}

void DragonflyBubble::OnDropAffectedBubble(IBubble* /*carrier*/) {
    // Once the link is cut, a later pop of the same carrier can no longer start an attack.
    LeaveCarrier();
    Pop();
}

void DragonflyBubble::OnPopAffectedBubble(IBubble* /*carrier*/) {
    LeaveCarrier();
    if (IsLeaving() || !IsOnBoard()) {
        return;
    }
    // A coloured dragonfly looks only for bubbles of its colour and a colourless one only for
    // obstacles; neither falls back on the other search.
    const std::vector<IBubble*> targets = HasColor(GetBubbleColorMask())
                                              ? DragonflyTargets::FindColored(*this, DragonflyReach)
                                              : DragonflyTargets::FindObstacles(*this, DragonflyReach);
    if (targets.empty()) {
        // IsPoppable returns this flag, so it is raised before the pop is asked for.
        m_isActivated = true;
        Pop();
    } else {
        StartRoutine(Attack(Random::Play().Pick(targets)));
    }
}

Routine DragonflyBubble::Attack(Ref<IBubble> target) {
    // Lives in the coroutine's frame, so the turn is held through every wait below and released
    // when the routine ends.
    const TurnLock lock(*this);
    // Something else may pop the target meanwhile, and the pool may hand it out again.
    const auto isSameTarget = [&, id = target->Id()] { return target && target->Id() == id; };
    // The cell is read once, at take-off. If the target moves or goes during the flight, the
    // dragonfly still ends up at this cell.
    co_await FlyTo(target->Position());
    if (!IsPopped() && isSameTarget() && !target->IsLeaving()) {
        co_await Hop();
    }
    m_isActivated = true;
    // Tested again because the hop takes time too. If the target has gone by now, nothing is
    // struck and the dragonfly just leaves.
    if (!IsPopped() && isSameTarget()) {
        HasColor(GetBubbleColorMask()) ? StrikeColorGroup(*target) : StrikeObstacle(*target);
    }
    Pop();
}

Routine DragonflyBubble::FlyTo(VectorHex cell) {
    BubbleMoves::Lift(*this);
    // The layer changes between Lift and Glide, so that the bubble is taken from its perch layer
    // but enters the target's cell in the flight layer. DragonflyTargets looks there to see which
    // targets are already taken.
    SetLayer(DragonflyTargets::FlightLayer);
    BubbleMoves::Glide(*this, Position(), cell, m_flightSeconds, [](float t) { return Eased(Ease::InOutQuad, t); });
    m_worldPathDirection = ShowArt(m_dragonflyFlyingArt).FaceTarget(GetBoard()->GetWorldPosition(cell));
    AudioManager::Instance()->PlaySoundEffect(m_flySfx);
    // Waits exactly as long as the glide lasts, so Attack goes on when the dragonfly arrives.
    co_await Seconds(m_flightSeconds);
}

Routine DragonflyBubble::Hop() {
    const Ref art = BubbleArt()->GetComponent<DragonflyBubbleArtPoolable>();
    art->PlayHop();
    // Turns only the art. m_worldPathDirection keeps the flight's direction, which the pop effect
    // uses later.
    art->SetRotationViaNormal(TailDown);
    art->GetNode()->SetLocalPosition(m_hopDisplacement);
    co_await Seconds(m_waitBeforePop);
    art->GetNode()->SetLocalPosition(Vec2(0));
    art->PlayHover();
}

void DragonflyBubble::StrikeColorGroup(IBubble& target) const {
    auto group = DragonflyTargets::GetConnectedBubblesWithSameColor(target, GetBubbleColorMask());
    // This dragonfly is activated by now, so it is poppable and has the group's colour, and could
    // pass the search's own test. It is left out because Attack pops it afterwards.
    std::erase_if(group, [](const BubbleDistance& member) {
        return !member.bubble->IsOnBoard() || member.bubble->GetBubbleType() == BubbleType::DragonflyBubble;
    });
    BubbleGroups::PopAsMatch(group);
}

void DragonflyBubble::StrikeObstacle(IBubble& target) const {
    if (!target.IsOnBoard()) {
        return;
    }
    // An overlay takes the bubble below with it: for a target in layer 1, the bubble in layer 0 of
    // that cell is popped first. A target in layer 0 has nothing underneath.
    if (IBubble* underneath = target.Layer() > 0 ? GetBoard()->GetCell(target.Position(), 0) : nullptr) {
        underneath->Pop();
    }
    if (target.GetBubbleType() == BubbleType::RainbowRockBubble ||
        target.GetBubbleType() == BubbleType::PrimeExplodeBubble) {
        target.Activate();
    }
    target.Pop();
}

Routine DragonflyBubble::PopAnimationSequence() {
    // Off screen, or without an effect, the sequence ends at once and nothing is waited for.
    if (!IsOnScreen() || !PopEffectPrefab()) {
        co_return;
    }
    PlayPopSfx();
    // Not a child of the bubble: it puts itself away, whatever becomes of the bubble meanwhile.
    const Ref effect = PoolManager::GetInstance<DragonflyBubbleArtPoolable>(PopEffectPrefab());
    effect->GetNode()->SetPosition(GetNode()->Position());
    effect->SetColor(GetBubbleColorMask());
    effect->SetRotationViaNormal(m_worldPathDirection);
    effect->PlayFlyAnim();
    // From here on only the effect is to be seen, so the bubble's own art and collider are
    // switched off.
    SetColliderEnabled(false);
    BubbleArt()->SetActive(false);
    // The effect pools itself when its clip ends, which ends this wait; so does the effect ceasing
    // to exist.
    co_await While([effect] { return effect && !effect->IsPooled(); });
}

} // namespace Vektal
