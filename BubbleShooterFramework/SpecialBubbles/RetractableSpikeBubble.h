#pragma once

#include "BubbleShooterFramework/Bubbles/ColoredBubble.h"

namespace Vektal {

/// A coloured bubble whose spikes are out every other turn. While they are, it cannot be popped, and a plain shot that
/// lands beside it without a match bursts.
class RetractableSpikeBubble : public ColoredBubble, public IHandleTurnEnd, public IHandleBubbleTouchAfterActivation {
public:
    static void Describe(Fields<RetractableSpikeBubble>& fields);

    void OnSpawn() override;
    void OnTurnEnd() override;
    void OnBubbleTouchAfterActivation(IBubble* thrownBubble) override;
    void SetArt(Prefab artPrefab, Node* artPlacement = nullptr) override;
    PropertyMapping KeyAndPropertyNameMapping() override;
    [[nodiscard]] bool IsLayer() const override { return true; }

    [[nodiscard]] bool IsOn() const { return m_isOn; }
    void SetIsOn(bool isOn);

private:
    void ShowSpikes() const;

    bool m_isOn = false;
};

} // namespace Vektal
