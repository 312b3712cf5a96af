/*
 * Picks a layout for a store bundle from how many goods it holds, creates that layout and draws
 * the bundle's goods into it. A bundle button counts the pictured goods and the resources, turns
 * the two counts into a layout name and instantiates the content prefab, whose builder makes the
 * slots before the content component draws into them. The order matters: the button must hold its
 * item and have evaluated its content types before the content is filled, since drawing asks the
 * button which kinds of goods are present. Counts with no layout hide the button. The limited-time
 * variant adds a countdown that asks the popup to refresh once the offer ends.
 */
#include "Blimks/Store/CoinStore/CoinStoreBundleButton.h"

#include "Blimks/Store/CoinStore/CoinStorePopupV2.h"
#include "Blimks/Village/Costumes/CostumesManager.h"
#include "Blimks/Village/Figures/CollectionNpcGraphicLoader.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Util/TimeSpanExtensions.h"
#include "engine/Core/Log.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Strings.h"
#include "model/Rewards/IconDatabase.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/BlimkThumbnailIconDatabase.h"
#include "services/Catalogues/BoosterDatabase.h"

#include <array>
#include <fmt/core.h>

namespace Vektal {

namespace {

using Type = CoinStoreButton::BundleContentType;

// These two bounds size LayoutTable and guard the lookups into it, so raising one calls for a
// further row or column. A cell left out of the table is an empty name, which counts as
// unsupported. InstantiateBundleLayout reads the counts back as single digits, so neither bound
// can pass 9.
constexpr int LargestPictured = 5;
constexpr int LargestResources = 6;
/// The narrowest cell in which a resource's caption stays readable.
constexpr float MinResourceWidth = 150;

// Rows: pictured goods 0 to 5; columns: resources 0 to 6.
constexpr std::array<std::array<std::string_view, LargestResources + 1>, LargestPictured + 1> LayoutTable{{
    {"", "1res", "", "3res", "4res", "5res", "6res"},
    {"1npc", "", "1npc2res", "1npc3res", "1npc4res", "", ""},
    {"2npc", "", "2npc2res", "2npc3res", "2npc4res", "", ""},
    {"3npc", "3npc1res", "3npc2res", "", "", "", ""},
    {"4npc", "", "", "", "", "", ""},
    {"5npc", "5npc", "5npc", "5npc", "5npc", "5npc", "5npc"},
}};

// Characters and decorations share blimkIdList, and this test tells them apart. It is
// case-sensitive and matches anywhere in the id, so DrawBlimksAndCostumes skips exactly the ids
// that DrawDecors picks up.
bool IsDecorationId(std::string_view id) {
    return id.find("Decor") != std::string_view::npos;
}

} // namespace

// An empty result means that the bundle has no layout, either because a count is out of range or
// because the table cell is blank. For example, 3 pictured goods with 2 resources give "3npc2res",
// while 2 resources alone give an empty name.
std::string_view BundleLayoutName(int pictured, int resources) {
    if (pictured < 0 || resources < 0 || pictured > LargestPictured || resources > LargestResources) {
        return {};
    }
    return LayoutTable.at(pictured).at(resources);
}

// Each id takes one slot, so the sum is the table row to look up. One character with two costumes
// counts as 3.
int BundlePicturedCount(const StoreItemData& item) {
    return static_cast<int>(item.blimkIdList.size() + item.decorationIdList.size() + item.costumesIdList.size());
}

// Booster types count once each, whatever their amount, because each type is drawn in one slot;
// coins and berries add one each when their value is at least 1. Two booster types with 500 coins
// and no berries count as 3.
int BundleResourceCount(const StoreItemData& item) {
    return static_cast<int>(item.boosterQuantityData.size()) + (item.coinValue >= 1 ? 1 : 0) +
           (item.blimkberryValue >= 1 ? 1 : 0);
}

std::string_view RetryOfferLayoutName(int pictured, int resources) {
    // Five pictured goods have one layout for any number of resources, so the first cell of the
    // row is returned directly. Unlike BundleLayoutName, this also accepts more resources than the
    // table has columns.
    if (pictured == LargestPictured) {
        return resources >= 0 ? LayoutTable.at(LargestPictured).front() : std::string_view();
    }
    // The bundle layouts that the retry offer has no room for: a lone resource, two or three pictured goods alone,
    // and four pictured goods in any company.
    if (pictured == 4 || (pictured == 0 && resources < 3) || (pictured >= 2 && resources == 0)) {
        return {};
    }
    return BundleLayoutName(pictured, resources);
}

// Returns null for an empty name or an unset prefab, which RebuildBundleLayout takes as an
// unsupported bundle.
Node* InstantiateBundleLayout(const Prefab& content, Node* parent, std::string_view name) {
    if (name.empty() || !content) {
        return nullptr;
    }
    // The layout's counts, not the item's: five pictured goods share one layout whatever their resources.
    const std::string counts(name);
    // The pictured count is the first character of a name that holds "npc", and the resource count
    // is the character just before "res". "3npc2res" gives 3 and 2, "4res" gives 0 and 4, and
    // "5npc" gives 5 and 0, so that layout gets no resource slots. Subtracting '0' turns the digit
    // into its number.
    const int pictured = counts.find("npc") != std::string::npos ? counts.front() - '0' : 0;
    const std::size_t res = counts.find("res");
    const int resources = res != std::string::npos ? counts.at(res - 1) - '0' : 0;
    // The counts are handed over in the setup callback because Build reads them and does its work
    // only once; counts set after it would change nothing.
    Node* made = Instantiate(content, parent, [&](Node& made) {
        made.SetName(counts);
        if (auto* builder = made.GetComponent<CoinStoreBundleLayoutBuilder>()) {
            builder->SetCounts(pictured, resources);
        }
    });
    // Under a store that is not yet shown it would wake only on its first frame, too late for its pictures to be
    // loaded before that frame.
    if (auto* builder = made != nullptr ? made->GetComponent<CoinStoreBundleLayoutBuilder>() : nullptr) {
        // Calling this after the node has already woken is harmless, since Build returns at once
        // when the slots exist.
        builder->Build();
    }
    return made;
}

// One picture

void CoinStoreButtonBundleItem::Describe(Fields<CoinStoreButtonBundleItem>& fields) {
    fields.Add("m_itemImage", &CoinStoreButtonBundleItem::m_itemImage);
    fields.Add("m_textQuantity", &CoinStoreButtonBundleItem::m_textQuantity);
    fields.Add("costumeIcon", &CoinStoreButtonBundleItem::costumeIcon);
}

// With fixPivot the node takes over the sprite's own pivot, so the picture is placed by the point
// set in its art. An empty sprite leaves the pivot as it was.
void CoinStoreButtonBundleItem::SetSprite(const Sprite& sprite, bool fixPivot) {
    if (!m_itemImage) {
        return;
    }
    m_itemImage->SetSprite(sprite);
    if (fixPivot && sprite) {
        m_itemImage->GetNode()->SetPivot(sprite.Pivot());
    }
}

void CoinStoreButtonBundleItem::SetQuantity(const std::string& text) {
    if (m_textQuantity) {
        m_textQuantity->SetText(text);
    }
    // Switches on the image and text components of the direct children, even when there is no
    // caption to write. Children whose node is inactive are left alone, so a costume icon hidden
    // by SetCostumeIcon stays hidden.
    for (Node* child : GetNode()->Children()) {
        if (!child->IsActiveSelf()) {
            continue;
        }
        if (auto* image = child->GetComponent<Image>()) {
            image->SetEnabled(true);
        }
        if (auto* label = child->GetComponent<Text>()) {
            label->SetEnabled(true);
        }
    }
}

void CoinStoreButtonBundleItem::SetCostumeIcon(bool active) {
    if (costumeIcon) {
        costumeIcon->SetActive(active);
    }
}

void OneResourceSaleSprite::Describe(Fields<OneResourceSaleSprite>& fields) {
    fields.Add("BoosterType", &OneResourceSaleSprite::BoosterType);
    fields.Add("sprite", &OneResourceSaleSprite::sprite);
}

// The content

void CoinStoreButtonBundleContent::Describe(Fields<CoinStoreButtonBundleContent>& fields) {
    fields.Add("m_anchorPosition", &CoinStoreButtonBundleContent::m_anchorPosition);
    fields.Add("m_blimkRoot", &CoinStoreButtonBundleContent::m_blimkRoot);
    fields.Add("m_decorRoot", &CoinStoreButtonBundleContent::m_decorRoot);
    fields.Add("m_resourcesRoot", &CoinStoreButtonBundleContent::m_resourcesRoot);
    fields.Add("m_blimkItems", &CoinStoreButtonBundleContent::m_blimkItems);
    fields.Add("m_decorItems", &CoinStoreButtonBundleContent::m_decorItems);
    fields.Add("m_resourceItems", &CoinStoreButtonBundleContent::m_resourceItems);
    fields.Add("m_berriesSprite", &CoinStoreButtonBundleContent::m_berriesSprite);
    fields.Add("m_boosterDatabase", &CoinStoreButtonBundleContent::m_boosterDatabase);
    fields.Add("m_oneOfferSprites", &CoinStoreButtonBundleContent::m_oneOfferSprites);
}

// Draws the last item again whenever the node is enabled. Before the first SetData there is no
// drawn item, and nothing happens.
void CoinStoreButtonBundleContent::OnEnable() {
    if (m_drawnItem && m_rootButton) {
        SetData(m_drawnItem.get());
    }
}

// Replaces all three slot lists at once. It has to run before SetData, which draws only into the
// slots known at that moment.
void CoinStoreButtonBundleContent::SetSlots(std::vector<Ref<CoinStoreButtonBundleItem>> blimks,
                                            std::vector<Ref<CoinStoreButtonBundleItem>> decors,
                                            std::vector<Ref<CoinStoreButtonBundleItem>> resources) {
    m_blimkItems = std::move(blimks);
    m_decorItems = std::move(decors);
    m_resourceItems = std::move(resources);
}

// Hides the roots and every slot and clears the missing-decoration flag, so that a redraw with
// fewer goods leaves none of the earlier ones showing. The slots stay in their lists for reuse.
void CoinStoreButtonBundleContent::SetEmpty() {
    m_hasDecorSpriteMissing = false;
    for (const Ref<Node>& root : {m_blimkRoot, m_decorRoot, m_resourcesRoot}) {
        if (root) {
            root->SetActive(false);
        }
    }
    for (const auto* slots : {&m_blimkItems, &m_decorItems, &m_resourceItems}) {
        for (const Ref<CoinStoreButtonBundleItem>& slot : *slots) {
            if (slot) {
                slot->GetNode()->SetActive(false);
            }
        }
    }
}

// Clears the content first, then draws only the groups that the root button reports. A null item
// or a missing root button therefore leaves an active but empty node. The button's content types
// must be up to date, which Refresh and RebuildBundleLayout see to by calling
// EvaluateBundleContentType beforehand.
void CoinStoreButtonBundleContent::SetData(const StoreItemData* item) {
    SetEmpty();
    GetNode()->SetActive(true);
    if (item == nullptr || !m_rootButton) {
        return;
    }
    // The content keeps a shared pointer besides the raw one it was given, since both the redraw
    // in OnEnable and the suspended DrawDecors need the item after this call returns. A redraw
    // from OnEnable passes the same item, so the pointer is kept.
    if (m_drawnItem.get() != item) {
        m_drawnItem = m_rootButton->storeItem();
    }
    if (m_rootButton->HasContentOfType(Type::Blimk)) {
        DrawBlimksAndCostumes(*item);
        if (m_blimkRoot) {
            m_blimkRoot->SetActive(true);
        }
    }
    if (m_rootButton->HasContentOfType(Type::Decor)) {
        // The task is not awaited, so the resources below are drawn without waiting for decoration
        // pictures to load.
        DrawDecors(m_drawnItem);
        if (m_decorRoot) {
            m_decorRoot->SetActive(true);
        }
    }
    if (m_rootButton->HasAnyContentOfType({Type::Boosters, Type::Coins, Type::Berries, Type::Hearts})) {
        DrawResources(*item);
        if (m_resourcesRoot) {
            m_resourcesRoot->SetActive(true);
        }
    }
    GetNode()->SetAnchoredPosition(m_anchorPosition);
}

// Evaluates the content types again before drawing, because SetData chooses its groups by them.
// The slots are reused as they are, so this suits a change in the goods' looks or captions, not in
// their number.
void CoinStoreButtonBundleContent::Refresh() {
    if (!m_rootButton) {
        return;
    }
    m_rootButton->EvaluateBundleContentType();
    SetData(m_rootButton->storeItemData());
}

// Lists the characters first and the costumes after them, then pairs entry k with slot k. An unset
// slot uses up its entry, and entries beyond the last slot are not drawn.
void CoinStoreButtonBundleContent::DrawBlimksAndCostumes(const StoreItemData& item) {
    std::vector<std::pair<std::string, bool>> entries;
    for (const std::string& id : item.blimkIdList) {
        if (!IsDecorationId(id)) {
            entries.emplace_back(id, false);
        }
    }
    for (const std::string& id : item.costumesIdList) {
        entries.emplace_back(id, true);
    }
    const BlimkDatabase* characters = BlimkDatabase::Instance();
    CostumesManager* costumes = CostumesManager::Instance();
    for (std::size_t k = 0; k < entries.size() && k < m_blimkItems.size(); ++k) {
        CoinStoreButtonBundleItem* slot = m_blimkItems[k].Get();
        if (slot == nullptr) {
            continue;
        }
        slot->GetNode()->SetActive(true);
        const auto& [id, isCostume] = entries[k];
        slot->SetCostumeIcon(isCostume);
        if (!isCostume) {
            const BlimkThumbnailIconDatabase* thumbnails = m_rootButton->thumbnailDatabase();
            slot->SetSprite(thumbnails != nullptr ? thumbnails->GetSprite(id) : Sprite(), false);
            const BlimkData* record = characters != nullptr ? characters->TryGetBlimkData(id) : nullptr;
            if (record != nullptr) {
                slot->SetQuantity(Localization::GetText(record->nameLocalizationId));
            } else if (slot->caption() != nullptr) {
                // With no database record the caption's present text is written back, because
                // SetQuantity also switches on the images and labels of the slot. The costume
                // branch below does the same.
                slot->SetQuantity(slot->caption()->GetText());
            }
            continue;
        }
        slot->SetSprite(costumes != nullptr ? costumes->GetCostumeThumbnail(id) : Sprite(), false);
        const CostumeData* record = costumes != nullptr ? costumes->GetCostumeData(id) : nullptr;
        if (record != nullptr) {
            slot->SetQuantity(Localization::GetText(record->localizedKey));
        } else if (slot->caption() != nullptr) {
            slot->SetQuantity(slot->caption()->GetText());
        }
    }
}

// Fills the decoration slots one after another, awaiting each picture before going on to the next.
// The item is taken by value as a shared pointer so that it, and the id referred to in the loop,
// outlive each suspension.
Task<> CoinStoreButtonBundleContent::DrawDecors(std::shared_ptr<StoreItemData> item) {
    if (!item) {
        co_return;
    }
    std::size_t slot = 0;
    for (const std::string& id : item->blimkIdList) {
        if (!IsDecorationId(id)) {
            continue;
        }
        if (slot >= m_decorItems.size()) {
            break;
        }
        const Ref<CoinStoreButtonBundleItem> target = m_decorItems[slot];
        if (target) {
            target->GetNode()->SetActive(true);
        }
        const Sprite picture = co_await CollectionNpcGraphicLoader::GetDecorationThumbnailSprite(id);
        if (!picture) {
            // One missing picture ends the drawing: the flag records it, and the decorations after
            // it are not shown. SetEmpty clears the flag at the next redraw.
            m_hasDecorSpriteMissing = true;
            co_return;
        }
        if (target) {
            target->SetSprite(picture, true);
            target->SetQuantity(TimesCaption(1));
        }
        ++slot;
    }
}

// True just for a layout of one resource slot and no pictured slots. It looks at the slots, not
// the item, so it depends on SetSlots having run.
bool CoinStoreButtonBundleContent::IsSingleResource() const {
    return m_resourceItems.size() == 1 && m_blimkItems.empty() && m_decorItems.empty();
}

Sprite CoinStoreButtonBundleContent::OneOfferSprite(BoosterType type) const {
    Sprite found;
    // The search runs to the end of the list, so when a type is entered twice the later entry
    // wins. A type without an entry gives an empty sprite, and callers then keep the ordinary
    // icon.
    for (const OneResourceSaleSprite& entry : m_oneOfferSprites) {
        if (entry.BoosterType == type) {
            found = entry.sprite;
        }
    }
    return found;
}

// Fills the resource slots from left to right in a fixed order: boosters, coins, berries, then
// extra and unlimited hearts. A layout with a single resource slot can show a larger picture and a
// name beside the amount.
void CoinStoreButtonBundleContent::DrawResources(const StoreItemData& item) {
    const bool single = IsSingleResource();
    const bool singleWithPictures = single && !m_oneOfferSprites.empty();
    // This flag also guards the database pointer: the name helper below dereferences
    // m_boosterDatabase without a check, so it may be called only where this is true.
    const bool singleWithNames = singleWithPictures && static_cast<bool>(m_boosterDatabase);
    const IconDatabase* icons = m_rootButton->iconDatabase();
    std::size_t next = 0;
    const auto place = [&](const Sprite& picture, const std::string& caption) {
        // Goods beyond the last slot are dropped. An unset slot still advances the index, so the
        // good meant for it is skipped rather than moved to the next slot.
        if (next >= m_resourceItems.size()) {
            return;
        }
        if (CoinStoreButtonBundleItem* slot = m_resourceItems[next++].Get()) {
            slot->GetNode()->SetActive(true);
            slot->SetSprite(picture, false);
            slot->SetQuantity(caption);
        }
    };
    const auto icon = [&](BoosterType type) { return icons != nullptr ? icons->GetIcon(type) : Sprite(); };
    const auto name = [&](BoosterType type) { return " " + m_boosterDatabase->GetLocalizedName(type); };

    if (m_rootButton->HasContentOfType(Type::Boosters)) {
        for (const auto& [type, amount] : item.boosterQuantityData) {
            // Hearts are held back here and placed after the coins and berries; drawing them in
            // this loop as well would use two slots for one good.
            if (type == BoosterType::UnlimitedHearts || type == BoosterType::ExtraHearts) {
                continue;
            }
            const std::string count = TimesCaption(amount);
            if (type == BoosterType::CoinsSingle) {
                // The coin icon is chosen by amount, unlike the other booster icons, which depend
                // on the type alone. The single-offer sprite replaces it only when one is entered
                // for this type.
                Sprite picture = icons != nullptr ? icons->GetCoinIcon(amount) : Sprite();
                if (singleWithPictures) {
                    if (Sprite larger = OneOfferSprite(type)) {
                        picture = larger;
                    }
                }
                place(picture, single ? count + " " + Localization::GetText("Coins") : count);
            } else if (singleWithNames) {
                const Sprite larger = OneOfferSprite(type);
                place(larger ? larger : icon(type), count + name(type));
            } else {
                place(icon(type), count);
            }
        }
    }
    if (m_rootButton->HasContentOfType(Type::Coins)) {
        place(icons != nullptr ? icons->GetCoinIcon(item.coinValue) : Sprite(),
              Localization::ConvertInt(item.coinValue));
    }
    if (m_rootButton->HasContentOfType(Type::Berries)) {
        place(m_berriesSprite, Localization::ConvertInt(item.blimkberryValue));
    }
    const auto hearts = [&](BoosterType type, std::string caption) {
        Sprite picture = icon(type);
        if (singleWithNames) {
            if (Sprite larger = OneOfferSprite(type)) {
                picture = larger;
            }
            caption += name(type);
        }
        place(picture, caption);
    };
    // Hearts are looked up in the booster amounts, so a type that the bundle lacks takes no slot.
    if (const int* extra = item.boosterQuantityData.Find(BoosterType::ExtraHearts)) {
        hearts(BoosterType::ExtraHearts, TimesCaption(*extra));
    }
    if (const int* unlimited = item.boosterQuantityData.Find(BoosterType::UnlimitedHearts)) {
        hearts(BoosterType::UnlimitedHearts, HoursCaption(*unlimited));
    }
}

// The generated layouts

void CoinStoreBundleLayoutBuilder::Describe(Fields<CoinStoreBundleLayoutBuilder>& fields) {
    fields.Add("m_pictured", &CoinStoreBundleLayoutBuilder::m_pictured);
    fields.Add("m_resources", &CoinStoreBundleLayoutBuilder::m_resources);
    fields.Add("m_picturedSlot", &CoinStoreBundleLayoutBuilder::m_picturedSlot);
    fields.Add("m_resourceSlot", &CoinStoreBundleLayoutBuilder::m_resourceSlot);
    fields.Add("m_singleResourceSlot", &CoinStoreBundleLayoutBuilder::m_singleResourceSlot);
    fields.Add("m_size", &CoinStoreBundleLayoutBuilder::m_size);
    fields.Add("m_picturedShare", &CoinStoreBundleLayoutBuilder::m_picturedShare);
}

// Splits the area into equal columns in one row, centred on the origin, with square cells. For 4
// goods in an area of 400 by 150, each column is 100 wide, the side is min(92, 150) = 92, and the
// centres lie at -150, -50, 50 and 150.
std::vector<CoinStoreBundleLayoutBuilder::Cell> CoinStoreBundleLayoutBuilder::PicturedCells(int count, Vec2 area) {
    std::vector<Cell> cells;
    if (count <= 0) {
        return cells;
    }
    const float width = area.x / static_cast<float>(count);
    const float side = std::min(width * 0.92f, area.y);
    for (int index = 0; index < count; ++index) {
        cells.push_back({{-area.x / 2 + width * (static_cast<float>(index) + 0.5f), 0}, {side, side}});
    }
    return cells;
}

// For 5 resources in an area of 480 by 300, 3 fit in a row, which takes 2 rows of at most 3. The
// cells are 160 wide and 150 high, with a side of min(144, 150) = 144. The upper row has centres
// at -160, 0 and 160 with y at 75; the lower holds the other 2 at -80 and 80 with y at -75.
std::vector<CoinStoreBundleLayoutBuilder::Cell> CoinStoreBundleLayoutBuilder::ResourceCells(int count, Vec2 area) {
    std::vector<Cell> cells;
    if (count <= 0) {
        return cells;
    }
    // As many to a row as have room for a readable caption, in as few rows as that takes, the upper ones the fuller.
    const int fit = std::max(1, static_cast<int>(area.x / MinResourceWidth));
    const int rows = (count + fit - 1) / fit;
    const int perRow = (count + rows - 1) / rows;
    const float rowHeight = area.y / static_cast<float>(rows);
    for (int index = 0; index < count; ++index) {
        const int row = index / perRow;
        // The last row takes what the full rows leave over, and rowStart then centres that shorter
        // row while its cells keep the same width.
        const int inRow = row == rows - 1 ? count - perRow * (rows - 1) : perRow;
        const int column = index % perRow;
        const float width = area.x / static_cast<float>(perRow);
        const float rowStart = -width * static_cast<float>(inRow) / 2;
        const float side = std::min(width * 0.9f, rowHeight);
        cells.push_back({{rowStart + width * (static_cast<float>(column) + 0.5f),
                          area.y / 2 - rowHeight * (static_cast<float>(row) + 0.5f)},
                         {side, side}});
    }
    return cells;
}

void CoinStoreBundleLayoutBuilder::Awake() {
    Build();
}

// Makes the slots once and hands them to the content component on the same node. Both Awake and
// InstantiateBundleLayout call it, and m_built stops the second call from making a second set.
void CoinStoreBundleLayoutBuilder::Build() {
    auto* content = GetComponent<CoinStoreButtonBundleContent>();
    if (content == nullptr || m_built) {
        return;
    }
    m_built = true;
    GetNode()->SetSize(m_size);
    const bool both = m_pictured > 0 && m_resources > 0;
    // With both kinds of goods, the pictured ones take the left share and the resources the rest.
    // For a width of 1000 and a share of 0.6, the pictured area is 600 wide and centred at -200,
    // and the resource area is 400 wide and centred at 300. One kind alone gets the full width,
    // centred at 0.
    const float picturedWidth = both ? m_size.x * m_picturedShare : m_size.x;
    const Vec2 picturedArea{picturedWidth, m_size.y};
    const Vec2 resourceArea{both ? m_size.x - picturedWidth : m_size.x, m_size.y};
    const float picturedCentre = both ? -m_size.x / 2 + picturedWidth / 2 : 0;
    const float resourceCentre = both ? m_size.x / 2 - resourceArea.x / 2 : 0;

    const auto make = [](Prefab prefab, Node* parent, const Cell& cell) -> Ref<CoinStoreButtonBundleItem> {
        Node* node = Instantiate(prefab, parent);
        node->SetAnchoredPosition(cell.position);
        const Vec2 size = node->Size();
        // Uses the smaller ratio so that the slot fits its cell without being stretched: a slot of
        // 200 by 250 in a cell of 100 by 100 is scaled by 0.4 to 80 by 100. A slot with no size
        // keeps its scale, which also avoids dividing by zero.
        if (size.x > 0 && size.y > 0) {
            node->SetLocalScale(std::min(cell.size.x / size.x, cell.size.y / size.y));
        }
        return node->GetComponent<CoinStoreButtonBundleItem>();
    };
    const auto area = [this](std::string_view name, float centre) {
        // A node of that name already in the prefab is reused and moved; otherwise an empty one is
        // created.
        Node* node = GetNode()->Find(name);
        if (node == nullptr) {
            node = Node::Create(std::string(name), GetNode());
        }
        node->SetAnchoredPosition({centre, 0});
        return node;
    };

    std::vector<Ref<CoinStoreButtonBundleItem>> blimks;
    std::vector<Ref<CoinStoreButtonBundleItem>> decors;
    std::vector<Ref<CoinStoreButtonBundleItem>> resources;
    if (m_pictured > 0 && m_picturedSlot) {
        Node* blimkRoot = area("Blimks", picturedCentre);
        Node* decorRoot = area("Decors", picturedCentre);
        const auto cells = PicturedCells(m_pictured, picturedArea);
        // Characters and decorations each get a full set of m_pictured slots over the same cells.
        // With 2 characters and 1 decoration, the characters take the first two cells and the
        // decoration the third, and the slots not drawn into stay hidden by SetEmpty.
        for (const Cell& cell : cells) {
            blimks.push_back(make(m_picturedSlot, blimkRoot, cell));
        }
        // Decorations fill from the other end, so that characters and decorations share a row.
        for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
            decors.push_back(make(m_picturedSlot, decorRoot, *cell));
        }
    }
    // The special slot serves only a resource that stands alone, and the ordinary slot steps in
    // when none is set.
    const Prefab resourceSlot =
        m_resources == 1 && m_pictured == 0 && m_singleResourceSlot ? m_singleResourceSlot : m_resourceSlot;
    if (m_resources > 0 && resourceSlot) {
        Node* resourceRoot = area("Resources", resourceCentre);
        for (const Cell& cell : ResourceCells(m_resources, resourceArea)) {
            resources.push_back(make(resourceSlot, resourceRoot, cell));
        }
    }
    content->SetSlots(std::move(blimks), std::move(decors), std::move(resources));
}

// The bundle button

void CoinStoreButtonBundleV2::Describe(Fields<CoinStoreButtonBundleV2>& fields) {
    fields.Base<CoinStoreButton>();
    fields.Add("m_contentRoot", &CoinStoreButtonBundleV2::m_contentRoot);
    fields.Add("m_headerBox", &CoinStoreButtonBundleV2::m_headerBox);
    fields.Add("m_headerText", &CoinStoreButtonBundleV2::m_headerText);
    fields.Add("m_contentPrefab", &CoinStoreButtonBundleV2::m_contentPrefab);
    fields.Add("m_banners", &CoinStoreButtonBundleV2::m_banners);
}

Node* CoinStoreButtonBundleV2::CreateContentObject(const StoreItemData& item) {
    return InstantiateBundleLayout(m_contentPrefab, m_contentRoot ? m_contentRoot.Get() : GetNode(),
                                   BundleLayoutName(BundlePicturedCount(item), BundleResourceCount(item)));
}

// The base class runs first because the rebuild reads the item back through the button. A null
// item returns before the rebuild, and the banners are set only when a layout was made.
void CoinStoreButtonBundleV2::SetData(std::shared_ptr<StoreItemData> item) {
    CoinStoreButton::SetData(item);
    if (!item) {
        return;
    }
    if (RebuildBundleLayout(*this, m_bundleContent, [&] { return CreateContentObject(*item); }, m_headerText.Get())) {
        SetBanners();
    }
}

// Shared by buttons that differ only in how they make the content node, which the make callback
// supplies. The old content is destroyed before the new one is made. On failure the button is
// hidden, content stays null and the result is false.
bool RebuildBundleLayout(CoinStoreButton& root, Ref<CoinStoreButtonBundleContent>& content,
                         const std::function<Node*()>& make, Text* header) {
    root.EvaluateBundleContentType();
    if (content) {
        Destroy(content->GetNode());
        content = nullptr;
    }
    Node* made = make();
    if (made == nullptr) {
        Log::Error("Bundle `{}` layout not supported!", root.storeItem() ? root.storeItem()->id : std::string());
        root.GetNode()->SetActive(false);
        return false;
    }
    content = FillBundleLayout(root, made, header);
    return true;
}

CoinStoreButtonBundleContent* FillBundleLayout(CoinStoreButton& root, Node* content, Text* header) {
    const std::shared_ptr<StoreItemData> item = root.storeItem();
    if (content == nullptr || !item) {
        return nullptr;
    }
    const Vec2 scale = content->LocalScale();
    content->SetAnchoredPosition({});
    content->SetLocalScale(scale);
    if (!item->storeItemNameKey.empty() && header != nullptr) {
        header->SetText(Localization::GetText(item->storeItemNameKey));
    }
    auto* bundle = content->GetComponent<CoinStoreButtonBundleContent>();
    if (bundle != nullptr) {
        // The root button has to be set before SetData, which draws nothing without it. SetData
        // also moves the node to its own anchor position, replacing the zero position set above.
        bundle->SetRootButton(&root);
        bundle->SetData(item.get());
        if (bundle->HasInvalidData()) {
            Log::Error("Bundle `{}` has missing assets!", item->id);
        }
    }
    return bundle;
}

// Shows the banners whose node name, in upper case, equals the given name, and hides the others.
// Only the node name is converted, so the banner must arrive in upper case: "SALE" finds a node
// named "Sale", but "Sale" finds none. An empty name hides them all.
void ShowSaleBanner(const std::vector<Ref<Node>>& banners, const std::string& banner) {
    for (const Ref<Node>& node : banners) {
        if (node) {
            node->SetActive(!banner.empty() && Strings::ToUpper(node->Name()) == banner);
        }
    }
}

void CoinStoreButtonBundleV2::SetBanners() {
    ShowSaleBanner(m_banners, m_storeItemData ? m_storeItemData->saleBanner : std::string());
}

void CoinStoreButtonBundleV2::RefreshContent() {
    if (m_bundleContent) {
        m_bundleContent->Refresh();
    }
}

// Runs after the base check and can only hide the button further, so even forceActive does not
// keep a bundle visible without content or with invalid data.
void CoinStoreButtonBundleV2::ValidateData(bool forceActive) {
    CoinStoreButton::ValidateData(forceActive);
    if (GetNode()->IsActiveSelf() && (!m_bundleContent || m_bundleContent->HasInvalidData())) {
        GetNode()->SetActive(false);
    }
}

// The limited-time bundle

std::string CountdownText(TimeSpan remaining) {
    return TimeSpanExtensions::ToCountdownString(remaining);
}

void CoinStoreButtonBundleLTO::Describe(Fields<CoinStoreButtonBundleLTO>& fields) {
    fields.Base<CoinStoreButtonBundleV2>();
    fields.Add("m_ltoLabel", &CoinStoreButtonBundleLTO::m_ltoLabel);
    fields.Add("m_bannerAnchor", &CoinStoreButtonBundleLTO::m_bannerAnchor);
    fields.Add("m_timerTextKey", &CoinStoreButtonBundleLTO::m_timerTextKey);
}

void CoinStoreButtonBundleLTO::SetData(std::shared_ptr<StoreItemData> item) {
    CoinStoreButtonBundleV2::SetData(item);
    // The prefix is looked up once per item and kept, so the update each second only has to format
    // the time.
    m_labelPrefix = Localization::GetText(m_timerTextKey);
    if (item && !item->saleBanner.empty() && m_bannerAnchor && m_ltoLabel && m_ltoLabel->GetNode()->Parent()) {
        m_ltoLabel->GetNode()->Parent()->SetAnchoredPosition(m_bannerAnchor->AnchoredPosition());
    }
    // Sets the label at once, since the routine waits a full second before its first update.
    UpdateLabel();
}

void CoinStoreButtonBundleLTO::UpdateLabel() {
    if (!m_ltoLabel || !m_storeItemData) {
        return;
    }
    const TimeSpan remaining = m_storeItemData->limitedTimeOfferEndTime.UtcDateTime() - Clock::UtcNow();
    m_ltoLabel->SetText(m_labelPrefix + " " + CountdownText(remaining));
}

void CoinStoreButtonBundleLTO::OnEnable() {
    CoinStoreButtonBundleV2::OnEnable();
    // Stops a routine that may still be running before starting another, so that one button never
    // has two countdowns at work.
    m_tick.Stop();
    m_tick = StartRoutine(Tick());
}

void CoinStoreButtonBundleLTO::OnDisable() {
    m_tick.Stop();
    CoinStoreButtonBundleV2::OnDisable();
}

Routine CoinStoreButtonBundleLTO::Tick() {
    while (true) {
        co_await Seconds(1);
        UpdateLabel();
        // The comparison uses the same end time as the label. After the broadcast the routine
        // ends, so the popup is asked to refresh once rather than every second; the next OnEnable
        // starts a new countdown. Without an item it goes on waiting.
        if (m_storeItemData && Clock::UtcNow() >= m_storeItemData->limitedTimeOfferEndTime.UtcDateTime()) {
            BroadcastEnd();
            co_return;
        }
    }
}

void CoinStoreButtonBundleLTO::BroadcastEnd() {
    if (CoinStorePopupV2* popup = owner()) {
        popup->RefreshContents();
    }
}

} // namespace Vektal
