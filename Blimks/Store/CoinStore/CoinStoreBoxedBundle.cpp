/*
 * Fills the store's boxed bundles by picking the boxes that suit an item's contents and letting
 * each box draw its share. CoinStoreButtonBundle::SetData hides everything, has the content types
 * evaluated, and then shows one combination of boxes, a header and a banner. The booster, currency
 * and character boxes read the same item and ask their root button for icon databases and content
 * types, so the button must be evaluated before they are filled. The layout components space out
 * what is shown and hide empty rows, and the preview feeds in sample items.
 */
#include "Blimks/Store/CoinStore/CoinStoreBoxedBundle.h"

#include "Blimks/Village/Figures/CollectionNpcGraphicLoader.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Core/Log.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/Util/Strings.h"
#include "model/Rewards/IconDatabase.h"
#include "model/Village/BlimkThumbnailIconDatabase.h"

#include <algorithm>

namespace Vektal {

namespace {

using Type = CoinStoreButton::BundleContentType;

// Used in two ways: exactly this many entries get the two-and-two arrangement in the booster box,
// and fewer than this many choose the smaller booster design in the bundle.
constexpr std::size_t FewBoosters = 4;

// Nodes that a layout leaves unset are passed over, so callers need no check of their own.
void SetShown(const Ref<Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

} // namespace

// Booster box

void CoinStoreButtonBundleBoosterBox::Describe(Fields<CoinStoreButtonBundleBoosterBox>& fields) {
    fields.Add("m_rootButton", &CoinStoreButtonBundleBoosterBox::m_rootButton);
    fields.Add("m_boosterRoot", &CoinStoreButtonBundleBoosterBox::m_boosterRoot);
    fields.Add("m_boosterIcons", &CoinStoreButtonBundleBoosterBox::m_boosterIcons);
    fields.Add("m_boosterQuantityText", &CoinStoreButtonBundleBoosterBox::m_boosterQuantityText);
}

// Root, icon and text are matched by index in three separate lists. Each list is checked by
// itself, so a layout with a shorter list, or one with a gap, still shows the parts it has.
void CoinStoreButtonBundleBoosterBox::Show(std::size_t slot, const Sprite& icon, const std::string& text) {
    if (slot < m_boosterRoot.size()) {
        SetShown(m_boosterRoot[slot], true);
    }
    if (slot < m_boosterIcons.size() && m_boosterIcons[slot]) {
        m_boosterIcons[slot]->SetSprite(icon);
    }
    if (slot < m_boosterQuantityText.size() && m_boosterQuantityText[slot]) {
        m_boosterQuantityText[slot]->SetText(text);
    }
}

// Slots are hidden first, so nothing stays from an earlier item. Hearts come after the boosters
// because they have the final say over the last slot.
void CoinStoreButtonBundleBoosterBox::SetData(const StoreItemData& item) {
    for (const Ref<Node>& slot : m_boosterRoot) {
        SetShown(slot, false);
    }
    SetBoosters(item);
    SetHearts(item);
}

void CoinStoreButtonBundleBoosterBox::SetBoosters(const StoreItemData& item) {
    // The button's own database is preferred, and the shared one serves a box that has no button.
    // If neither is there, slots get an empty sprite but still their captions.
    const IconDatabase* icons = m_rootButton ? m_rootButton->iconDatabase() : IconDatabase::Instance();
    const std::size_t entries = item.boosterQuantityData.size();
    std::size_t slot = 0;
    // Four entries land in slots 0, 1, 3 and 4, while three land in 0, 1 and 2. Entries that find
    // no slot left are dropped.
    for (const auto& [type, amount] : item.boosterQuantityData) {
        if (slot >= m_boosterRoot.size()) {
            break;
        }
        Show(slot, icons != nullptr ? icons->GetIcon(type) : Sprite(), TimesCaption(amount));
        // Four boosters stand two and two, leaving the middle of the upper row empty.
        slot = entries == FewBoosters && slot == 1 ? 3 : slot + 1;
    }
}

// The last slot belongs to the hearts: whatever SetBoosters put there is replaced by them, or
// hidden if the item has none. In a box of six slots that is slot 5.
void CoinStoreButtonBundleBoosterBox::SetHearts(const StoreItemData& item) {
    // Without this check, the size minus one would wrap round to a huge index.
    if (m_boosterRoot.empty()) {
        return;
    }
    const std::size_t last = m_boosterRoot.size() - 1;
    const IconDatabase* icons = m_rootButton ? m_rootButton->iconDatabase() : IconDatabase::Instance();
    const auto icon = [&](BoosterType type) { return icons != nullptr ? icons->GetIcon(type) : Sprite(); };
    // Extra hearts are looked for first, so they win if an item has both kinds. They are captioned
    // as a count and unlimited hearts as a time in hours.
    if (const int* extra = item.boosterQuantityData.Find(BoosterType::ExtraHearts)) {
        Show(last, icon(BoosterType::ExtraHearts), TimesCaption(*extra));
    } else if (const int* unlimited = item.boosterQuantityData.Find(BoosterType::UnlimitedHearts)) {
        Show(last, icon(BoosterType::UnlimitedHearts), HoursCaption(*unlimited));
    } else {
        SetShown(m_boosterRoot[last], false);
    }
}

// Currency box

void CoinStoreButtonCurrencyBox::Describe(Fields<CoinStoreButtonCurrencyBox>& fields) {
    fields.Add("m_rootButton", &CoinStoreButtonCurrencyBox::m_rootButton);
    fields.Add("m_allowHearts", &CoinStoreButtonCurrencyBox::m_allowHearts);
    fields.Add("m_currencyRoot", &CoinStoreButtonCurrencyBox::m_currencyRoot);
    fields.Add("m_currencyIcons", &CoinStoreButtonCurrencyBox::m_currencyIcons);
    fields.Add("m_currencyQuantityText", &CoinStoreButtonCurrencyBox::m_currencyQuantityText);
    fields.Add("m_coinIcon", &CoinStoreButtonCurrencyBox::m_coinIcon);
    fields.Add("m_berryIcon", &CoinStoreButtonCurrencyBox::m_berryIcon);
}

// Gathers the goods that the item really has and then fills the slots from the front, so a missing
// kind leaves no gap. An item with no coins and 500 berries shows the berries in slot 0.
void CoinStoreButtonCurrencyBox::SetData(const StoreItemData& item) {
    for (const Ref<Node>& slot : m_currencyRoot) {
        SetShown(slot, false);
    }
    struct Good {
        int value;
        Sprite sprite;
        BoosterType type;
    };
    std::vector<Good> goods;
    if (item.coinValue >= 1) {
        // The type None marks a plain amount, and SetCurrency picks the form of the caption by it.
        goods.push_back({item.coinValue, m_coinIcon, BoosterType::None});
    }
    if (item.blimkberryValue > 0) {
        goods.push_back({item.blimkberryValue, m_berryIcon, BoosterType::None});
    }
    // Hearts need both the layout's permission and a button whose content includes them. A box
    // without a root button therefore shows coins and berries alone.
    if (m_allowHearts && m_rootButton && m_rootButton->HasContentOfType(Type::Hearts)) {
        const IconDatabase* icons = m_rootButton->iconDatabase();
        const auto heart = [&](BoosterType type, int value) {
            goods.push_back({value, icons != nullptr ? icons->GetIcon(type) : Sprite(), type});
        };
        if (const int* extra = item.boosterQuantityData.Find(BoosterType::ExtraHearts)) {
            heart(BoosterType::ExtraHearts, *extra);
        } else if (const int* unlimited = item.boosterQuantityData.Find(BoosterType::UnlimitedHearts)) {
            heart(BoosterType::UnlimitedHearts, *unlimited);
        }
    }
    // Stops at the shorter of the two lists. Goods are in the order coins, berries, hearts, so
    // where slots are short the hearts are the first to be left out.
    for (std::size_t index = 0; index < goods.size() && index < m_currencyRoot.size(); ++index) {
        SetCurrency(static_cast<int>(index), goods[index].value, goods[index].sprite, goods[index].type);
    }
}

void CoinStoreButtonCurrencyBox::SetCurrency(int index, int value, const Sprite& sprite, BoosterType type) {
    // A negative index turns into a very large one here, so the single test below refuses both
    // ends of the range.
    const auto slot = static_cast<std::size_t>(index);
    if (slot >= m_currencyRoot.size()) {
        return;
    }
    SetShown(m_currencyRoot[slot], true);
    if (slot < m_currencyIcons.size() && m_currencyIcons[slot]) {
        m_currencyIcons[slot]->SetSprite(sprite);
    }
    Text* text = slot < m_currencyQuantityText.size() ? m_currencyQuantityText[slot].Get() : nullptr;
    if (text == nullptr) {
        return;
    }
    // Three forms of caption: a plain localized number, a count, or hours. For another booster
    // type the text is left as it was.
    if (type == BoosterType::None) {
        text->SetText(Localization::ConvertInt(value));
    } else if (type == BoosterType::ExtraHearts) {
        text->SetText(TimesCaption(value));
    } else if (type == BoosterType::UnlimitedHearts) {
        text->SetText(HoursCaption(value));
    }
}

// Character box

void CoinStoreButtonBundleNpcBox::Describe(Fields<CoinStoreButtonBundleNpcBox>& fields) {
    fields.Add("m_rootButton", &CoinStoreButtonBundleNpcBox::m_rootButton);
    fields.Add("m_bonusBanner", &CoinStoreButtonBundleNpcBox::m_bonusBanner);
    fields.Add("m_npcRoot", &CoinStoreButtonBundleNpcBox::m_npcRoot);
    fields.Add("m_npcIcons", &CoinStoreButtonBundleNpcBox::m_npcIcons);
}

// Draws the last item again whenever the box is enabled. Before a first SetData there is no item,
// and nothing happens.
void CoinStoreButtonBundleNpcBox::OnEnable() {
    if (m_storeItemData) {
        SetData(m_storeItemData);
    }
}

// Counts kinds and not pieces: three characters without a decoration still give 1, and a character
// with a decoration gives 2. The answer comes from the button's content types, not from the item
// passed in.
int CoinStoreButtonBundleNpcBox::GetItemCount(const StoreItemData& /*item*/) const {
    if (!m_rootButton) {
        return 0;
    }
    const bool character = m_rootButton->HasContentOfType(Type::Blimk);
    const bool decoration = m_rootButton->HasContentOfType(Type::Decor);
    return character && decoration ? 2 : (character || decoration ? 1 : 0);
}

void CoinStoreButtonBundleNpcBox::FixDecorPivot(Node& transform, const Sprite& sprite) {
    // Sprite pivots are shares of the sprite already.
    transform.SetPivot(sprite.Pivot());
}

void CoinStoreButtonBundleNpcBox::ShowSlot(std::size_t slot, const Sprite& sprite, bool decoration) {
    if (slot < m_npcRoot.size()) {
        SetShown(m_npcRoot[slot], true);
    }
    if (slot < m_npcIcons.size() && m_npcIcons[slot]) {
        m_npcIcons[slot]->SetSprite(sprite);
        m_npcIcons[slot]->SetPreserveAspect(true);
        // Just decorations take their pivot from the sprite, while a character keeps the pivot set
        // in the layout.
        if (decoration) {
            FixDecorPivot(*m_npcIcons[slot]->GetNode(), sprite);
        }
    }
}

// A coroutine that may pause while a decoration's thumbnail loads. The item is taken by value, so
// the coroutine's own shared pointer keeps it alive across the wait, even if m_storeItemData is
// given another item meanwhile.
Task<> CoinStoreButtonBundleNpcBox::SetData(std::shared_ptr<StoreItemData> item) {
    m_hasMissingDecorSprite = false;
    m_storeItemData = item;
    for (const Ref<Node>& slot : m_npcRoot) {
        SetShown(slot, false);
    }
    if (!item || !m_rootButton) {
        co_return;
    }
    const BlimkThumbnailIconDatabase* thumbnails = m_rootButton->thumbnailDatabase();
    // Pictures the first character in the list. With no database or an empty list it gives an
    // empty sprite, which the callers below test for.
    const auto characterPicture = [&]() {
        return thumbnails != nullptr && !item->blimkIdList.empty() ? thumbnails->GetSprite(item->blimkIdList.front())
                                                                   : Sprite();
    };
    const int count = GetItemCount(*item);
    // With both kinds, the character goes to slot 1 and the decoration to slot 2. Slot 0 is kept
    // for an item with a single kind. The two pictures are independent: a missing one is logged,
    // and the other is still shown.
    if (count == 2) {
        if (const Sprite character = characterPicture()) {
            ShowSlot(1, character, false);
        } else {
            Log::Error("(CoinStorebuttonBundleNpcBox) `{}` has no valid BLIMK icon!", item->id);
        }
        if (item->decorationIdList.size() > 0) {
            // An item may list several decorations, but it is the first key in the list that gives
            // the picture.
            const std::string key = item->decorationIdList.begin()->first;
            const Sprite decoration = co_await CollectionNpcGraphicLoader::GetDecorationThumbnailSprite(key);
            if (decoration) {
                ShowSlot(2, decoration, true);
            } else {
                m_hasMissingDecorSprite = true;
                Log::Error("(CoinStorebuttonBundleNpcBox) `{}` has no valid DECOR icon!", item->id);
            }
        }
    } else if (count == 1) {
        Sprite picture;
        const bool decoration = m_rootButton->HasContentOfType(Type::Decor);
        // A button that reports a decoration while the item lists none is flagged as missing its
        // sprite without a load being tried. A character without a picture is logged below but
        // leaves the flag alone.
        if (decoration && item->decorationIdList.size() > 0) {
            picture = co_await CollectionNpcGraphicLoader::GetDecorationThumbnailSprite(
                item->decorationIdList.begin()->first);
            m_hasMissingDecorSprite = !picture;
        } else if (decoration) {
            m_hasMissingDecorSprite = true;
        } else {
            picture = characterPicture();
        }
        if (picture) {
            ShowSlot(0, picture, decoration);
        } else {
            Log::Error("(CoinStorebuttonBundleNpcBox) `{}` has no valid DECOR/BLIMK icon!", item->id);
        }
    }
    // Reached for an item with a root button whether or not a picture was found, as a failed
    // picture is logged and does not end the method.
    SetShown(m_bonusBanner, true);
}

// The boxed bundle

void CoinStoreButtonBundle::Describe(Fields<CoinStoreButtonBundle>& fields) {
    fields.Base<CoinStoreButton>();
    fields.Add("m_left8Box", &CoinStoreButtonBundle::m_left8Box);
    fields.Add("m_left6Box", &CoinStoreButtonBundle::m_left6Box);
    fields.Add("m_left3Box", &CoinStoreButtonBundle::m_left3Box);
    fields.Add("m_left3BoxB", &CoinStoreButtonBundle::m_left3BoxB);
    fields.Add("m_left2Box", &CoinStoreButtonBundle::m_left2Box);
    fields.Add("m_right1Box", &CoinStoreButtonBundle::m_right1Box);
    fields.Add("m_right2Box", &CoinStoreButtonBundle::m_right2Box);
    fields.Add("m_whole3Box", &CoinStoreButtonBundle::m_whole3Box);
    fields.Add("m_headerBox", &CoinStoreButtonBundle::m_headerBox);
    fields.Add("m_headerText", &CoinStoreButtonBundle::m_headerText);
    fields.Add("m_mostPopularBanner", &CoinStoreButtonBundle::m_mostPopularBanner);
    fields.Add("m_bestValueBanner", &CoinStoreButtonBundle::m_bestValueBanner);
    fields.Add("m_bestDealBanner", &CoinStoreButtonBundle::m_bestDealBanner);
    fields.Add("m_specialOfferBanner", &CoinStoreButtonBundle::m_specialOfferBanner);
    fields.Add("m_saleBanner", &CoinStoreButtonBundle::m_saleBanner);
    fields.Add("m_designBooster3", &CoinStoreButtonBundle::m_designBooster3);
    fields.Add("m_designBooster5", &CoinStoreButtonBundle::m_designBooster5);
}

// Puts the button back to a blank state, boxes, header, banners and booster designs alike. SetData
// can then just switch on what an item needs, without knowing what the button showed before.
void CoinStoreButtonBundle::SetEmpty() {
    for (const Ref<Node>& node : {m_left8Box, m_left6Box, m_left3Box, m_left3BoxB, m_left2Box, m_right1Box, m_right2Box,
                                  m_whole3Box, m_headerBox, m_mostPopularBanner, m_bestValueBanner, m_bestDealBanner,
                                  m_specialOfferBanner, m_saleBanner, m_designBooster3, m_designBooster5}) {
        SetShown(node, false);
    }
}

// A box may carry a booster part, a currency part or both, and each part found is given the same
// item. So the choice of box in SetData also decides which goods are drawn.
void CoinStoreButtonBundle::ShowBox(const Ref<Node>& box, const StoreItemData& item) {
    if (!box) {
        return;
    }
    box->SetActive(true);
    if (auto* boosters = box->GetComponent<CoinStoreButtonBundleBoosterBox>()) {
        boosters->SetData(item);
    }
    if (auto* currency = box->GetComponent<CoinStoreButtonCurrencyBox>()) {
        currency->SetData(item);
    }
}

void CoinStoreButtonBundle::SetDataForRight1Box(const std::shared_ptr<StoreItemData>& item) {
    if (!m_right1Box) {
        return;
    }
    m_right1Box->SetActive(true);
    if (auto* box = m_right1Box->GetComponent<CoinStoreButtonBundleNpcBox>()) {
        box->SetData(item);
        if (box->HasMissingDecorSprite()) {
            GetNode()->SetActive(false);
        }
    }
}

void CoinStoreButtonBundle::SetDataForLeft8Box(const StoreItemData& item) {
    ShowBox(m_left8Box, item);
}
void CoinStoreButtonBundle::SetDataForLeft6Box(const StoreItemData& item) {
    ShowBox(m_left6Box, item);
}
void CoinStoreButtonBundle::SetDataForLeft3Box(const StoreItemData& item) {
    ShowBox(m_left3Box, item);
}
void CoinStoreButtonBundle::SetDataForLeft3BoxB(const StoreItemData& /*item*/) {
    // The second three-box layout is kept hidden.
    SetShown(m_left3BoxB, false);
}
void CoinStoreButtonBundle::SetDataForLeft2Box(const StoreItemData& item) {
    ShowBox(m_left2Box, item);
}
void CoinStoreButtonBundle::SetDataForRight2Box(const StoreItemData& item) {
    ShowBox(m_right2Box, item);
}
void CoinStoreButtonBundle::SetDataForWhole3Box(const StoreItemData& item) {
    ShowBox(m_whole3Box, item);
}

// The order matters: the old picture is cleared before the null check, so a null item leaves an
// empty button, and the content types are evaluated before the first question about them below.
void CoinStoreButtonBundle::SetData(std::shared_ptr<StoreItemData> item) {
    CoinStoreButton::SetData(item);
    SetEmpty();
    if (!item) {
        return;
    }
    EvaluateBundleContentType(item.get());
    // An item without a name key leaves the header hidden, as SetEmpty left it.
    if (!item->storeItemNameKey.empty() && m_headerBox) {
        m_headerBox->SetActive(true);
        if (m_headerText) {
            m_headerText->SetText(Localization::GetText(item->storeItemNameKey));
        }
    }
    // Counts the kinds of booster and not their amounts: three kinds of five pieces each are still
    // few, and four kinds of one piece are not.
    const bool fewBoosters = item->boosterQuantityData.size() < FewBoosters;
    const auto boosterBoxes = [&] {
        if (fewBoosters) {
            SetDataForLeft3Box(*item);
            SetShown(m_designBooster3, true);
        } else {
            SetDataForLeft6Box(*item);
            SetShown(m_designBooster5, true);
        }
    };
    // A character or decoration takes the right box, and the rest of the item chooses the left
    // one. Boosters with coins or berries need the box of eight, and boosters alone go by their
    // number. The first sample in BoxedBundlePreview has a character, 500 coins and two boosters,
    // so it gets the right box, the box of eight and the five-booster design.
    if (HasAnyContentOfType({Type::Blimk, Type::Decor})) {
        SetDataForRight1Box(item);
        if (HasContentOfType(Type::Boosters)) {
            if (item->coinValue > 0 || item->blimkberryValue > 0) {
                SetDataForLeft8Box(*item);
                SetShown(m_designBooster5, true);
            } else {
                boosterBoxes();
            }
        } else {
            // No boosters here, so the small left box is enough for the coins, berries or hearts
            // that come with the character or decoration.
            SetDataForLeft2Box(*item);
        }
    } else if (HasContentOfType(Type::Boosters)) {
        // Without a character the right side is free for the two-slot box, next to the boosters.
        // The second sample has four kinds of booster, so its left side is the box of six.
        SetDataForRight2Box(*item);
        boosterBoxes();
    } else {
        // Neither character nor boosters: one box takes the full width, as for the third sample
        // with its 2500 coins and 1000 berries.
        SetDataForWhole3Box(*item);
    }
    // Lower case makes the match independent of spelling in the data, so "MOSTPOPULAR" and
    // "mostpopular" show the same banner. The five names differ, so at most one banner is shown,
    // and an unknown name shows none.
    const std::string banner = Strings::ToLower(item->saleBanner);
    SetShown(m_mostPopularBanner, banner == "mostpopular");
    SetShown(m_bestValueBanner, banner == "bestvalue");
    SetShown(m_bestDealBanner, banner == "bestdeal");
    SetShown(m_specialOfferBanner, banner == "specialoffer");
    SetShown(m_saleBanner, banner == "sale");
}

// Layout components

void CoinStoreBundleLayout::Describe(Fields<CoinStoreBundleLayout>& fields) {
    fields.Add("m_minSpacing", &CoinStoreBundleLayout::m_minSpacing);
    fields.Add("m_maxSpacing", &CoinStoreBundleLayout::m_maxSpacing);
}

// A pivot x of 0 makes a child's anchored x its left edge, which is what ResizeRect counts on when
// it lays children side by side.
void CoinStoreBundleLayout::Awake() {
    m_childPivot = {0, 1};
}

// Lays the active children in a row from the left and sets this node's width to their total. The
// gap depends on how many grandchildren are switched on, so this has to run after the boxes have
// been shown or hidden.
void CoinStoreBundleLayout::ResizeRect() {
    int active = 0;
    for (Node* child : GetNode()->Children()) {
        for (Node* grandchild : child->Children()) {
            active += grandchild->IsActiveSelf() ? 1 : 0;
        }
    }
    // Up to three active grandchildren give the full spacing, and more draw the row together. Six
    // give a share of 0.5, so limits of 10 and 30 make a gap of 20. Zero is handled apart to avoid
    // dividing by it.
    const float share = active == 0 ? 1 : std::clamp(3.0f / static_cast<float>(active), 0.0f, 1.0f);
    m_spacing = m_minSpacing + share * (m_maxSpacing - m_minSpacing);
    float x = 0;
    const auto children = GetNode()->Children();
    for (std::size_t j = 0; j < children.size(); ++j) {
        Node* child = children[j];
        if (!child->IsActiveSelf()) {
            continue;
        }
        if (j > 0) {
            x += m_spacing;
        }
        const float yScale = child->LocalScale().y;
        // A child scaled down to 0.8 gets a pivot y of 1.2, which lies outside its own rect. At
        // full scale the common pivot is used.
        child->SetPivot(yScale < 1 ? Vec2(0, 2 - yScale) : m_childPivot);
        child->SetAnchoredPosition({x, 0});
        // The scaled width is what the child really takes up: 200 at a scale of 0.5 moves the next
        // one on by 100.
        x += child->Size().x * child->LocalScale().x;
    }
    // Gaps are added in front of a child and not behind it, so no empty space trails at the end.
    // The height is kept.
    GetNode()->SetSize({x, GetNode()->Size().y});
}

void CoinStoreBoosterPanel::Describe(Fields<CoinStoreBoosterPanel>& fields) {
    fields.Add("m_rootTop", &CoinStoreBoosterPanel::m_rootTop);
    fields.Add("m_rootBottom", &CoinStoreBoosterPanel::m_rootBottom);
    fields.Add("m_rowTop", &CoinStoreBoosterPanel::m_rowTop);
    fields.Add("m_rowBottom", &CoinStoreBoosterPanel::m_rowBottom);
    fields.Method("Refresh", &CoinStoreBoosterPanel::Refresh);
}

// Has to be called after the slots have been switched, since it reads their state once and does
// not watch them.
void CoinStoreBoosterPanel::Refresh() {
    Evaluate(m_rootTop.Get(), m_rowTop);
    Evaluate(m_rootBottom.Get(), m_rowBottom);
}

void CoinStoreBoosterPanel::Evaluate(Node* root, const std::vector<Ref<Node>>& row) {
    if (root == nullptr) {
        return;
    }
    // Asks for each node's own switch and not whether it is visible. Where the row's nodes stand
    // under `root`, a hidden root would otherwise make them all count as off, and the row could
    // not come back. An empty row hides its root.
    root->SetActive(std::ranges::any_of(row, [](const Ref<Node>& node) { return node && node->IsActiveSelf(); }));
}

void BoxedBundlePreview::Describe(Fields<BoxedBundlePreview>& fields) {
    fields.Add("m_bundles", &BoxedBundlePreview::m_bundles);
}

// Fills the preview's bundles with made-up items, chosen so that each takes a different branch of
// the layout in CoinStoreButtonBundle::SetData.
void BoxedBundlePreview::FillWithSampleData() {
    using enum BoosterType;
    const auto make = [](std::string name, int coins, int berries, BoosterAmounts boosters,
                         std::vector<std::string> characters, std::string banner) {
        auto item = std::make_shared<StoreItemData>(StoreItemData::DataType::BUNDLE);
        // Built before the next line moves `name` away.
        item->id = "Sample" + name;
        item->storeItemNameKey = std::move(name);
        item->coinValue = coins;
        item->blimkberryValue = berries;
        item->boosterQuantityData = std::move(boosters);
        item->blimkIdList = std::move(characters);
        item->saleBanner = std::move(banner);
        return item;
    };
    const std::vector samples{
        make("StoreBundle_Harvest", 500, 0, {{RainbowBubble, 2}, {HorizontalZap, 2}}, {"QuilloBlimk"}, "MOSTPOPULAR"),
        make("StoreBundle_Elder", 0, 0, {{RainbowBubble, 3}, {HorizontalZap, 3}, {VerticalZap, 3}, {ColorClear, 2}}, {},
             "Sale"),
        make("StoreBundle_Sprout", 2500, 1000, {}, {}, "bestvalue"),
    };
    // Stops at the shorter list, so bundles beyond the three samples keep what they show.
    for (std::size_t index = 0; index < m_bundles.size() && index < samples.size(); ++index) {
        if (m_bundles[index]) {
            m_bundles[index]->SetData(samples[index]);
        }
    }
}

} // namespace Vektal
