#pragma once

#include "Blimks/Village/Panes/CollectionPane.h"
#include "Blimks/Village/Panes/PaneItemData.h"
#include "engine/Core/Routine.h"
#include "engine/Data/Prefab.h"

#include <string>
#include <vector>

namespace Vektal {

class Button;
class CanvasGroup;
class Image;
class NpcItemView;
class PageButtonHorizontalScroll;
class ScrollView;
class SizeFitter;
class Text;

/// One location's block of decorations on a page of the decorations pane: a grid of cells, of which only those in
/// view exist. The decorations pane's own blocks implement it.
class DecorationLocationGroup : public Component {
public:
    /// Lays the block out for location `locationId` at once.
    virtual void SetData(CollectionPane& pane, StateGraph* collectionFsm, ScrollView* scrollView,
                         const std::string& themeId, const std::string& focusDecorationId, bool isFtue,
                         const std::string& locationId, bool mandatory) = 0;
    [[nodiscard]] virtual const std::string& GetLocationId() const = 0;
    /// The rectangle to centre, in the scroll content (from its top left): with `fixedPosition` the first cell's,
    /// which becomes the focus; else the focus row's, or an empty one at the block's top when it has none.
    [[nodiscard]] virtual Rect GetFocusItemRect(bool fixedPosition) = 0;
    /// The focus row, or null.
    [[nodiscard]] virtual DecorationItemRow GetFocusItemData() const = 0;
    /// The cell shown for the focus row, or null.
    [[nodiscard]] virtual NpcItemView* GetFocusItemView() const = 0;
    virtual void RemoveAllDecorations() = 0;
    virtual void RemoveRecentlyUnlockedFlag() = 0;
};

/// The header of one location on a page of the decorations pane: its name, and how many of its mandatory decorations
/// stand in it.
class DecorationHeaderUIElement : public Component {
public:
    static void Describe(Fields<DecorationHeaderUIElement>& fields);

    void SetElement(const std::string& locationId);
    void CollectReward() {}
    [[nodiscard]] bool IsCompleted() const { return m_isCompleted; }
    [[nodiscard]] bool IsRewarded() const { return m_isRewarded; }
    [[nodiscard]] const std::string& LocationId() const { return m_locationId; }

private:
    // Set in the scene
    Ref<Text> m_nameLabel;
    Ref<Text> m_progressLabel;
    Ref<Image> m_barImage;
    Ref<Node> m_collectedCheck;
    Ref<Node> m_barContent;
    Ref<Node> m_collectContent;

    std::string m_locationId;
    bool m_isCompleted = false;
    bool m_isRewarded = false;
};

/// The pages of the decorations pane: one page for each theme of locations, with a header and blocks for each
/// location of the theme, scrolled to the current location's first decoration, or to a decoration that the pane
/// was asked to focus (a character's request, the tutorial), whose card then opens. Turning a page marks its
/// unlocked decorations as seen.
///
/// The decorations pane derives from it and gives it its lists and its buying; the pages call `StartDisplay` from
/// `ShowPane` once the lists are built.
class DecorationsPanePages : public CollectionPane {
public:
    /// How long the scroll stays off after the unlock sequence of a focused decoration.
    static constexpr float UnlockSequenceSeconds = 0.8f;

    static void Describe(Fields<DecorationsPanePages>& fields);

    void Start() override;
    void OnDestroy() override;

    [[nodiscard]] PaneTab Tab() const override { return PaneTab::DECORATION; }
    void HidePane() override;

    /// The pane is to open on this decoration (and buy it for the tutorial).
    void ForceItemPurchase(const std::string& decorId, bool isFtue);
    void ClearForcedItemPurchase();
    [[nodiscard]] const std::string& FocusDecoration() const { return m_focusDecoration; }
    [[nodiscard]] bool IsFtue() const { return m_isFtue; }

    /// Shows the page of a theme, by its index in `m_themeIds`.
    void ScrollPageChange(int pageIndex);
    /// Marks the theme's unlocked decorations as seen and raises `TabClickedEvent`.
    void HandleTabClickedEvent(const std::string& themeId);
    void RemoveAllItemLocationGroups();
    void ActiveScrollView();
    void DeactivateScrollView();
    Routine DelayScrollActivation();
    void PaneLoaded() { PaneLoadedEvent.Invoke(); }
    void InfoButtonClicked();
    void OnDecorationDetailViewCancelClicked();

    /// A pooled cell under `parent`, for the blocks.
    NpcItemView* GetOrInstantiateItemView(Node* parent);
    void PoolItemView(NpcItemView& cell);

    [[nodiscard]] const std::string& CurrentTheme() const { return m_currentTabLocationTheme; }
    [[nodiscard]] const std::vector<std::string>& ThemeIds() const { return m_themeIds; }
    [[nodiscard]] const std::vector<Ref<DecorationLocationGroup>>& Groups() const {
        return m_decorationItemsLocationGroups;
    }

protected:
    /// Starts the display routine: the page of the current location's theme, or of the focused decoration's.
    void StartDisplay();

    // What the decorations pane gives
    /// The theme of the record's current location; empty when no theme holds it.
    [[nodiscard]] virtual std::string GetCurrentLocationTheme() const = 0;
    /// The location's own list, or null when it has none.
    [[nodiscard]] virtual const std::vector<DecorationItemRow>*
    GetDecorationsForLocation(const std::string& locationId) const = 0;
    /// The location's rows in the order of the location catalogue, over every location that has a list.
    [[nodiscard]] virtual std::vector<std::string> LocationsWithLists() const = 0;
    [[nodiscard]] virtual std::vector<DecorationItemRow> GetDecorations(const std::string& locationId,
                                                                        bool mandatory) const = 0;
    virtual void ClearRecentlyUnlockedId(const std::string& themeId) = 0;
    /// Opens the detail card of a row for its cell.
    virtual void BuyButton(NpcItemView* cell, DecorationItemRow row) = 0;
    /// The tutorial's purchase: the free cell over the focus block.
    virtual void MakeFtueFakeCell(DecorationLocationGroup& focusGroup) = 0;
    /// Forgets the tutorial's cell, if there is one.
    virtual void RemoveFtueFakeCell() = 0;
    /// Takes the pane's handlers off the detail card, and hides it if it shows.
    virtual void HideDetailView() = 0;
    /// Subscribes the cancel of the detail card to `OnDecorationDetailViewCancelClicked`, or takes it off.
    virtual void SubscribeDetailViewCancel(bool subscribe) = 0;

    [[nodiscard]] StateGraph* CollectionFsm() const;
    void SetCollectionFsm(StateGraph* fsm);
    [[nodiscard]] PageButtonHorizontalScroll* ThemeScroll() const { return m_themeScroll; }
    [[nodiscard]] Button* InfoButton() const { return m_infoButton; }

private:
    Routine SetDisplayRoutine();
    Routine CreateDecorationViews();
    Routine CenterFocus(Ref<DecorationLocationGroup> group);
    /// The header of that location on the shown page, or null.
    [[nodiscard]] Node* HeaderOf(const std::string& locationId) const;
    void AddGroup(const std::string& locationId, bool mandatory);

    // Set in the scene
    /// The themes, in the order of the pages.
    std::vector<std::string> m_themeIds;
    Ref<PageButtonHorizontalScroll> m_themeScroll;
    Ref<Text> m_themeTitle;
    Ref<Button> m_infoButton;
    Ref<CanvasGroup> m_contentGroup;
    Prefab m_headerTemplate;
    Prefab m_extraHeaderTemplate;
    Prefab m_groupTemplate;
    Ref<SizeFitter> m_contentSizeFitter;

    Ref<StateGraph> m_collectionFsm;
    std::string m_currentTabLocationTheme;
    std::string m_focusDecoration;
    bool m_isFtue = false;
    bool m_locationGroupSelected = false;
    std::vector<Ref<DecorationLocationGroup>> m_decorationItemsLocationGroups;
    std::vector<Ref<Node>> m_headersElements;
};

} // namespace Vektal
