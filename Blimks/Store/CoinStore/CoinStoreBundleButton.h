#pragma once

#include "Blimks/Store/CoinStore/CoinStoreButton.h"
#include "engine/Core/Task.h"
#include "engine/Data/Prefab.h"
#include "model/Rewards/BoosterType.h"

#include <functional>

namespace Vektal {

class BoosterDatabase;
class CoinStoreButtonBundleContent;

/// The name of the content layout that holds so many pictured goods (characters, costumes, decorations) and so many
/// resources (boosters, hearts, coins, berries), as "1npc3res"; empty when no layout holds them.
[[nodiscard]] std::string_view BundleLayoutName(int pictured, int resources);
/// The pictured goods and the resources of an item, as the layouts count them.
[[nodiscard]] int BundlePicturedCount(const StoreItemData& item);
[[nodiscard]] int BundleResourceCount(const StoreItemData& item);
/// The layout of the retry offer, which counts only characters and decorations as pictured goods and takes fourteen
/// of the layouts ("3res" to "6res", "1npc" to "1npc4res", "2npc2res" to "2npc4res", "3npc1res", "3npc2res", "5npc");
/// empty for any other count.
[[nodiscard]] std::string_view RetryOfferLayoutName(int pictured, int resources);
/// A copy of the one content that every layout is made from, named and counted as the layout `name` says, under
/// `parent`; null for an empty name or no content.
Node* InstantiateBundleLayout(const Prefab& content, Node* parent, std::string_view name);

/// One picture of a bundle's contents, with its caption and, for a costume, a small marker.
class CoinStoreButtonBundleItem : public Component {
public:
    static void Describe(Fields<CoinStoreButtonBundleItem>& fields);

    /// With `fixPivot` the picture stands on the sprite's own pivot.
    void SetSprite(const Sprite& sprite, bool fixPivot);
    void SetQuantity(const std::string& text);
    void SetCostumeIcon(bool active);

    [[nodiscard]] Image* image() const { return m_itemImage.Get(); }
    [[nodiscard]] Text* caption() const { return m_textQuantity.Get(); }

private:
    Ref<Image> m_itemImage;
    Ref<Text> m_textQuantity;
    Ref<Node> costumeIcon;
};

/// A larger picture for a content that shows a single resource.
struct OneResourceSaleSprite {
    static void Describe(Fields<OneResourceSaleSprite>& fields);
    Vektal::BoosterType BoosterType = BoosterType::None;
    Sprite sprite;
};

/// The inside of a bundle button: areas for characters, decorations and resources, each with its slots.
class CoinStoreButtonBundleContent : public Component {
public:
    static void Describe(Fields<CoinStoreButtonBundleContent>& fields);

    void OnEnable() override;

    void SetData(const StoreItemData* item);
    void SetEmpty();
    /// The owner sorts its item's contents again, and they are drawn anew.
    void Refresh();
    void DrawBlimksAndCostumes(const StoreItemData& item);
    Task<> DrawDecors(std::shared_ptr<StoreItemData> item);
    void DrawResources(const StoreItemData& item);

    /// A decoration's picture was not found.
    [[nodiscard]] bool HasInvalidData() const { return m_hasDecorSpriteMissing; }
    [[nodiscard]] CoinStoreButton* rootButton() const { return m_rootButton.Get(); }
    void SetRootButton(CoinStoreButton* button) { m_rootButton = button; }

    /// The builder of a generated layout hands over the slots that it made.
    void SetSlots(std::vector<Ref<CoinStoreButtonBundleItem>> blimks,
                  std::vector<Ref<CoinStoreButtonBundleItem>> decors,
                  std::vector<Ref<CoinStoreButtonBundleItem>> resources);
    [[nodiscard]] const std::vector<Ref<CoinStoreButtonBundleItem>>& blimkItems() const { return m_blimkItems; }
    [[nodiscard]] const std::vector<Ref<CoinStoreButtonBundleItem>>& decorItems() const { return m_decorItems; }
    [[nodiscard]] const std::vector<Ref<CoinStoreButtonBundleItem>>& resourceItems() const { return m_resourceItems; }
    [[nodiscard]] Node* blimkRoot() const { return m_blimkRoot.Get(); }
    [[nodiscard]] Node* decorRoot() const { return m_decorRoot.Get(); }
    [[nodiscard]] Node* resourcesRoot() const { return m_resourcesRoot.Get(); }

private:
    [[nodiscard]] bool IsSingleResource() const;
    [[nodiscard]] Sprite OneOfferSprite(BoosterType type) const;

    Vec2 m_anchorPosition;
    Ref<Node> m_blimkRoot;
    Ref<Node> m_decorRoot;
    Ref<Node> m_resourcesRoot;
    std::vector<Ref<CoinStoreButtonBundleItem>> m_blimkItems;
    std::vector<Ref<CoinStoreButtonBundleItem>> m_decorItems;
    std::vector<Ref<CoinStoreButtonBundleItem>> m_resourceItems;
    Sprite m_berriesSprite;
    Ref<const BoosterDatabase> m_boosterDatabase;
    std::vector<OneResourceSaleSprite> m_oneOfferSprites;
    bool m_hasDecorSpriteMissing = false;
    Ref<CoinStoreButton> m_rootButton;
    /// The item of the last drawing, kept while pictures load.
    std::shared_ptr<StoreItemData> m_drawnItem;
};

/// Makes the slots of a content layout from its counts, so that every layout follows one rule: pictured goods in a
/// row on the left (characters from the left, decorations from the right), resources in a grid beside them.
class CoinStoreBundleLayoutBuilder : public Component {
public:
    static void Describe(Fields<CoinStoreBundleLayoutBuilder>& fields);

    void Awake() override;
    /// Makes the slots of its counts, once; it wakes with them made if they are not made before.
    void Build();
    /// Before it builds.
    void SetCounts(int pictured, int resources) {
        m_pictured = pictured;
        m_resources = resources;
    }

    /// Where slot `index` of `count` goes in an area of that size, and how big it is.
    struct Cell {
        Vec2 position;
        Vec2 size;
    };
    [[nodiscard]] static std::vector<Cell> PicturedCells(int count, Vec2 area);
    [[nodiscard]] static std::vector<Cell> ResourceCells(int count, Vec2 area);

private:
    bool m_built = false;
    int m_pictured = 0;
    int m_resources = 0;
    Prefab m_picturedSlot;
    Prefab m_resourceSlot;
    Prefab m_singleResourceSlot;
    /// The whole content's size; the pictured goods take this share of its width when there are resources too.
    Vec2 m_size{900, 250};
    float m_picturedShare = 0.45f;
};

/// Puts a layout's instance in place and fills it with `root`'s item: the item's name in `header`, its contents, and
/// "Bundle `ID` has missing assets!" when a picture is missing. Null when there is no instance.
CoinStoreButtonBundleContent* FillBundleLayout(CoinStoreButton& root, Node* content, Text* header);
/// Drops `content` and puts in its place the layout that `make` gives for `root`'s item, filled; with none, `root`
/// hides with "Bundle `ID` layout not supported!". True when there is one.
bool RebuildBundleLayout(CoinStoreButton& root, Ref<CoinStoreButtonBundleContent>& content,
                         const std::function<Node*()>& make, Text* header);
/// Shows each banner whose name in upper case is `banner`, and no other.
void ShowSaleBanner(const std::vector<Ref<Node>>& banners, const std::string& banner);

/// The store's bundle button: it counts what the bundle holds, picks the content layout for that, and fills it.
class CoinStoreButtonBundleV2 : public CoinStoreButton {
public:
    static void Describe(Fields<CoinStoreButtonBundleV2>& fields);

    void SetData(std::shared_ptr<StoreItemData> item) override;
    void ValidateData(bool forceActive) override;

    /// The layout's instance, or null when none holds the item.
    Node* CreateContentObject(const StoreItemData& item);
    void SetBanners();
    void RefreshContent();

    [[nodiscard]] CoinStoreButtonBundleContent* bundleContent() const { return m_bundleContent.Get(); }

protected:
    Ref<Node> m_headerBox;
    Ref<Text> m_headerText;

private:
    Ref<Node> m_contentRoot;
    /// Every content layout is made from this one, with the counts that the layout table names.
    Prefab m_contentPrefab;
    std::vector<Ref<Node>> m_banners;
    Ref<CoinStoreButtonBundleContent> m_bundleContent;
};

/// A bundle that is sold for a while: it counts down, and the store is built again when the time is up.
class CoinStoreButtonBundleLTO : public CoinStoreButtonBundleV2 {
public:
    static void Describe(Fields<CoinStoreButtonBundleLTO>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void SetData(std::shared_ptr<StoreItemData> item) override;

    void UpdateLabel();
    void BroadcastEnd();

private:
    Routine Tick();

    Ref<Text> m_ltoLabel;
    Ref<Node> m_bannerAnchor;
    std::string m_timerTextKey;
    std::string m_labelPrefix;
    RoutineHandle m_tick;
};

/// The shared countdown: "1d 02h" from a day and an hour on, else "23:03:04".
[[nodiscard]] std::string CountdownText(TimeSpan remaining);

} // namespace Vektal
