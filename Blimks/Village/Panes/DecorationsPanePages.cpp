/*
 * Shows decorations one theme at a time, as a scrolling page of location headers and blocks of
 * cells. SetDisplayRoutine chooses the theme and turns the pager, which calls ScrollPageChange;
 * that clears the old page and starts CreateDecorationViews. When the layout has settled,
 * CenterFocus brings the current location into view and, for a forced decoration, opens its card
 * through the derived pane's BuyButton. The steps share the lists of blocks and headers, the
 * chosen theme and the focus, and they run as routines over several frames, so a page must be
 * cleared before the next is built.
 */
#include "Blimks/Village/Panes/DecorationsPanePages.h"

#include "Blimks/Village/Panes/NpcItemView.h"
#include "Blimks/Village/Panes/PaneScroller.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Widgets/PageButtonHorizontalScroll.h"
#include "engine/Data/Fields.h"
#include "engine/Graph/StateGraph.h"
#include "engine/Render/Canvas.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Layout/Fitters.h"
#include "engine/UI/Scrolling/ScrollView.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>
#include <set>

namespace Vektal {

namespace {

/// Where a centred decoration's top lies below the page's own header, in the content's units.
constexpr float HeaderOffset = -245;

} // namespace

// --- The location's header ---

void DecorationHeaderUIElement::Describe(Fields<DecorationHeaderUIElement>& fields) {
    // These strings are the keys under which the scene sets the members, so a key has to change
    // together with the scene's data.
    fields.Add("m_nameLabel", &DecorationHeaderUIElement::m_nameLabel);
    fields.Add("m_progressLabel", &DecorationHeaderUIElement::m_progressLabel);
    fields.Add("m_barImage", &DecorationHeaderUIElement::m_barImage);
    fields.Add("m_collectedCheck", &DecorationHeaderUIElement::m_collectedCheck);
    fields.Add("m_barContent", &DecorationHeaderUIElement::m_barContent);
    fields.Add("m_collectContent", &DecorationHeaderUIElement::m_collectContent);
}

void DecorationHeaderUIElement::SetElement(const std::string& locationId) {
    m_locationId = locationId;
    const CollectionLocationDatabase* locations = CollectionLocationDatabase::Instance();
    if (m_nameLabel && locations != nullptr) {
        if (const CollectionLocationData* location = locations->GetLocationData(locationId)) {
            m_nameLabel->SetText(Localization::GetText(location->NameLocalizationId));
        }
    }
    BlimksPlayerData& record = BlimksSaveService::Record();
    // A location that the player's record does not know leaves the flag as it was.
    if (const PlayerRequestLocationData* requests = record.GetPlayerLocation(locationId)) {
        m_isRewarded = requests->isRequested;
    }
    if (m_progressLabel) {
        const std::vector<std::string> placed = record.GetNPCInLocation(locationId, NpcType::DECORATION, false);
        LocationManager* manager = LocationManager::Instance();
        const std::optional<LocationDecorationSet> set =
            manager != nullptr ? manager->GetLocationDecorationSet(locationId) : std::nullopt;
        // An empty mandatory list is left out, which also keeps the fraction for the bar from
        // dividing by zero.
        if (set && !set->mandatoryDecorations.empty()) {
            const std::vector<std::string>& mandatory = set->mandatoryDecorations;
            // Optional decorations that stand in the location do not count. With mandatory a, b,
            // c, d and a, c, x placed, the count is 2, the label reads 2/4 and the bar is half
            // full.
            const int count = static_cast<int>(std::ranges::count_if(
                placed, [&](const std::string& id) { return std::ranges::find(mandatory, id) != mandatory.end(); }));
            const int total = static_cast<int>(mandatory.size());
            m_isCompleted = count == total;
            // A rewarded location stays full whatever stands there now: the same example then
            // reads 4/4 with a full bar. The completed flag above still follows the real count.
            m_progressLabel->SetText(std::to_string(m_isRewarded ? total : count) + "/" + std::to_string(total));
            if (m_barImage) {
                m_barImage->SetFillAmount(m_isRewarded ? 1.0f : static_cast<float>(count) / static_cast<float>(total));
            }
        }
    }
    if (m_collectedCheck) {
        m_collectedCheck->SetActive(m_isRewarded);
    }
    if (m_barContent && m_collectContent) {
        m_collectContent->SetActive(false);
    }
}

// --- The pages ---

void DecorationsPanePages::Describe(Fields<DecorationsPanePages>& fields) {
    fields.Base<CollectionPane>();
    fields.Add("m_themeIds", &DecorationsPanePages::m_themeIds);
    fields.Add("m_themeScroll", &DecorationsPanePages::m_themeScroll);
    fields.Add("m_themeTitle", &DecorationsPanePages::m_themeTitle);
    fields.Add("m_infoButton", &DecorationsPanePages::m_infoButton);
    fields.Add("m_contentGroup", &DecorationsPanePages::m_contentGroup);
    fields.Add("m_headerTemplate", &DecorationsPanePages::m_headerTemplate);
    fields.Add("m_extraHeaderTemplate", &DecorationsPanePages::m_extraHeaderTemplate);
    fields.Add("m_groupTemplate", &DecorationsPanePages::m_groupTemplate);
    fields.Add("m_contentSizeFitter", &DecorationsPanePages::m_contentSizeFitter);
}

StateGraph* DecorationsPanePages::CollectionFsm() const {
    return m_collectionFsm;
}

void DecorationsPanePages::SetCollectionFsm(StateGraph* fsm) {
    m_collectionFsm = fsm;
}

void DecorationsPanePages::Start() {
    if (m_themeScroll) {
        m_themeScroll->OnPageScrollChanged.Add(this, &DecorationsPanePages::ScrollPageChange);
    }
    CollectionPane::Start();
}

void DecorationsPanePages::OnDestroy() {
    if (m_themeScroll) {
        m_themeScroll->OnPageScrollChanged.RemoveAll(this);
    }
}

// Only remembers the wish; the next display reads it to choose the page, and CenterFocus acts on
// it. It has to be set before the pane is shown.
void DecorationsPanePages::ForceItemPurchase(const std::string& decorId, bool isFtue) {
    m_focusDecoration = decorId;
    m_isFtue = isFtue;
}

void DecorationsPanePages::ClearForcedItemPurchase() {
    // CenterFocus clears the focus by itself once it has opened the card, but the tutorial flag is
    // reset here.
    m_focusDecoration.clear();
    m_isFtue = false;
}

void DecorationsPanePages::StartDisplay() {
    StartRoutine(SetDisplayRoutine());
}

Routine DecorationsPanePages::SetDisplayRoutine() {
    if (m_themeScroll) {
        m_themeScroll->SetEnabled(true);
    }
    if (m_infoButton) {
        // The routine runs at each showing, so the old handler comes off first; otherwise one tap
        // would open the popups several times.
        m_infoButton->ClickEvent.RemoveAll(this);
        m_infoButton->ClickEvent.Add(this, &DecorationsPanePages::InfoButtonClicked);
    }
    SubscribeDetailViewCancel(true);
    if (m_contentGroup) {
        // Undoes the zero that HidePane leaves behind.
        m_contentGroup->SetAlpha(1);
    }
    m_currentTabLocationTheme = GetCurrentLocationTheme();
    // A forced decoration overrides the player's current theme: the first location whose list
    // holds it, with catalogue data, decides the page.
    if (!m_focusDecoration.empty()) {
        for (const std::string& location : LocationsWithLists()) {
            const std::vector<DecorationItemRow>* rows = GetDecorationsForLocation(location);
            const auto found = rows != nullptr
                                   ? std::ranges::find_if(*rows,
                                                          [&](const DecorationItemRow& row) {
                                                              return row && row->decorationId == m_focusDecoration;
                                                          })
                                   : std::vector<DecorationItemRow>::const_iterator{};
            // The null test has to stand first, because without rows the iterator belongs to no
            // list and may not be compared.
            if (rows != nullptr && found != rows->end() && (*found)->decorationData != nullptr) {
                m_currentTabLocationTheme = (*found)->decorationData->npcThemeType;
                break;
            }
        }
    }
    const auto theme = std::ranges::find(m_themeIds, m_currentTabLocationTheme);
    // An index counted from 0, or -1 for a theme that the pane does not list. The third theme has
    // index 2 and is page 3 for the pager.
    const int themeIndex = theme != m_themeIds.end() ? static_cast<int>(theme - m_themeIds.begin()) : -1;
    co_await NextFrame();
    if (m_themeScroll) {
        // Pages count from 1; the pager then shows the page through ScrollPageChange.
        m_themeScroll->SetPage(themeIndex + 1, true);
    } else {
        // Without a pager the page is built directly, and an unlisted theme falls back to the
        // first page.
        ScrollPageChange(std::max(themeIndex, 0));
    }
    // The page turn goes through RemoveAllItemLocationGroups, which stops the pane's routines.
    // Work that has to happen should not be placed after it in this routine.
    co_await NextFrame();
}

void DecorationsPanePages::ScrollPageChange(int pageIndex) {
    // Counts from 0 here, unlike SetPage. With four themes 0 to 3 are accepted, and other values
    // leave the present page standing.
    if (pageIndex < 0 || pageIndex >= static_cast<int>(m_themeIds.size())) {
        return;
    }
    m_currentTabLocationTheme = m_themeIds[static_cast<std::size_t>(pageIndex)];
    if (m_themeTitle) {
        const CollectionLocationDatabase* locations = CollectionLocationDatabase::Instance();
        const CollectionThemeData* themeData =
            locations != nullptr ? locations->GetThemeData(m_currentTabLocationTheme) : nullptr;
        m_themeTitle->SetText(themeData != nullptr ? Localization::GetText(themeData->NameLocalizationId)
                                                   : std::string());
    }
    // Must come before the new routine is started, since it stops the pane's running routines and
    // would stop that one too.
    RemoveAllItemLocationGroups();
    StartRoutine(CreateDecorationViews());
    if (PaneScroller* scroller = Scroller()) {
        scroller->ResetScroll();
    }
    // Turning to a page is what marks its unlocked decorations as seen.
    HandleTabClickedEvent(m_currentTabLocationTheme);
}

void DecorationsPanePages::HandleTabClickedEvent(const std::string& themeId) {
    const CollectionLocationDatabase* locations = CollectionLocationDatabase::Instance();
    BlimksPlayerData& record = BlimksSaveService::Record();
    if (locations != nullptr) {
        for (const std::string& location : locations->GetLocationInTheme(themeId)) {
            const std::vector<DecorationItemRow>* rows = GetDecorationsForLocation(location);
            if (rows == nullptr) {
                continue;
            }
            for (const DecorationItemRow& row : *rows) {
                // A locked decoration is passed over, so it is still unseen on the day it unlocks.
                // The search keeps an id from being recorded twice.
                if (row && row->isUnlocked &&
                    std::ranges::find(record.decorationsSeenInventory, row->decorationId) ==
                        record.decorationsSeenInventory.end()) {
                    record.decorationsSeenInventory.push_back(row->decorationId);
                }
            }
        }
    }
    // Saved on each page change, even if no id was added. The event follows, so its listeners find
    // the record already updated.
    if (BlimksSaveService* saves = BlimksSaveService::Instance()) {
        saves->Save(false);
    }
    TabClickedEvent.Invoke();
}

void DecorationsPanePages::AddGroup(const std::string& locationId, bool mandatory) {
    PaneScroller* scroller = Scroller();
    Node* content = scroller != nullptr ? scroller->Content() : nullptr;
    Node* made = content != nullptr ? Instantiate(m_groupTemplate, content) : nullptr;
    auto* group = made != nullptr ? made->GetComponent<DecorationLocationGroup>() : nullptr;
    if (group == nullptr) {
        // An instance without the block component would stay in the content as an empty child, out
        // of reach of RemoveAllItemLocationGroups, so it is destroyed at once.
        if (made != nullptr) {
            Destroy(made);
        }
        Log::Error("The decorations pane's block template has no location block");
        return;
    }
    made->SetLocalPosition({0, 0});
    // The block receives the theme, the focus and the tutorial flag here, so they must be settled
    // before the page is built.
    group->SetData(*this, m_collectionFsm, scroller->View(), m_currentTabLocationTheme, m_focusDecoration, m_isFtue,
                   locationId, mandatory);
    m_decorationItemsLocationGroups.emplace_back(group);
}

Routine DecorationsPanePages::CreateDecorationViews() {
    PaneScroller* scroller = Scroller();
    if (scroller != nullptr && scroller->Content() != nullptr) {
        Node* content = scroller->Content();
        // The new page starts at its top. The velocity is zeroed so that a swipe on the previous
        // page does not carry on into this one.
        content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
        scroller->View()->SetVelocity(Vec2(0));
        scroller->SetScrolling(true);
    }
    std::vector<std::string> locations;
    if (const CollectionLocationDatabase* catalogue = CollectionLocationDatabase::Instance()) {
        for (const std::string& id : catalogue->GetLocationInTheme(m_currentTabLocationTheme)) {
            // Each location is taken once, in the order of its first appearance: a, b, a gives a,
            // b.
            if (std::ranges::find(locations, id) == locations.end()) {
                locations.push_back(id);
            }
        }
    }
    // Only the references are dropped here. The nodes of the previous page were destroyed by
    // RemoveAllItemLocationGroups before this routine was started.
    m_decorationItemsLocationGroups.clear();
    m_headersElements.clear();
    m_locationGroupSelected = false;
    Node* content = scroller != nullptr ? scroller->Content() : nullptr;
    LocationManager* manager = LocationManager::Instance();
    for (const std::string& location : locations) {
        // A location without a list gets neither header nor block.
        if (GetDecorationsForLocation(location) == nullptr || content == nullptr) {
            continue;
        }
        if (m_headerTemplate) {
            Node* header = Instantiate(m_headerTemplate, content);
            if (auto* element = header->GetComponent<DecorationHeaderUIElement>()) {
                element->SetElement(location);
            }
            m_headersElements.emplace_back(header);
        }
        const std::optional<LocationDecorationSet> set =
            manager != nullptr ? manager->GetLocationDecorationSet(location) : std::nullopt;
        // A location with a set gets its mandatory block, then the extra header if at least one
        // optional decoration is available, then the optional block. One without a set gets a
        // single block, asked for as not mandatory.
        if (set) {
            const std::vector<DecorationItemRow> others = GetDecorations(location, false);
            const auto available =
                std::ranges::count_if(others, [](const DecorationItemRow& row) { return row && row->isAvailable; });
            AddGroup(location, true);
            if (available > 0 && m_extraHeaderTemplate) {
                m_headersElements.emplace_back(Instantiate(m_extraHeaderTemplate, content));
            }
            AddGroup(location, false);
        } else {
            AddGroup(location, false);
        }
    }
    if (m_contentSizeFitter) {
        // Switched off for a frame and on again for another, so that the content is measured with
        // the new children. CenterFocus reads rectangles from it and would otherwise scroll to
        // outdated places.
        m_contentSizeFitter->SetEnabled(false);
        co_await NextFrame();
        m_contentSizeFitter->SetEnabled(true);
        co_await NextFrame();
    } else {
        co_await NextFrame();
    }
    // The first match wins. As the mandatory block is added before the optional one, it is the
    // block that gets centred when the location has both.
    const std::string& current = BlimksSaveService::Record().CurrentCollectionLocationId;
    const auto focus =
        std::ranges::find_if(m_decorationItemsLocationGroups,
                             [&](const Ref<DecorationLocationGroup>& g) { return g && g->GetLocationId() == current; });
    // The page may belong to a theme without the current location; then nothing is centred and the
    // page stays at its top.
    if (focus == m_decorationItemsLocationGroups.end()) {
        PaneLoaded();
        co_return;
    }
    m_locationGroupSelected = true;
    co_await CenterFocus(*focus);
}

Node* DecorationsPanePages::HeaderOf(const std::string& locationId) const {
    for (const Ref<Node>& header : m_headersElements) {
        // The extra headers are in the same list, and a header without the location element is
        // passed over.
        const auto* element = header ? header->GetComponent<DecorationHeaderUIElement>() : nullptr;
        if (element != nullptr && element->LocationId() == locationId) {
            return header.Get();
        }
    }
    return nullptr;
}

// The reference is taken by value on purpose: the routine sleeps between frames, and the list it
// came from may be cleared meanwhile.
Routine DecorationsPanePages::CenterFocus(Ref<DecorationLocationGroup> group) {
    PaneScroller* scroller = Scroller();
    // The player cannot scroll against the movement below. The paths that finish normally switch
    // scrolling on again, except the tutorial's, which leaves it off.
    DeactivateScrollView();
    if (m_isFtue) {
        // The copied cell has to exist before PaneLoaded is called, because SetupPurchaseFTUE1,
        // which follows the loading, returns at once without it.
        MakeFtueFakeCell(*group);
        co_await EndOfFrame();
        PaneLoaded();
        co_return;
    }
    if (m_focusDecoration.empty()) {
        // The location's own header comes to the top, with its name and progress, and its first cells below it.
        const Rect first = group->GetFocusItemRect(true);
        Node* header = HeaderOf(group->GetLocationId());
        if (scroller != nullptr && header != nullptr) {
            co_await scroller->StartShowTop(scroller->ContentRectOf(*header));
        } else if (scroller != nullptr) {
            // Without a header to show, the first cell is centred instead, shifted by the offset.
            co_await scroller->StartCenterItem(first, true, HeaderOffset);
        }
        ActiveScrollView();
        PaneLoaded();
        co_return;
    }
    if (scroller != nullptr) {
        co_await scroller->StartCenterItem(group->GetFocusItemRect(false), true, HeaderOffset);
    }
    // A focus that the block does not list never gets a cell: the pane is loaded without a card, scrolling on, and the
    // focus stays for the next opening.
    const DecorationItemRow focusRow = group ? group->GetFocusItemData() : nullptr;
    if (!focusRow) {
        ActiveScrollView();
        PaneLoaded();
        co_return;
    }
    // The block may have no view for the cell until it has been scrolled to, so this waits a frame
    // at a time. It ends as well when the block is destroyed.
    while (group && group->GetFocusItemView() == nullptr) {
        co_await NextFrame();
    }
    if (!group) {
        co_return;
    }
    NpcItemView* cell = group->GetFocusItemView();
    // Tested again because ClearForcedItemPurchase may have run during the waits. In that case no
    // card opens and the cell plays its unlock sequence instead.
    if (!m_focusDecoration.empty()) {
        // Cleared before the card opens, so that the next showing does not force the same purchase
        // again. The row was fetched earlier and remains valid.
        m_focusDecoration.clear();
        BuyButton(cell, focusRow);
        ActiveScrollView();
        PaneLoaded();
        co_return;
    }
    cell->ShowUnlockSequence();
    if (focusRow->decorationData != nullptr) {
        ClearRecentlyUnlockedId(focusRow->decorationData->npcThemeType);
    }
    // The flags are taken back once the sequence has started, so it is not played again for the
    // same unlock. Scrolling waits until it has had its time.
    group->RemoveRecentlyUnlockedFlag();
    co_await Seconds(UnlockSequenceSeconds);
    ActiveScrollView();
    PaneLoaded();
}

void DecorationsPanePages::RemoveAllItemLocationGroups() {
    // Routines go first: one that is still building or centring would otherwise carry on with
    // blocks and headers destroyed below.
    StopAllRoutines();
    for (const Ref<DecorationLocationGroup>& group : m_decorationItemsLocationGroups) {
        if (group) {
            // The block lets go of its cells before its own node is destroyed.
            group->RemoveAllDecorations();
            Destroy(group->GetNode());
        }
    }
    m_decorationItemsLocationGroups.clear();
    for (const Ref<Node>& header : m_headersElements) {
        if (header) {
            Destroy(header.Get());
        }
    }
    m_headersElements.clear();
    // The tutorial's copy lies outside the scrolled content, so it needs its own removal.
    RemoveFtueFakeCell();
}

void DecorationsPanePages::HidePane() {
    RemoveAllItemLocationGroups();
    if (m_contentGroup) {
        m_contentGroup->SetAlpha(0);
    }
    if (m_infoButton) {
        m_infoButton->ClickEvent.RemoveAll(this);
    }
    SubscribeDetailViewCancel(false);
    HideDetailView();
    if (PaneScroller* scroller = Scroller()) {
        // The pool is destroyed after the blocks have let go of their cells; the other way round,
        // cells could still be handed back to it.
        scroller->DestroyPool();
    }
    if (m_themeScroll) {
        // BuyButton switches the pager off while the card is up. Hiding the pane in that state
        // must not leave it off.
        m_themeScroll->SetEnabled(true);
    }
}

void DecorationsPanePages::ActiveScrollView() {
    if (PaneScroller* scroller = Scroller()) {
        scroller->SetScrolling(true);
    }
}

void DecorationsPanePages::DeactivateScrollView() {
    if (PaneScroller* scroller = Scroller()) {
        scroller->SetScrolling(false);
    }
}

Routine DecorationsPanePages::DelayScrollActivation() {
    co_await Seconds(UnlockSequenceSeconds);
    ActiveScrollView();
}

// The counterpart of BuyButton's switching off the pager: closing the card lets the player turn
// pages again.
void DecorationsPanePages::OnDecorationDetailViewCancelClicked() {
    if (m_themeScroll) {
        m_themeScroll->SetEnabled(true);
    }
}

void DecorationsPanePages::InfoButtonClicked() {
    OpenInfoPopups();
}

NpcItemView* DecorationsPanePages::GetOrInstantiateItemView(Node* parent) {
    PaneScroller* scroller = Scroller();
    // Null without a scroller, so a caller has to be ready for no cell.
    return scroller != nullptr ? scroller->GetOrInstantiateItemView(parent) : nullptr;
}

void DecorationsPanePages::PoolItemView(NpcItemView& cell) {
    if (PaneScroller* scroller = Scroller()) {
        scroller->PoolItemView(cell);
    } else {
        // With no scroller there is no pool to keep the cell in. Either way the caller gives it up
        // and must not use it afterwards.
        Destroy(cell.GetNode());
    }
}

} // namespace Vektal
