#pragma once

#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Core/Node.h"
#include "engine/Core/Routine.h"
#include "engine/Util/DateTime.h"

namespace Vektal {

class Animator;
class BlimkberryHarvestSequencePopup;
class Button;
class ConfirmPopup;
class Text;
class BlimksPlayerData;
class BlimksSaveService;

/// The rules that both berry bushes share: a harvest may be picked when the refresh time since the last one has
/// passed, and it gives a random number of berries.
namespace BerryBush {

/// From "BLIMKBERRIES_REFRESH_DURATION_IN_MINUTES".
[[nodiscard]] TimeSpan RefreshDuration();
/// The lowest harvest, and the bound that a harvest stays below.
[[nodiscard]] int MinReward();
[[nodiscard]] int MaxReward();
/// When the bush of this record is ready, in UTC.
[[nodiscard]] DateTime ReadyTime(const BlimksPlayerData& record);
[[nodiscard]] bool IsReady(const BlimksPlayerData& record, DateTime utcNow);
/// Hours, minutes and seconds, each of at least two digits; the hours count whole days too: "26:00:00".
[[nodiscard]] std::string CountdownText(TimeSpan timeLeft);
/// "50 - 100": the range as the bush's label states it.
[[nodiscard]] std::string RangeText();
/// Books a harvest of `amount` berries, with their floaters, as picked now, and saves without a sync.
void Harvest(BlimksSaveService& saveService, int amount);

} // namespace BerryBush

/// The free bush of the coin store: it shows the range of a harvest and the time until the next, and harvests through
/// the harvest popup. The berries and the harvest's time are saved together.
class CollectBlimkBerriesShop : public Component, public IPopupSample {
public:
    /// A harvest has been granted and saved.
    static inline Event<> OnBerriesFXEnd;

    static void Describe(Fields<CollectBlimkBerriesShop>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Shows the bush, once the first level is won, and starts its countdown; the coin store calls it.
    void Init();
    void CheckIfCollectAvailable();
    void OnBushTapped();
    void FillWithSampleData() override { Init(); }

    [[nodiscard]] bool IsCoolingDown() const { return m_cooldownActive; }

private:
    Routine CountdownRoutine();
    void OnHarvestDone();
    void StopCountdown();

    Ref<Button> m_blimkBerriesButton;
    Ref<Text> m_blimkBerryText;
    Ref<Text> m_blimkBerryAmountText;
    Ref<Node> m_timer;
    Ref<Text> m_timerText;
    Ref<Node> m_playTextObject;
    Ref<Node> m_lockContent;
    Ref<Animator> m_animator;

    Ref<BlimkberryHarvestSequencePopup> m_sequencePopup;
    /// Runs on the shared runner, so that it outlives a popup's hiding; only this bush's own is ever stopped.
    RoutineHandle m_activeCoroutine;
    bool m_cooldownActive = false;
};

/// The bush on the village screen: it shows the time until the next harvest, and a tap on it asks for the coin store,
/// where the harvest is picked. It also holds the first-time berry tutorial.
class CollectBlimkBerries : public Component {
public:
    /// The first level number at which it shows.
    static constexpr int FirstLevelNumber = 3;

    static inline Event<> OnBerriesButtonClick;

    static void Describe(Fields<CollectBlimkBerries>& fields);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// The tutorial, once its dialogue has ended: at once the first time, otherwise after the notice.
    void ShowFTUE();
    void OnBushTapped();

private:
    void Refresh();
    void StartTutorial();
    void OnFtueButtonTapped();
    void OnNoticeConfirmed();

    Ref<Button> m_blimkBerriesButton;
    Ref<Button> m_blimkBerryFtueButton;
    /// Its label, "Free!".
    Ref<Node> m_blimkBerryText;
    Ref<Node> m_scrim;
    Ref<Node> m_timer;
    Ref<Text> m_timerText;
    Ref<ConfirmPopup> m_confirmPopup;
    /// Seconds since the last refresh; the first frame refreshes.
    float timer = 1;
};

} // namespace Vektal
