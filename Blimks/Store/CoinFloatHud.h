#pragma once

#include "BubbleShooterFramework/Pools/BasePoolable.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Routine.h"
#include "engine/Data/Prefab.h"
#include "engine/Tween/Curve.h"

namespace Vektal {

class Canvas;
class CanvasGroup;
class Text;

/// One coin (or berry) of a fly-in: it bursts out from the source and then flies along two curves to the counter.
class CoinFloater : public BasePoolable {
public:
    static void Describe(Fields<CoinFloater>& fields);

    void OnSpawn() override {}
    void OnDespawn() override { m_flight.Stop(); }

    struct Flight {
        std::int64_t floatId = 0;
        Vec2 burstPosition;
        Ref<Node> target;
        Curve xCurve;
        Curve yCurve;
        float burstDuration = 0;
        float floatDelay = 0;
        float floatDuration = 0;
    };
    void StartFloat(Flight flight);
    [[nodiscard]] std::int64_t FloatId() const { return m_floatId; }

    Event<CoinFloater*> DoneFloater;

private:
    Routine Fly(Flight flight);

    std::int64_t m_floatId = 0;
    RoutineHandle m_flight;
};

/// The amount of a fly-in, rising and fading above its source.
class CurrencyCountTooltip : public BasePoolable {
public:
    static void Describe(Fields<CurrencyCountTooltip>& fields);

    void OnSpawn() override {}
    void OnDespawn() override { m_show.Stop(); }

    void InitTooltip(int value);

    Event<CurrencyCountTooltip*> DoneTooltip;

private:
    Routine Show();

    Ref<Text> m_numberText;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<Canvas> m_canvas;
    float m_delay = 1;
    float m_moveSize = 1;
    bool m_isMoving = false;
    bool m_isFading = false;
    RoutineHandle m_show;
};

/// Flies a gain of the village's currency to its counter: a label of the amount at the source, and a ring of sprites
/// that burst out and then fly to the counter's icon, each with a sound. The counter takes the new total when the
/// first sprite arrives.
class CoinFloatHud : public Component {
public:
    static void Describe(Fields<CoinFloatHud>& fields);

    /// `coinDelta` is the gain and `coinValue` the new total; `worldPos` is added to the source's position.
    void StartFloat(int coinDelta, int coinValue, Node* sourceTransform, Vec2 worldPos, Node* destinationTransform);
    /// A point of the burst ring at a random angle, in world space.
    [[nodiscard]] Vec2 GetBurstPosition(const Node& sourceTransform, float radius) const;
    /// How many sprites a gain sends.
    [[nodiscard]] int FloaterCount(int coinDelta) const;
    [[nodiscard]] std::size_t OpenFloats() const { return m_floatTransactionList.size(); }

    /// With the new total of a fly-in, at its first arrival.
    Event<int> CoinFloatUpdate;

private:
    struct FloatTransaction {
        std::int64_t FloatId = 0;
        int coinValue = 0;
    };

    void OnFloaterDone(CoinFloater* floater);
    void OnTooltipDone(CurrencyCountTooltip* tooltip);

    float m_coinDivisor = 10;
    float m_maxFloaterCount = 10;
    float m_floatTimeGap = 0;
    Prefab m_floaterPrefab;
    Prefab m_currencyTooltipPrefab;
    Curve m_xCurve;
    Curve m_yCurve;
    AudioClip m_coinCollectSFX;
    float m_coinSFXVolume = 1;
    float m_radius = 0;
    float m_burstDuration = 0;
    float m_floatDelay = 0;
    float m_floatDuration = 0;
    float m_currencyCountDisplacement = 0;
    std::vector<FloatTransaction> m_floatTransactionList;
    std::int64_t m_lastFloatId = 0;
};

/// A number that counts from 0 up to its target.
class CountUpText : public Component {
public:
    static void Describe(Fields<CountUpText>& fields);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void SetTargetValue(int targetValue);
    [[nodiscard]] bool Counting() const { return m_counting; }
    [[nodiscard]] int CurrentValue() const { return m_currentValue; }

private:
    void Refresh();

    int m_currentValue = 0;
    double m_startTime = 0;
    Ref<Text> m_text;
    int m_targetValue = 999;
    float m_duration = 1;
    bool m_counting = false;
};

} // namespace Vektal
