#pragma once

#include "Blimks/Village/Panes/CollectionPane.h"
#include "engine/Core/Node.h"
#include "engine/Core/Routine.h"
#include "engine/Render/Sprite.h"

#include <string>
#include <vector>

namespace Vektal {

class CanvasGroup;
class CollectionSpecialSale;
class Image;
class PageButtonHorizontalScrollCarousel;
class ScrollView;
class SizeFitter;
class Skeleton;
class StateGraph;
class Text;

/// One costume of the wardrobe's list: owned (with the worn mark), locked until its level, or on offer with its price.
class WardrobeCostumeController : public Component {
public:
    /// A cell was tapped: its costume id.
    static inline Event<std::string> OnCostumeClicked;

    static void Describe(Fields<WardrobeCostumeController>& fields);

    void SetData(const std::string& costumeId) { _costumeId = costumeId; }
    /// Fills the cell from the costume and the record.
    void Init();
    /// The cell's button.
    void SelectElement();

    [[nodiscard]] const std::string& CostumeId() const { return _costumeId; }

private:
    void SetElement();

    std::string _costumeId;
    Ref<Node> buyButton;
    Ref<Node> lockElement;
    Ref<Text> unlockedText;
    Ref<Node> selectedCheck;
    Ref<Image> priceImage;
    Ref<Image> backGroundImage;
    Ref<Text> price;
    Ref<Text> nameText;
    Ref<Image> thumbnail;
    Sprite coinSprite;
    Sprite berriesSprite;
    Sprite normalSprite;
    Sprite ownedSprite;
};

/// The wardrobe's large preview: the character in the costume being looked at, and the wear and buy buttons.
class WardrobePreviewController : public Component {
public:
    static constexpr std::string_view DEFAULTSKIN = "_Default";

    /// A purchase lacked its currency: where the buy button is, and the key of the tooltip to show.
    static inline Event<Vec2, std::string> OnBuyNotEnought;
    /// A costume is worn now.
    static inline Event<std::string> OnSelectCostume;

    struct SpineBlimk {
        static void Describe(Fields<SpineBlimk>& fields);

        std::string npcId;
        Ref<Skeleton> spineElement;
    };

    static void Describe(Fields<WardrobePreviewController>& fields);

    void SetData(const std::string& selectedBlimk) { _selectedBlimk = selectedBlimk; }
    /// Hides both buttons, shows the character and the costume it wears.
    void Init();
    void SelectBlimk(const std::string& npcId);
    /// Previews a costume of the shown character, with the button that fits it.
    void SetElement(const std::string& costumeId);
    void SetBlimkSkin(const std::string& costumeId);
    void ChangeAnimation(Skeleton* skeleton);

    void SelectButtonClicked();
    void BuyButtonClicked();

    [[nodiscard]] const std::string& SelectedBlimk() const { return _selectedBlimk; }
    [[nodiscard]] const std::string& PreviewedCostume() const { return _tempSkinSelected; }
    [[nodiscard]] Skeleton* ShownSkeleton() const;

private:
    Routine SuperThenIdle(Ref<Skeleton> skeleton);
    void ShowSkin(Skeleton& skeleton, const std::string& costumeId);

    std::vector<SpineBlimk> spineBlimks;
    Ref<Node> selectButton;
    Ref<Node> buyButton;
    Ref<Image> priceImage;
    Ref<Text> price;
    Ref<Text> blimkName;
    Sprite coinSprite;
    Sprite berriesSprite;
    std::string _selectedBlimk;
    std::string _tempSkinSelected;
};

/// The wardrobe tab of the village's drawer: a carousel of characters, the preview, and the list of the shown
/// character's costumes, owned ones first and then those on offer by their unlock level. A purchase that lacks its
/// currency raises `NotEnoughBlimkberriesEvent` with the tooltip's key.
class WardrobePaneView : public CollectionPane {
public:
    static constexpr std::string_view DEFAULTBLIMK = "Velvina";

    static void Describe(Fields<WardrobePaneView>& fields);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] PaneTab Tab() const override { return PaneTab::WARDROBE; }
    /// As the drawer shows it: `SetData`, `Init`, then the carousel back to its first page.
    void ShowPane(const PaneContext& context) override;
    void HidePane() override;

    void SetData(StateGraph* collectionFsm);
    void Init();
    void ResetBlimkScroll();
    /// Removes every cell, and the pane goes transparent.
    void ClearPane();
    void RemoveAllItems();
    void ChangeBlimkPane(const std::string& newBlimk);
    void SelectCostume(const std::string& costumeId);
    void ChangeCostume(const std::string& costumeId);
    void ScrollPageChange(int index);

    [[nodiscard]] const std::string& SelectedBlimk() const { return _selectedBlimk; }
    /// The costume ids of the list, in its order.
    [[nodiscard]] std::vector<std::string> ListedCostumes() const;
    /// The order of the list for a character: owned costumes in catalogue order, then those offered by level.
    [[nodiscard]] static std::vector<std::string> CostumesInOrder(const std::string& npcId);

private:
    void WardrobePreviewControllerOnOnBuyNotEnought(Vec2 position, const std::string& key);
    Routine RelayoutList();

    Ref<CanvasGroup> m_wardrobePaneCG;
    Ref<Node> m_scrollParent;
    Ref<ScrollView> scrollRect;
    Ref<SizeFitter> m_contentSizeFitter;
    Ref<WardrobePreviewController> m_previewController;
    Ref<WardrobeCostumeController> m_costumeElement;
    Ref<PageButtonHorizontalScrollCarousel> m_blimkScroll;
    Ref<Text> m_blimkTitle;
    std::vector<std::string> m_blimkIds;
    Ref<CollectionSpecialSale> m_saleBanner;
    Ref<StateGraph> m_collectionFsm;
    std::string _selectedBlimk;
    std::vector<Ref<Node>> _costumesElementList;
};

} // namespace Vektal
