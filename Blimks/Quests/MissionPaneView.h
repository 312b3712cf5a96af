#pragma once

#include "Blimks/Village/Panes/CollectionPane.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"
#include "engine/Data/Prefab.h"
#include "model/Rewards/RewardData.h"

#include <vector>

namespace Vektal {

class ActiveQuestItem;
class CooldownQuestItem;
class LockedQuestItem;
class Quest;

/// The quests tab of the village's drawer: a card for each active quest, a countdown to the next one, or three locks
/// before quests unlock. The cards swap a quest (once a local day) and collect a completed one.
class MissionPaneView : public CollectionPane, public IPopupSample {
public:
    static constexpr std::string_view ChangeQuestPopupKey = "ChangeQuestPopup";

    static void Describe(Fields<MissionPaneView>& fields);

    void Awake() override;
    /// A pane already showing, as in the popup browser, stays.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    [[nodiscard]] PaneTab Tab() const override { return PaneTab::MISSION; }
    void ShowPane(const PaneContext& /*context*/) override { ShowPane(); }
    void ShowPane();
    void HidePane() override;
    /// A mission not seen yet, or one completed.
    [[nodiscard]] bool HasNews() const override;
    void RefreshContent();
    /// Shows the player's quests as they stand.
    void FillWithSampleData() override { ShowPane(); }

    [[nodiscard]] const std::vector<ActiveQuestItem*>& ActiveCards() const { return m_activeQuestItems; }
    [[nodiscard]] CooldownQuestItem* CountdownCard() const { return m_cooldownQuestItem; }
    [[nodiscard]] std::size_t LockCardCount() const { return m_lockedQuestItems.size(); }

private:
    void LoadContent();
    void DestroyContent();
    ActiveQuestItem* AddCard(Quest* quest, bool isNew);
    void AddCountdownCard();
    void UpdateAfterRemoval();
    void SetEveryCanReset();

    void HandleRefresh();
    void HandleResetClicked(ActiveQuestItem* card);
    void HandleCollectClicked(ActiveQuestItem* card);
    /// When the reward popup is done: pays the quest's chest, which was made due as the quest completed.
    void FinishCollection();
    Routine SwapQuest(ActiveQuestItem* card);
    /// The developers' key: completes the first card's quest without a reward.
    void CompleteFirstQuestAtOnce();

    // Set in the prefab
    Prefab m_activeQuestItemTemplate;
    Prefab m_cooldownQuestItemTemplate;
    Prefab m_lockedQuestItemTemplate;
    Ref<Node> m_attachPoint;
    Ref<Node> m_emptyListObject;

    std::vector<ActiveQuestItem*> m_activeQuestItems;
    std::vector<LockedQuestItem*> m_lockedQuestItems;
    Ref<CooldownQuestItem> m_cooldownQuestItem;
    Ref<ActiveQuestItem> m_selectedQuestItem;
    /// The reward due of the quest whose chest is open.
    std::string m_collectingId;
    RoutineHandle m_swap;
    bool m_listening = false;
    bool m_isDeveloper = false;
    bool m_loaded = false;
};

} // namespace Vektal
