/*
 * Runs a pad that spans two cells, each held by a part that points at the other. The main part
 * does the work: it shrinks the bubbles lying on it, swaps them at turn start, and sinks both
 * parts when a turn ends with nothing on them. The orientation links the parts, and it also sets
 * the angle of the art. The carried bubbles are not stored but read from layer 0 of both cells
 * each time.
 */
#include "Blimks/Bubbles/Moving/LillyPadBubble.h"

#include "Blimks/Bubbles/Moving/BubbleMoves.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Board/Layers.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"

namespace Vektal {

namespace {

// Indexed by the value of LillyPadOrientation, so the order has to match that enum. It runs
// clockwise, which is also what lets Turned work by adding sixths.
constexpr std::array Steps{VectorHex::UpRight,  VectorHex::Right, VectorHex::DownRight,
                           VectorHex::DownLeft, VectorHex::Left,  VectorHex::UpLeft};
// Negative because the steps run clockwise while positive angles turn the other way.
constexpr float DegreesPerStep = -60;
constexpr float CarriedScale = 0.8f;
constexpr float ShrinkRate = 10;
constexpr int BehindAllBubbles = -1;

/// Safe for any number that a level file may hold.
int Turned(LillyPadOrientation orientation, int sixths) {
    constexpr int count = VectorHex::NeighborCount;
    // The remainder of a negative number is negative in C++, hence the added count: -1 becomes 5,
    // and 8 becomes 2.
    return ((static_cast<int>(orientation) + sixths) % count + count) % count;
}

} // namespace

void LillyPadPart::Describe(Fields<LillyPadPart>& fields) {
    fields.Base<BaseBubble>();
}

VectorHex LillyPadPart::GetConnectedPosition(VectorHex cell, LillyPadOrientation orientation) {
    return cell + Steps[Turned(orientation, 0)];
}

std::array<VectorHex, 2> LillyPadPart::GetOccupiedPositions(VectorHex cell, LillyPadOrientation orientation) {
    return {cell, GetConnectedPosition(cell, orientation)};
}

std::array<VectorHex, 2> LillyPadPart::GetOccupiedPositions() const {
    return GetOccupiedPositions(Position(), m_orientation);
}

LillyPadOrientation LillyPadPart::GetReversedOrientation(LillyPadOrientation orientation) {
    // Three sixths are half a turn: right (1) becomes left (4), and upLeft (5) becomes 8 and wraps
    // to downRight (2).
    return static_cast<LillyPadOrientation>(Turned(orientation, VectorHex::NeighborCount / 2));
}

std::vector<IBubble*> LillyPadPart::GetConnectedBubbles() {
    auto* other =
        dynamic_cast<LillyPadPart*>(GetBoard()->GetCell(GetConnectedPosition(Position(), m_orientation), PadLayer));
    // A pad pairs one main part with one dummy. A neighbour of the same type belongs to another
    // pad and is not returned.
    if (other == nullptr || other->GetBubbleType() == GetBubbleType()) {
        return {};
    }
    return {other};
}

PropertyMapping LillyPadPart::KeyAndPropertyNameMapping() {
    PropertyMapping mapping = BaseBubble::KeyAndPropertyNameMapping();
    mapping.Add(OrientationKey, this, &LillyPadPart::Orientation, &LillyPadPart::SetOrientation);
    return mapping;
}

Routine LillyPadPart::DropSequenceRoutine() {
    co_await PopAnimationSequence();
    // Sent only after the animation, so the drop does not count as ended while the pad is still to
    // be seen.
    DispatchDropEndEvent();
}

void LillyPadDummyBubble::Describe(Fields<LillyPadDummyBubble>& fields) {
    fields.Base<LillyPadPart>();
}

void LillyPadBubble::Describe(Fields<LillyPadBubble>& fields) {
    fields.Base<LillyPadPart>();
    fields.Add("m_artPrefab", &LillyPadBubble::m_artPrefab);
    fields.Add("m_popDelay", &LillyPadBubble::m_popDelay);
    fields.Add("m_lillySwitchSFX", &LillyPadBubble::m_lillySwitchSFX);
}

void LillyPadBubble::OnSpawn() {
    SetArt(m_artPrefab);
    // Sets the value it already has, for the side effect: the override turns the art placement to
    // match.
    SetOrientation(Orientation());
    m_shouldSwap = false;
    LillyPadPart::OnSpawn();
}

void LillyPadBubble::SetOrientation(LillyPadOrientation orientation) {
    LillyPadPart::SetOrientation(orientation);
    // The art is drawn for `right`, so steps are counted from there: downRight is one step, or -60
    // degrees, and upRight is five, or -300, which looks the same as 60.
    const int stepsFromRight = Turned(orientation, -static_cast<int>(LillyPadOrientation::right));
    ArtPlacement()->SetLocalRotation(DegreesPerStep * static_cast<float>(stepsFromRight));
}

void LillyPadBubble::HandleZOrderingOnBoard() {
    SetSorting(BubbleSortingLayer::Board, BehindAllBubbles);
}

std::vector<IBubble*> LillyPadBubble::CarriedBubbles() const {
    std::vector<IBubble*> bubbles;
    for (const VectorHex cell : GetOccupiedPositions()) {
        if (IBubble* bubble = GetBoard()->GetCell(cell, 0)) {
            bubbles.push_back(bubble);
        }
    }
    return bubbles;
}

void LillyPadBubble::Update() {
    if (!IsOnBoard() || GetBoard() == nullptr) {
        return;
    }
    for (const IBubble* bubble : CarriedBubbles()) {
        if (Node* art = bubble->BubbleArt()) {
            // Moves a share of the remaining way each frame: at 0.02 seconds the share is 0.2, so
            // a scale of 1 becomes 0.96. The clamp keeps a frame longer than 0.1 seconds from
            // overshooting.
            art->SetLocalScale(Lerp(art->LocalScale(), Vec2(CarriedScale), Clamp01(Time::Delta() * ShrinkRate)));
        }
    }
}

void LillyPadBubble::OnTurnStart() {
    LillyPadPart::OnTurnStart();
    // Only set once a turn has ended, so the first turn starts without a swap.
    if (m_shouldSwap) {
        Swap();
    }
}

void LillyPadBubble::Swap() {
    const std::vector<IBubble*> bubbles = CarriedBubbles();
    const auto [own, other] = GetOccupiedPositions();
    if (bubbles.empty() || !GetBoard()->IsValidGridPosition(other)) {
        return;
    }
    // Both bubbles are lifted before either glides, so that neither arrives in a cell that the
    // other still holds.
    for (IBubble* bubble : bubbles) {
        BubbleMoves::Lift(*bubble);
    }
    for (IBubble* bubble : bubbles) {
        // Still the old cell, although the bubble has been lifted. A single bubble simply changes
        // to the other cell.
        const VectorHex from = bubble->Position();
        BubbleMoves::Glide(*bubble, from, from == own ? other : own, BubbleMoves::ShiftSeconds);
    }
    if (auto* art = ArtPlacement()->GetComponentInChildren<LillypadBubbleArtPoolable>()) {
        art->PlaySwap();
    }
    AudioManager::Instance()->PlaySFXOnceWithinOneSecond(m_lillySwitchSFX);
}

void LillyPadBubble::OnTurnEnd() {
    m_shouldSwap = true;
    if (CarriedBubbles().empty()) {
        // The other part is looked up and sunk while this one is still in place.
        // GetConnectedBubbles returns nothing but LillyPadPart objects, so the cast cannot fail.
        for (IBubble* part : GetConnectedBubbles()) {
            dynamic_cast<LillyPadPart&>(*part).Sink();
        }
        // Pop is overridden to do nothing, so Sink is the way for a pad to go.
        Sink();
    }
}

Routine LillyPadBubble::PopAnimationSequence() {
    if (!IsOnScreen()) {
        co_return;
    }
    // The board may scroll while it waits.
    GetNode()->SetParent(GetBoard()->BubbleContainer());
    co_await Seconds(m_popDelay);
    PlayPopSfx();
    // The effect takes the bubble's angle, and so covers both cells.
    GetNode()->SetLocalRotation(ArtPlacement()->LocalRotation());
    co_await PlayPopEffect(PopEffectPrefab());
}

void LillypadBubbleArtPoolable::Describe(Fields<LillypadBubbleArtPoolable>& fields) {
    fields.Base<BasePoolable>();
    fields.Add("m_animator", &LillypadBubbleArtPoolable::m_animator);
}

void LillypadBubbleArtPoolable::PlaySwap() {
    m_animator->SetTrigger("Swap");
}

} // namespace Vektal
