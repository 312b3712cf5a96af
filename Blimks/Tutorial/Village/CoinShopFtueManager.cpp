/*
 * Runs the coin-store tutorial as a chain of callbacks and lets the village graph wait for its
 * end. `CoinShopFTUEAction` tests the level and the record, starts the manager and then polls
 * `flowComplete()` on its updates. Within the manager, closing the card leads to step two, a tap
 * on the counter to step three, and the store's finish or fail event to the end. Ending
 * deactivates the manager's node, and `OnDisable` then removes the counter.
 */
#include "Blimks/Tutorial/Village/CoinShopFtueManager.h"
#include "Blimks/Tutorial/FtueManager.h"

#include "Blimks/Tutorial/Village/TutorialBeat.h"

#include "Blimks/Store/CoinStoreFlowController.h"
#include "Blimks/Village/Hud/CollectionHudWidgets.h"
#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "model/Rewards/IconDatabase.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

/// How far left of the counter the hand points from, in counter widths.
constexpr float ArrowShare = -0.7f;

} // namespace

void CoinShopFtueManager::Describe(Fields<CoinShopFtueManager>& fields) {
    fields.Add("m_stepTwoRoot", &CoinShopFtueManager::m_stepTwoRoot);
    fields.Add("m_arrow", &CoinShopFtueManager::m_arrow);
    fields.Add("m_coinCountParent", &CoinShopFtueManager::m_coinCountParent);
    fields.Add("m_coinCountPrefab", &CoinShopFtueManager::m_coinCountPrefab);
    fields.Add("m_collectionsPanesController", &CoinShopFtueManager::m_collectionsPanesController);
    fields.Add("m_isNewPlayer", &CoinShopFtueManager::m_isNewPlayer);
}

// A step of 0, the default, stands for no step: the event then goes out without a step number, as
// for start and finish.
void CoinShopFtueManager::Track(std::string_view event, int step) const {
    TrackTutorialEvent(event, CinematicId, step > 0 ? std::optional<int>(step) : std::nullopt);
}

// The flag is saved first because `CoinShopFTUEAction::OnEnter` tests it: a player who quits
// halfway does not get the tutorial again.
void CoinShopFtueManager::StartFTUE() {
    if (BlimksSaveService* saves = BlimksSaveService::Instance()) {
        saves->GetPlayerData().coinShopFTUEPopupShown = true;
        saves->Save(false);
    }
    Track("cinematic_Start");
    GetNode()->SetActive(true);
    StepOne();
}

void CoinShopFtueManager::StepOne() {
    m_step = 1;
    Track("cinematic_Step", 1);
    if (m_stepTwoRoot) {
        m_stepTwoRoot->SetActive(false);
    }
    IPopupService* popups = NewPopupService::Instance();
    m_confirmPopup = popups != nullptr ? popups->GetPopup<ClosePopup>(PopupKey) : nullptr;
    // Without a popup service or a card there is nothing to close, so the tutorial moves straight
    // on instead of waiting for an event that cannot come.
    if (!m_confirmPopup) {
        StepTwo();
        return;
    }
    // Clearing this object's earlier handler first keeps one close from running step two twice.
    m_confirmPopup->CloseEvent.RemoveAll(this);
    m_confirmPopup->CloseEvent.Add(this, [this, popups] {
        ClosePopup* popup = m_confirmPopup.Get();
        popup->CloseEvent.RemoveAll(this);
        popups->ClosePopup(popup);
        m_confirmPopup = nullptr;
        StepTwo();
    });
    popups->OpenAndGoToFrontOfQueue(m_confirmPopup.Get());
}

void CoinShopFtueManager::StepTwo() {
    m_step = 2;
    Track("cinematic_Step", 2);
    if (m_stepTwoRoot) {
        m_stepTwoRoot->SetActive(true);
    }
    if (!m_coinCountPrefab || !m_coinCountParent) {
        return;
    }
    m_coinCountHud = Instantiate<CoinCountHud>(m_coinCountPrefab, m_coinCountParent.Get());
    if (!m_coinCountHud) {
        return;
    }
    // It takes its place's size, so that it lies exactly over the HUD's own counter.
    Node* placed = m_coinCountHud->GetNode();
    placed->SetAnchors({0, 0}, {1, 1});
    placed->SetSizeDelta({0, 0});
    placed->SetAnchoredPosition({0, 0});
    m_coinCountHud->Init(BlimkInventory::GetCoinCount());
    m_coinCountHud->ShopButtonClickAction.Add(this, &CoinShopFtueManager::StepThree);
    if (m_arrow) {
        Node* counter = m_coinCountHud->GetNode();
        m_arrow->SetParent(counter, false);
        // The offset is a share of the counter's width, so the hand keeps its distance at other
        // sizes: for a counter 200 wide at x 0, the hand goes to 200 * -0.7 = -140.
        m_arrow->SetAnchoredPosition({counter->AnchoredPosition().x + counter->Size().x * ArrowShare, 0});
    }
}

void CoinShopFtueManager::StepThree() {
    // The counter is still there after the first tap, so a second tap lands here again; the step
    // test keeps it from opening another store flow.
    if (m_step != 2) {
        return;
    }
    m_step = 3;
    Track("cinematic_Step", 3);
    if (m_stepTwoRoot) {
        m_stepTwoRoot->SetActive(false);
    }
    m_coinStoreFlowController = std::make_shared<CoinStoreFlowController>(m_collectionsPanesController.Get());
    // Both handlers are attached before `StartFlow`, so an event raised during that call is heard
    // too. Only the finish event passes through step four; a failure goes straight to the end,
    // with no fourth step tracked.
    m_coinStoreFlowController->FinishEvent.Add(this, &CoinShopFtueManager::StepFour);
    m_coinStoreFlowController->FailEvent.Add(this, &CoinShopFtueManager::EndAfterStore);
    m_coinStoreFlowController->StartFlow(IconDatabase::Instance(), ViewLocation::Normal);
}

void CoinShopFtueManager::StepFour() {
    m_step = 4;
    Track("cinematic_Step", 4);
    EndAfterStore();
}

void CoinShopFtueManager::EndAfterStore() {
    if (m_coinStoreFlowController) {
        m_coinStoreFlowController->FinishEvent.RemoveAll(this);
        m_coinStoreFlowController->FailEvent.RemoveAll(this);
        m_coinStoreFlowController.reset();
    }
    FinishFTUE(true);
}

// Called at the end of the steps and also by the action when it skips them, so `flowComplete()` is
// true after either.
void CoinShopFtueManager::FinishFTUE(bool shown) {
    Track("cinematic_Finish");
    m_flowComplete = true;
    if (BlimksSaveService* saves = BlimksSaveService::Instance()) {
        saves->GetPlayerData().coinShopFTUEPopupShown = shown;
    }
    GetNode()->SetActive(false);
}

void CoinShopFtueManager::OnDisable() {
    if (m_coinCountHud) {
        m_coinCountHud->ShopButtonClickAction.RemoveAll(this);
        if (m_arrow) {
            // The hand became the counter's child in step two. It has to move back before the
            // counter is destroyed, or it would be destroyed with it.
            m_arrow->SetParent(GetNode(), false);
        }
        Destroy(m_coinCountHud->GetNode());
        m_coinCountHud = nullptr;
    }
}

// The flow's beat

void CoinShopFTUEAction::Describe(Fields<CoinShopFTUEAction>& fields) {
    fields.Add("manager", &CoinShopFTUEAction::m_manager);
}

void CoinShopFTUEAction::OnEnter() {
    const BlimksSaveService* saves = BlimksSaveService::Instance();
    // With no save service the level becomes -2, which is below `FirstLevelIndex`, so the tutorial
    // is skipped.
    const int level = saves != nullptr ? BlimksSaveService::Record().highestLevelCompletedIndex : -2;
    const bool shown = saves != nullptr && BlimksSaveService::Record().coinShopFTUEPopupShown;
    if (!m_manager) {
        Finish();
        return;
    }
    m_endedAt.reset();
    // Index 5 with the flag unset starts the tutorial; index 4, or a flag already set, goes to the
    // skipping branch below.
    m_waiting = level >= FirstLevelIndex && !shown;
    if (m_waiting) {
        // The tutorial holds the screen: the village's later tutorials of this visit stand back.
        GetGraph().SetVariable<bool>(NoFtueVariable, false);
        m_manager->StartFTUE();
        return;
    }
    m_manager->FinishFTUE(level >= FirstLevelIndex);
    Finish();
}

void CoinShopFTUEAction::OnUpdate() {
    if (!m_waiting) {
        return;
    }
    // A manager that has gone away counts as ended, so the graph is not left waiting for it. The
    // time is taken once, at the first update that sees the end: seen at 10.0, the action finishes
    // at the first update from 11.5 on.
    if (!m_endedAt && (!m_manager || m_manager->flowComplete())) {
        m_endedAt = Time::Now();
    }
    if (m_endedAt && Time::Now() - *m_endedAt >= SecondsAfter) {
        m_waiting = false;
        Finish();
    }
}

} // namespace Vektal
