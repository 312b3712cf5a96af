#pragma once

#include "Blimks/LevelFlow/LevelFlowStep.h"
#include "model/Hub/EconomyTables.h"

namespace Vektal {

struct DecorationData;

/// From a won level to its tally, which gives the heart back and pays the rewards as it opens. A boss's chest
/// is paid as it is shown, and listed again in the tally.
class VictoryFlow : public LevelFlowStep {
public:
    static constexpr float ChestSeconds = 6.4f;
    static constexpr float SecondsAfterChest = 0.6f;

    static void Describe(Fields<VictoryFlow>& fields);

    /// Starts the sequence, once.
    void DisplayEndGamePopupDelayed();
    /// Each popup before the tally calls it as it closes.
    void OpenNextVictoryPopup();
    void SkipRewardSequence();
    /// Clears the screen and says so; the tally follows.
    Routine ReportNoInternet();

    [[nodiscard]] BlimksActualGame::GameResume GetGameResume() const { return m_gameResume; }

private:
    using RewardAmounts = OrderedMap<Ref<MissionRewardData>, int>;

    Routine OpenPopupsAfter(float seconds);
    /// Plays the announcement of a decoration that the win put on sale, then opens the victory popups. False when it
    /// cannot be shown.
    bool AnnounceDecoration(const DecorationData& decoration);
    void OpenBossBeatenPopup();
    Routine ResumeAfterChest();
    void HideChest() const;
    void OpenWinResume();
    void FillTally(NamedPopup& popup, const RewardAmounts& rewards) const;
    static void Pay(const RewardAmounts& rewards);
    void ReportRewards(const RewardAmounts& rewards) const;
    /// The level had three stars before this win, and pays nothing more.
    [[nodiscard]] bool IsLevelExhausted() const;
    /// The joined streak event's popup, once after a win that is not a boss's; false when there is none to show.
    bool OpenStreakPopup();
    /// The seasonal event's progress, once after a win that is neither a boss's nor a minimap level's; false when
    /// there is no event.
    bool OpenSeasonalPopup();
    /// The level-cap leaderboard after an endless level's tally.
    void OpenLevelCapLeaderboard();

    float m_winPopupDelayWithoutDecorationUnlock = 0;
    float m_winPopupDelayWithDecorationUnlock = 0;

    bool m_didTriggerEndGamePopup = false;
    bool m_hasShownBossBeatenPopup = false;
    bool m_hasShownTallyPopup = false;
    bool m_hasShownStreakPopup = false;
    bool m_hasShownSeasonalPopup = false;
    RewardAmounts m_chestRewardAmounts;
    Ref<NamedPopup> m_chestPopup;
    BlimksActualGame::GameResume m_gameResume = BlimksActualGame::GameResume::YouLose;
};

} // namespace Vektal
