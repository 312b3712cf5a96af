/*
 * Runs the village's drawer: it slides in and out, fills the pane of the chosen tab, counts the
 * badges and flies a chosen item onto the placemat. A tab click passes its locks and goes through
 * `SwitchOrOpenPane` to `ShowPane`, which also listens to the pane; a pane's wish to place comes
 * back through `OnNpcPlaceEvent`, flies in `TweenAnimToPlacemat` and ends in `CommitPlacement`.
 * `m_lastOpenedTab` stays set until the slide-out has ended, while `m_isPaneOpen` changes as soon
 * as opening or closing starts. Two waits for pictures may be under way, the held slide and the
 * hidden switch; `EndHold` and `EndSwitch` finish them early.
 */
#include "Blimks/Village/Panes/CollectionPanesController.h"

#include "services/Quests/Quest.h"

#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Village/Figures/CollectionNpcAnimationLoader.h"
#include "Blimks/Village/Goals/LocationGoal.h"
#include "Blimks/Village/Hud/VillageHud.h"
#include "Blimks/Village/Panes/DecorationsPanePages.h"
#include "Blimks/Village/Panes/DrawerEvents.h"
#include "Blimks/Village/Panes/PaneScroller.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "Blimks/Village/Requests/BlimksRequestService.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Views/ToolTipService.h"
#include "BubbleShooterFramework/Views/ToolTipText.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Scenes.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Graph/StateGraph.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Canvas.h"
#include "engine/Render/Rendering.h"
#include "engine/Text/Text.h"
#include "engine/Tween/Ease.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Quests/QuestEventBus.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "platform/LiveOps/ILiveOps.h"
#include "platform/Platform.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>

namespace Vektal {

namespace {

// Set by the drawer that awoke last, and cleared when that same drawer is destroyed.
Ref<CollectionPanesController> instance;

/// How far an ease has come after `elapsed` of `duration`, held to 0..1.
float EasedPart(Ease ease, float elapsed, float duration) {
    // A slow frame can overshoot: 0.35 of 0.3 seconds would be 1.17, and the clamp makes it 1 so
    // that the eased value stops at its end. `duration` must be above zero.
    return Eased(ease, std::clamp(elapsed / duration, 0.0f, 1.0f));
}

bool ListHas(const std::vector<std::string>& list, std::string_view id) {
    return std::ranges::find(list, id) != list.end();
}

} // namespace

// The names are plain strings, odd spellings such as "m_wardribeBadgeValue" included, so the
// compiler does not notice when one stops matching the data that uses it. Change a name here
// together with that data.
void CollectionPanesController::Describe(Fields<CollectionPanesController>& fields) {
    fields.Add("m_openPaneButton", &CollectionPanesController::m_openPaneButton);
    fields.Add("m_blimksTabButton", &CollectionPanesController::m_blimksTabButton);
    fields.Add("m_decorationsTabButton", &CollectionPanesController::m_decorationsTabButton);
    fields.Add("m_locationsTabButton", &CollectionPanesController::m_locationsTabButton);
    fields.Add("m_wardrobeTabButton", &CollectionPanesController::m_wardrobeTabButton);
    fields.Add("m_missionTabButton", &CollectionPanesController::m_missionTabButton);
    fields.Add("m_blimksPaneView", &CollectionPanesController::m_blimksPaneView);
    fields.Add("m_decorationsPaneView", &CollectionPanesController::m_decorationsPaneView);
    fields.Add("m_locationsPaneView", &CollectionPanesController::m_locationsPaneView);
    fields.Add("m_wardrobePaneView", &CollectionPanesController::m_wardrobePaneView);
    fields.Add("m_missionPaneView", &CollectionPanesController::m_missionPaneView);
    fields.Add("m_panesParent", &CollectionPanesController::m_panesParent);
    fields.Add("m_pinnedQuestBadge", &CollectionPanesController::m_pinnedQuestBadge);
    fields.Add("m_paneAnimator", &CollectionPanesController::m_paneAnimator);
    fields.Add("m_closeButton", &CollectionPanesController::m_closeButton);
    fields.Add("m_closeScrimButton", &CollectionPanesController::m_closeScrimButton);
    fields.Add("m_collectionHudManager", &CollectionPanesController::m_collectionHudManager);
    fields.Add("m_blimksTabBadge", &CollectionPanesController::m_blimksTabBadge);
    fields.Add("m_blimksBadgeValue", &CollectionPanesController::m_blimksBadgeValue);
    fields.Add("m_decorationsTabBadge", &CollectionPanesController::m_decorationsTabBadge);
    fields.Add("m_decorationBadgeValue", &CollectionPanesController::m_decorationBadgeValue);
    fields.Add("m_locationsTabBadge", &CollectionPanesController::m_locationsTabBadge);
    fields.Add("m_locationBadgeValue", &CollectionPanesController::m_locationBadgeValue);
    fields.Add("m_wardrobeTabBadge", &CollectionPanesController::m_wardrobeTabBadge);
    fields.Add("m_wardribeBadgeValue", &CollectionPanesController::m_wardribeBadgeValue);
    fields.Add("m_decorationTabLockedObject", &CollectionPanesController::m_decorationTabLockedObject);
    fields.Add("m_wardrobeTabLockedObject", &CollectionPanesController::m_wardrobeTabLockedObject);
    fields.Add("m_FTUEPurchase_DecorationObject", &CollectionPanesController::m_FTUEPurchase_DecorationObject);
    fields.Add("m_FTUEPurchase_DecorationButton", &CollectionPanesController::m_FTUEPurchase_DecorationButton);
    fields.Add("m_FTUEBlimkObject", &CollectionPanesController::m_FTUEBlimkObject);
    fields.Add("m_FTUEBlimkButton", &CollectionPanesController::m_FTUEBlimkButton);
    fields.Add("m_FTUEWardrobeObject", &CollectionPanesController::m_FTUEWardrobeObject);
    fields.Add("m_FTUEWardrobeButton", &CollectionPanesController::m_FTUEWardrobeButton);
    fields.Add("m_FTUEBarArrow", &CollectionPanesController::m_FTUEBarArrow);
    fields.Add("m_npcDropSFX", &CollectionPanesController::m_npcDropSFX);
    fields.Add("m_collectionFsm", &CollectionPanesController::m_collectionFsm);
    fields.Method("HandleBlimksTabClick", &CollectionPanesController::HandleBlimksTabClick);
    fields.Method("HandleDecorationsTabClick", &CollectionPanesController::HandleDecorationsTabClick);
    fields.Method("HandleWardrobeTabClick", &CollectionPanesController::HandleWardrobeTabClick);
    fields.Method("HandleLocationsTabClick", &CollectionPanesController::HandleLocationsTabClick);
    fields.Method("HandleMissionTabClick", &CollectionPanesController::HandleMissionTabClick);
    fields.Method("HandleCloseButtonClick", &CollectionPanesController::HandleCloseButtonClick);
    fields.Method("MissionPaneViewModelOnBrusksPlayButtonClick",
                  &CollectionPanesController::MissionPaneViewModelOnBrusksPlayButtonClick);
    fields.Method("MissionPaneViewModelOnAreaChallengePlayButtonClick",
                  &CollectionPanesController::MissionPaneViewModelOnAreaChallengePlayButtonClick);
    fields.Method("MissionPaneViewModelOnMissionPlayButtonClick",
                  &CollectionPanesController::MissionPaneViewModelOnMissionPlayButtonClick);
}

CollectionPanesController* CollectionPanesController::Instance() {
    return instance.Get();
}

void CollectionPanesController::Awake() {
    instance = this;
    // A pane that the scene does not name is found among the drawer's children by its tab.
    Node* searchRoot = m_panesParent ? m_panesParent.Get() : GetNode();
    for (CollectionPane* pane : searchRoot->GetComponentsInChildren<CollectionPane>(true)) {
        RegisterPane(*pane);
    }
}

void CollectionPanesController::RegisterPane(CollectionPane& pane) {
    const TabParts parts = PartsOf(pane.Tab());
    // Fills an empty slot and leaves a filled one alone, so a pane named by the scene wins, and of
    // two panes with the same tab the first one found stays. A pane whose tab is `NONE` has no
    // slot and is passed over.
    if (parts.pane != nullptr && !*parts.pane) {
        *parts.pane = &pane;
    }
}

void CollectionPanesController::OnDestroy() {
    // A newer drawer may have taken the place already; the older one must not clear it on its way
    // out.
    if (instance.Get() == this) {
        instance = nullptr;
    }
}

// The one table from a tab to its pane and button. It hands out pointers to the fields themselves,
// so that `RegisterPane` can write through them and a later change of a field is seen. `NONE`
// gives two null pointers, which callers must check before they look at the reference behind them.
// A new tab needs its case here.
CollectionPanesController::TabParts CollectionPanesController::PartsOf(Tabs tab) {
    switch (tab) {
    case Tabs::MISSION:
        return {&m_missionPaneView, &m_missionTabButton};
    case Tabs::BLIMKS:
        return {&m_blimksPaneView, &m_blimksTabButton};
    case Tabs::DECORATION:
        return {&m_decorationsPaneView, &m_decorationsTabButton};
    case Tabs::LOCATION:
        return {&m_locationsPaneView, &m_locationsTabButton};
    case Tabs::WARDROBE:
        return {&m_wardrobePaneView, &m_wardrobeTabButton};
    case Tabs::NONE:
        break;
    }
    return {};
}

CollectionPane* CollectionPanesController::Pane(Tabs tab) const {
    // `PartsOf` is not const because it hands out writable fields; this method just reads through
    // them, so the cast changes nothing. `TabButton` does the same.
    const TabParts parts = const_cast<CollectionPanesController*>(this)->PartsOf(tab);
    return parts.pane != nullptr ? parts.pane->Get() : nullptr;
}

void CollectionPanesController::OnEnable() {
    // A button that the scene leaves out is skipped, so a drawer may lack some of them.
    const auto wire = [this](const Ref<Button>& button, void (CollectionPanesController::*handler)()) {
        if (button) {
            button->ClickEvent.Add(this, handler);
        }
    };
    // The button that opens the closed drawer leads to the characters, through the same handler as
    // their tab.
    wire(m_openPaneButton, &CollectionPanesController::HandleBlimksTabClick);
    wire(m_blimksTabButton, &CollectionPanesController::HandleBlimksTabClick);
    wire(m_decorationsTabButton, &CollectionPanesController::HandleDecorationsTabClick);
    wire(m_locationsTabButton, &CollectionPanesController::HandleLocationsTabClick);
    wire(m_wardrobeTabButton, &CollectionPanesController::HandleWardrobeTabClick);
    wire(m_missionTabButton, &CollectionPanesController::HandleMissionTabClick);
    // The tutorial's own button takes the same path as the decorations tab, with the same lock
    // check in the handler.
    wire(m_FTUEPurchase_DecorationButton, &CollectionPanesController::HandleDecorationsTabClick);
    wire(m_closeButton, &CollectionPanesController::HandleCloseButtonClick);
    wire(m_closeScrimButton, &CollectionPanesController::HandleCloseButtonClick);
    // These three events are static and live on after the drawer. What is added here must be taken
    // back in `OnDisable`, or they would call a drawer that is gone, and enabling it again would
    // add the handlers twice.
    LocationGoal::OnNoCompletedGoalClicked.Add(this, &CollectionPanesController::HandleDecorationsTabClick);
    DrawerEvents::MissionsChanged.Add(this, &CollectionPanesController::OnNewQuest);
    DrawerEvents::OpenCharacters.Add(this, &CollectionPanesController::HandleBlimksTabClick);
}

void CollectionPanesController::OnDisable() {
    DrawerEvents::MissionsChanged.RemoveAll(this);
    // Keep this list in step with the buttons wired in `OnEnable`: one that is missing here would
    // gain a second handler at the next enabling, and a click would then open a tab and close it
    // again.
    for (const Ref<Button>* button :
         {&m_openPaneButton, &m_blimksTabButton, &m_decorationsTabButton, &m_locationsTabButton, &m_wardrobeTabButton,
          &m_missionTabButton, &m_FTUEPurchase_DecorationButton, &m_closeButton, &m_closeScrimButton}) {
        if (*button) {
            (*button)->ClickEvent.RemoveAll(this);
        }
    }
    LocationGoal::OnNoCompletedGoalClicked.RemoveAll(this);
    DrawerEvents::OpenCharacters.RemoveAll(this);
    // Ends both waits by hand, so that the animator is not left at speed 0 and a pane is not left
    // transparent when the drawer is enabled again.
    EndHold();
    EndSwitch();
}

void CollectionPanesController::Start() {
    // Left until `Start` because the quests badge asks the quests pane for news, and `Awake` may
    // first have to find that pane.
    InitBadges();
}

// --- The drawer and its tabs ---

bool CollectionPanesController::IsPaneTransitioning() const {
    if (!m_paneAnimator) {
        return false;
    }
    // Without an animator there is no slide, so the drawer counts as at rest. A slide held at
    // speed 0 still has its state's name and so counts as moving.
    const std::string& state = m_paneAnimator->StateName();
    return state == SlideInState || state == SlideOutState;
}

// The common path of the tabs. With the drawer closed it opens it and fills the tab; with another
// tab showing it changes over; with the same tab showing it closes the drawer. A click during a
// slide is dropped, not kept for later.
void CollectionPanesController::SwitchOrOpenPane(Tabs tab) {
    if (IsPaneTransitioning()) {
        return;
    }
    // While this lock is on and no tab is filled, the drawer stays shut. With a tab filled the
    // lock does not stop the method here.
    if (ForceLockCloseTab && m_lastOpenedTab == Tabs::NONE) {
        return;
    }
    if (tab == m_lastOpenedTab) {
        ClosePane();
        return;
    }
    // Finishes a change that still waits for pictures before a new one starts. With A giving way
    // to B and then C chosen, A is hidden and B made visible here, and B becomes the pane that
    // covers for C.
    EndSwitch();
    const bool opens = !m_isPaneOpen;
    // Opened before the pane is shown, because the pane needs an active drawer for its routines.
    if (opens) {
        OpenPane();
    }
    // Kept aside because `m_lastOpenedTab` is overwritten below, while the change-over still needs
    // the tab it came from.
    const Tabs from = m_lastOpenedTab;
    // The old pane goes at once when it cannot cover for the new one: the drawer was closed and a
    // tab may be left over from a close that `OpenPane` cut short, or nothing is being drawn.
    // Otherwise it stays for `SwitchOncePictures` to hide.
    if (opens || from == Tabs::NONE || !Rendering::IsDrawing()) {
        HideLastOpenedTab();
    }
    // Set before `ShowPane`, so that whatever the pane sets off while it fills itself already
    // finds the new tab.
    m_lastOpenedTab = tab;
    ShowPane(tab);
    if (opens) {
        HoldSlideForPictures(tab);
    } else if (from != Tabs::NONE && Rendering::IsDrawing()) {
        SwitchOncePictures(from, tab);
    }
}

void CollectionPanesController::SwitchOncePictures(Tabs from, Tabs to) {
    CollectionPane* pane = Pane(to);
    if (pane == nullptr) {
        // A tab without a pane has nothing to wait for, so the old one is hidden straight away.
        HidePane(from);
        return;
    }
    auto* group = pane->GetNode()->GetComponent<CanvasGroup>();
    if (group == nullptr) {
        group = pane->GetNode()->AddComponent<CanvasGroup>();
    }
    // Made and laid out, but neither drawn nor touched, while the pane before it shows under the new tab.
    LightTab(from, false);
    // All three are needed: alpha 0 alone would leave an unseen pane that still takes the touches
    // meant for the one showing. `EndSwitch` sets all three back.
    group->SetAlpha(0);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    // Marks the change as under way; `EndSwitch` does nothing to the panes while this is `NONE`.
    m_switchingFrom = from;
    m_switching = StartRoutine(AwaitPanePictures(pane, &CollectionPanesController::EndSwitch));
}

// Finishes a change between tabs, either when the pictures are there or early when something else
// needs the drawer. Calling it with no change under way is harmless to the panes.
void CollectionPanesController::EndSwitch() {
    m_switching.Stop();
    if (m_switchingFrom == Tabs::NONE) {
        return;
    }
    // Emptied before the panes are touched, so that a call that comes back here through `HidePane`
    // finds nothing left to do.
    const Tabs from = std::exchange(m_switchingFrom, Tabs::NONE);
    // The old tab is hidden unless it has become the current one again, in which case hiding it
    // would empty the pane on show.
    if (from != m_lastOpenedTab) {
        HidePane(from);
    }
    // The new pane becomes visible and touchable after the old one is hidden, within the same
    // call, so no frame is drawn with neither of them.
    if (CollectionPane* pane = Pane(m_lastOpenedTab)) {
        if (auto* group = pane->GetNode()->GetComponent<CanvasGroup>()) {
            group->SetAlpha(1);
            group->SetInteractable(true);
            group->SetBlocksRaycasts(true);
        }
    }
}

// Stops the drawer at the start of its slide until the pane's pictures are ready, then `LetSlide`
// lets it go. Without an animator, a pane or drawing there is nothing to hold, and the slide runs
// as it is.
void CollectionPanesController::HoldSlideForPictures(Tabs tab) {
    CollectionPane* pane = Pane(tab);
    if (!m_paneAnimator || pane == nullptr || !Rendering::IsDrawing()) {
        return;
    }
    // An earlier hold must be released before the speed is read; otherwise the 0 that it set would
    // be remembered as the real speed, and the drawer would stay stuck.
    EndHold();
    m_heldSpeed = m_paneAnimator->Speed();
    m_paneAnimator->SetSpeed(0);
    m_holding = StartRoutine(AwaitPanePictures(pane, &CollectionPanesController::LetSlide));
}

// Waits for a pane's cells and pictures and then calls `then`, which either starts the slide or
// finishes the change of tabs. The pane is held by `Ref`, since it may be destroyed during the
// wait.
Routine CollectionPanesController::AwaitPanePictures(Ref<CollectionPane> pane,
                                                     void (CollectionPanesController::*then)()) {
    // Where nothing of the pane is drawn, below the screen or not yet shown, its cells are made over the next frames
    // and their pictures come in the background, so that no frame in sight waits for them: the pages of what the cells
    // show, and of the thumbnails that they load once they are on the screen. Half a second at most, unless pages are
    // still being decoded then: the frame that showed the pane would only wait for them, so the frames go on until
    // they are done, for two seconds at most.
    constexpr int MostFrames = 30;
    // Frame 31 and later ones are reached just while pages are being decoded; after frame 120 the
    // wait ends even then.
    constexpr int MostFramesDecoding = 120;
    // Ready means both that no page is missing and that the scroller has made its cells. Asking
    // also requests the pages again, so pictures of cells made since the last frame are included.
    const auto ready = [&] {
        const PaneScroller* scroller = pane->Scroller();
        std::size_t missing = Rendering::Prefetch(*pane->GetNode());
        if (scroller != nullptr) {
            missing += Rendering::Prefetch(scroller->ThumbnailsInView());
        }
        return missing == 0 && (scroller == nullptr || scroller->IsWhole());
    };
    // Gives the pane one frame to lay itself out before the first question.
    co_await EndOfFrame();
    const auto waits = [&](int frame) {
        return frame <= MostFrames || (frame <= MostFramesDecoding && Rendering::PagesDecoding() > 0);
    };
    // The order of the tests matters: `pane` is checked before `ready` reaches through it. The
    // loop also ends when the pane is destroyed, and `then` still runs, so the drawer is not left
    // waiting.
    for (int frame = 0; waits(frame) && pane && !ready(); ++frame) {
        co_await EndOfFrame();
    }
    // Pages that came too late, or that it no longer shows, are not loaded for it any more.
    if (pane) {
        Rendering::StopPrefetch(*pane->GetNode());
    }
    (this->*then)();
}

void CollectionPanesController::EndHold() {
    m_holding.Stop();
    LetSlide();
}

// Gives back the remembered speed and forgets it. With no speed remembered it does nothing, so a
// second call cannot overwrite a speed set in the meantime.
void CollectionPanesController::LetSlide() {
    if (m_heldSpeed && m_paneAnimator) {
        m_paneAnimator->SetSpeed(*m_heldSpeed);
    }
    m_heldSpeed.reset();
}

void CollectionPanesController::OpenPane() {
    // A close that is still waiting for the slide-out would hide the pane that is now being opened.
    m_closing.Stop();
    if (m_paneAnimator) {
        m_paneAnimator->SetBool(PANESLIDINGKEY, true);
        // The drawer comes out now, so that the pane shown next starts its routines in it.
        m_paneAnimator->Advance(0);
    }
    m_isPaneOpen = true;
}

// Starts the slide-out and leaves the pane filled until `WaitForPaneClose` finds the drawer out of
// sight. During the shop tutorial the request is refused, whoever makes it.
void CollectionPanesController::ClosePane() {
    if (IsInShopFTUE) {
        return;
    }
    // Released before the slide-out starts: an animator left at speed 0 would not reach its idle
    // state, and the routine below would wait without end.
    EndHold();
    // Closing in the middle of a change hides the old pane now, so that one pane is left to slide
    // out and be hidden at the end.
    EndSwitch();
    if (m_paneAnimator) {
        m_paneAnimator->SetBool(PANESLIDINGKEY, false);
    }
    m_isPaneOpen = false;
    // A pane's word about too little money goes with the drawer.
    if (m_currencyToolTip) {
        m_currencyToolTip->Hide();
    }
    // A close asked for twice restarts the wait, so one routine does the hiding.
    m_closing.Stop();
    m_closing = StartRoutine(WaitForPaneClose());
}

Routine CollectionPanesController::WaitForPaneClose() {
    // The idle state is looked for after this frame, not in the call that has just changed the
    // animator's flag. Without an animator the loop below is skipped and the pane is hidden after
    // one more frame.
    co_await EndOfFrame();
    while (m_paneAnimator && m_paneAnimator->StateName() != IdleOutState) {
        co_await NextFrame();
    }
    co_await NextFrame();
    HideLastOpenedTab();
    // From here on a click on the same tab opens the drawer instead of counting as a second click
    // on an open tab.
    m_lastOpenedTab = Tabs::NONE;
}

void CollectionPanesController::HideLastOpenedTab() {
    if (m_lastOpenedTab != Tabs::NONE) {
        HidePane(m_lastOpenedTab);
    }
}

void CollectionPanesController::RefreshFSM() {
    // A graph set by the scene, or found earlier, is kept. Otherwise the first one on a node named
    // "FSM" is taken; if there is none, the field stays null and the next `ShowPane` searches
    // again.
    if (m_collectionFsm) {
        return;
    }
    for (StateGraph* graph : Scenes::FindComponents<StateGraph>()) {
        if (graph->GetNode()->Name() == "FSM") {
            m_collectionFsm = graph;
            return;
        }
    }
}

void CollectionPanesController::ShowPane(Tabs tab) {
    // The tab lights up even when it has no pane, so the click still shows.
    LightTab(tab, true);
    CollectionPane* pane = Pane(tab);
    if (pane == nullptr) {
        return;
    }
    RefreshFSM();
    PaneContext context;
    context.catalogue = Hud() != nullptr ? Hud()->BlimkDB() : BlimkDatabase::Instance();
    context.placematViewModel = Hud() != nullptr ? Hud()->GetPlacematViewModel() : nullptr;
    context.collectionFsm = m_collectionFsm;
    // Read before the pane fills itself, because a pane that marks items as seen raises
    // `TabClickedEvent`, and that recounts the badges.
    context.showsBadge = m_blimksTabBadge && m_blimksTabBadge->IsActiveSelf();
    context.showLocationFtue = tab == Tabs::LOCATION && ShouldShowLocationFTUE;
    // Used up by this one showing; a later showing of the locations no longer points at a
    // location.
    if (tab == Tabs::LOCATION) {
        ShouldShowLocationFTUE = false;
    }
    // Must be true before the node is activated: the pane's `Start` may run because of that
    // activation, and it deactivates a pane that is not marked as shown.
    pane->m_shown = true;
    pane->GetNode()->SetActive(true);
    // Subscribed before the pane fills itself, so that events raised while it does so, such as
    // `PaneLoadedEvent`, are heard.
    Subscribe(*pane);
    pane->ShowPane(context);
    // The quests badge is hidden while its own pane is visible, which is true from here on.
    if (tab == Tabs::MISSION) {
        RefreshMissionsBadge();
    }
}

void CollectionPanesController::HidePane(Tabs tab) {
    LightTab(tab, false);
    if (CollectionPane* pane = Pane(tab)) {
        // Unsubscribed first, so that nothing the pane raises while emptying itself reaches the
        // drawer. The pane is deactivated last, because `HidePane` expects it to be active still.
        Unsubscribe(*pane);
        pane->HidePane();
        pane->m_shown = false;
        pane->GetNode()->SetActive(false);
    }
    // Recounted after the pane has gone: what it marked as seen no longer counts, and the quests
    // badge may show again.
    InitBadges();
}

void CollectionPanesController::Subscribe(CollectionPane& pane) {
    pane.NpcPlaceAction.Add(this, &CollectionPanesController::OnNpcPlaceEvent);
    pane.NotEnoughBlimkberriesEvent.Add(this, &CollectionPanesController::ShowNotEnoughCurrency);
    pane.LocationClickedEvent.Add(this, &CollectionPanesController::LocationsPaneViewModelOnLocationClickedEvent);
    pane.TabClickedEvent.Add(this, &CollectionPanesController::InitBadges);
    // Those who wait for the drawer's decorations or wardrobe hear the pane itself.
    if (pane.Tab() == Tabs::DECORATION || pane.Tab() == Tabs::WARDROBE) {
        // Added with the drawer as owner although it is a lambda, so `RemoveAll(this)` in
        // `Unsubscribe` takes it away too.
        pane.PaneLoadedEvent.Add(this, [this] { DecorationsPaneLoadedEvent.Invoke(); });
    }
}

// Takes back what `Subscribe` added; a new event must be entered in both, or repeated showings
// would add up handlers. `PaneLoadedEvent` is cleared for the other tabs too, where there is
// nothing to remove.
void CollectionPanesController::Unsubscribe(CollectionPane& pane) {
    pane.NpcPlaceAction.RemoveAll(this);
    pane.NotEnoughBlimkberriesEvent.RemoveAll(this);
    pane.LocationClickedEvent.RemoveAll(this);
    pane.TabClickedEvent.RemoveAll(this);
    pane.PaneLoadedEvent.RemoveAll(this);
}

Button* CollectionPanesController::TabButton(Tabs tab) const {
    const TabParts parts = const_cast<CollectionPanesController*>(this)->PartsOf(tab);
    return parts.tab != nullptr ? parts.tab->Get() : nullptr;
}

void CollectionPanesController::LightTab(Tabs tab, bool lit) {
    Button* button = TabButton(tab);
    // The lit look is a child named "On". A tab without a button or without that child simply does
    // not light up.
    if (Node* on = button != nullptr ? button->GetNode()->Find("On") : nullptr) {
        on->SetActive(lit);
    }
}

bool CollectionPanesController::IsScrollEnabled() const {
    // Without a HUD nothing can have switched scrolling off, so the tabs answer.
    return Hud() == nullptr || Hud()->IsScrollEnabled();
}

void CollectionPanesController::HandleBlimksTabClick() {
    if (IsInShopFTUE || !IsScrollEnabled()) {
        return;
    }
    SwitchOrOpenPane(Tabs::BLIMKS);
}

void CollectionPanesController::HandleDecorationsTabClick() {
    // Unlike the other tab handlers this one does not stop at the shop tutorial, which may need
    // this very tab. `IsDecorationTabUnlocked` decides instead, and a locked tab stays silent
    // during the tutorial rather than opening the tooltip.
    if (!IsScrollEnabled()) {
        return;
    }
    if (IsDecorationTabUnlocked()) {
        SwitchOrOpenPane(Tabs::DECORATION);
    } else if (!IsInShopFTUE) {
        OpenLockedToolTip("2");
    }
}

void CollectionPanesController::HandleWardrobeTabClick() {
    if (IsInShopFTUE || !IsScrollEnabled()) {
        return;
    }
    if (IsWardrobeTabUnlocked()) {
        SwitchOrOpenPane(Tabs::WARDROBE);
    } else {
        OpenLockedToolTip("40");
    }
}

void CollectionPanesController::HandleLocationsTabClick() {
    if (IsInShopFTUE || !IsScrollEnabled()) {
        return;
    }
    SwitchOrOpenPane(Tabs::LOCATION);
}

void CollectionPanesController::HandleMissionTabClick() {
    if (IsInShopFTUE || !IsScrollEnabled()) {
        return;
    }
    SwitchOrOpenPane(Tabs::MISSION);
}

bool CollectionPanesController::IsDecorationTabUnlocked() const {
    // During the shop tutorial the first half is false, whatever the record says, so the tab then
    // opens by the override alone. Outside it, the popup having been shown once is enough.
    return (!IsInShopFTUE && BlimksSaveService::Record().shopFTUEPopupShown) || OverrideShopFtueBool;
}

// The level from the live-ops resources, or the default when they are not loaded, lack the entry
// or hold something that is no number. Callers therefore get a usable level without checking
// anything themselves.
int CollectionPanesController::WardrobeUnlockLevel() {
    const UserResources& resources = Platform::LiveOps().Resources();
    if (!resources.IsLoaded()) {
        return DefaultWardrobeUnlockLevel;
    }
    const UserResource* resource = resources.Find("WARDROBE_UNLOCK_LEVEL");
    if (resource == nullptr) {
        return DefaultWardrobeUnlockLevel;
    }
    try {
        return resource->GetIntWithin("WARDROBE_UNLOCK_LEVEL", 0, MostWardrobeUnlockLevel, DefaultWardrobeUnlockLevel);
    } catch (const std::invalid_argument&) {
        Log::Warning("The wardrobe's unlock level from the live-ops service is no number; {} holds",
                     DefaultWardrobeUnlockLevel);
        return DefaultWardrobeUnlockLevel;
    }
}

bool CollectionPanesController::IsWardrobeTabUnlocked() const {
    // The record holds the index of the last completed level, and adding 2 gives the level to
    // compare. With an unlock level of 40, index 37 gives 39 and stays locked, while index 38
    // gives 40 and opens.
    return BlimksSaveService::Record().highestLevelCompletedIndex + 2 >= WardrobeUnlockLevel();
}

void CollectionPanesController::OpenLockedToolTip(std::string_view value) {
    ToolTipService* service = ToolTipService::Instance();
    auto* toolTip = service != nullptr ? service->GetToolTip<ToolTipText>("DecorationTabLockedText") : nullptr;
    // Without the service or this tooltip the click has no visible effect.
    if (toolTip == nullptr) {
        return;
    }
    toolTip->SetText("DecorationSubTabLocked_Text", {std::string(value)});
    const Vec2 anchor = m_decorationsTabButton ? m_decorationsTabButton->GetNode()->Position() : GetNode()->Position();
    ToolTipService::OpenAt(toolTip, anchor + Vec2{LockedToolTipOffset, 0});
}

// --- Currency tooltips and locations ---

void CollectionPanesController::ShowNotEnoughCurrency(Vec2 position, const std::string& toolTipKey) {
    ToolTipService* service = ToolTipService::Instance();
    // An empty key means the Blimkberries tooltip. The key chooses the tooltip; its text is chosen
    // separately below.
    const std::string key = toolTipKey.empty() ? std::string("NotEnoughBlimkberriesText") : toolTipKey;
    auto* toolTip = service != nullptr ? service->GetToolTip<ToolTipText>(key) : nullptr;
    if (toolTip == nullptr) {
        return;
    }
    // The coins tooltip uses its key as the text's key as well; other keys show the Blimkberries
    // text.
    toolTip->SetText(key == "NotEnoughCoinsText" ? key : std::string("ToolTip_Not_Enough_Blimkberries"));
    ToolTipService::OpenAt(toolTip, position);
    // Remembered so that `ClosePane` can hide it; it would otherwise stay open over the village
    // without the pane that it belongs to.
    m_currencyToolTip = toolTip;
}

void CollectionPanesController::LocationsPaneViewModelOnLocationClickedEvent() {
    // Listeners are told first, while the drawer still counts as open. During the shop tutorial
    // they hear of the change, but `ClosePane` leaves the drawer open.
    OnLocationChange.Invoke();
    ClosePane();
}

// --- Badges ---

void CollectionPanesController::InitBadges() {
    // Adds newly buyable decorations to the unlocked list, then counts and redraws the badges. It
    // works on the live record, so the additions stay there, though this method does not save them
    // itself. It runs at the start, after a pane is hidden and when a pane has marked items as
    // seen.
    BlimksPlayerData& record = BlimksSaveService::Record();
    std::vector<std::string>& unlocked = record.unlockedNPCs;
    const std::size_t before = unlocked.size();
    const CollectionLocationDatabase* locations = CollectionLocationDatabase::Instance();
    const BlimkDatabase* catalogue =
        Hud() != nullptr && Hud()->BlimkDB() != nullptr ? Hud()->BlimkDB() : BlimkDatabase::Instance();
    const std::vector<std::string> unlockedLocations =
        locations != nullptr ? locations->GetAllUnlockedLocationIds(record.highestLevelCompletedIndex)
                             : std::vector<std::string>{};
    if (catalogue != nullptr) {
        for (const std::string& id :
             catalogue->GetBuyableDecorationIds(unlockedLocations, record.highestLevelCompletedIndex + 2, false)) {
            // An id enters the list once, however often the badges are recounted.
            if (!ListHas(unlocked, id)) {
                unlocked.push_back(id);
            }
        }
    }
    // The inventory is reported when the list has grown, not at each recount.
    if (unlocked.size() != before) {
        Halvex::Analytics::UpdatePlayerInventory();
    }
    DecorationsBadgeCount = 0;
    BlimksBadgeCount = 0;
    if (!unlocked.empty()) {
        // The characters' badge counts open requests for decorations, not new characters. With
        // nothing unlocked, both this count and the decorations' stay at 0.
        BlimksBadgeCount = static_cast<int>(record.blimkDecorRequests.size());
        if (catalogue != nullptr) {
            DecorationsBadgeCount = static_cast<int>(
                std::ranges::count_if(catalogue->GetAllDecorations(), [&](const DecorationData& decoration) {
                    // A decoration counts as new when it is available, is no mystery item, is
                    // unlocked and has not been seen. The ids added above are included, so a
                    // decoration that has just become buyable shows up in this same count.
                    return decoration.isAvailable && !decoration.isMysteryItem && ListHas(unlocked, decoration.id) &&
                           !ListHas(record.decorationsSeenInventory, decoration.id);
                }));
        }
    }
    // The difference of two list lengths: five unlocked and three seen give 2. Both are made
    // signed first, because an unsigned subtraction would turn a negative result into a huge
    // count; the badge treats a negative one as nothing to show.
    LocationsBadgeCount =
        static_cast<int>(unlockedLocations.size()) - static_cast<int>(record.locationsSeenInventory.size());
    RefreshBlimksBadge();
    RefreshDecorationsBadge();
    RefreshLocationsBadge();
    RefreshMissionsBadge();
    RefreshWardrobeBadge();
}

void CollectionPanesController::RefreshNumberedBadge(Node* badge, Text* value, int count) {
    if (badge != nullptr) {
        badge->SetActive(count > 0);
    }
    // At zero or below the old number stays in the text, which does not show because the badge is
    // off.
    if (count >= 1 && value != nullptr) {
        value->SetText(std::to_string(count));
    }
}

void CollectionPanesController::RefreshBlimksBadge() {
    RefreshNumberedBadge(m_blimksTabBadge, m_blimksBadgeValue, BlimksBadgeCount);
}

void CollectionPanesController::RefreshDecorationsBadge() {
    // News behind a locked tab is not announced, since the player could not go and look at it.
    const bool shown = DecorationsBadgeCount >= 1 && IsDecorationTabUnlocked();
    if (m_decorationsTabBadge) {
        m_decorationsTabBadge->SetActive(shown);
    }
    if (m_decorationBadgeValue) {
        // Cleared when not shown, because the text may be a separate object from the badge that is
        // switched off above.
        m_decorationBadgeValue->SetText(shown ? std::to_string(DecorationsBadgeCount) : std::string());
    }
    if (m_decorationTabLockedObject) {
        m_decorationTabLockedObject->SetActive(false);
    }
}

void CollectionPanesController::RefreshLocationsBadge() {
    RefreshNumberedBadge(m_locationsTabBadge, m_locationBadgeValue, LocationsBadgeCount);
}

void CollectionPanesController::RefreshWardrobeBadge() {
    RefreshNumberedBadge(m_wardrobeTabBadge, m_wardribeBadgeValue, WardrobeBadgeCount);
    if (m_wardrobeTabLockedObject) {
        // The lock is set again at each recount, so it goes away once the level is reached and the
        // badges are next refreshed.
        m_wardrobeTabLockedObject->SetActive(!IsWardrobeTabUnlocked());
    }
}

void CollectionPanesController::RefreshMissionsBadge() {
    if (!m_missionPaneView || !m_pinnedQuestBadge) {
        return;
    }
    // The pane counts as on show when its node is active together with its parents and the
    // component itself is enabled. News that the player is looking at needs no badge.
    const bool paneShown = m_missionPaneView->GetNode()->IsActiveInHierarchy() && m_missionPaneView->IsEnabled();
    m_pinnedQuestBadge->SetActive(!paneShown && m_missionPaneView->HasNews());
}

void CollectionPanesController::OnNewQuest() {
    RefreshMissionsBadge();
}

// --- The quest pane's buttons ---

void CollectionPanesController::MissionPaneViewModelOnBrusksPlayButtonClick() {
    // `OpenChallengeLeaderboard` is a slot that another part of the game fills; while it is empty
    // the button does nothing. The argument is true for the area challenge and false here.
    if (DrawerEvents::OpenChallengeLeaderboard) {
        DrawerEvents::OpenChallengeLeaderboard(false);
    }
}

void CollectionPanesController::MissionPaneViewModelOnAreaChallengePlayButtonClick() {
    if (DrawerEvents::OpenChallengeLeaderboard) {
        DrawerEvents::OpenChallengeLeaderboard(true);
    }
}

void CollectionPanesController::MissionPaneViewModelOnMissionPlayButtonClick() {
    if (Hud() != nullptr) {
        Hud()->HandleGameplayRequested();
    }
}

// --- For the tutorial ---

namespace {
Node* NodeOf(const Ref<Button>& button) {
    // Gives null for a button that the scene leaves out, so callers must check before pointing at
    // it.
    return button ? button->GetNode() : nullptr;
}
} // namespace

Node* CollectionPanesController::GetTransformOfBlimksTab() const {
    return NodeOf(m_blimksTabButton);
}
Node* CollectionPanesController::GetTransformOfMissionTab() const {
    return NodeOf(m_missionTabButton);
}
Node* CollectionPanesController::GetTransformOfDecorationsTab() const {
    return NodeOf(m_decorationsTabButton);
}
Node* CollectionPanesController::GetTransformOfWardrobeTab() const {
    return NodeOf(m_wardrobeTabButton);
}
Node* CollectionPanesController::GetTransformOfLocationsTab() const {
    return NodeOf(m_locationsTabButton);
}

Node* CollectionPanesController::DecorationsTab() const {
    // With the drawer closed its tabs are out of sight, so the tutorial gets the button that opens
    // it. `m_isPaneOpen` turns false as soon as a close begins, so the answer changes before the
    // slide-out is over. `BlimksTab` works the same way.
    return m_isPaneOpen || !m_openPaneButton ? GetTransformOfDecorationsTab() : m_openPaneButton->GetNode();
}

Node* CollectionPanesController::BlimksTab() const {
    return m_isPaneOpen || !m_openPaneButton ? GetTransformOfBlimksTab() : m_openPaneButton->GetNode();
}

void CollectionPanesController::ShowDecoration(const std::string& decorationId) {
    // The pane is told which decoration to point at before it is shown, since it lays itself out
    // while it is being shown. If the pane is missing or of another kind, the tab is still opened
    // below.
    if (auto* pages = dynamic_cast<DecorationsPanePages*>(Pane(Tabs::DECORATION))) {
        pages->ForceItemPurchase(decorationId, false);
    }
    // The usual path would take a second request for the same tab as a wish to close the drawer,
    // so this one hides and shows the pane directly. `m_lastOpenedTab` is right already and stays
    // as it is.
    if (m_lastOpenedTab == Tabs::DECORATION) {
        // Shown already: show it again, on the decoration.
        HidePane(Tabs::DECORATION);
        ShowPane(Tabs::DECORATION);
    } else {
        HandleDecorationsTabClick();
    }
}

// --- Placing ---

bool CollectionPanesController::HasRoomFor(std::string_view uniqueNpcId) const {
    const PlacematViewModel* placemat = Hud() != nullptr ? Hud()->GetPlacematViewModel() : nullptr;
    // While the placemat's data is missing, nothing can be counted, and the answer is that there
    // is room.
    if (placemat == nullptr || !placemat->Model()) {
        return true;
    }
    const std::vector<NpcPlacematData>* npcs = placemat->Model()->Npcs();
    const std::string location = placemat->LocationId();
    if (npcs == nullptr || location.empty()) {
        return true;
    }
    // A character bought into the location is in its list already; it must not take its own place.
    const auto others = std::ranges::count_if(
        *npcs, [&](const NpcPlacematData& npc) { return npc.location == location && npc.uniqueNpcId != uniqueNpcId; });
    // Counts the new item on top of the others. If the limit were 10, nine others would leave room
    // for it and ten would not.
    return others + 1 <= MaxItemsPerLocation;
}

void CollectionPanesController::OnNpcPlaceEvent(Vec2 position, const std::string& npcId) {
    PlacematViewModel* placemat = Hud() != nullptr ? Hud()->GetPlacematViewModel() : nullptr;
    // The tooltip service is required up front because both refusals below are told through it.
    if (placemat == nullptr || ToolTipService::Instance() == nullptr || npcId.empty()) {
        return;
    }
    // The HUD's catalogue comes first, with the shared one as fallback.
    const BlimkDatabase* catalogue = Hud()->BlimkDB() != nullptr ? Hud()->BlimkDB() : BlimkDatabase::Instance();
    const BasePlaceableData* record = catalogue != nullptr ? catalogue->TryGetBasePlaceableData(npcId) : nullptr;
    // A stored decoration waits in "INVENTORY" and so is not counted; a character's unique id is its own id.
    const std::string uniqueId =
        record != nullptr && catalogue->GetNpcType(npcId) == NpcType::DECORATION ? std::string() : npcId;
    if (!HasRoomFor(uniqueId)) {
        DisplayNoSpace(position);
        return;
    }
    if (record == nullptr) {
        m_isNpcBeingPlaced = false;
        return;
    }
    int2 testTile = record->defaultTilePosition;
    // A tile of zero stands for an item without a tile of its own. The search then begins at the
    // tile in the middle of the screen, or at zero when there is no camera or parent to work that
    // out.
    if (testTile == int2::zero) {
        const Camera* camera = Camera::Main();
        Node* parent = placemat->NpcParentTransform();
        if (camera != nullptr && parent != nullptr) {
            const Vec2 local = parent->WorldToLocal(camera->ViewportToWorld(Vec2(0.5f)));
            testTile = placemat->GetTilePositionFromLocalPosition(local, record->tileSize);
        }
    }
    // The wished tile is a starting point, not the final one. Tiles taken in this location are
    // collected first, then the nearest spot that holds the item's whole size is chosen. Without
    // such a spot the player sees the same tooltip as for a full location.
    TileSet blocked;
    const IPlacematModel* model = placemat->Model().get();
    BasePlacematGrid::FillBlockedTilePositions(blocked, model != nullptr ? model->Placemat() : nullptr,
                                               placemat->LocationId());
    const std::optional<int2> tile =
        BasePlacematGrid::GetNearestVacantTilePosition(testTile, record->tileSize, placemat->GridSize(), blocked);
    if (!tile) {
        DisplayNoSpace(position);
        return;
    }
    // The drawer starts to slide away as the flight begins, so that the village is in view for the
    // landing.
    ClosePane();
    StartRoutine(TweenAnimToPlacemat(npcId, *record, *tile, nullptr, PlaceFlightSeconds));
}

// Places on a tile that the caller has chosen. It asks neither for room nor whether the tile is
// vacant, and leaves the drawer as it is, so the caller must have seen to these.
void CollectionPanesController::PlaceNpc(const std::string& npcId, int2 tilePosition) {
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    const BasePlaceableData* record = catalogue != nullptr ? catalogue->TryGetBasePlaceableData(npcId) : nullptr;
    if (record == nullptr) {
        m_isNpcBeingPlaced = false;
        return;
    }
    StartRoutine(TweenAnimToPlacemat(npcId, *record, tilePosition, nullptr, PlaceFlightSeconds));
}

// Finds the id of a stored copy to use up. Copies have a unique id that differs from the catalogue
// id and lie in the inventory: with "bench" asked for and "bench_1" stored, the result is
// "bench_1". With no stored copy the catalogue id comes back, and `AddNpcToPlacemat` then decides
// whether there is a placement under it.
std::string CollectionPanesController::FindUniqueIdStored(std::string_view npcId,
                                                          const std::vector<NpcPlacematData>& npcs) {
    const auto stored = std::ranges::find_if(npcs, [&](const NpcPlacematData& npc) {
        return npc.npcId == npcId && npc.uniqueNpcId != npc.npcId && npc.location == LocationIds::Inventory;
    });
    return stored != npcs.end() ? stored->uniqueNpcId : std::string(npcId);
}

void CollectionPanesController::RefundCoin(const std::string& npcId, Vec2 worldPosition) {
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    const DecorationData* decoration = catalogue != nullptr ? catalogue->TryGetDecorationData(npcId) : nullptr;
    // Items that are no decorations, or have no bonus, pay nothing. Whether the bonus was paid
    // before is not checked here; `CommitPlacement` does that before it calls.
    if (decoration != nullptr && decoration->coinBonus > 0) {
        BlimkInventory::AddCoins(decoration->coinBonus, CoinEffector::PLACEDECORATION, {}, true, worldPosition);
    }
}

void CollectionPanesController::DisplayNoSpace(Vec2 position) {
    ToolTipService* service = ToolTipService::Instance();
    auto* toolTip = service != nullptr ? service->GetToolTip<ToolTipText>("MaxBlimkText") : nullptr;
    if (toolTip == nullptr) {
        return;
    }
    toolTip->SetText("ToolTip_No_Space");
    ToolTipService::OpenAt(toolTip, position);
}

// Loads the item's figure if none is given, flies it to the tile and hands it to
// `CommitPlacement`. The id and the data are taken by value because the routine outlives the call
// that started it, and references might end before it does.
Routine CollectionPanesController::TweenAnimToPlacemat(std::string npcId, BasePlaceableData npcData, int2 tilePosition,
                                                       Ref<CollectNpcAnimController> blimkAnim, float totalTime) {
    if (m_isNpcBeingPlaced) {
        co_return;
    }
    // Set before the first wait, so that a second flight started while the figure loads gives up
    // above. The early exits below must clear it, or no later flight could start; after them
    // `CommitPlacement` does so.
    m_isNpcBeingPlaced = true;
    const Ref<PlacematViewModel> placemat = Hud() != nullptr ? Hud()->GetPlacematViewModel() : nullptr;
    if (!placemat) {
        m_isNpcBeingPlaced = false;
        co_return;
    }
    if (!blimkAnim) {
        CollectionNpcAnimationLoader loader(this);
        const std::shared_ptr<AnimationResourceRequest> request = loader.GetAnimInstanceAsync(npcId, npcData.modelData);
        if (!request) {
            m_isNpcBeingPlaced = false;
            co_return;
        }
        co_await request->Loaded();
        blimkAnim = request->Take();
    }
    // Loading may take many frames, during which the figure or the placemat may have gone, so both
    // are checked again.
    if (!blimkAnim || !placemat) {
        m_isNpcBeingPlaced = false;
        co_return;
    }

    // The flight, from the middle of the screen onto the tile.
    Node* figure = blimkAnim->GetNode();
    Node* parent = placemat->NpcParentTransform();
    const Camera* camera = Camera::Main();
    const Vec2 centre = camera != nullptr ? camera->ViewportToWorld(Vec2(0.5f)) : Vec2(0);
    // Made a child of the placemat's parent first, so that the scale that follows is measured in
    // that parent's space.
    figure->SetParent(parent, true);
    figure->SetLocalScale(22.0f);
    figure->SetPosition(centre);
    figure->SetLayerRecursively(GetNode()->Layer());
    Node* art = blimkAnim->ArtScalerRoot();
    if (art != nullptr) {
        art->SetLocalScale(1.25f);
    }
    // Drawn above the village while it flies, and put back to the "Default" layer on landing.
    blimkAnim->SetSortingLayer("OnTop");
    if (Hud() != nullptr) {
        // Turned off so that the player does not drag the village during the flight.
        // `CommitPlacement` turns it on again, so the paths from here on must reach it.
        Hud()->ModifyScrollInput(false);
    }
    // Start and end are both local to the parent, so the figure keeps its course towards the tile
    // even while the view pans.
    const Vec2 start = parent != nullptr ? parent->WorldToLocal(figure->Position()) : figure->Position();
    const Vec2 end = placemat->GetLocalCenterPositionFromTilePosition(tilePosition, npcData.tileSize);
    // An item's own tile may lie outside the view, or under the HUD at its edges: the village then turns to it, so
    // that the player sees where the item went. Elsewhere it holds still.
    const Vec2 landing = parent != nullptr ? parent->LocalToWorld(end) : end;
    const float landingX = camera != nullptr ? camera->WorldToViewport(landing).x : 0.5f;
    placemat->PanTo(landingX < LandingMargin || landingX > 1 - LandingMargin ? landing : centre);
    if (art != nullptr) {
        const Vec2 startScale = art->LocalScale();
        const Vec2 targetScale(1);
        const Vec2 maxScale = startScale + Vec2(1);
        // The art swells during the first third and shrinks during the rest. From 1.25 it grows to
        // 2.25 and then falls to 1: with a total of 0.9 seconds, at 0.6 the shrinking is half way
        // in time, eased to a quarter, which gives 2.25 - 1.25 * 0.25 = 1.94.
        const float third = totalTime / 3;
        for (float elapsed = 0; elapsed < totalTime; elapsed += Time::Delta()) {
            // The figure may be destroyed between frames. The loop then stops, and the commit
            // below still runs with an empty figure, so that the input and the flag are restored.
            if (!blimkAnim) {
                break;
            }
            if (elapsed < third) {
                art->SetLocalScale(startScale + (maxScale - startScale) * EasedPart(Ease::OutQuad, elapsed, third));
            } else {
                art->SetLocalScale(maxScale + (targetScale - maxScale) *
                                                  EasedPart(Ease::InQuad, elapsed - third, totalTime - third));
            }
            // The path is even in time while the scale is eased. The clamp keeps a long frame from
            // carrying the figure past the tile.
            figure->SetLocalPosition(start + (end - start) * std::clamp(elapsed / totalTime, 0.0f, 1.0f));
            co_await NextFrame();
        }
    }
    if (blimkAnim) {
        // The last step of the loop ends short of the target, and without art there was no loop,
        // so the figure is put exactly on the tile here.
        figure->SetLocalPosition(end);
        blimkAnim->SetSortingLayer("Default");
        blimkAnim->SetSortingOrder(1000);
    }
    // Landed; placed on the next frame.
    co_await NextFrame();
    CommitPlacement(npcId, tilePosition, blimkAnim);
}

void CollectionPanesController::CommitPlacement(const std::string& npcId, int2 tilePosition,
                                                Ref<CollectNpcAnimController> figure) {
    // Makes the landed item part of the village, and then always restores the input and the
    // placing flag, whether or not it was placed. The HUD and placemat are fetched again because
    // the flight took time.
    PlacematViewModel* placemat = Hud() != nullptr ? Hud()->GetPlacematViewModel() : nullptr;
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    std::optional<NpcPlacematData> placed;
    if (placemat != nullptr && placemat->Model() && placemat->Model()->Npcs() != nullptr && figure) {
        const std::vector<NpcPlacematData>& npcs = *placemat->Model()->Npcs();
        const bool isDecoration = catalogue != nullptr && catalogue->GetNpcType(npcId) == NpcType::DECORATION;
        // A decoration uses up a stored copy and is known by that copy's id from here on; a
        // character is known by its catalogue id.
        const std::string uniqueId = isDecoration ? FindUniqueIdStored(npcId, npcs) : npcId;
        placed = AddNpcToPlacemat(uniqueId, tilePosition, *placemat, figure);
        if (placed) {
            // Taken while the figure is at hand, so that the coins can start from where the item
            // landed.
            const Vec2 figurePosition = figure ? figure->GetNode()->Position() : Vec2(0);
            if (figure) {
                // The flight's enlarged scale ends here, once the placemat has taken the figure
                // over.
                figure->GetNode()->SetLocalScale(1.0f);
            }
            placemat->SetNpcLocationInData(uniqueId, BlimksSaveService::Record().CurrentCollectionLocationId,
                                           tilePosition);
            if (m_npcDropSFX && AudioManager::Instance() != nullptr) {
                AudioManager::Instance()->PlaySoundEffect(m_npcDropSFX);
            }
            if (!isDecoration) {
                placemat->ForceWaveNpc(uniqueId);
            } else {
                // Quests are told the catalogue id, not the id of the copy.
                QuestEventBus::Publish(QuestType::placeDecoration, 1, npcId);
                // The bonus is paid once for a bought item. With a bonus of 50, the first placing
                // pays 50 and marks the item; when it is stored and placed again, the mark is
                // found and nothing is paid.
                if (placed->wasPurchased && !placed->wasRefunded) {
                    placemat->SetNpcIsRefunded(uniqueId, true);
                    RefundCoin(npcId, figurePosition);
                }
                if (BlimksRequestService* requests = BlimksRequestService::Instance()) {
                    // The request is looked up by catalogue id, since a character asks for a kind
                    // of decoration, and is fulfilled with the unique id of the copy that was
                    // placed.
                    if (const std::optional<std::string> asker = requests->TryGetBlimkNpcIdByDecorRequest(npcId)) {
                        placemat->SetNpcRequestFulfilled(*asker);
                        requests->FulfillBlimkDecorRequest(*asker, uniqueId);
                    }
                }
            }
        }
    }
    if (placed) {
        // The tile, the bonus and its paid mark, and a fulfilled request, in one save.
        if (BlimksSaveService* saves = BlimksSaveService::Instance()) {
            saves->Save(true);
        }
    }
    // A figure that found no placement to take it over would stand on the placemat for ever, belonging to nothing.
    if (!placed && figure) {
        Destroy(figure->GetNode());
    }
    if (Hud() != nullptr) {
        Hud()->ModifyScrollInput(true);
    }
    // Cleared before the listeners below are called, so that one of them may start the next
    // placing.
    m_isNpcBeingPlaced = false;
    // Placing may have moved a quest along, so the quests badge is looked at again.
    RefreshMissionsBadge();
    // Raised on both outcomes and for characters too, so a listener that needs the item to be
    // standing must look it up.
    OnDecorationBuild.Invoke(npcId, false);
}

std::optional<NpcPlacematData> CollectionPanesController::AddNpcToPlacemat(const std::string& uniqueNpcId,
                                                                           int2 tilePosition,
                                                                           PlacematViewModel& placemat,
                                                                           CollectNpcAnimController* animController) {
    const std::vector<NpcPlacematData>* npcs = placemat.Model() ? placemat.Model()->Npcs() : nullptr;
    if (npcs == nullptr) {
        return std::nullopt;
    }
    // The item must have an entry already, stored or placed; this method moves entries and does
    // not make new ones. An unknown id gives an empty result, and the caller then destroys the
    // figure.
    const auto found = std::ranges::find(*npcs, uniqueNpcId, &NpcPlacematData::uniqueNpcId);
    if (found == npcs->end()) {
        return std::nullopt;
    }
    // A copy, because the list belongs to the model and is const here; the placemat makes the
    // change itself.
    NpcPlacematData moved = *found;
    moved.location = BlimksSaveService::Record().CurrentCollectionLocationId;
    moved.tilePosition = tilePosition;
    // It moves the placement that has this unique id, and takes the flown figure over as its view's.
    placemat.PlaceNpc(moved, animController, true);
    // Read back from the placemat instead of returning `moved`, so that the caller acts on what is
    // really there.
    return placemat.GetPlacematData(uniqueNpcId);
}

} // namespace Vektal
