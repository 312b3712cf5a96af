#pragma once

#include "Blimks/Events/Seasonal/SeasonalEventManager.h"
#include "engine/Core/Component.h"
#include "engine/Core/Math.h"
#include "engine/Graph/GraphAction.h"
#include "model/Currency/Effectors.h"
#include "model/Rewards/RewardData.h"

#include <functional>
#include <memory>
#include <optional>

namespace Vektal {

class Animator;
class Button;
class CoinStoreFlowController;
class IconDatabase;
class Image;
class ImageFillMeter;
class RewardSequencePopup;
class SeasonalEventPopup;
class SeasonalEventPayToWinPopup;
class ClosePopup;
class Text;

/// The seasonal event's button on the village screen: the time left, the meter of the progress and a glow while the
/// player has not looked. It ends the event: a tap on one whose time is over, or the flow's check, fails it; a complete
/// one opens the jeweled chest. It opens the event's popups, and the pay-to-win one from the event popup.
class SeasonalEventHUD : public Component {
public:
    static void Describe(Fields<SeasonalEventHUD>& fields);

    /// The HUD of the scene, if it has one.
    [[nodiscard]] static SeasonalEventHUD* Instance() { return instance.Get(); }
    /// The flow's set-up: `Init`, then whether the chest is due. Without a HUD the callback runs at once.
    static void Initialize(std::function<void()> doneCallback);
    /// The flow's check of an event whose time ran out. Without a HUD the callback runs at once.
    static void CheckEvent(std::function<void()> doneCallback);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void Init(std::function<void()> doneCallback);
    void CheckState(std::function<void()> doneCallback);
    void OnClick();
    /// The jeweled chest; `closeCallback` runs once when the chest's sequence is over and the event's closing popup,
    /// which follows it, has closed.
    void OpenRewardSequencePopup(std::function<void()> closeCallback);

    // For animation events.
    void StartVibrating();
    bool SpendCoins(int count, CoinEffector cause);

    [[nodiscard]] bool IsShown() const;
    [[nodiscard]] bool IsCompleted() const { return completed; }

private:
    void SetVisible(bool visible);
    void Shake(float strength, int vibrato, float randomness);
    void CheckIfComplete(float amount);
    void OpenEventPopup();
    void OnEventPopupClosed();
    void OpenFtuePopup();
    void OnFtuePopupClosed();
    void PopSeasonalEventFailedPopup();
    void OnFailedPopupClosed();
    void OpenPayToWinPopup();
    void OnPayToWinClosed();
    void OnPayToWinClicked();
    void OnRewardSequenceDone();
    void OnCompletedPopupClosed();
    void RunInitCallback();

    static inline Ref<SeasonalEventHUD> instance;

    Ref<Node> m_visualElements;
    Ref<Node> m_timerBar;
    Ref<Text> m_timerText;
    Color m_timerTextTopColor;
    Color m_timerTextOutColor;
    Color m_timerTextTopAlertColor;
    Color m_timerTextOutAlertColor;
    Ref<ImageFillMeter> m_progressMeter;
    Ref<Node> m_completeText;
    Ref<Animator> m_GlowAndBurstAnim;
    Ref<Image> m_objectiveIcon;
    Ref<Button> m_button;

    std::optional<ActiveSeasonalEvent> m_activeSeasonalEvent;
    bool completed = false;
    bool payingToWin = false;
    bool seasonalEventRewardPaid = false;
    bool ftueShown = false;
    std::function<void()> InitialSeasonalRewardSequenceEventDone;
    std::function<void()> m_seasonalEventInitCompleteCallback;
    std::function<void()> m_seasonalEventCheckCompleteCallback;
    std::shared_ptr<CoinStoreFlowController> m_coinStoreFlowController;
    std::string m_rewardId;

    Ref<SeasonalEventPopup> m_eventPopup;
    Ref<SeasonalEventPayToWinPopup> m_payToWinPopup;
    Ref<ClosePopup> m_ftuePopup;
    Ref<ClosePopup> m_failedPopup;
    Ref<ClosePopup> m_completedPopup;
    Ref<RewardSequencePopup> m_rewardPopup;
};

/// The village flow's activation of a seasonal event.
class InitializeSeasonalEventsAction : public GraphAction {
public:
    void OnEnter() override;
};

/// Sets up the seasonal HUD; finishes when it says it is ready.
class InitializeSeasonalEventHUDAction : public GraphAction {
public:
    void OnEnter() override;
};

/// Fails an event whose time ran out; finishes when the HUD's check is done. It checks once the popup that the flow
/// showed before it has finished closing, so that an ending event is not missed for a popup on its way out.
class CheckSeasonalEventHUDAction : public GraphAction {
public:
    void OnEnter() override { m_checked = false; }
    void OnUpdate() override;

private:
    bool m_checked = false;
};

} // namespace Vektal
