/*
 * Turns every way of removing the item into a drop, and plays that drop as a rescue. Pop leads to
 * Drop, whose sequence swells the bubble, frees the art, bobs and then flies to the objective's
 * icon. The end of the drop is dispatched only after the flight, so a step that never finished
 * would hold it back.
 */
#include "Blimks/Bubbles/Rescue/ItemBubble.h"

#include "Blimks/Bubbles/Rescue/DroffleBubbleArtPoolable.h"
#include "Blimks/Bubbles/Rescue/IItemObjective.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Board/BoardOnScreenDetector.h"
#include "BubbleShooterFramework/Board/Layers.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"

namespace Vektal {

namespace {

constexpr float SwellSeconds = 0.2f;
constexpr float SwollenScale = 1.5f;
constexpr float CheerSeconds = 0.5f;
constexpr float BobSeconds = 1;
constexpr float BobDegrees = 720;
constexpr float BobHeight = 0.125f;
constexpr float FlightSeconds = 1.25f;
constexpr float ArrivalScale = 0.67f;

/// Calls `show` in every frame with the share of the time that has passed, and last with 1.
Routine Over(float seconds, std::function<void(float)> show) {
    // Time is added before the call, so the first share is already above 0. With 0.2 seconds and
    // frames of 0.08 the shares are 0.4, 0.8 and 1, the last clamped from 1.2. A length of 0 never
    // calls it.
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Time::Delta();
        show(Clamp01(elapsed / seconds));
        co_await NextFrame();
    }
}

} // namespace

void ItemBubble::Describe(Fields<ItemBubble>& fields) {
    fields.Base<BaseBubble>();
    fields.Add("m_bubbleArtPrefab", &ItemBubble::m_bubbleArtPrefab);
    fields.Add("m_collectedSfx", &ItemBubble::m_collectedSfx);
    fields.Add("m_xCurve", &ItemBubble::m_xCurve);
    fields.Add("m_yCurve", &ItemBubble::m_yCurve);
}

void ItemBubble::OnSpawn() {
    SetArt(m_bubbleArtPrefab);
    // Clears what an earlier use of the bubble held.
    m_item.clear();
    BaseBubble::OnSpawn();
}

void ItemBubble::HandleZOrderingOnBoard() {
    SetSorting(BubbleSortingLayer::BoardForeground);
}

void ItemBubble::SetBubbleColorMask(BubbleColorMask colors) {
    Log::Error("Food Bubble is ignoring bubbleColorMask {}", EnumName(colors));
}

void ItemBubble::Pop() {
    // A second pop during the rescue must not start the drop again.
    if (!IsDropped()) {
        Drop();
    }
}

PropertyMapping ItemBubble::KeyAndPropertyNameMapping() {
    PropertyMapping mapping = BaseBubble::KeyAndPropertyNameMapping();
    mapping.Add("item", m_item);
    return mapping;
}

Routine ItemBubble::DropSequenceRoutine() {
    Node* node = GetNode();
    node->SetLayer(ObjectLayer::Dropping);
    if (PopEffectPrefab()) {
        PoolManager::GetInstance(PopEffectPrefab())->SetPosition(node->Position());
    }
    co_await Over(SwellSeconds, [node, start = node->LocalScale()](float t) {
        node->SetLocalScale(Lerp(start, Vec2(SwollenScale), t));
    });

    SetSorting(BubbleSortingLayer::OnTop);
    if (auto* droffle = ArtPlacement()->GetComponentInChildren<DroffleBubbleArtPoolable>()) {
        droffle->PlayFreeAnimation();
    }
    co_await Seconds(CheerSeconds);
    co_await Over(BobSeconds, [node, rest = node->Position()](float t) {
        node->SetPosition(rest + Vec2(0, BobHeight * std::sin(glm::radians(BobDegrees * t))));
    });

    co_await FlyToObjective();
    AudioManager::Instance()->PlaySoundEffect(m_collectedSfx);
    SetArt({});
    DispatchDropEndEvent();
}

Routine ItemBubble::FlyToObjective() {
    const Ref<Node> icon = FindObjectiveIcon();
    const Vec2 origin = GetNode()->Position();
    // Without an icon it leaves towards the top edge of the screen, at x = 0, so the drop still
    // ends.
    const Vec2 target = icon ? icon->Position() : Vec2(0, BoardOnScreenDetector::ScreenRect().max.y);
    co_await Over(FlightSeconds, [=, this](float t) {
        GetNode()->SetPosition(origin + (target - origin) * Vec2(m_xCurve.Evaluate(t), m_yCurve.Evaluate(t)));
        GetNode()->SetLocalScale(Lerp(SwollenScale, ArrivalScale, t));
    });
    if (icon) {
        // The target was read before the flight; this puts the item on the icon even if that has
        // moved since or the curves do not end at 1.
        GetNode()->SetPosition(icon->Position());
    }
}

} // namespace Vektal
