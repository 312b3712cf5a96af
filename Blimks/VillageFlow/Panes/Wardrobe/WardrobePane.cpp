/*
 * Runs the wardrobe: a carousel picks a character, a list shows that character's costumes, and a
 * preview tries them on, sells them and puts them on. A click on a cell goes through a static
 * event to the pane, which hands the costume id to the preview. Choosing or buying there stores
 * the result in CostumesManager first and then raises an event, on which the pane throws its cells
 * away and builds them again from the manager. Ownership and the worn costume are therefore read
 * back from the manager at each rebuild; the pane and the preview keep only the current selection.
 */
#include "Blimks/VillageFlow/Panes/Wardrobe/WardrobePane.h"

#include "Blimks/Store/Sales/CollectionSpecialSale.h"
#include "Blimks/Village/Costumes/CostumesManager.h"
#include "Blimks/Village/Panes/VillagePurchase.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Widgets/PageButtonHorizontalScroll.h"
#include "engine/Core/Log.h"
#include "engine/Data/Fields.h"
#include "engine/Data/Prefab.h"
#include "engine/Graph/StateGraph.h"
#include "engine/Render/Canvas.h"
#include "engine/Render/Image.h"
#include "engine/Skeleton/Skeleton.h"
#include "engine/Text/Text.h"
#include "engine/UI/Layout/Fitters.h"
#include "engine/UI/Scrolling/ScrollView.h"
#include "engine/Util/Format.h"
#include "model/Village/BlimkDatabase.h"
#include "publisher/Analytics/AnalyticsHooks.h"

#include <algorithm>

namespace Vektal {

namespace {

CostumesManager* Costumes() {
    return CostumesManager::Instance();
}

// A null list counts as owning nothing. The answer is read afresh on each call, so it changes as
// soon as a purchase has added the costume.
bool IsOwned(const std::string& costumeId) {
    const std::vector<std::string>* owned = Costumes()->GetPlayerOwnedCostumes();
    return owned != nullptr && std::ranges::find(*owned, costumeId) != owned->end();
}

/// A costume on offer is sold only at a price: one whose price is missing from the tables shows as not available, and
/// the reason is logged, rather than being given away.
bool HasPrice(const CostumeData& costume) {
    // Zero and negative prices both count as missing. The callers test the lock first, so a locked
    // costume without a price is not logged.
    if (costume.price > 0) {
        return true;
    }
    Log::Warning("Costume {} has no price; it is not for sale", costume.id);
    return false;
}

void Show(const Ref<Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

/// The costume's price, beside the picture of the currency that it is paid in.
void ShowPrice(const CostumeData& costume, Text* price, Image* priceImage, const Sprite& coin, const Sprite& berries) {
    if (price != nullptr) {
        price->SetText(Localization::ConvertInt(costume.price));
    }
    if (priceImage != nullptr) {
        // Whatever is not priced in coins shows the berries picture, the same split by which
        // BuyButtonClicked chooses the currency to charge.
        priceImage->SetSprite(costume.priceType == PriceType::Coin ? coin : berries);
    }
}

// Choosing and buying share one event name and differ only in the action, "select" or "purchase".
void ReportCostume(std::string_view action, const CostumeData& costume) {
    Halvex::AnalyticsHooks::CostumeEvent("costumeEvent", action, costume.id, costume.npcId, costume.price);
}

} // namespace

// The cell

void WardrobeCostumeController::Describe(Fields<WardrobeCostumeController>& fields) {
    fields.Add("buyButton", &WardrobeCostumeController::buyButton);
    fields.Add("lockElement", &WardrobeCostumeController::lockElement);
    fields.Add("unlockedText", &WardrobeCostumeController::unlockedText);
    fields.Add("selectedCheck", &WardrobeCostumeController::selectedCheck);
    fields.Add("priceImage", &WardrobeCostumeController::priceImage);
    fields.Add("backGroundImage", &WardrobeCostumeController::backGroundImage);
    fields.Add("price", &WardrobeCostumeController::price);
    fields.Add("nameText", &WardrobeCostumeController::nameText);
    fields.Add("thumbnail", &WardrobeCostumeController::thumbnail);
    fields.Add("coinSprite", &WardrobeCostumeController::coinSprite);
    fields.Add("berriesSprite", &WardrobeCostumeController::berriesSprite);
    fields.Add("normalSprite", &WardrobeCostumeController::normalSprite);
    fields.Add("ownedSprite", &WardrobeCostumeController::ownedSprite);
    fields.Method("SelectElement", &WardrobeCostumeController::SelectElement);
}

// Hides the button before filling the cell, because SetElement returns early on an empty or
// unknown id and would otherwise leave the button as the cloned template had it. The costume id
// must have been set before this runs.
void WardrobeCostumeController::Init() {
    if (buyButton) {
        buyButton->SetActive(false);
        SetElement();
    }
}

// Raised whatever state the cell is in, so a locked or unpriced costume can still be tried on in
// the preview.
void WardrobeCostumeController::SelectElement() {
    OnCostumeClicked.Invoke(_costumeId);
}

// Puts the cell in one of three states: owned, not available, or for sale. Each branch sets the
// lock, the buy button and the check explicitly, so the result doesn't depend on what the cell
// showed before.
void WardrobeCostumeController::SetElement() {
    const CostumesManager* costumes = Costumes();
    const CostumeData* costume = costumes != nullptr ? costumes->GetCostumeData(_costumeId) : nullptr;
    if (_costumeId.empty() || costume == nullptr) {
        return;
    }
    if (nameText) {
        nameText->SetText(costumes->GetCostumeName(_costumeId));
    }
    if (thumbnail) {
        thumbnail->SetOverrideSprite(costumes->GetCostumeThumbnail(_costumeId));
        // Undoes the grey that an unavailable costume gets further down, in case the cell is
        // filled a second time.
        thumbnail->SetMaterial(Material::Normal);
    }
    const bool worn = costumes->IsCostumeEquipped(_costumeId);
    // A worn costume is treated as owned even if the owned list lacks it, so it can't appear with
    // a price. The early return keeps the normal background at the end from replacing the owned
    // one.
    if (worn || IsOwned(_costumeId)) {
        Show(lockElement, false);
        Show(buyButton, false);
        Show(selectedCheck, worn);
        if (backGroundImage) {
            backGroundImage->SetSprite(ownedSprite);
        }
        return;
    }
    Show(selectedCheck, false);
    const bool locked = costumes->IsCostumeLocked(_costumeId);
    // Two reasons lead to the same greyed cell, and the text tells them apart: a locked costume
    // names its level, so an unlockLevel of 12 puts 12 into the "unlocked_at" pattern, while an
    // unlocked one without a price shows "ComingSoon_Text".
    if (locked || !HasPrice(*costume)) {
        Show(lockElement, true);
        Show(buyButton, false);
        if (thumbnail) {
            thumbnail->SetMaterial(Material::Grey);
        }
        if (unlockedText) {
            unlockedText->SetText(locked ? Format(Localization::GetText("unlocked_at"), costume->unlockLevel)
                                         : Localization::GetText("ComingSoon_Text"));
        }
    } else {
        Show(lockElement, false);
        Show(buyButton, true);
        ShowPrice(*costume, price.Get(), priceImage.Get(), coinSprite, berriesSprite);
    }
    if (backGroundImage) {
        backGroundImage->SetSprite(normalSprite);
    }
}

// The preview

void WardrobePreviewController::SpineBlimk::Describe(Fields<SpineBlimk>& fields) {
    fields.Add("npcId", &SpineBlimk::npcId);
    fields.Add("spineElement", &SpineBlimk::spineElement);
}

void WardrobePreviewController::Describe(Fields<WardrobePreviewController>& fields) {
    fields.Add("spineBlimks", &WardrobePreviewController::spineBlimks);
    fields.Add("selectButton", &WardrobePreviewController::selectButton);
    fields.Add("buyButton", &WardrobePreviewController::buyButton);
    fields.Add("priceImage", &WardrobePreviewController::priceImage);
    fields.Add("price", &WardrobePreviewController::price);
    fields.Add("blimkName", &WardrobePreviewController::blimkName);
    fields.Add("coinSprite", &WardrobePreviewController::coinSprite);
    fields.Add("berriesSprite", &WardrobePreviewController::berriesSprite);
    fields.Method("SelectButtonClicked", &WardrobePreviewController::SelectButtonClicked);
    fields.Method("BuyButtonClicked", &WardrobePreviewController::BuyButtonClicked);
}

// Both buttons start hidden because SetElement leaves them alone when the character wears nothing.
// SelectBlimk must come before SetElement: it loads the worn costume into _tempSkinSelected, which
// is the argument of the next call.
void WardrobePreviewController::Init() {
    Show(selectButton, false);
    Show(buyButton, false);
    SelectBlimk(_selectedBlimk);
    SetElement(_tempSkinSelected);
}

// Gives the first entry for the selected character that has a skeleton, or null if there is none,
// in which case SetBlimkSkin does nothing.
Skeleton* WardrobePreviewController::ShownSkeleton() const {
    for (const SpineBlimk& entry : spineBlimks) {
        if (entry.npcId == _selectedBlimk && entry.spineElement) {
            return entry.spineElement.Get();
        }
    }
    return nullptr;
}

// Falls back to the default skin in three cases: an empty id, an id the manager doesn't know, and
// a skin name this skeleton doesn't have.
void WardrobePreviewController::ShowSkin(Skeleton& skeleton, const std::string& costumeId) {
    const CostumeData* costume = costumeId.empty() ? nullptr : Costumes()->GetCostumeData(costumeId);
    const std::string skin = costume != nullptr ? costume->spineSkinName : std::string(DEFAULTSKIN);
    skeleton.SetSkin(skeleton.HasSkin(skin) ? skin : std::string(DEFAULTSKIN));
    // The pose is reset after the skin change and before the clip starts, so that the animation
    // begins from the setup pose with the new skin in place.
    skeleton.SetToSetupPose();
    ChangeAnimation(&skeleton);
}

// Shows the skeleton of the given character and hides the others. The selection changes only when
// an entry matches; for an unknown id each skeleton is hidden and _selectedBlimk keeps its former
// value.
void WardrobePreviewController::SelectBlimk(const std::string& npcId) {
    for (const SpineBlimk& entry : spineBlimks) {
        if (!entry.spineElement) {
            continue;
        }
        const bool shown = entry.npcId == npcId;
        entry.spineElement->GetNode()->SetActive(shown);
        if (shown) {
            _selectedBlimk = npcId;
            _tempSkinSelected = Costumes()->GetSelectedCostume(npcId);
            ShowSkin(*entry.spineElement, _tempSkinSelected);
        }
    }
}

// Previews a costume and decides which button goes with it: select for an owned one that isn't
// worn, buy for one that is unlocked and priced, and neither for one that is worn, locked or
// unpriced.
void WardrobePreviewController::SetElement(const std::string& costumeId) {
    // Stored before the early returns, because the select and buy handlers act on this id and not
    // on one passed to them.
    _tempSkinSelected = costumeId;
    if (costumeId.empty()) {
        return;
    }
    if (blimkName) {
        if (const BlimkData* blimk = BlimkDatabase::Instance()->TryGetBlimkData(_selectedBlimk)) {
            blimkName->SetText(Localization::GetText(blimk->nameLocalizationId));
        }
    }
    const CostumeData* costume = Costumes()->GetCostumeData(costumeId);
    if (costume == nullptr) {
        return;
    }
    SetBlimkSkin(costumeId);
    if (IsOwned(costumeId)) {
        // An owned costume is never for sale, also while the character wears nothing: a buy button left from the
        // costume previewed before would sell it again.
        Show(buyButton, false);
        Show(selectButton, Costumes()->GetSelectedCostume(_selectedBlimk) != costumeId);
        return;
    }
    // The lock is tested first, so HasPrice logs a missing price only for a costume that would
    // otherwise be on sale.
    Show(buyButton, !Costumes()->IsCostumeLocked(costumeId) && HasPrice(*costume));
    Show(selectButton, false);
    ShowPrice(*costume, price.Get(), priceImage.Get(), coinSprite, berriesSprite);
}

void WardrobePreviewController::SetBlimkSkin(const std::string& costumeId) {
    if (Skeleton* skeleton = ShownSkeleton()) {
        skeleton->GetNode()->SetActive(true);
        ShowSkin(*skeleton, costumeId);
    }
}

void WardrobePreviewController::ChangeAnimation(Skeleton* skeleton) {
    // Stops the former sequence, whose pending Idle would cut into the new one. With costumes
    // picked at 0 and 0.5 seconds, the first Idle would start at 1 second, halfway through the
    // second costume's one-second wait.
    StopAllRoutines();
    if (skeleton != nullptr && GetNode()->IsActiveInHierarchy()) {
        StartRoutine(SuperThenIdle(skeleton));
    }
}

// Holds the skeleton by Ref and tests it again after the wait, since the node may be destroyed
// during that second.
Routine WardrobePreviewController::SuperThenIdle(Ref<Skeleton> skeleton) {
    skeleton->PlayClip("Super", false, 1, 0);
    co_await Seconds(1);
    if (skeleton) {
        skeleton->PlayClip("Idle", true, 1, 0.1f);
    }
}

// The choice is stored before the event is raised: the pane answers by rebuilding, and the rebuild
// asks the manager which costume is worn.
void WardrobePreviewController::SelectButtonClicked() {
    Costumes()->SelectNpcCostume(_selectedBlimk, _tempSkinSelected);
    if (const CostumeData* costume = Costumes()->GetCostumeData(_tempSkinSelected)) {
        ReportCostume("select", *costume);
    }
    OnSelectCostume.Invoke(_tempSkinSelected);
}

void WardrobePreviewController::BuyButtonClicked() {
    const CostumeData* costume = Costumes()->GetCostumeData(_tempSkinSelected);
    // Repeats the conditions under which the button is shown, so a second click that arrives after
    // a purchase finds the costume owned and charges nothing.
    if (costume == nullptr || IsOwned(costume->id) || Costumes()->IsCostumeLocked(costume->id) || !HasPrice(*costume)) {
        return;
    }
    VillagePurchase purchase;
    purchase.price = costume->price;
    purchase.details = costume->id;
    purchase.berryEffector = BerryEffector::BUYCOSTUME;
    purchase.coinEffector = CoinEffector::BUYCOSTUME;
    purchase.currency =
        costume->priceType == PriceType::Coin ? VillagePurchase::Currency::Coins : VillagePurchase::Currency::Berries;
    // Both ids are copied, so the grant and the report after it don't depend on the pointer
    // fetched before the purchase or on a later change of selection.
    const std::string costumeId = costume->id;
    const std::string npcId = _selectedBlimk;
    // Owned and worn in the purchase's own save, so that a restart finds it on.
    const bool bought = purchase.Buy([&] {
        Costumes()->AddCostumeToPlayer(costumeId);
        Costumes()->SelectNpcCostume(npcId, costumeId);
    });
    if (!bought) {
        // The message appears at the buy button, or at the preview itself if no button is set.
        const Vec2 position = buyButton ? buyButton->Position() : GetNode()->Position();
        OnBuyNotEnought.Invoke(position, purchase.currency == VillagePurchase::Currency::Coins
                                             ? "NotEnoughCoinsText"
                                             : "NotEnoughBlimkberriesText");
        return;
    }
    // The costume is looked up again by its id, since the purchase has run in between and the
    // earlier pointer is not relied on.
    if (const CostumeData* bought = Costumes()->GetCostumeData(costumeId)) {
        ReportCostume("purchase", *bought);
    }
    // Takes the same path as choosing an owned costume, which rebuilds the list. A purchase thus
    // reports "purchase" and then "select", and selects the same costume a second time.
    SelectButtonClicked();
}

// The pane

void WardrobePaneView::Describe(Fields<WardrobePaneView>& fields) {
    fields.Base<CollectionPane>();
    fields.Add("m_wardrobePaneCG", &WardrobePaneView::m_wardrobePaneCG);
    fields.Add("m_scrollParent", &WardrobePaneView::m_scrollParent);
    fields.Add("scrollRect", &WardrobePaneView::scrollRect);
    fields.Add("m_contentSizeFitter", &WardrobePaneView::m_contentSizeFitter);
    fields.Add("m_previewController", &WardrobePaneView::m_previewController);
    fields.Add("m_costumeElement", &WardrobePaneView::m_costumeElement);
    fields.Add("m_blimkScroll", &WardrobePaneView::m_blimkScroll);
    fields.Add("m_blimkTitle", &WardrobePaneView::m_blimkTitle);
    fields.Add("m_blimkIds", &WardrobePaneView::m_blimkIds);
    fields.Add("m_saleBanner", &WardrobePaneView::m_saleBanner);
}

void WardrobePaneView::Start() {
    // Active in the scene as loaded, so that its parts wake; the base hides it until the drawer shows it, and so it
    // does not hear the carousel's first page.
    CollectionPane::Start();
    if (m_blimkScroll) {
        m_blimkScroll->SetEnabled(true);
        m_blimkScroll->SetPage(1, true);
    }
}

// The cell and preview events are static and shared by their instances, so one subscription covers
// cells that are cloned later. Each Add here needs its Remove in OnDisable; while the pane is
// disabled it doesn't react to clicks or page changes.
void WardrobePaneView::OnEnable() {
    WardrobeCostumeController::OnCostumeClicked.Add(this, &WardrobePaneView::SelectCostume);
    WardrobePreviewController::OnSelectCostume.Add(this, &WardrobePaneView::ChangeCostume);
    WardrobePreviewController::OnBuyNotEnought.Add(this, &WardrobePaneView::WardrobePreviewControllerOnOnBuyNotEnought);
    if (m_blimkScroll) {
        m_blimkScroll->OnPageScrollChanged.Add(this, &WardrobePaneView::ScrollPageChange);
    }
}

void WardrobePaneView::OnDisable() {
    WardrobeCostumeController::OnCostumeClicked.Remove(this, &WardrobePaneView::SelectCostume);
    WardrobePreviewController::OnSelectCostume.Remove(this, &WardrobePaneView::ChangeCostume);
    WardrobePreviewController::OnBuyNotEnought.Remove(this,
                                                      &WardrobePaneView::WardrobePreviewControllerOnOnBuyNotEnought);
    if (m_blimkScroll) {
        m_blimkScroll->OnPageScrollChanged.Remove(this, &WardrobePaneView::ScrollPageChange);
    }
}

// Returns to the default character, so each showing starts there and not at the character viewed
// last.
void WardrobePaneView::SetData(StateGraph* collectionFsm) {
    m_collectionFsm = collectionFsm;
    _selectedBlimk = DEFAULTBLIMK;
}

// Lists owned costumes first, then those on offer by rising unlock level; the stable sort keeps
// the manager's order for equal levels. If c is owned and a, b and c unlock at 9, 4 and 2, the
// result is c, b, a. A disabled costume is left out of the offers but still listed when owned.
std::vector<std::string> WardrobePaneView::CostumesInOrder(const std::string& npcId) {
    const CostumesManager* costumes = Costumes();
    if (costumes == nullptr) {
        return {};
    }
    std::vector<std::string> ids = costumes->GetNpcOwnedCostumesData(npcId);
    std::vector<const CostumeData*> offered = costumes->GetNpcCostumesData(npcId);
    std::ranges::stable_sort(offered, std::less{}, &CostumeData::unlockLevel);
    for (const CostumeData* costume : offered) {
        if (costume->isEnable && std::ranges::find(ids, costume->id) == ids.end()) {
            ids.push_back(costume->id);
        }
    }
    return ids;
}

// Fills the preview, title, list and banner for the selected character. Cells are appended without
// clearing, so the list must be empty on entry: ChangeBlimkPane and ChangeCostume empty it just
// before, and HidePane empties it ahead of the next ShowPane.
void WardrobePaneView::Init() {
    if (m_previewController) {
        // The character is handed over first, because the preview's Init selects whichever one it
        // holds.
        m_previewController->SetData(_selectedBlimk);
        m_previewController->Init();
    }
    if (m_wardrobePaneCG) {
        m_wardrobePaneCG->SetAlpha(1);
    }
    if (m_blimkTitle) {
        if (const BlimkData* blimk = BlimkDatabase::Instance()->TryGetBlimkData(_selectedBlimk)) {
            m_blimkTitle->SetText(Localization::GetText(blimk->nameLocalizationId));
        }
    }
    if (m_costumeElement && m_scrollParent) {
        for (const std::string& costumeId : CostumesInOrder(_selectedBlimk)) {
            Node* cell = Clone(*m_costumeElement->GetNode(), m_scrollParent);
            // The clone is switched on explicitly, so the template cell may itself be inactive in
            // the scene.
            cell->SetActive(true);
            auto* controller = cell->GetComponent<WardrobeCostumeController>();
            // The id goes in before Init, which reads it to fill the cell.
            controller->SetData(costumeId);
            controller->Init();
            _costumesElementList.emplace_back(cell);
        }
    }
    if (GetNode()->IsActiveInHierarchy()) {
        StartRoutine(RelayoutList());
    }
    CollectionSpecialSale::ShowFirstSale(m_saleBanner.Get(), &SpecialSaleData::isWardrobeCollectionPlacement);
}

// Switches the size fitter off for one frame and on again, so that it fits the content anew after
// the cells have changed. The fitter is tested again after the wait because it may be gone by
// then.
Routine WardrobePaneView::RelayoutList() {
    if (!m_contentSizeFitter) {
        co_return;
    }
    m_contentSizeFitter->SetEnabled(false);
    co_await NextFrame();
    if (m_contentSizeFitter) {
        m_contentSizeFitter->SetEnabled(true);
    }
}

void WardrobePaneView::ResetBlimkScroll() {
    if (m_blimkScroll) {
        m_blimkScroll->SetPage(1, true);
    }
}

// The character is set before Init reads it. The carousel is moved last, and a page change it
// reports goes through ScrollPageChange, which clears the list before refilling it.
void WardrobePaneView::ShowPane(const PaneContext& context) {
    SetData(context.collectionFsm);
    Init();
    ResetBlimkScroll();
}

void WardrobePaneView::HidePane() {
    // The carousel is reset before the clearing: a page change reported during the reset would
    // fill the list again, so the cells have to be removed last.
    ResetBlimkScroll();
    ClearPane();
}

void WardrobePaneView::ClearPane() {
    RemoveAllItems();
    if (m_wardrobePaneCG) {
        m_wardrobePaneCG->SetAlpha(0);
    }
}

// A cell may already be gone, so each reference is tested before Destroy. Clearing the list then
// lets Init append from empty.
void WardrobePaneView::RemoveAllItems() {
    for (const Ref<Node>& cell : _costumesElementList) {
        if (cell) {
            Destroy(cell.Get());
        }
    }
    _costumesElementList.clear();
}

// Removes the old character's cells before the selection changes and Init builds the new ones.
// Passing the current character simply rebuilds its list.
void WardrobePaneView::ChangeBlimkPane(const std::string& newBlimk) {
    RemoveAllItems();
    _selectedBlimk = newBlimk;
    Init();
}

void WardrobePaneView::SelectCostume(const std::string& costumeId) {
    if (m_previewController) {
        m_previewController->SetElement(costumeId);
    }
}

// The id isn't needed: the preview has already stored the choice, and the rebuild reads the worn
// costume back, which moves the check mark and hides the select button.
void WardrobePaneView::ChangeCostume(const std::string& /*costumeId*/) {
    RemoveAllItems();
    Init();
}

void WardrobePaneView::ScrollPageChange(int index) {
    // Pages without a character are ignored; with three ids, indices 0 to 2 are accepted and -1 or
    // 3 changes nothing.
    if (index >= 0 && index < static_cast<int>(m_blimkIds.size())) {
        ChangeBlimkPane(m_blimkIds[static_cast<std::size_t>(index)]);
    }
}

void WardrobePaneView::WardrobePreviewControllerOnOnBuyNotEnought(Vec2 position, const std::string& key) {
    // Passes on shortages of both currencies despite the event's name; the key says whether coins
    // or berries are lacking.
    NotEnoughBlimkberriesEvent.Invoke(position, key);
}

// Gives the ids in the order the cells were added, leaving out cells whose node has been destroyed
// while the list still refers to it.
std::vector<std::string> WardrobePaneView::ListedCostumes() const {
    std::vector<std::string> ids;
    for (const Ref<Node>& cell : _costumesElementList) {
        if (cell && !cell->IsDestroyed()) {
            ids.push_back(cell->GetComponent<WardrobeCostumeController>()->CostumeId());
        }
    }
    return ids;
}

} // namespace Vektal
