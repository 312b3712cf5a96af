#pragma once

#include "Blimks/Village/Panes/Decorations/DecorationLists.h"
#include "Blimks/Village/Panes/DecorationsPanePages.h"
#include "engine/Audio/AudioClip.h"

#include <functional>

namespace Vektal {

class DecorationDetailView;
class DecorationLocationGroup;
class IPlacematViewModel;

/// The decorations tab of the village's drawer: every decoration by the location that unlocks it, with its state and
/// its price; buying one through the detail card, which records the copy in storage, saves and hands it to the drawer
/// to be placed; placing a stored copy; and the tutorial's guided first purchase.
class DecorationsPaneView : public DecorationsPanePages {
public:
    static void Describe(Fields<DecorationsPaneView>& fields);

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ShowPane(const PaneContext& context) override;

    // The lists
    [[nodiscard]] int GetPurchaseCountForDecoration(std::string_view npcId) const;
    [[nodiscard]] const DecorationItemRows* GetDecorationsForLocation(const std::string& locationId) const override {
        return m_lists.GetDecorationsForLocation(locationId);
    }
    [[nodiscard]] DecorationItemRows GetDecorations(const std::string& locationId, bool mandatory) const override {
        return m_lists.GetDecorations(locationId, mandatory);
    }
    [[nodiscard]] DecorationItemRows GetDecorationsForLocationType(const std::string& locationId,
                                                                   bool mandatory) const {
        return m_lists.GetDecorations(locationId, mandatory);
    }
    [[nodiscard]] std::vector<std::string> LocationsWithLists() const override { return m_lists.LocationIds(); }
    [[nodiscard]] int GetUnseenNpcCountForTheme(std::string_view themeId) const {
        return m_lists.GetUnseenNpcCountForTheme(themeId);
    }
    [[nodiscard]] std::string GetRecentlyUnlockedId(std::string_view themeId) const {
        return m_lists.GetRecentlyUnlockedId(themeId);
    }
    void ClearRecentlyUnlockedId(const std::string& themeId) override { m_lists.ClearRecentlyUnlockedId(themeId); }
    [[nodiscard]] bool IsLocationUnlocked(std::string_view locationId) const {
        return m_lists.IsLocationUnlocked(locationId);
    }
    [[nodiscard]] std::string GetCurrentLocation() const;
    [[nodiscard]] std::string GetCurrentLocationTheme() const override;
    [[nodiscard]] bool IsStoreFTUEShown() const;
    [[nodiscard]] const DecorationLists& Lists() const { return m_lists; }

    // Buying and placing
    /// Opens the detail card for a row. Without a row, for the current location's first mandatory decoration that
    /// does not stand there; with none left, nothing opens.
    void BuyButton(NpcItemView* npcItemView, DecorationItemRow decorationItemData) override;
    void BuyFromDetailView(const DecorationItemRow& decorationItemData, NpcItemView* npcItemView);
    void CancelFromDetailView();
    void ShowNotEnoughCurrency(Vec2 position);
    void BuyDecoration(const DecorationItemData& itemData, Vec2 position);
    void AddNpcToModel(const DecorationItemData& itemData);
    /// A stored copy is to be placed.
    void PlaceDecoration(Vec2 position, const std::string& npcId) { RequestPlace(position, npcId); }
    [[nodiscard]] DecorationDetailView* DetailView() const { return m_decorationDetailView; }

    // The tutorial's purchase
    void SetupPurchaseFTUE1(std::function<void()> callback);
    void ClearPurchaseFTUE1();
    void SetupPurchaseFTUE2(std::function<void()> callback);
    void FakePurchaseButtonPressed();
    void ClearPurchaseFTUE2();
    [[nodiscard]] NpcItemView* FakeFtueCell() const { return m_fakeItemViewFtue; }

protected:
    void MakeFtueFakeCell(DecorationLocationGroup& focusGroup) override;
    void RemoveFtueFakeCell() override;
    void HideDetailView() override;
    void SubscribeDetailViewCancel(bool subscribe) override;

private:
    Routine DelaySetupPurchaseFtue1();
    void SubscribeDetailView();
    void UnsubscribeDetailView();
    void ShowTutorialPurchaseButton();
    /// The current location's first mandatory decoration that does not stand there, or null.
    [[nodiscard]] DecorationItemRow MissingMandatoryRow() const;

    // Set in the scene
    Ref<DecorationDetailView> m_decorationDetailView;
    AudioClip m_purchaseSFX;
    Ref<Node> m_fakePinkHouseParent;
    Ref<Node> m_fakePinkHousePurchaseParent;
    Ref<Button> m_fakePurchaseButtonParent;
    Ref<Node> m_ftueScrimObject;
    Prefab m_npcItemView;

    const BlimkDatabase* m_blimkDb = nullptr;
    Ref<PlacematViewModel> m_placematViewModel;
    DecorationLists m_lists;

    Ref<DecorationLocationGroup> m_itemLocationGroupView;
    DecorationItemRow m_decorationItemDataFtue;
    Ref<NpcItemView> m_fakeItemViewFtue;
    std::function<void()> m_fakePurchaseButtonEvent;
    /// Given its data while the drawer around it was still closed: the pages are shown once it is on screen.
    bool m_displayPending = false;
};

} // namespace Vektal
