/*
 * Shows the collection of characters as a scrolling grid, with buying, placing and a mission bar
 * that counts the unlocked ones. ShowPane builds the view model and RefreshView lays everything
 * out; HidePane drops the view model, and most handlers then do nothing. The sorted rows in
 * m_blimksItemData are shared state: the grid's cells read them by index, and the mission bar
 * counts them. A purchase runs from a cell's buy button through the detail view to the grant and
 * the placement. A mission's reward is owed first, shown in a popup, and paid when the popup is
 * done.
 */
#include "Blimks/VillageFlow/Panes/Characters/BlimksPaneView.h"

#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Rewards/RewardsDue.h"
#include "Blimks/Store/Sales/CollectionSpecialSale.h"
#include "Blimks/Village/Panes/Characters/BlimkDetailView.h"
#include "Blimks/Village/Panes/NpcItemView.h"
#include "Blimks/Village/Requests/BlimksRequestService.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Log.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Canvas.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Rewards/RewardData.h"
#include "model/Store/StoreItemData.h"
#include "model/Village/BlimkDatabase.h"
#include "platform/LiveOps/ILiveOps.h"
#include "platform/Platform.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Analytics/AnalyticsHooks.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimksSaveService.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vektal {

namespace {

// Accepts null, so optional scene elements need no check at the call.
void Show(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

} // namespace

void BlimksPaneView::Describe(Fields<BlimksPaneView>& fields) {
    fields.Base<CollectionPane>();
    fields.Add("m_actualBlimksPaneCG", &BlimksPaneView::m_actualBlimksPaneCG);
    fields.Add("m_infoButton", &BlimksPaneView::m_infoButton);
    fields.Add("m_blimkDetailView", &BlimksPaneView::m_blimkDetailView);
    fields.Add("m_gridContainer", &BlimksPaneView::m_gridContainer);
    fields.Add("m_gridMetrics", &BlimksPaneView::m_gridMetrics);
    fields.Add("m_missionBarElement", &BlimksPaneView::m_missionBarElement);
    fields.Add("m_missionBarContent", &BlimksPaneView::m_missionBarContent);
    fields.Add("m_missionText", &BlimksPaneView::m_missionText);
    fields.Add("m_fillImage", &BlimksPaneView::m_fillImage);
    fields.Add("m_completedMissionButton", &BlimksPaneView::m_completedMissionButton);
    fields.Add("m_missionIconElement", &BlimksPaneView::m_missionIconElement);
    fields.Add("m_saleBanner", &BlimksPaneView::m_saleBanner);
    // Bound by name, so the string has to stay the one that callers use.
    fields.Method("CollectBlimkMissionReward", &BlimksPaneView::CollectBlimkMissionReward);
}

void BlimksPaneView::AttachGrid() {
    // At the first showing, not on waking: the drawer may show the pane while it is still asleep under a closed
    // drawer, and a grid attached later would drop what had been laid out.
    if (m_gridAttached) {
        return;
    }
    m_gridAttached = true;
    // The cells go into the bound container, or into the scroller's content when none is bound;
    // with neither, the grid is given null.
    m_grid.Attach(
        Scroller(), m_gridContainer ? m_gridContainer.Get() : (Scroller() ? Scroller()->Content() : nullptr),
        [this](NpcItemView& cell, int index) { FillCell(cell, index); },
        [this](NpcItemView& cell, int index) { EmptyCell(cell, index); });
}

void BlimksPaneView::OnEnable() {
    // The event belongs to the cell class, not to one cell, so one subscription hears the buy
    // button of any cell. It is held only while the pane is enabled.
    NpcItemView::BuyButtonBlimkClickedEvent.Add(this, &BlimksPaneView::BuyButton);
}

void BlimksPaneView::OnDisable() {
    NpcItemView::BuyButtonBlimkClickedEvent.Remove(this, &BlimksPaneView::BuyButton);
}

// The order matters: the grid must be attached before it is laid out, FillCell reads m_context,
// and RefreshView returns at once without a view model.
void BlimksPaneView::ShowPane(const PaneContext& context) {
    AttachGrid();
    m_context = context;
    m_viewModel = std::make_unique<BlimksPaneViewModel>(
        context.catalogue != nullptr ? context.catalogue : BlimkDatabase::Instance(), context.showsBadge,
        context.collectionFsm, [this](Vec2 position, const std::string& npcId) { RequestPlace(position, npcId); },
        [this] { OpenInfoPopups(); });
    RefreshView();
}

void BlimksPaneView::HidePane() {
    // A centring that still waits on its scroll or its delay ends before the cells and the view
    // model go.
    StopAllRoutines();
    if (m_actualBlimksPaneCG) {
        m_actualBlimksPaneCG->SetAlpha(0);
    }
    m_grid.Clear();
    if (m_blimkDetailView && m_blimkDetailView->IsShown()) {
        // The handlers go before the view is hidden, so nothing that hiding sets off can reach
        // CancelFromDetailView and lay out a pane that is closing.
        UnsubscribeDetailView();
        m_blimkDetailView->HideView();
    }
    if (m_infoButton && m_infoButtonListening) {
        m_infoButton->ClickEvent.RemoveAll(this);
        m_infoButtonListening = false;
    }
    // A reward that is showing stays subscribed: it is granted when it is done, even with the pane hidden.
    m_viewModel.reset();
}

void BlimksPaneView::ActiveScrollView() {
    if (Scroller() != nullptr) {
        Scroller()->SetScrolling(true);
    }
}

void BlimksPaneView::DeactivateScrollView() {
    if (Scroller() != nullptr) {
        Scroller()->SetScrolling(false);
    }
}

// Scrolling is off while the rows are laid out. It comes back at once when no character is newly
// unlocked, otherwise at the end of CenterRecentlyUnlocked.
void BlimksPaneView::RefreshView() {
    // A reward may finish after the pane was hidden; its refresh then stops here.
    if (!m_viewModel) {
        return;
    }
    DeactivateScrollView();
    SetupLayout();
    m_grid.UpdateItems();
    if (m_recentlyUnlockIndex == -1) {
        ActiveScrollView();
    } else {
        StartRoutine(CenterRecentlyUnlocked());
    }
}

// Needs a live view model, which RefreshView has checked.
void BlimksPaneView::SetupLayout() {
    // Once for the time the pane is shown, however often it is laid out.
    if (m_infoButton && !m_infoButtonListening) {
        m_infoButton->ClickEvent.Add(this, [this] {
            if (m_viewModel) {
                m_viewModel->InfoButtonClicked();
            }
        });
        m_infoButtonListening = true;
    }
    CollectionSpecialSale::ShowFirstSale(m_saleBanner.Get(), &SpecialSaleData::isBlimkCollectionPlacement);
    if (m_actualBlimksPaneCG) {
        m_actualBlimksPaneCG->SetAlpha(1);
    }
    // The rows are replaced before the grid learns their number, because a cell's index is a
    // position in this list.
    m_blimksItemData = GetSortedBlimksList(m_viewModel->BlimksList());
    m_grid.Layout(m_gridMetrics, static_cast<int>(m_blimksItemData.size()));
    std::vector<Sprite> pictures;
    for (const BlimksItemData& row : m_blimksItemData) {
        pictures.push_back(NpcItemView::Thumbnail(row.blimkId, NpcType::BLIMK));
    }
    // Asks for the pictures of all rows, not just of those in view.
    m_grid.AskAhead(pictures);
    // Searched anew at each layout, since sorting may have moved the row; -1 means none. If the
    // recent character is unlocked, stands in row 7 and should be badged, the index is 7, and
    // RefreshView starts the centring.
    m_recentlyUnlockIndex = -1;
    for (std::size_t index = 0; index < m_blimksItemData.size(); ++index) {
        const BlimksItemData& row = m_blimksItemData[index];
        if (row.isUnlocked && row.blimkId == m_viewModel->RecentlyUnlockedBlimkId() && m_viewModel->ShouldBadge()) {
            m_recentlyUnlockIndex = static_cast<int>(index);
        }
    }
    // Comes after the list, which it counts.
    InitializeMissionBar();
}

void BlimksPaneView::FillCell(NpcItemView& cell, int index) {
    // The checked access throws for an index outside the rows instead of reading past them.
    const BlimksItemData& row = m_blimksItemData.at(static_cast<std::size_t>(index));
    cell.PlaceClickedEvent.Add(this, &BlimksPaneView::PlaceBlimkNpc);
    cell.ChangeLocationEvent.Add(this, &BlimksPaneView::HandleLocationClicked);
    // Without the request service the cell simply shows no request.
    const BlimksRequestService* requests = BlimksRequestService::Instance();
    // An owned character is not for sale again: its cell offers no buy, so no berries go for nothing.
    cell.SetData(row, *row.blimkData, NpcType::BLIMK, m_context.collectionFsm, row.blimkData->price, row.isStored,
                 row.isUnlocked, IsBuyableNow(row), index == m_recentlyUnlockIndex, row.isSeenByPlayer,
                 requests != nullptr && requests->HasBlimkDecorRequest(row.blimkId), true);
}

// Takes back exactly what FillCell subscribed; a cell filled again would otherwise report each tap
// twice.
void BlimksPaneView::EmptyCell(NpcItemView& cell, int /*index*/) {
    cell.PlaceClickedEvent.Remove(this, &BlimksPaneView::PlaceBlimkNpc);
    cell.ChangeLocationEvent.Remove(this, &BlimksPaneView::HandleLocationClicked);
}

Routine BlimksPaneView::CenterRecentlyUnlocked() {
    // Kept in a local, because another layout can change the member while this routine waits.
    const int index = m_recentlyUnlockIndex;
    // The recent mark is cleared before the first wait, so a refresh during the scroll need not
    // begin the same centring again.
    if (m_viewModel) {
        m_viewModel->ClearRecent();
    }
    if (Scroller() != nullptr) {
        co_await Scroller()->StartCenterItem(m_grid.ContentRect(index), false);
    }
    // The grid may have no cell for the row; the unlock show is then skipped, but scrolling still
    // returns below.
    if (NpcItemView* cell = m_grid.CellAt(index)) {
        cell->ShowUnlockSequence();
    }
    m_recentlyUnlockIndex = -1;
    // Leaves the unlock show 0.8 seconds before the player can scroll it away.
    co_await Seconds(0.8);
    ActiveScrollView();
}

// Opens the detail view for a row that can be bought now. The row comes by value, so a new layout
// of the list cannot change it under the handler.
void BlimksPaneView::BuyButton(NpcItemView* cell, BlimksItemData row) {
    if (!m_blimkDetailView || !m_viewModel || row.blimkData == nullptr || !IsBuyableNow(row)) {
        return;
    }
    // Ownership is read from the save record, not from the row, which may date from before the
    // character was obtained.
    const std::vector<std::string>& owned = BlimksSaveService::Record().unlockedNPCs;
    if (std::ranges::find(owned, row.blimkId) != owned.end()) {
        return;
    }
    // Clears subscriptions left by an earlier opening, so that one purchase does not run the
    // handlers twice.
    UnsubscribeDetailView();
    m_blimkDetailView->GrantAction.Add(this, &BlimksPaneView::GrantFromDetailView);
    m_blimkDetailView->BuyButtonAction.Add(this, &BlimksPaneView::BuyFromDetailView);
    m_blimkDetailView->CancelButtonAction.Add(this, &BlimksPaneView::CancelFromDetailView);
    m_blimkDetailView->ShowNotEnoughCurrencyAction.Add(this, &BlimksPaneView::ShowNotEnoughCurrency);
    m_blimkDetailView->SetData(row, cell);
    // The info button stays away while the offer is open; buying and cancelling both bring it
    // back.
    ShowInfoButton(false);
}

void BlimksPaneView::UnsubscribeDetailView() {
    if (m_blimkDetailView) {
        m_blimkDetailView->GrantAction.RemoveAll(this);
        m_blimkDetailView->BuyButtonAction.RemoveAll(this);
        m_blimkDetailView->CancelButtonAction.RemoveAll(this);
        m_blimkDetailView->ShowNotEnoughCurrencyAction.RemoveAll(this);
    }
}

void BlimksPaneView::ShowInfoButton(bool shown) const {
    if (m_infoButton) {
        m_infoButton->GetNode()->SetActive(shown);
    }
}

void BlimksPaneView::GrantFromDetailView(const BlimksItemData& row) {
    BlimksPlayerData& record = BlimksSaveService::Record();
    // A character already in the record is not added again, and no second unlock is reported.
    if (std::ranges::find(record.unlockedNPCs, row.blimkId) != record.unlockedNPCs.end() || row.blimkData == nullptr) {
        return;
    }
    // Falls back to the shared catalogue when the view model is gone.
    const BlimkDatabase* catalogue = m_viewModel ? m_viewModel->BlimkDb() : BlimkDatabase::Instance();
    record.AddNpcToInventory(row.blimkId, *catalogue, true, record.CurrentCollectionLocationId,
                             row.blimkData->defaultTilePosition);
    Halvex::AnalyticsHooks::UpdatePlayerInventory();
    Halvex::Analytics::UnlockBlimk_Event(row.blimkId, RewardSequenceType::IAP);
}

void BlimksPaneView::BuyFromDetailView(const BlimksItemData& row, NpcItemView* cell) {
    UnsubscribeDetailView();
    ShowInfoButton(true);
    // The walk starts at the cell's tooltip root, or at the pane's own node when the cell or its
    // root is missing.
    const Vec2 position =
        cell != nullptr && cell->tooltipRoot() != nullptr ? cell->tooltipRoot()->Position() : GetNode()->Position();
    // Saved already with its price; now it walks out to the location on show.
    RequestPlace(position, row.blimkId);
    InitializeMissionBar();
}

void BlimksPaneView::CancelFromDetailView() {
    UnsubscribeDetailView();
    ShowInfoButton(true);
    // Lays the pane out again, which also turns scrolling back on.
    RefreshView();
}

void BlimksPaneView::ShowNotEnoughCurrency(Vec2 position) {
    NotEnoughBlimkberriesEvent.Invoke(position, "NotEnoughBlimkberriesText");
}

void BlimksPaneView::PlaceBlimkNpc(Vec2 position, const std::string& npcId) {
    if (m_viewModel) {
        m_viewModel->PlaceBlimk(position, npcId);
    }
}

// The list of seen locations holds an id once, however often it is tapped; the click is passed on
// each time.
void BlimksPaneView::HandleLocationClicked(const std::string& locationId) {
    std::vector<std::string>& seen = BlimksSaveService::Record().locationsSeenInventory;
    if (std::ranges::find(seen, locationId) == seen.end()) {
        seen.push_back(locationId);
    }
    LocationClickedEvent.Invoke();
}

// The mission bar

void BlimksPaneView::InitializeMissionBar() {
    const auto count = static_cast<float>(std::ranges::count_if(m_blimksItemData, &BlimksItemData::isUnlocked));
    BlimksCollectionMissionManager* missions = BlimksCollectionMissionManager::Instance();
    // The mission is chosen by the number of unlocked characters; when there is none for it, the
    // whole bar is hidden.
    const BlimkCollectionMissionData* mission = missions != nullptr ? missions->GetBlimkMission(count) : nullptr;
    Show(m_missionBarElement, mission != nullptr);
    if (mission == nullptr) {
        return;
    }
    // A copy, which the collect button and the reward popup read later.
    currentMissionData = *mission;
    const float goal = mission->maxAmount;
    const bool complete = count >= goal;
    // Capped at the goal: 7 unlocked towards 10 shows 7 and fills 0.7 of the bar, while 12 shows
    // 10 and fills it.
    const float shown = complete ? goal : count;
    if (m_missionText) {
        m_missionText->SetText(fmt::format("{}/{}", shown, goal));
    }
    if (m_fillImage) {
        // A goal of zero counts as full and avoids a division by zero.
        m_fillImage->SetFillAmount(goal > 0 ? shown / goal : 1);
    }
    Show(m_missionBarContent, !complete);
    // Button and icon change places only when both are bound, so one never vanishes without the
    // other to replace it.
    if (m_completedMissionButton && m_missionIconElement) {
        m_completedMissionButton->SetActive(complete);
        m_missionIconElement->SetActive(!complete);
    }
}

void BlimksPaneView::CollectBlimkMissionReward() {
    if (!currentMissionData || BlimksSaveService::Instance() == nullptr) {
        return;
    }
    OpenRewardSequencePopup(currentMissionData->rewardChestType, currentMissionData->bundleId);
}

// Turns a store item into a list of rewards: coins, berries, boosters, then characters, one entry
// each. Zero coins or berries make no entry, so 500 coins, no berries and two characters give
// three.
RewardData BlimksPaneView::GetRewardByStoreItem(const StoreItemData& storeItem) {
    RewardData reward;
    if (storeItem.coinValue > 0) {
        reward.boosters.emplace_back(BoosterType::CoinsSingle, storeItem.coinValue);
    }
    if (storeItem.blimkberryValue > 0) {
        reward.boosters.emplace_back(BoosterType::BlimkberrySingle, storeItem.blimkberryValue);
    }
    for (const auto& [booster, quantity] : storeItem.boosterQuantityData) {
        reward.boosters.emplace_back(booster, quantity);
    }
    for (const std::string& id : storeItem.blimkIdList) {
        reward.boosters.emplace_back(BoosterType::NPCUnlock, 1, id);
    }
    return reward;
}

// Chooses the mission's reward, records it as owed and only then shows it. A bundle wins over the
// chest type when its id is set and the store data holds it.
void BlimksPaneView::OpenRewardSequencePopup(ChestType chestType, const std::string& bundleId) {
    RewardSystemService* rewards = RewardSystemService::Instance();
    NewPopupService* popups = NewPopupService::Instance();
    if (rewards == nullptr || popups == nullptr) {
        return;
    }
    BlimksPlayerData& record = BlimksSaveService::Record();
    // The record keeps an index, so 41 gives level 42 for the chest's contents.
    const int level = record.highestLevelCompletedIndex + 1;
    std::shared_ptr<StoreItemData> bundle;
    if (!bundleId.empty()) {
        bundle = GameConstants::GetStoreItemBundleId(bundleId, Platform::LiveOps().Resources());
    }
    // Covers both an empty id and one that finds no bundle.
    if (!bundle) {
        m_rewardData = rewards->GetRewardForChestType(level, chestType);
    } else if (bundle->HasOwnedBlimk(record.GetOwnedNpcs())) {
        // A bundle with a character the player already owns is replaced by a Rainbow chest, so
        // that character is not given twice.
        m_rewardData = rewards->GetRewardForChestType(level, ChestType::Rainbow);
    } else {
        m_rewardData = GetRewardByStoreItem(*bundle);
    }
    // Rolled before it is owed, so the recorded reward already has its final contents.
    m_rewardData.Roll(RewardDice());

    // The mission leaves the record in the same save that makes its chest due: a kill while the chest shows brings
    // the chest back at the village's next entry, and the mission never pays twice.
    const std::string missionId = currentMissionData->missionId;
    m_rewardId = RewardsDue::NewId(fmt::format("collection:{}", missionId));
    RewardsDue::Owe(m_rewardId, m_rewardData, RewardSequenceType::BLIMKCOLLECTION, chestType,
                    [missionId](BlimksPlayerData& completed) {
                        completed.activeBlimkCollectionMissions.clear();
                        completed.blimkCollectionMissionsCompleted.push_back(missionId);
                    });
    m_rewardPopup = RewardsDue::Show(m_rewardId);
    // With no popup there is nothing to wait for, and the reward is paid at once.
    if (!m_rewardPopup) {
        OnRewardSequenceDone();
        return;
    }
    m_rewardPopup->DoneEvent.RemoveAll(this);
    m_rewardPopup->DoneEvent.Add(this, &BlimksPaneView::OnRewardSequenceDone);
}

// Runs when the popup is done, or directly when none opened, and works with the pane hidden too.
void BlimksPaneView::OnRewardSequenceDone() {
    CloseRewardSequencePopup();
    // The exchange empties the member before the payment starts, so a second call could not pass
    // the same id again.
    RewardsDue::Pay(std::exchange(m_rewardId, {}));
    // Comes after the payment, so that the new layout can show what the reward brought.
    RefreshView();
}

void BlimksPaneView::CloseRewardSequencePopup() {
    if (m_rewardPopup) {
        // Unsubscribed before the close, so closing cannot lead back into OnRewardSequenceDone.
        m_rewardPopup->DoneEvent.RemoveAll(this);
        NewPopupService::Instance()->ClosePopup(m_rewardPopup.Get());
    }
    m_rewardPopup = nullptr;
}

} // namespace Vektal
