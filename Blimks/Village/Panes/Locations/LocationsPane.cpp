/*
 * Shows the locations of one theme per page as cells, and moves the player to the location whose
 * cell is tapped. Showing the pane starts a routine that turns the page scroll to the current
 * location's theme; the scroll's notice then picks the theme and starts a second routine that
 * builds its cells. A tap is handled in the cell: it changes the player's record, tells the pane,
 * saves and then sends an event to the collection's state graph. Cells and pane share the record's
 * list of seen locations, which drives the badges of both. The pane must be enabled before it is
 * shown, since it hears the scroll's notice only while enabled.
 */
#include "Blimks/Village/Panes/Locations/LocationsPane.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Widgets/PageButtonHorizontalScroll.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scenes.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Data/Prefab.h"
#include "engine/Graph/StateGraph.h"
#include "engine/Render/Canvas.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Layout/Fitters.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>

namespace Vektal {

namespace {

constexpr std::string_view ThumbnailFolder = "CollectionBackgrounds_Thumbs/";

bool Contains(const std::vector<std::string>& list, std::string_view id) {
    return std::ranges::find(list, id) != list.end();
}

// Keeps the record's lists free of duplicates. One tap adds the same id twice, from the pane's
// handler and from the cell, and the second call changes nothing.
void AddOnce(std::vector<std::string>& list, const std::string& id) {
    if (!Contains(list, id)) {
        list.push_back(id);
    }
}

void CloseAllPopups() {
    if (NewPopupService* popups = NewPopupService::Instance()) {
        popups->CloseAllPopups();
    }
}

} // namespace

// A cell

void LocationItemView::Describe(Fields<LocationItemView>& fields) {
    fields.Add("m_artAnimator", &LocationItemView::m_artAnimator);
    fields.Add("m_thumbnailImages", &LocationItemView::m_thumbnailImages);
    fields.Add("m_button", &LocationItemView::m_button);
    fields.Add("m_prettyNameLocalizer", &LocationItemView::m_prettyNameLocalizer);
    fields.Add("m_badgeIcon", &LocationItemView::m_badgeIcon);
    fields.Add("m_unlockSfxClip", &LocationItemView::m_unlockSfxClip);
    fields.Add("m_unlocksAtText", &LocationItemView::m_unlocksAtText);
    fields.Add("m_isComingSoonObject", &LocationItemView::m_isComingSoonObject);
}

// Relies on `m_isComingSoonObject` being set in the scene: a cell that got its data before its
// start is skipped, as `SetData` has already displayed it.
void LocationItemView::Start() {
    // A cell that the scene puts in for the locations to come shows so without data.
    if (m_isComingSoonObject && !isDataSet) {
        Display();
    }
}

void LocationItemView::OnEnable() {
    if (m_button) {
        m_button->ClickEvent.Add(this, &LocationItemView::GoToLocation);
    }
}

void LocationItemView::OnDisable() {
    if (m_button) {
        m_button->ClickEvent.Remove(this, &LocationItemView::GoToLocation);
    }
}

// Lock and current state are worked out here and kept, so `RefreshView` alone does not pick up a
// change in them; `SetData` has to run again. The seen lists, by contrast, are read from the
// record on each display.
void LocationItemView::SetData(const CollectionLocationData& locationData, StateGraph* collectionFsm,
                               bool isComingSoonObject) {
    m_locationId = locationData.Id;
    m_collectionFsm = collectionFsm;
    m_locationNameLocalizationId = locationData.NameLocalizationId;
    const bool hasRecord = BlimksSaveService::Instance() != nullptr;
    // Without a save service the location counts as locked, which also keeps its button off.
    m_locationIsLocked = !hasRecord || !Contains(BlimksSaveService::Record().UnlockedCollectionLocations, m_locationId);
    // The test for an empty id keeps a location without one from matching a record that has no
    // current location.
    m_isCurrentLocation =
        hasRecord && !m_locationId.empty() && m_locationId == BlimksSaveService::Record().CurrentCollectionLocationId;
    m_thumbnailFailename = locationData.ThumbnailFilename;
    m_isComingSoonObject = isComingSoonObject;
    m_unlockLevelNumber = locationData.RequiredLevelNumber;
    // Must come before `Display`, which skips the thumbnail, and for an ordinary cell the
    // animation too, while no data is set.
    isDataSet = true;
    Display();
}

void LocationItemView::RefreshView() {
    Display();
}

// The order of the tests decides: coming soon beats current, and current beats locked. A current
// location that is also locked shows as `Current`, and an open one that is neither shows
// `FirstSeen` until it is in the first-time list, then `Seen`.
LocationItemView::ArtState LocationItemView::StateFor(bool current, bool locked, bool seenFirstTime, bool comingSoon) {
    if (comingSoon) {
        return ComingSoon;
    }
    if (current) {
        return Current;
    }
    if (locked) {
        return Locked;
    }
    return seenFirstTime ? Seen : FirstSeen;
}

void LocationItemView::Display() {
    // A local copy, so that a missing thumbnail changes this display alone; the next one looks for
    // the picture again.
    bool comingSoon = m_isComingSoonObject;
    if (isDataSet && !comingSoon && !m_thumbnailFailename.empty() && !m_thumbnailImages.empty()) {
        const Sprite sprite = Sprite::Find(std::string(ThumbnailFolder) + m_thumbnailFailename);
        if (sprite) {
            for (const Ref<Image>& image : m_thumbnailImages) {
                if (image) {
                    image->SetSprite(sprite);
                }
            }
        } else {
            // Without its picture the cell cannot say which place it is: it shows as not open yet.
            Log::Warning("Location {} has no thumbnail {}; it shows as coming soon", m_locationId,
                         m_thumbnailFailename);
            comingSoon = true;
        }
    }
    for (const Ref<Text>& name : m_prettyNameLocalizer) {
        if (name) {
            if (comingSoon) {
                name->SetId("LocationComingSoon");
            } else {
                name->SetId(m_locationNameLocalizationId);
            }
        }
    }
    if (m_button) {
        m_button->SetInteractable(!m_locationIsLocked && !comingSoon);
    }
    // Only a locked location shows the level it needs: with a required level of 40 the label is
    // the localized word for "Level" followed by " 40".
    if (m_unlocksAtText) {
        m_unlocksAtText->GetNode()->SetActive(m_locationIsLocked && !comingSoon);
        m_unlocksAtText->SetText(Localization::GetText("Level") + " " + std::to_string(m_unlockLevelNumber));
    }
    // The badge marks a location that is open but not yet visited. It goes by
    // `locationsSeenInventory`, not by the first-time list that picks the animation, so it stays
    // after the unlock animation has played.
    if (m_badgeIcon) {
        m_badgeIcon->SetActive(!comingSoon && !m_locationIsLocked && !IsLocationSeen());
    }
    if (!m_artAnimator || (!isDataSet && !comingSoon)) {
        return;
    }
    // The animator is sent through its reset before the final state is written below, so a refresh
    // that ends in the same state still raises the trigger.
    m_artAnimator->SetInteger("State", Reset);
    m_artAnimator->SetTrigger("Reset");
    // Worked out before the location is marked below; the other way round `FirstSeen` could not
    // come up. The first display of an open location gives `FirstSeen` with its sound, the next
    // one `Seen`.
    const ArtState state = StateFor(m_isCurrentLocation, m_locationIsLocked, IsLocationSeenFirstTime(), comingSoon);
    if (state == FirstSeen) {
        if (m_unlockSfxClip && AudioManager::Instance() != nullptr) {
            AudioManager::Instance()->PlaySoundEffect(m_unlockSfxClip);
        }
        SetLocationSeenFirstTime();
    }
    m_shownState = state;
    m_artAnimator->SetInteger("State", state);
}

bool LocationItemView::IsLocationSeen() const {
    return BlimksSaveService::Instance() != nullptr &&
           Contains(BlimksSaveService::Record().locationsSeenInventory, m_locationId);
}

bool LocationItemView::IsLocationSeenFirstTime() const {
    return BlimksSaveService::Instance() != nullptr &&
           Contains(BlimksSaveService::Record().locationsSeenFirstTimeInventory, m_locationId);
}

void LocationItemView::SetLocationSeenFirstTime() {
    if (BlimksSaveService::Instance() != nullptr) {
        AddOnce(BlimksSaveService::Record().locationsSeenFirstTimeInventory, m_locationId);
    }
}

// Makes this cell's location the current one. The pane's tutorial button calls it directly too, so
// the lock is tested here again and not left to the button's interactable state.
void LocationItemView::GoToLocation() {
    const std::int64_t frame = Time::Frame();
    // Drops taps that follow too soon: after one counted on frame 100, the next counts from frame
    // 100 + `TapFrames`. The frame is noted before the checks below, so a call that they turn away
    // starts the wait as well.
    if (frame < *lastClickedFrame + TapFrames) {
        return;
    }
    *lastClickedFrame = frame;
    BlimksSaveService* saves = BlimksSaveService::Instance();
    if (saves == nullptr || m_locationId.empty() || m_locationIsLocked || m_isComingSoonObject) {
        return;
    }
    BlimksPlayerData& record = saves->GetPlayerData();
    // Choosing the current location again ends here, with popups left open, nothing saved and no
    // event sent.
    if (record.CurrentCollectionLocationId == m_locationId) {
        return;
    }
    CloseAllPopups();
    // Set before the event is raised, so that listeners already read the new location from the
    // record.
    record.CurrentCollectionLocationId = m_locationId;
    LocationClickedEvent.Invoke(m_locationId);
    AddOnce(record.locationsSeenInventory, m_locationId);
    // Comes after both changes to the record, so that one save holds the new location and its seen
    // mark.
    saves->Save(false);
    // Last, so the graph reacts once the record is complete and the save has been requested.
    if (m_collectionFsm) {
        m_collectionFsm->SendEvent(EventName);
    }
}

// The pane

void LocationsPaneView::Describe(Fields<LocationsPaneView>& fields) {
    using Self = LocationsPaneView;
    fields.Base<CollectionPane>();
    fields.Add("m_actualLocationsPaneCanvasGroup", &Self::m_actualLocationsPaneCanvasGroup);
    fields.Add("m_LocationItemViewPrefab", &Self::m_LocationItemViewPrefab);
    fields.Add("m_listItemParent", &Self::m_listItemParent);
    fields.Add("m_badgeObject", &Self::m_badgeObject);
    fields.Add("m_comingSoonCell", &Self::m_comingSoonCell);
    fields.Add("m_contentSizeFitter", &Self::m_contentSizeFitter);
    fields.Add("m_ftueScreenLocation", &Self::m_ftueScreenLocation);
    fields.Add("m_ftueButton", &Self::m_ftueButton);
    fields.Add("m_themeScroll", &Self::m_themeScroll);
    fields.Add("m_themeTitle", &Self::m_themeTitle);
    fields.Add("m_themeIds", &Self::m_themeIds);
    fields.Add("m_ftueCarouselOverlay", &Self::m_ftueCarouselOverlay);
    fields.Add("m_ftueCarouselButton", &Self::m_ftueCarouselButton);
    fields.Add("m_ftueCarouselController", &Self::m_ftueCarouselController);
    fields.Method("StartCarouselFTUE", &Self::StartCarouselFTUE);
    fields.Method("EndCarouselFTUE", &Self::EndCarouselFTUE);
    fields.Method("FtueButtonClicked", &Self::FtueButtonClicked);
}

void LocationsPaneView::OnEnable() {
    if (m_themeScroll) {
        m_themeScroll->OnPageScrollChanged.Add(this, &LocationsPaneView::ScrollPageChange);
    }
    if (m_ftueCarouselController) {
        m_ftueCarouselController->ForcedTurnEvent.Add(this, &LocationsPaneView::EndCarouselFTUE);
    }
}

void LocationsPaneView::OnDisable() {
    if (m_themeScroll) {
        m_themeScroll->OnPageScrollChanged.Remove(this, &LocationsPaneView::ScrollPageChange);
    }
    if (m_ftueCarouselController) {
        m_ftueCarouselController->ForcedTurnEvent.Remove(this, &LocationsPaneView::EndCarouselFTUE);
    }
}

void LocationsPaneView::ShowPane(const PaneContext& context) {
    SetData(context.collectionFsm, context.showLocationFtue);
}

// Forgets the cells without destroying their nodes, so it counts on `HidePane` having cleared the
// list since the last showing.
void LocationsPaneView::SetData(StateGraph* collectionFsm, bool shouldShowFtueLocation) {
    m_collectionFsm = collectionFsm;
    m_shouldShowFTUELocation = shouldShowFtueLocation;
    m_locationItemViews.clear();
    m_cellOrder.clear();
    RefreshView();
}

// Stops the running routines first, so that two displays, or a display and a half-built page, do
// not overlap.
void LocationsPaneView::RefreshView() {
    StopAllRoutines();
    StartRoutine(Display());
}

// Clears every child of the list's parent, not just the cells in the map. The pane turns
// transparent here and is not deactivated; `Display` brings the alpha back.
void LocationsPaneView::HidePane() {
    StopAllRoutines();
    if (m_actualLocationsPaneCanvasGroup) {
        m_actualLocationsPaneCanvasGroup->SetAlpha(0);
    }
    if (m_listItemParent) {
        for (Node* child : m_listItemParent->Children()) {
            Destroy(child);
        }
    }
    m_locationItemViews.clear();
    m_cellOrder.clear();
    if (m_ftueButton) {
        m_ftueButton->ClickEvent.Remove(this, &LocationsPaneView::FtueButtonClicked);
    }
}

Routine LocationsPaneView::Display() {
    if (m_actualLocationsPaneCanvasGroup) {
        m_actualLocationsPaneCanvasGroup->SetAlpha(1);
    }
    m_currentThemeId = GetCurrentLocationTheme();
    co_await NextFrame();
    const auto theme = std::ranges::find(m_themeIds, m_currentThemeId);
    // The theme third in `m_themeIds` has index 2 and asks for page 3 below; a theme that is not
    // in the list has index -1 and asks for page 0.
    const int index = theme != m_themeIds.end() ? static_cast<int>(theme - m_themeIds.begin()) : -1;
    if (m_themeScroll) {
        // Pages count from 1; the page's notice builds its cells.
        m_themeScroll->SetPage(index + 1, true);
    }
    // `ScrollPageChange` stops all the pane's routines, this one included, so a step added after
    // `SetPage` may not run.
    co_await NextFrame();
}

// Here the index counts from 0, unlike the page number given to `SetPage`. An index outside the
// themes leaves the shown page as it is.
void LocationsPaneView::ScrollPageChange(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= static_cast<int>(m_themeIds.size())) {
        return;
    }
    m_currentThemeId = m_themeIds[static_cast<std::size_t>(pageIndex)];
    // The places still to come follow the last theme alone, rather than every page.
    if (m_comingSoonCell) {
        // With four themes, only index 3 passes (3 + 1 == 4).
        m_comingSoonCell->SetActive(pageIndex + 1 == static_cast<int>(m_themeIds.size()));
    }
    const CollectionLocationDatabase* catalogue = CollectionLocationDatabase::Instance();
    const CollectionThemeData* theme = catalogue != nullptr ? catalogue->GetThemeData(m_currentThemeId) : nullptr;
    // The routines stop before the cells go; otherwise a page still being built could add cells of
    // the old theme to the emptied list.
    StopAllRoutines();
    RemoveAllCells();
    // Tested after the removal, so a theme missing from the catalogue gives a page without cells.
    if (theme == nullptr) {
        return;
    }
    if (m_themeTitle) {
        m_themeTitle->SetText(Localization::GetText(theme->NameLocalizationId));
    }
    StartRoutine(BuildCells(m_currentThemeId));
}

// Takes the pane's handler off each cell before destroying it, so that a cell on its way out no
// longer reports taps.
void LocationsPaneView::RemoveAllCells() {
    for (auto& [id, cell] : m_locationItemViews) {
        if (cell) {
            cell->LocationClickedEvent.Remove(this, &LocationsPaneView::LocationClicked);
            Destroy(cell->GetNode());
        }
    }
    m_locationItemViews.clear();
    m_cellOrder.clear();
}

// Takes the id by value: the routine keeps its own copy over its waits, while `m_currentThemeId`
// may change. It uses the catalogue without a test, because `ScrollPageChange` starts it only
// after finding the theme there.
Routine LocationsPaneView::BuildCells(std::string themeId) {
    co_await NextFrame();
    std::vector<CollectionLocationData> locations =
        CollectionLocationDatabase::Instance()->GetLocationsDataInTheme(themeId);
    // Stable, so locations that need the same level keep the catalogue's order: levels 30, 10, 30
    // become 10, then the first 30, then the second.
    std::ranges::stable_sort(locations, std::less{}, &CollectionLocationData::RequiredLevelNumber);
    bool unopened = false;
    for (const CollectionLocationData& location : locations) {
        // The lookup adds an empty entry for a new id, so an id listed twice shares one cell and
        // enters `m_cellOrder` once. If no cell can be made, the entry stays null.
        Ref<LocationItemView>& cell = m_locationItemViews[location.Id];
        if (!cell && m_LocationItemViewPrefab && m_listItemParent) {
            Node* node = Clone(*m_LocationItemViewPrefab->GetNode(), m_listItemParent);
            node->SetActive(true);
            // The handler is added without a test, so the prefab's own node must carry the
            // `LocationItemView`.
            cell = node->GetComponent<LocationItemView>();
            cell->LocationClickedEvent.Add(this, &LocationsPaneView::LocationClicked);
            m_cellOrder.push_back(location.Id);
        }
        if (!cell) {
            continue;
        }
        cell->SetData(location, m_collectionFsm, false);
        // Covers the locations of this page only, so the pane's badge can change as pages are
        // turned.
        unopened = unopened || (!cell->LocationIsLocked() && !cell->IsLocationSeen());
    }
    if (m_badgeObject) {
        m_badgeObject->SetActive(unopened);
    }
    co_await EndOfFrame();
    // Switching the fitter off for a frame and on again makes it fit the list with the new cells
    // in place. It is tested again after the wait, as it may be gone by then.
    if (m_contentSizeFitter) {
        m_contentSizeFitter->SetEnabled(false);
        co_await NextFrame();
        if (m_contentSizeFitter) {
            m_contentSizeFitter->SetEnabled(true);
        }
    }
    co_await EndOfFrame();
    // Waits until the layout has been redone, so the tutorial's screen does not appear over cells
    // that are still moving.
    if (m_ftueScreenLocation) {
        m_ftueScreenLocation->SetActive(m_shouldShowFTUELocation);
    }
    if (m_ftueButton) {
        // Once however many pages are built while the pane is shown.
        m_ftueButton->ClickEvent.Remove(this, &LocationsPaneView::FtueButtonClicked);
        m_ftueButton->ClickEvent.Add(this, &LocationsPaneView::FtueButtonClicked);
    }
}

// Runs inside the cell's `GoToLocation`, before its save, so the mark set here is saved with it.
// The pane's own event carries no id; its listeners find the new location in the record.
void LocationsPaneView::LocationClicked(const std::string& locationId) {
    SaveLocationSeen(locationId);
    LocationClickedEvent.Invoke();
}

void LocationsPaneView::SaveLocationSeen(const std::string& locationId) {
    if (BlimksSaveService::Instance() != nullptr) {
        AddOnce(BlimksSaveService::Record().locationsSeenInventory, locationId);
    }
}

std::string LocationsPaneView::GetCurrentLocationTheme() {
    const CollectionLocationDatabase* catalogue = CollectionLocationDatabase::Instance();
    if (catalogue == nullptr || BlimksSaveService::Instance() == nullptr) {
        return {};
    }
    return catalogue->GetThemeByLocationId(BlimksSaveService::Record().CurrentCollectionLocationId);
}

// Returns a reference into the catalogue, which must exist when this is called.
const std::vector<CollectionLocationData>& LocationsPaneView::GetAllLocations() {
    return CollectionLocationDatabase::Instance()->GetAllLocations();
}

void LocationsPaneView::StartCarouselFTUE() {
    if (m_ftueCarouselOverlay) {
        m_ftueCarouselOverlay->SetActive(true);
    }
    if (m_ftueCarouselButton && m_ftueCarouselController) {
        // A lambda is not a method that could be named for removal, so all of the pane's handlers
        // on this button are cleared. Starting twice therefore still turns one page per tap.
        m_ftueCarouselButton->ClickEvent.RemoveAll(this);
        m_ftueCarouselButton->ClickEvent.Add(this, [this] {
            if (m_ftueCarouselController) {
                m_ftueCarouselController->FTUE_ForceNextPage();
            }
        });
    }
}

// Also runs on the controller's `ForcedTurnEvent`, and does no harm when the tutorial was not
// started.
void LocationsPaneView::EndCarouselFTUE() {
    if (m_ftueCarouselOverlay) {
        m_ftueCarouselOverlay->SetActive(false);
    }
    if (m_ftueCarouselButton) {
        m_ftueCarouselButton->ClickEvent.RemoveAll(this);
    }
}

// Works only while the gym's cell is on the shown page, and passes the same checks as a tap: a
// locked gym stays closed.
void LocationsPaneView::FtueButtonClicked() {
    if (LocationItemView* gym = Cell(LocationIds::Gym)) {
        gym->GoToLocation();
    }
}

// Null both for an id that is not on the shown page and for one whose cell could not be made.
LocationItemView* LocationsPaneView::Cell(std::string_view locationId) const {
    const auto found = m_locationItemViews.find(std::string(locationId));
    return found != m_locationItemViews.end() ? found->second.Get() : nullptr;
}

// The ids run by required level, the order in which `BuildCells` made the cells, which the map
// need not keep.
std::vector<std::string> LocationsPaneView::CellIds() const {
    return m_cellOrder;
}

// The tutorial's button

void LocationFTUEButton::Describe(Fields<LocationFTUEButton>& fields) {
    fields.Add("m_locationID", &LocationFTUEButton::m_locationID);
    fields.Method("OnClick", &LocationFTUEButton::OnClick);
}

// Does not test whether the location is locked or already current, so `m_locationID` must name one
// that the player may enter at this point of the tutorial.
void LocationFTUEButton::OnClick() {
    BlimksSaveService* saves = BlimksSaveService::Instance();
    if (saves == nullptr || m_locationID.empty()) {
        return;
    }
    CloseAllPopups();
    BlimksPlayerData& record = saves->GetPlayerData();
    record.CurrentCollectionLocationId = m_locationID;
    AddOnce(record.locationsSeenInventory, m_locationID);
    // The graph is looked up by node name, as this button holds no reference to it. If the node is
    // not found, the record has changed but no event is sent.
    if (Node* controller = Scenes::Find("CollectionController")) {
        if (auto* graph = controller->GetComponentInChildren<StateGraph>()) {
            graph->SendEvent(EventName);
        }
    }
}

} // namespace Vektal
