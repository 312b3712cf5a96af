/*
 * Handles buying and placing in the decorations tab, on top of the paging inherited from
 * DecorationsPanePages. ShowPane builds the lists and starts the display, or leaves that to
 * OnEnable while the drawer is closed. A cell's buy event reaches BuyButton, which fills the
 * detail card and subscribes to it; the card's purchase returns to BuyFromDetailView, which adds a
 * copy to the placemat model and asks for it to be placed. The tutorial lays a copied cell and a
 * second Buy button over the real ones, and its final tap goes through the same card and the same
 * handlers.
 */
#include "Blimks/Village/Panes/Decorations/DecorationsPaneView.h"

#include "Blimks/Village/Panes/Decorations/DecorationDetailView.h"
#include "Blimks/Village/Panes/NpcItemView.h"
#include "Blimks/Village/Panes/PaneScroller.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "Blimks/Village/Requests/BlimksRequestService.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Widgets/PageButtonHorizontalScroll.h"
#include "engine/Core/Log.h"
#include "engine/Data/Fields.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Record/IdLists.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

/// Where the tutorial's cell waits before it is laid over the real one.
constexpr Vec2 OutOfSight{-10000, 0};

// Answers false when there is no request service, so the tutorial's cell can still be built
// without one.
bool IsFtueDecorationRequested(const std::string& decorationId) {
    const BlimksRequestService* requests = BlimksRequestService::Instance();
    return requests != nullptr && requests->IsDecorRequestNotFulfilled(decorationId);
}

} // namespace

void DecorationsPaneView::Describe(Fields<DecorationsPaneView>& fields) {
    fields.Base<DecorationsPanePages>();
    fields.Add("m_decorationDetailView", &DecorationsPaneView::m_decorationDetailView);
    fields.Add("m_purchaseSFX", &DecorationsPaneView::m_purchaseSFX);
    fields.Add("m_fakePinkHouseParent", &DecorationsPaneView::m_fakePinkHouseParent);
    fields.Add("m_fakePinkHousePurchaseParent", &DecorationsPaneView::m_fakePinkHousePurchaseParent);
    fields.Add("m_fakePurchaseButtonParent", &DecorationsPaneView::m_fakePurchaseButtonParent);
    fields.Add("m_ftueScrimObject", &DecorationsPaneView::m_ftueScrimObject);
    fields.Add("m_npcItemView", &DecorationsPaneView::m_npcItemView);
}

void DecorationsPaneView::Start() {
    // The scrim is raised by MakeFtueFakeCell and SetupPurchaseFTUE1 and lowered again by
    // SetupPurchaseFTUE2.
    if (m_ftueScrimObject) {
        m_ftueScrimObject->SetActive(false);
    }
    if (m_fakePurchaseButtonParent) {
        // This listener stays for the pane's lifetime. What a tap leads to depends on the callback
        // that SetupPurchaseFTUE2 has stored at that moment.
        m_fakePurchaseButtonParent->ClickEvent.Add(this, &DecorationsPaneView::FakePurchaseButtonPressed);
    }
    DecorationsPanePages::Start();
}

void DecorationsPaneView::OnDestroy() {
    if (m_fakePurchaseButtonParent) {
        m_fakePurchaseButtonParent->ClickEvent.Remove(this, &DecorationsPaneView::FakePurchaseButtonPressed);
    }
    DecorationsPanePages::OnDestroy();
}

void DecorationsPaneView::ShowPane(const PaneContext& context) {
    // The catalogue is kept as a plain pointer and not owned. AddNpcToModel reads it again at
    // purchase time, so it must outlive the showing of the pane.
    m_blimkDb = context.catalogue ? context.catalogue : BlimkDatabase::Instance();
    m_placematViewModel = context.placematViewModel;
    SetCollectionFsm(context.collectionFsm);
    // The lists must be built before the display starts: its routine looks through them for the
    // forced decoration and skips locations that have no list.
    m_lists.Build(*m_blimkDb, *CollectionLocationDatabase::Instance(), BlimksSaveService::Record());
    // A routine started under an inactive drawer would never run.
    m_displayPending = !GetNode()->IsActiveInHierarchy();
    if (!m_displayPending) {
        StartDisplay();
    }
}

void DecorationsPaneView::OnEnable() {
    DecorationsPanePages::OnEnable();
    // The flag is cleared even when the pane is not shown, so one ShowPane leads to at most one
    // deferred display and a later enabling does not repeat it.
    if (std::exchange(m_displayPending, false) && IsShown()) {
        StartDisplay();
    }
}

int DecorationsPaneView::GetPurchaseCountForDecoration(std::string_view npcId) const {
    return CountDecorationPurchases(BlimksSaveService::Record().placematPositions.npcs, npcId);
}

std::string DecorationsPaneView::GetCurrentLocation() const {
    return BlimksSaveService::Record().CurrentCollectionLocationId;
}

std::string DecorationsPaneView::GetCurrentLocationTheme() const {
    return CollectionLocationDatabase::Instance()->GetThemeByLocationId(GetCurrentLocation());
}

bool DecorationsPaneView::IsStoreFTUEShown() const {
    return BlimksSaveService::Record().blimkberryDecorationsFTUEShown;
}

// Buying

DecorationItemRow DecorationsPaneView::MissingMandatoryRow() const {
    BlimksPlayerData& record = BlimksSaveService::Record();
    LocationManager* locations = LocationManager::Instance();
    const std::optional<LocationConfigData> config =
        locations ? locations->GetLocationConfigData(record.CurrentCollectionLocationId) : std::nullopt;
    // A location without a configuration or a decoration set has nothing mandatory, and the set is
    // dereferenced further down.
    if (!config || !config->decorationSet) {
        return nullptr;
    }
    const std::vector<std::string> placed =
        record.GetNPCInLocation(record.CurrentCollectionLocationId, NpcType::DECORATION, true);
    // The set's own order decides. With mandatory a, b, c and a and c already placed, the loop
    // passes a and returns the row of b.
    for (const std::string& id : config->decorationSet->mandatoryDecorations) {
        if (!IdLists::Has(placed, id)) {
            return m_lists.FindRow(id);
        }
    }
    return nullptr;
}

void DecorationsPaneView::BuyButton(NpcItemView* npcItemView, DecorationItemRow decorationItemData) {
    if (!m_decorationDetailView) {
        Log::Error("The decorations pane has no detail card");
        return;
    }
    if (!decorationItemData) {
        // A cell may ask for a purchase without naming a row. The search comes before the card,
        // the pager and the info button are touched, so giving up here leaves the pane as it was.
        decorationItemData = MissingMandatoryRow();
        if (!decorationItemData) {
            // Before anything is spent: there is nothing to buy.
            Log::Warning("A purchase was asked for without a decoration, and {} lacks none; nothing is bought",
                         GetCurrentLocation());
            return;
        }
    }
    SubscribeDetailView();
    // The row is moved into the card and must not be read below this line. The handlers are
    // already attached when the card receives it.
    m_decorationDetailView->SetData(std::move(decorationItemData), npcItemView);
    // The pager and the info button rest while the card is up. OnDecorationDetailViewCancelClicked
    // brings the pager back; CancelFromDetailView and BuyFromDetailView bring back the info
    // button.
    if (PageButtonHorizontalScroll* pager = ThemeScroll()) {
        pager->SetEnabled(false);
    }
    if (Button* info = InfoButton()) {
        info->GetNode()->SetActive(false);
    }
    // Has to follow SetData, because it looks at whether the card's node is active.
    ShowTutorialPurchaseButton();
}

void DecorationsPaneView::SubscribeDetailView() {
    // Once, however often the card is opened, closed by the tutorial or refused: a second subscription would grant a
    // second copy for one payment.
    UnsubscribeDetailView();
    m_decorationDetailView->BuyButtonAction.Add(this, &DecorationsPaneView::BuyFromDetailView);
    m_decorationDetailView->CancelButtonAction.Add(this, &DecorationsPaneView::CancelFromDetailView);
    m_decorationDetailView->ShowNotEnoughCurrencyAction.Add(this, &DecorationsPaneView::ShowNotEnoughCurrency);
}

// Takes off the three purchase actions. The card's CancelEvent is a separate subscription, kept by
// SubscribeDetailViewCancel for as long as the pane is shown.
void DecorationsPaneView::UnsubscribeDetailView() {
    if (m_decorationDetailView) {
        m_decorationDetailView->BuyButtonAction.RemoveAll(this);
        m_decorationDetailView->CancelButtonAction.RemoveAll(this);
        m_decorationDetailView->ShowNotEnoughCurrencyAction.RemoveAll(this);
    }
}

void DecorationsPaneView::SubscribeDetailViewCancel(bool subscribe) {
    if (!m_decorationDetailView) {
        return;
    }
    // Removing first keeps a single handler when the display routine subscribes again without a
    // HidePane in between.
    m_decorationDetailView->CancelEvent.Remove(this, &DecorationsPaneView::OnDecorationDetailViewCancelClicked);
    if (subscribe) {
        m_decorationDetailView->CancelEvent.Add(this, &DecorationsPaneView::OnDecorationDetailViewCancelClicked);
    }
}

void DecorationsPaneView::HideDetailView() {
    UnsubscribeDetailView();
    if (m_decorationDetailView) {
        m_decorationDetailView->HideView();
    }
    // Worked out again now that the card has been told to hide: with the card inactive, the
    // tutorial's button goes and the X is allowed again.
    ShowTutorialPurchaseButton();
}

void DecorationsPaneView::CancelFromDetailView() {
    UnsubscribeDetailView();
    if (Button* info = InfoButton()) {
        info->GetNode()->SetActive(true);
    }
}

void DecorationsPaneView::ShowNotEnoughCurrency(Vec2 position) {
    NotEnoughBlimkberriesEvent.Invoke(position, "NotEnoughBlimkberriesText");
}

void DecorationsPaneView::BuyFromDetailView(const DecorationItemRow& decorationItemData, NpcItemView* npcItemView) {
    // Comes off before anything is granted, so one opening of the card yields one copy. The next
    // BuyButton subscribes afresh.
    UnsubscribeDetailView();
    if (Button* info = InfoButton()) {
        info->GetNode()->SetActive(true);
    }
    if (!decorationItemData || decorationItemData->decorationId.empty()) {
        Log::Error("The detail card raised a purchase without a decoration");
        return;
    }
    // The position tells the drawer where the purchase was made. Without a cell or its tooltip
    // root it is the default vector, and the purchase still goes through.
    const Vec2 position = npcItemView && npcItemView->tooltipRoot() ? npcItemView->tooltipRoot()->Position() : Vec2();
    // The card's purchase saves the record once this has granted the copy.
    BuyDecoration(*decorationItemData, position);
    if (m_purchaseSFX && AudioManager::Instance()) {
        AudioManager::Instance()->PlaySoundEffect(m_purchaseSFX);
    }
}

void DecorationsPaneView::BuyDecoration(const DecorationItemData& itemData, Vec2 position) {
    BlimksPlayerData& record = BlimksSaveService::Record();
    // The unlocked list holds decorations, not copies. Buying the same one a second time leaves
    // this list alone and skips the analytics update, yet the model below still gains another
    // entry.
    if (IdLists::AddOnce(record.unlockedNPCs, itemData.decorationId)) {
        Halvex::Analytics::UpdatePlayerInventory();
    }
    // The copy has to be in the model before the drawer is asked to place it.
    AddNpcToModel(itemData);
    // The drawer flies it onto the grid, or says that there is no room; the copy waits in storage either way.
    RequestPlace(position, itemData.decorationId);
}

void DecorationsPaneView::AddNpcToModel(const DecorationItemData& itemData) {
    const BlimkDatabase* catalogue = m_blimkDb ? m_blimkDb : BlimkDatabase::Instance();
    const DecorationData* decoration = catalogue->TryGetDecorationData(itemData.decorationId);
    // The catalogue's spelling of the id is preferred; the row's own id serves when the catalogue
    // does not know the decoration.
    const std::string id = decoration ? decoration->id : itemData.decorationId;
    // A copy carries two ids: its own, made from the decoration's id, and the decoration's. The
    // tutorial's copy takes its own id from a different function than an ordinary purchase. The
    // Inventory location marks the copy as stored, not standing anywhere.
    NpcPlacematData copy(IsFtue() ? NpcPlacematData::TutorialDecorationId(id) : NpcPlacematData::NewDecorationId(id),
                         id, LocationIds::Inventory, int2(0, 0), true);
    std::shared_ptr<IPlacematModel> model =
        m_placematViewModel && m_placematViewModel->Model() ? m_placematViewModel->Model() : nullptr;
    if (!model) {
        // Without a view model, or with one that has no model yet, the purchase is written through
        // a fresh local player model instead.
        model = std::make_shared<LocalPlayerPlacematModel>();
    }
    // SetNpcs takes the whole list, so the present entries are copied, extended and handed back.
    // Three entries become four with the new one last; a missing list counts as empty.
    std::vector<NpcPlacematData> npcs = model->Npcs() ? *model->Npcs() : std::vector<NpcPlacematData>{};
    npcs.push_back(std::move(copy));
    model->SetNpcs(std::move(npcs));
}

// The tutorial's purchase

void DecorationsPaneView::MakeFtueFakeCell(DecorationLocationGroup& focusGroup) {
    if (!m_fakePinkHouseParent || !m_npcItemView) {
        Log::Warning("The decorations pane has no place for the tutorial's cell");
        return;
    }
    const Rect rect = focusGroup.GetFocusItemRect(false);
    // The block and its row are remembered because DelaySetupPurchaseFtue1 needs the block later,
    // when the copied cell is laid over the real one.
    m_itemLocationGroupView = &focusGroup;
    m_decorationItemDataFtue = focusGroup.GetFocusItemData();
    // One copied cell exists at a time; an earlier one goes before the member is overwritten, or
    // its node would stay under the parent.
    RemoveFtueFakeCell();
    m_fakeItemViewFtue = Instantiate<NpcItemView>(m_npcItemView, m_fakePinkHouseParent);
    if (!m_fakeItemViewFtue) {
        Log::Error("The decorations pane's cell template has no cell");
        return;
    }
    // The copy takes the real cell's size, so that it covers it exactly once the parent has been
    // moved.
    m_fakeItemViewFtue->GetNode()->SetSize(rect.Size());
    m_fakeItemViewFtue->GetNode()->SetLocalPosition(Vec2(0));
    m_fakePinkHouseParent->SetActive(true);
    // The copy raises the same events as a real cell and is wired to the same handlers, so a tap
    // on it opens the ordinary detail card.
    m_fakeItemViewFtue->BuyButtonClickedEvent.Add(this, &DecorationsPaneView::BuyButton);
    m_fakeItemViewFtue->PlaceClickedEvent.Add(this, &DecorationsPaneView::PlaceDecoration);
    m_fakeItemViewFtue->SetData(m_decorationItemDataFtue, NpcType::DECORATION, CollectionFsm(), false, true, true,
                                false, true, IsFtueDecorationRequested(FocusDecoration()));
    // The parent is active but parked off screen until DelaySetupPurchaseFtue1 has centred the
    // real cell and knows where to put the copy.
    m_fakePinkHouseParent->SetPosition(OutOfSight);
    if (m_ftueScrimObject) {
        m_ftueScrimObject->SetActive(true);
    }
}

// Also called by the base whenever a page is cleared. The member becomes null, which a waiting
// DelaySetupPurchaseFtue1 tests before it touches the copy.
void DecorationsPaneView::RemoveFtueFakeCell() {
    if (m_fakeItemViewFtue) {
        m_fakeItemViewFtue->BuyButtonClickedEvent.RemoveAll(this);
        m_fakeItemViewFtue->PlaceClickedEvent.RemoveAll(this);
        m_fakeItemViewFtue->RemoveButtonEvent(this);
        Destroy(m_fakeItemViewFtue->GetNode());
    }
    m_fakeItemViewFtue = nullptr;
}

// The tutorial's purchases (ShopFTUEAction and BlimkRequestFTUEAction): the first purchase forces its house with the
// tutorial's copy of the cell, which SetupPurchaseFTUE1 shows once the pane has loaded, and its tap leads to
// SetupPurchaseFTUE2; the first request forces its decoration without the copy and goes to SetupPurchaseFTUE2 at once.
void DecorationsPaneView::SetupPurchaseFTUE1(std::function<void()> callback) {
    // The copy is made while the pane loads, so this has to be called after that. Without a copy
    // the callback is dropped and never runs.
    if (!m_fakeItemViewFtue) {
        return;
    }
    if (m_ftueScrimObject) {
        m_ftueScrimObject->SetActive(true);
    }
    // Registered before the routine adds the pane's own handler. That one calls
    // ClearPurchaseFTUE1, which removes both, so the tutorial's callback must come first.
    m_fakeItemViewFtue->AddButtonEvent(this, std::move(callback));
    StartRoutine(DelaySetupPurchaseFtue1());
}

Routine DecorationsPaneView::DelaySetupPurchaseFtue1() {
    Ref<DecorationLocationGroup> group = m_itemLocationGroupView;
    if (!group || !Scroller()) {
        co_return;
    }
    // The real cell is scrolled into view first, since its view may not exist until then; the loop
    // below waits for it frame by frame and ends early if the block goes away.
    co_await Scroller()->StartCenterItem(group->GetFocusItemRect(false), false);
    while (group && group->GetFocusItemView() == nullptr) {
        co_await NextFrame();
    }
    // Frames have passed, and a page change in between may have removed the block or the copy.
    if (!group || !m_fakeItemViewFtue || !m_fakePinkHouseParent) {
        co_return;
    }
    m_fakePinkHouseParent->SetActive(true);
    // Over the middle of the real cell, whose pivot need not be its middle as the copy's is.
    m_fakePinkHouseParent->SetPosition(group->GetFocusItemView()->GetNode()->WorldRect().Center());
    m_fakeItemViewFtue->AddButtonEvent(this, [this] { ClearPurchaseFTUE1(); });
    co_await NextFrame();
    if (m_fakePinkHouseParent) {
        m_fakePinkHouseParent->SetAsLastSibling();
    }
}

void DecorationsPaneView::ClearPurchaseFTUE1() {
    if (m_fakePinkHouseParent) {
        m_fakePinkHouseParent->SetActive(false);
    }
    // The tutorial's own callback has run by now; this pane's are all that it removes.
    if (m_fakeItemViewFtue) {
        m_fakeItemViewFtue->RemoveButtonEvent(this);
    }
}

void DecorationsPaneView::SetupPurchaseFTUE2(std::function<void()> callback) {
    if (m_ftueScrimObject) {
        m_ftueScrimObject->SetActive(false);
    }
    // Works in either order with the card: if it is not open yet, BuyButton calls
    // ShowTutorialPurchaseButton again once it is.
    m_fakePurchaseButtonEvent = std::move(callback);
    ShowTutorialPurchaseButton();
}

void DecorationsPaneView::ShowTutorialPurchaseButton() {
    // The tutorial's Buy lies over the card's own and stands only with the card. The tutorial leads on only through
    // it, so the card offers no X meanwhile: closing the card would leave the player in a tutorial with nothing to do.
    const bool tutorial =
        m_fakePurchaseButtonEvent && m_decorationDetailView && m_decorationDetailView->GetNode()->IsActiveSelf();
    // With a callback stored but the card closed, the button is hidden and the X allowed; once
    // both hold, the button shows and the X goes.
    if (m_fakePinkHousePurchaseParent) {
        m_fakePinkHousePurchaseParent->SetActive(tutorial);
    }
    if (m_decorationDetailView) {
        m_decorationDetailView->SetCancelShown(!tutorial);
    }
}

void DecorationsPaneView::FakePurchaseButtonPressed() {
    if (m_fakePurchaseButtonEvent) {
        // A copy is called because the callback may itself store a new one or clear the member,
        // which would destroy the function while it runs.
        const std::function<void()> callback = m_fakePurchaseButtonEvent;
        callback();
    }
    ClearPurchaseFTUE2();
}

void DecorationsPaneView::ClearPurchaseFTUE2() {
    // Cleared first, so that HideDetailView below finds no tutorial in progress and gives the card
    // its X back.
    m_fakePurchaseButtonEvent = nullptr;
    // Only a card on screen is bought from: a hidden one still holds the last decoration it showed.
    if (m_decorationDetailView && m_decorationDetailView->GetNode()->IsActiveSelf()) {
        // The card answers through BuyButtonAction, which leads to BuyFromDetailView. The handlers
        // must therefore still be attached here, and HideDetailView has to come last.
        m_decorationDetailView->HandleBuyButtonClick();
    }
    if (m_fakePinkHousePurchaseParent) {
        m_fakePinkHousePurchaseParent->SetActive(false);
    }
    // Hiding the card takes the pane's handlers off it too, so a refused purchase leaves none behind.
    HideDetailView();
}

} // namespace Vektal
