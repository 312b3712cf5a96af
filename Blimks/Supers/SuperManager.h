#pragma once

#include "Blimks/Supers/SuperFillContainer.h"
#include "Blimks/Supers/SuperType.h"
#include "BubbleShooterFramework/Bubbles/SuperMeter.h"
#include "engine/Audio/AudioClip.h"

namespace Vektal {

class Animator;
class BlimkBoard;
class BubbleLauncher;
class BubbleQueue;
class IBoard;
class ILevelData;

/// A level's super meter: which pops feed it, how it reacts, and the super bubble that it puts into the queue.
/// It lives on the shooter's node. The meter's display is the HUD's, and a scene may have none.
class SuperManager : public Component, public ISuperManager {
public:
    /// In the level configuration: a text that, unless empty, replaces the level's own super type.
    static constexpr std::string_view CustomSuperTypeKey = "customSuperType";
    static constexpr int NoBubbleType = -1;

    static void Describe(Fields<SuperManager>& fields);
    [[nodiscard]] static int GetSuperBubbleType(std::string_view superType);

    void Init(BubbleQueue* bubbleQueue, BubbleLauncher* bubbleLauncher);
    void LoadSuperStuff(const ILevelData& levelData, IBoard* board, int levelIndex);

    [[nodiscard]] const std::string& GetSuperType() const { return m_superType; }
    [[nodiscard]] BubbleColorMask SuperColor() const override { return m_superColor; }
    [[nodiscard]] bool SupersAreEnabled() const { return m_supersAreEnabled; }
    [[nodiscard]] float FillValue() const { return m_superContainer.FillValue(); }
    [[nodiscard]] float FillMultiplier() const { return m_fillMultiplier; }
    void SetFillMultiplier(float multiplier) { m_fillMultiplier = multiplier; }
    /// While blocked, nothing feeds the meter.
    void SetSuperBlock(bool isBlocked) { m_fillSuperBlocked = isBlocked; }

    /// A bubble of any colour will do.
    [[nodiscard]] bool CanFillSuperMeter(const IBubble* bubble, PopOrDrop popOrDrop) const override;
    [[nodiscard]] bool LastBubbleShotGeneratesSuper() const override;
    [[nodiscard]] bool ColorMatchesDoubleColorBubble(const IBubble* bubble, PopOrDrop popOrDrop) const;
    void IncrementSuperIfNeeded(const IBubble* bubble, PopOrDrop popOrDrop);
    /// Whether or not supers are enabled or blocked.
    void Fill();
    /// A full meter bubbles audibly, but not behind the popups that end a level.
    void SetHushed(bool isHushed);
    /// Lets the meter react to being fed again, which it does once for each shot.
    void ResetFeedback() { m_showedFeedBack = false; }

    /// False, and nothing happens, unless the meter is full and the level has a super.
    /// The HUD goes through `BlimksBubbleShooter::ActivateSuper`.
    bool ActivateSuper();
    void PlaySuperAnim(IBubble* poppedSuperBubble);
    void PlaySuperMeterFilledSfx();

    /// With the fill value.
    Event<float> SuperValueUpdated;
    Event<> SuperCompletelyFilled;
    /// The super bubble is in the queue.
    Event<> SuperActivatedEvent;

private:
    void ShowFull();
    void ShowSpent();
    void UpdateBubbling();
    void SetMeterTrigger(std::string_view trigger) const;
    void SetTopFill(float value) const;
    void RefreshFullEffect() const;

    AudioClip m_superSfx;
    /// For scene data: after `Fill` has filled the meter, and after a super has been loaded.
    Event<> m_onSuperActivated;
    Event<> m_onSuperSelected;

    std::string m_superType;
    BubbleColorMask m_superColor = BubbleColorMask::colorless;
    bool m_supersAreEnabled = false;
    bool m_fillSuperBlocked = false;
    bool m_showedFeedBack = false;
    bool m_isHushed = false;
    bool m_isBubbling = false;
    float m_fillMultiplier = 1;
    SuperFillContainer m_superContainer;

    Ref<Animator> m_superMeterAnim;
    Ref<SuperMeterHud> m_hudMeter;
    Ref<BlimkBoard> m_blimkBoard;
    Ref<BubbleQueue> m_bubbleQueue;
    Ref<BubbleLauncher> m_bubbleLauncher;
};

} // namespace Vektal
