/*
 * Sends a currency gain from a source node to a counter as pooled sprites and a label, and holds
 * back the new total until a first sprite lands. StartFloat opens a transaction under a fresh id,
 * then places and starts the pooled objects, whose routines move them frame by frame. They report
 * back through done events, on which the hud returns them to the pool. The id that a sprite
 * carries leads OnFloaterDone to its transaction, which is closed before the total goes out
 * through CoinFloatUpdate. CountUpText stands apart from this and drives a number by the time
 * since it was enabled.
 */
#include "Blimks/Store/CoinFloatHud.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Canvas.h"
#include "engine/Text/Text.h"
#include "engine/Tween/Ease.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Random.h"

#include <cmath>
#include <numbers>

namespace Vektal {

namespace {

/// Moves a node sideways, as little as it takes, so that it stands whole on its canvas's screen: an amount that
/// rises from something at the screen's edge is read whole.
void KeepOnScreen(Node& node) {
    // Without a canvas there is no screen to measure against, so the node stays where it was put.
    const Canvas* canvas = node.GetComponentInParent<Canvas>();
    if (canvas == nullptr) {
        return;
    }
    // The amount may have a canvas of its own, for its sorting: the screen is its root canvas.
    const Rect screen = canvas->RootCanvas().GetNode()->WorldRect();
    const Rect rect = node.WorldRect();
    float shift = 0;
    // On a screen from 0 to 100, a rect from 90 to 120 is shifted by -20 and one from -5 to 25 by
    // 5. A rect that sticks out on both sides is aligned by its left edge, as that is tested
    // first.
    if (rect.min.x < screen.min.x) {
        shift = screen.min.x - rect.min.x;
    } else if (rect.max.x > screen.max.x) {
        shift = screen.max.x - rect.max.x;
    }
    node.SetPosition(node.Position() + Vec2(shift, 0));
}

} // namespace

void CoinFloater::Describe(Fields<CoinFloater>& fields) {
    fields.Base<BasePoolable>();
}

// The id is stored before the routine starts, since OnFloaterDone reads it through FloatId() on
// arrival. A flight left from an earlier use is stopped first, or two routines would move the same
// node.
void CoinFloater::StartFloat(Flight flight) {
    m_floatId = flight.floatId;
    m_flight.Stop();
    m_flight = StartRoutine(Fly(std::move(flight)));
}

// Moves the node in two timed phases with an optional pause between them. Both phases run on the
// clock and not on a count of frames, so a slow frame makes the steps larger but not the flight
// longer.
Routine CoinFloater::Fly(Flight flight) {
    Node* node = GetNode();
    const Vec2 source = node->Position();
    const double burstStart = Time::Now();
    while (true) {
        const float elapsed = static_cast<float>(Time::Now() - burstStart);
        const float t = Eased(Ease::OutCubic,
                              flight.burstDuration > 0 ? std::clamp(elapsed / flight.burstDuration, 0.0f, 1.0f) : 1.0f);
        // The position is set before the test for the end, so the last pass puts the node exactly
        // on the burst point. With a duration of 0, t is 1 at once and the phase ends in its first
        // pass, without waiting a frame.
        node->SetPosition(source + (flight.burstPosition - source) * t);
        if (elapsed >= flight.burstDuration) {
            break;
        }
        co_await NextFrame();
    }
    if (flight.floatDelay > 0) {
        co_await Seconds(flight.floatDelay);
    }
    const Vec2 burst = node->Position();
    const double flightStart = Time::Now();
    // The target's position is read again in each pass, so a counter that moves is followed. If
    // the reference is empty the loop ends early, and the done event below still goes out, so that
    // the hud can pool the sprite and report the total.
    while (flight.target) {
        const Vec2 destination = flight.target->Position();
        const float elapsed = static_cast<float>(Time::Now() - flightStart);
        const float t =
            Eased(Ease::InCubic, flight.floatDuration > 0 ? std::min(elapsed / flight.floatDuration, 1.0f) : 1.0f);
        // The curve weighs the destination at t and the burst point at 1 - t. With a straight
        // curve and an eased t of 0.25, the node stands a quarter of the way. Separate curves for
        // x and y let the path bend.
        node->SetPosition({destination.x * flight.xCurve.Evaluate(t) + burst.x * flight.xCurve.Evaluate(1 - t),
                           destination.y * flight.yCurve.Evaluate(t) + burst.y * flight.yCurve.Evaluate(1 - t)});
        if (elapsed >= flight.floatDuration) {
            break;
        }
        co_await NextFrame();
    }
    // The hud's handler hands this floater back to the pool, so nothing of it is touched after the
    // event.
    DoneFloater.Invoke(this);
}

void CurrencyCountTooltip::Describe(Fields<CurrencyCountTooltip>& fields) {
    fields.Base<BasePoolable>();
    fields.Add("m_numberText", &CurrencyCountTooltip::m_numberText);
    fields.Add("m_canvasGroup", &CurrencyCountTooltip::m_canvasGroup);
    fields.Add("m_canvas", &CurrencyCountTooltip::m_canvas);
    fields.Add("m_delay", &CurrencyCountTooltip::m_delay);
    fields.Add("m_moveSize", &CurrencyCountTooltip::m_moveSize);
    fields.Add("m_isMoving", &CurrencyCountTooltip::m_isMoving);
    fields.Add("m_isFading", &CurrencyCountTooltip::m_isFading);
}

// A label from the pool may have faded out in its last use, so its alpha goes back to 1 and an
// earlier routine is stopped before the new one starts.
void CurrencyCountTooltip::InitTooltip(int value) {
    if (m_canvas) {
        m_canvas->SetOverrideSorting(true);
    }
    m_numberText->SetText("+" + Localization::ConvertInt(value));
    if (m_canvasGroup) {
        m_canvasGroup->SetAlpha(1);
    }
    m_show.Stop();
    m_show = StartRoutine(Show());
}

// m_delay is the label's whole life in seconds, and m_moveSize is a speed in local units per
// second: 2 seconds at a speed of 30 raise it by about 60. The fade is slow at first, with an
// alpha of 0.875 at half time.
Routine CurrencyCountTooltip::Show() {
    const double start = Time::Now();
    while (Time::Now() - start < m_delay) {
        const float elapsed = static_cast<float>(Time::Now() - start);
        if (m_isFading && m_canvasGroup) {
            m_canvasGroup->SetAlpha(1 - Eased(Ease::InCubic, std::min(elapsed / m_delay, 1.0f)));
        }
        if (m_isMoving) {
            Node* node = GetNode();
            node->SetLocalPosition(node->LocalPosition() + Vec2(0, m_moveSize * Time::Delta()));
        }
        co_await NextFrame();
    }
    DoneTooltip.Invoke(this);
}

void CoinFloatHud::Describe(Fields<CoinFloatHud>& fields) {
    fields.Add("m_coinDivisor", &CoinFloatHud::m_coinDivisor);
    fields.Add("m_maxFloaterCount", &CoinFloatHud::m_maxFloaterCount);
    fields.Add("m_floatTimeGap", &CoinFloatHud::m_floatTimeGap);
    fields.Add("m_floaterPrefab", &CoinFloatHud::m_floaterPrefab);
    fields.Add("m_currencyTooltipPrefab", &CoinFloatHud::m_currencyTooltipPrefab);
    fields.Add("m_xCurve", &CoinFloatHud::m_xCurve);
    fields.Add("m_yCurve", &CoinFloatHud::m_yCurve);
    fields.Add("m_coinCollectSFX", &CoinFloatHud::m_coinCollectSFX);
    fields.Add("m_coinSFXVolume", &CoinFloatHud::m_coinSFXVolume);
    fields.Add("m_radius", &CoinFloatHud::m_radius);
    fields.Add("m_burstDuration", &CoinFloatHud::m_burstDuration);
    fields.Add("m_floatDelay", &CoinFloatHud::m_floatDelay);
    fields.Add("m_floatDuration", &CoinFloatHud::m_floatDuration);
    fields.Add("m_currencyCountDisplacement", &CoinFloatHud::m_currencyCountDisplacement);
}

// Rounds up, so that even a gain of 1 sends a sprite. With a divisor of 10 and a maximum of 10, a
// gain of 45 sends 5, one of 250 is held to 10, and zero or a loss sends none.
int CoinFloatHud::FloaterCount(int coinDelta) const {
    const auto count = static_cast<int>(std::ceil(static_cast<float>(coinDelta) / m_coinDivisor));
    return std::clamp(count, 0, static_cast<int>(m_maxFloaterCount));
}

void CoinFloatHud::StartFloat(int coinDelta, int coinValue, Node* source, Vec2 worldPos, Node* destination) {
    if (source == nullptr || destination == nullptr) {
        // With no path to fly, the total is announced at once and no transaction is opened, so the
        // counter is still brought up to date.
        CoinFloatUpdate.Invoke(coinValue);
        return;
    }
    // Ticks of the local clock, kept apart for two fly-ins that start at once.
    const std::int64_t floatId = std::max(Clock::Now().Ticks(), m_lastFloatId + 1);
    m_lastFloatId = floatId;
    // Recorded before a sprite starts, because OnFloaterDone looks the id up here to find the
    // total.
    m_floatTransactionList.push_back({floatId, coinValue});
    const int count = FloaterCount(coinDelta);

    if (auto* label = PoolManager::GetInstance<CurrencyCountTooltip>(m_currencyTooltipPrefab, GetNode())) {
        label->GetNode()->SetPosition(source->LocalToWorld({0, -m_currencyCountDisplacement}) + worldPos);
        label->GetNode()->SetLocalScale(1);
        // Called once position and scale are set, as it measures the label's world rect.
        KeepOnScreen(*label->GetNode());
        // A pooled object may still hold this hud's handler from a use that was cut short. Taking
        // it off first keeps one finish from being handled twice.
        label->DoneTooltip.RemoveAll(this);
        label->DoneTooltip.Add(this, &CoinFloatHud::OnTooltipDone);
        label->InitTooltip(coinDelta);
    }
    for (int i = 0; i < count; ++i) {
        // Spreads the sprites evenly over a full turn: a count of 4 gives 0, 90, 180 and 270
        // degrees. Sine goes to x and cosine to y, so the first sprite bursts along the source's y
        // axis. A count of 0 skips the loop, and with it the division.
        const double angle = i * 2 * std::numbers::pi / count;
        const Vec2 burst = source->LocalToWorld({static_cast<float>(std::sin(angle)) * m_radius,
                                                 static_cast<float>(std::cos(angle)) * m_radius}) +
                           worldPos;
        auto* floater = PoolManager::GetInstance<CoinFloater>(m_floaterPrefab, GetNode());
        if (floater == nullptr) {
            continue;
        }
        floater->GetNode()->SetPosition(source->Position() + worldPos);
        floater->GetNode()->SetLocalScale(1);
        floater->DoneFloater.RemoveAll(this);
        floater->DoneFloater.Add(this, &CoinFloatHud::OnFloaterDone);
        // With a positive m_floatTimeGap the sprites leave together but arrive in turn: a duration
        // of 0.5 and a gap of 0.1 give flights of 0.5, 0.6, 0.7 and so on.
        floater->StartFloat({.floatId = floatId,
                             .burstPosition = burst,
                             .target = destination,
                             .xCurve = m_xCurve,
                             .yCurve = m_yCurve,
                             .burstDuration = m_burstDuration,
                             .floatDelay = m_floatDelay,
                             .floatDuration = m_floatDuration + m_floatTimeGap * static_cast<float>(i)});
    }
    // With no sprite there is no arrival to close the transaction, so it is closed and the total
    // announced here.
    if (count == 0) {
        std::erase_if(m_floatTransactionList, [&](const FloatTransaction& open) { return open.FloatId == floatId; });
        CoinFloatUpdate.Invoke(coinValue);
    }
}

Vec2 CoinFloatHud::GetBurstPosition(const Node& sourceTransform, float radius) const {
    // The random angle is in degrees and is turned into radians: 90 gives the point (radius, 0) in
    // the source's local space.
    const double angle = Random::Cosmetic().Range(0.0f, 360.0f) * std::numbers::pi / 180;
    return sourceTransform.LocalToWorld(
        {static_cast<float>(std::sin(angle)) * radius, static_cast<float>(std::cos(angle)) * radius});
}

void CoinFloatHud::OnFloaterDone(CoinFloater* floater) {
    floater->DoneFloater.RemoveAll(this);
    if (m_coinCollectSFX) {
        AudioClipConfiguration config;
        config.volume = m_coinSFXVolume;
        int id = 0;
        AudioManager::Instance()->PlaySoundEffect(m_coinCollectSFX, config, id);
    }
    // Read before the floater goes to the pool, where it is free to be given another flight and
    // another id.
    const std::int64_t floatId = floater->FloatId();
    PoolManager::PoolObject(floater->GetNode());
    // The first sprite to arrive finds the transaction and removes it. Those that follow with the
    // same id find nothing, so they play their sound and go back to the pool without announcing
    // the total again.
    const auto open = std::ranges::find(m_floatTransactionList, floatId, &FloatTransaction::FloatId);
    if (open != m_floatTransactionList.end()) {
        // Copied out because erasing makes `open` invalid. The entry is gone before the event goes
        // out, so a handler may start another fly-in and change the list.
        const int total = open->coinValue;
        m_floatTransactionList.erase(open);
        CoinFloatUpdate.Invoke(total);
    }
}

void CoinFloatHud::OnTooltipDone(CurrencyCountTooltip* tooltip) {
    tooltip->DoneTooltip.RemoveAll(this);
    PoolManager::PoolObject(tooltip->GetNode());
}

void CountUpText::Describe(Fields<CountUpText>& fields) {
    fields.Add("m_targetValue", &CountUpText::m_targetValue);
    fields.Add("m_duration", &CountUpText::m_duration);
}

void CountUpText::Awake() {
    m_text = GetComponent<Text>();
}

// The count is timed from here and not from SetTargetValue, which leaves m_startTime alone.
void CountUpText::OnEnable() {
    m_currentValue = 0;
    m_startTime = Time::Now();
    Refresh();
}

void CountUpText::SetTargetValue(int targetValue) {
    m_currentValue = 0;
    m_targetValue = targetValue;
    m_counting = true;
}

void CountUpText::Update() {
    if (m_counting) {
        // A target of 200 over 1 second shows 50 after 0.25 seconds. Fractions are cut off, and
        // progress stops at 1, where the number equals the target. A duration of 0 shows the
        // target at once.
        const double progress = m_duration > 0 ? std::min((Time::Now() - m_startTime) / m_duration, 1.0) : 1.0;
        m_currentValue = static_cast<int>(m_targetValue * progress);
    } else {
        // Until SetTargetValue is called there is no count, and the target from the component's
        // data is shown as it is.
        m_currentValue = m_targetValue;
    }
    Refresh();
}

void CountUpText::Refresh() {
    if (m_text) {
        m_text->SetText(std::to_string(m_currentValue));
    }
}

} // namespace Vektal
