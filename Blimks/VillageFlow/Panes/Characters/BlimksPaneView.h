#pragma once

#include "Blimks/Village/Missions/BlimksCollectionMissionManager.h"
#include "Blimks/Village/Panes/Characters/BlimksPaneViewModel.h"
#include "Blimks/Village/Panes/CollectionPane.h"
#include "Blimks/Village/Panes/PaneScroller.h"
#include "engine/Core/Routine.h"
#include "model/Rewards/RewardData.h"
#include "model/Rewards/RewardTypes.h"

#include <memory>

namespace Vektal {

class BlimkDetailView;
class CollectionSpecialSale;
class Button;
class CanvasGroup;
class Image;
class NpcItemView;
class RewardSequencePopup;
class Text;
struct StoreItemData;

/// The characters tab of the village's drawer: a grid of cells, what can be bought first, of which only the rows in
/// view have a cell; the card that buys a character with berries, after which it walks out to the current location;
/// and above it the bar of the character-collection mission, whose full bar collects a chest or a bundle.
class BlimksPaneView : public CollectionPane {
public:
    static void Describe(Fields<BlimksPaneView>& fields);

    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] PaneTab Tab() const override { return PaneTab::BLIMKS; }
    void ShowPane(const PaneContext& context) override;
    void HidePane() override;

    /// Lays the pane out from its view-model and fills the cells in view.
    void RefreshView();
    void ActiveScrollView();
    void DeactivateScrollView();

    /// Recounts and redraws the mission bar.
    void InitializeMissionBar();
    /// The collect button: the mission is recorded as done and its reward opens; granted when it has been seen.
    void CollectBlimkMissionReward();
    /// The reward of a store bundle, in the order coins, berries, boosters, characters.
    [[nodiscard]] static RewardData GetRewardByStoreItem(const StoreItemData& storeItem);

    [[nodiscard]] BlimksPaneViewModel* ViewModel() const { return m_viewModel.get(); }
    [[nodiscard]] const std::vector<BlimksItemData>& Rows() const { return m_blimksItemData; }
    [[nodiscard]] const PaneCellGrid& Grid() const { return m_grid; }
    [[nodiscard]] BlimkDetailView* DetailView() const { return m_blimkDetailView; }
    [[nodiscard]] const RewardData& MissionReward() const { return m_rewardData; }

private:
    void AttachGrid();
    void SetupLayout();
    void FillCell(NpcItemView& cell, int index);
    void EmptyCell(NpcItemView& cell, int index);
    Routine CenterRecentlyUnlocked();

    void BuyButton(NpcItemView* cell, BlimksItemData row);
    void GrantFromDetailView(const BlimksItemData& row);
    void BuyFromDetailView(const BlimksItemData& row, NpcItemView* cell);
    void CancelFromDetailView();
    void ShowNotEnoughCurrency(Vec2 position);
    void UnsubscribeDetailView();
    void ShowInfoButton(bool shown) const;
    void PlaceBlimkNpc(Vec2 position, const std::string& npcId);
    void HandleLocationClicked(const std::string& locationId);

    void OpenRewardSequencePopup(ChestType chestType, const std::string& bundleId);
    void OnRewardSequenceDone();
    void CloseRewardSequencePopup();

    // Set in the scene
    Ref<CanvasGroup> m_actualBlimksPaneCG;
    Ref<Button> m_infoButton;
    Ref<BlimkDetailView> m_blimkDetailView;
    /// The node in the scroll view's content that holds the grid.
    Ref<Node> m_gridContainer;
    PaneGridMetrics m_gridMetrics;
    Ref<Node> m_missionBarElement;
    Ref<Node> m_missionBarContent;
    Ref<Text> m_missionText;
    Ref<Image> m_fillImage;
    Ref<Node> m_completedMissionButton;
    Ref<Node> m_missionIconElement;
    Ref<CollectionSpecialSale> m_saleBanner;

    // While shown
    PaneContext m_context;
    std::unique_ptr<BlimksPaneViewModel> m_viewModel;
    std::vector<BlimksItemData> m_blimksItemData;
    PaneCellGrid m_grid;
    bool m_gridAttached = false;
    int m_recentlyUnlockIndex = -1;
    bool m_infoButtonListening = false;
    std::optional<BlimkCollectionMissionData> currentMissionData;
    RewardData m_rewardData;
    /// Its reward due while the chest shows.
    std::string m_rewardId;
    Ref<RewardSequencePopup> m_rewardPopup;
};

} // namespace Vektal
