/*
 * Builds the quest tab's cards from QuestManager's state and keeps them in step with it.
 * LoadContent and DestroyContent are a pair: one makes the cards and listens for refreshes, the
 * other removes both, and RefreshContent runs them in a row. A swap goes from a card's reset event
 * through a confirm popup into a short routine that gives the same card another quest. Collecting
 * first records the reward as due, then shows the chest, and pays when that popup is done. A
 * filled m_collectingId marks a collection under way and holds back further swaps and collections.
 */
#include "Blimks/Quests/MissionPaneView.h"

#include "Blimks/Quests/QuestCards.h"
#include "Blimks/Quests/QuestManager.h"
#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Rewards/RewardsDue.h"
#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"
#include "engine/Storage/Settings.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Quests/Quest.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>

namespace Vektal {

using Halvex::Analytics;

void MissionPaneView::Describe(Fields<MissionPaneView>& fields) {
    fields.Base<CollectionPane>();
    fields.Add("activeQuestItemTemplate", &MissionPaneView::m_activeQuestItemTemplate);
    fields.Add("cooldownQuestItemTemplate", &MissionPaneView::m_cooldownQuestItemTemplate);
    fields.Add("lockedQuestItemTemplate", &MissionPaneView::m_lockedQuestItemTemplate);
    fields.Add("attachPoint", &MissionPaneView::m_attachPoint);
    fields.Add("emptyListObject", &MissionPaneView::m_emptyListObject);
}

void MissionPaneView::Awake() {
    m_isDeveloper = Settings::GetBool("application.developer");
}

// LoadContent may already have run through ShowPane before the first Start; the base class's Start
// is then skipped.
void MissionPaneView::Start() {
    if (!m_loaded) {
        CollectionPane::Start();
    }
}

void MissionPaneView::ShowPane() {
    GetNode()->SetActive(true);
    LoadContent();
}

bool MissionPaneView::HasNews() const {
    return std::ranges::any_of(QuestManager::GetActiveQuests(), [](const auto& quest) {
        return !QuestManager::IsQuestSeen(*quest) || quest->IsCompleted();
    });
}

void MissionPaneView::HidePane() {
    DestroyContent();
    GetNode()->SetActive(false);
}

void MissionPaneView::RefreshContent() {
    DestroyContent();
    LoadContent();
}

void MissionPaneView::OnDestroy() {
    QuestManager::RefreshEvent.RemoveAll(this);
}

// Three states: quests off shows the empty notice, quests still locked shows lock cards, and
// otherwise there are cards for the active quests with perhaps a countdown. It appends to the card
// lists, so loading again needs DestroyContent first.
void MissionPaneView::LoadContent() {
    m_loaded = true;
    const auto showEmpty = [this](bool show) {
        if (m_emptyListObject) {
            m_emptyListObject->SetActive(show);
        }
    };
    if (!QuestManager::IsOn()) {
        showEmpty(true);
    } else if (!QuestManager::IsUnlocked()) {
        showEmpty(false);
        for (int i = 0; i < QuestManager::MaxActiveQuests; ++i) {
            m_lockedQuestItems.push_back(Instantiate<LockedQuestItem>(m_lockedQuestItemTemplate, m_attachPoint));
        }
    } else {
        for (const auto& quest : QuestManager::GetActiveQuests()) {
            // The seen flag has to be read here, before the call, because AddCard marks the quest
            // as seen.
            AddCard(quest.get(), !QuestManager::IsQuestSeen(*quest));
        }
        const bool hasNext = QuestManager::HasNextQuest();
        // With room for three, two active quests and another waiting give two cards and a
        // countdown; three active quests give no countdown.
        if (m_activeQuestItems.size() < QuestManager::MaxActiveQuests && hasNext) {
            AddCountdownCard();
        }
        showEmpty(m_activeQuestItems.empty() && !hasNext);
    }
    // ShowPane can run again without a hide between; the flag keeps the refresh handler from being
    // added twice.
    if (!m_listening) {
        QuestManager::RefreshEvent.Add(this, &MissionPaneView::HandleRefresh);
        m_listening = true;
    }
}

// Stops a running swap before its card is destroyed, and clears the raw card pointers, which would
// dangle otherwise. m_collectingId stays as it is, so a chest popup that is still open can finish
// and pay after the pane is hidden or rebuilt.
void MissionPaneView::DestroyContent() {
    m_loaded = false;
    QuestManager::RefreshEvent.RemoveAll(this);
    m_listening = false;
    m_swap.Stop();
    for (ActiveQuestItem* card : m_activeQuestItems) {
        Destroy(card->GetNode());
    }
    for (LockedQuestItem* card : m_lockedQuestItems) {
        Destroy(card->GetNode());
    }
    if (m_cooldownQuestItem) {
        Destroy(m_cooldownQuestItem->GetNode());
    }
    m_activeQuestItems.clear();
    m_lockedQuestItems.clear();
    m_cooldownQuestItem = nullptr;
    m_selectedQuestItem = nullptr;
}

// Subscribes the pane to the card's events and marks the quest as seen, so a later rebuild shows
// it without the new-quest effect. Needs a quest that is not null.
ActiveQuestItem* MissionPaneView::AddCard(Quest* quest, bool isNew) {
    auto* card = Instantiate<ActiveQuestItem>(m_activeQuestItemTemplate, m_attachPoint);
    m_activeQuestItems.push_back(card);
    card->Init(quest);
    card->SetCanReset(QuestManager::CanChangeQuest());
    card->SetNewQuest(isNew);
    card->ResetEvent.Add(this, &MissionPaneView::HandleResetClicked);
    card->CollectEvent.Add(this, &MissionPaneView::HandleCollectClicked);
    QuestManager::SetQuestAsSeen(*quest);
    return card;
}

void MissionPaneView::AddCountdownCard() {
    m_cooldownQuestItem = Instantiate<CooldownQuestItem>(m_cooldownQuestItemTemplate, m_attachPoint);
    m_cooldownQuestItem->Init(QuestManager::GetNextRefreshTime());
}

void MissionPaneView::SetEveryCanReset() {
    const bool canChange = QuestManager::CanChangeQuest();
    for (ActiveQuestItem* card : m_activeQuestItems) {
        card->SetCanReset(canChange);
    }
}

// Adds a single card and leaves the others alone, so their animations go on. The last active quest
// is taken as the one that has just arrived.
void MissionPaneView::HandleRefresh() {
    // Quests unlocked while the locks show: all three come at once.
    if (!m_lockedQuestItems.empty()) {
        RefreshContent();
        return;
    }
    const auto& active = QuestManager::GetActiveQuests();
    // When the third of three quests arrives, the countdown goes before the new card is added;
    // with two it stays and is set to the next refresh time below.
    if (active.size() >= QuestManager::MaxActiveQuests && m_cooldownQuestItem) {
        Destroy(m_cooldownQuestItem->GetNode());
        m_cooldownQuestItem = nullptr;
    }
    if (!active.empty()) {
        AddCard(active.back().get(), true);
    }
    if (m_cooldownQuestItem) {
        // The new card was put under the same parent after the countdown, which must move back to
        // the end of the row.
        m_cooldownQuestItem->GetNode()->SetAsLastSibling();
        m_cooldownQuestItem->Init(QuestManager::GetNextRefreshTime());
    }
    if (m_emptyListObject) {
        m_emptyListObject->SetActive(false);
    }
}

// Swapping

void MissionPaneView::HandleResetClicked(ActiveQuestItem* card) {
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups->GetPopup<ConfirmCancelPopup>(ChangeQuestPopupKey);
    // One swap or collection at a time: a second tap during either is ignored.
    if (popup == nullptr || m_swap.IsRunning() || !m_collectingId.empty()) {
        return;
    }
    m_selectedQuestItem = card;
    // The popup is looked up by key and may still carry this pane's handlers from an earlier tap;
    // left in place, they would act on this confirm too.
    popup->ConfirmEvent.RemoveAll(this);
    popup->CancelEvent.RemoveAll(this);
    popup->CancelEvent.Add(this, [this, popups, popup] {
        popup->ConfirmEvent.RemoveAll(this);
        popup->CancelEvent.RemoveAll(this);
        popups->ClosePopup(popup);
        m_selectedQuestItem = nullptr;
    });
    popup->ConfirmEvent.Add(this, [this, popups, popup] {
        popup->ConfirmEvent.RemoveAll(this);
        popup->CancelEvent.RemoveAll(this);
        popups->ClosePopup(popup);
        // The selection is emptied as it is read. DestroyContent clears it too, so confirming
        // after the pane was rebuilt starts no swap.
        if (ActiveQuestItem* selected = std::exchange(m_selectedQuestItem, nullptr)) {
            m_swap = StartRoutine(SwapQuest(selected));
        }
    });
    popups->OpenAndGoToFrontOfQueue(popup);
}

Routine MissionPaneView::SwapQuest(ActiveQuestItem* card) {
    // The card can be destroyed during the wait, and this reference then tests false where the
    // plain pointer would dangle.
    const Ref<ActiveQuestItem> held = card;
    card->Close();
    co_await Seconds(0.2);
    if (!held) {
        co_return;
    }
    Quest* added = QuestManager::ChangeQuest(card->GetQuest());
    // Comes before the check for a new quest because the right to change is shared: the reset
    // buttons of all cards must follow it even when no quest was added.
    SetEveryCanReset();
    if (added == nullptr) {
        co_return;
    }
    // The card object is reused, so it keeps its place in the row and its event handlers.
    card->Init(added);
    card->SetNewQuest(true);
    card->ResetAnimation();
    QuestManager::SetQuestAsSeen(*added);
    if (BlimksSaveService* saveService = BlimksSaveService::Instance()) {
        saveService->Save(false);
    }
}

// Collecting

void MissionPaneView::HandleCollectClicked(ActiveQuestItem* card) {
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups->GetPopup<RewardSequencePopup>(RewardSequencePopup::Key);
    RewardSystemService* rewards = RewardSystemService::Instance();
    BlimksSaveService* saveService = BlimksSaveService::Instance();
    // This first popup lookup is a check that the chest can be shown at all; without the popup,
    // reward service or save service the quest stays uncollected.
    if (card == nullptr || card->GetQuest() == nullptr || !card->GetQuest()->IsCompleted() || popup == nullptr ||
        rewards == nullptr || saveService == nullptr || !m_collectingId.empty()) {
        return;
    }
    const QuestData& quest = card->GetQuest()->GetQuestData();
    Analytics::ToviksQuest_Event(ToviksQuestEffector::REWARDED, quest.id);
    // Quest id, chest and reward are all taken before Owe, whose callback completes the quest;
    // nothing below reads the quest again.
    Quest* collected = card->GetQuest();
    const ChestType chest = quest.RewardType();
    // The reward is asked for one above the highest completed index: an index of 11 asks for 12.
    const RewardData reward =
        rewards->GetRewardForChestType(saveService->GetPlayerData().highestLevelCompletedIndex + 1, chest);
    m_collectingId = RewardsDue::NewId(fmt::format("quest:{}", quest.id));
    // The quest leaves the record in the same save that makes its chest due, so that neither can come twice; a kill
    // while the chest shows brings the chest back at the village's next entry.
    RewardsDue::Owe(m_collectingId, reward, RewardSequenceType::TOVIKQUEST, chest,
                    [collected](BlimksPlayerData& /*record*/) { QuestManager::CompleteQuest(collected); });
    Destroy(card->GetNode());
    // The card must leave the list before UpdateAfterRemoval, which counts the list to decide on
    // the countdown and the empty notice.
    std::erase(m_activeQuestItems, card);
    UpdateAfterRemoval();
    popup = RewardsDue::Show(m_collectingId);
    // With no popup to wait for, the reward is paid at once; otherwise m_collectingId would stay
    // filled and block later taps.
    if (popup == nullptr) {
        FinishCollection();
        return;
    }
    popup->DoneEvent.RemoveAll(this);
    popup->DoneEvent.Add(this, [this, popups, popup] {
        popup->DoneEvent.RemoveAll(this);
        popups->ClosePopup(popup);
        FinishCollection();
    });
}

// The id is emptied before Pay runs, which opens the pane to the next swap or collection.
void MissionPaneView::FinishCollection() {
    RewardsDue::Pay(std::exchange(m_collectingId, {}));
}

// Call it after a card has left the list. Going from three cards to two adds a countdown if
// another quest waits and none is shown yet.
void MissionPaneView::UpdateAfterRemoval() {
    if (m_activeQuestItems.size() < QuestManager::MaxActiveQuests && !m_cooldownQuestItem &&
        QuestManager::HasNextQuest()) {
        AddCountdownCard();
    }
    if (m_emptyListObject) {
        m_emptyListObject->SetActive(m_activeQuestItems.empty() && !QuestManager::HasNextQuest());
    }
}

void MissionPaneView::CompleteFirstQuestAtOnce() {
    if (m_activeQuestItems.empty()) {
        return;
    }
    ActiveQuestItem* card = m_activeQuestItems.front();
    // The quest pointer is taken before the card that holds it is destroyed.
    Quest* quest = card->GetQuest();
    m_activeQuestItems.erase(m_activeQuestItems.begin());
    Destroy(card->GetNode());
    QuestManager::CompleteQuest(quest);
    UpdateAfterRemoval();
}

void MissionPaneView::Update() {
    // Only in a developer's build: a player's key must never throw a quest away.
    if (m_isDeveloper && Input::GetKeyDown(Key::B)) {
        CompleteFirstQuestAtOnce();
    }
}

} // namespace Vektal
