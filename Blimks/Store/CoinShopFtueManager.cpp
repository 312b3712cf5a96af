/*
 * Runs a tutorial in which the next step is started by what the current one has put up: the
 * popup's close, the counter's button, the end or failure of the store flow. Handlers are attached
 * before the popup or the flow is opened and taken off before it is let go, so a late event finds
 * no handler. Ending the tutorial switches the node off, and OnDisable then clears away the
 * counter.
 */
#include "Blimks/Store/CoinShopFtueManager.h"

#include "Blimks/Store/CoinStoreFlowController.h"
#include "Blimks/Village/Hud/CollectionHudWidgets.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Data/Fields.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Rewards/IconDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {
// A share of the counter's width, negative to go left: a counter 200 wide moves the arrow by -140.
constexpr float ArrowOffsetShare = -0.7f;
}

void CoinShopFtueManager::Describe(Fields<CoinShopFtueManager>& fields) {
    fields.Add("m_stepTwoRoot", &CoinShopFtueManager::m_stepTwoRoot);
    fields.Add("m_arrow", &CoinShopFtueManager::m_arrow);
    fields.Add("m_coinCountParent", &CoinShopFtueManager::m_coinCountParent);
    fields.Add("m_coinCountPrefab", &CoinShopFtueManager::m_coinCountPrefab);
    fields.Add("m_iconDatabase", &CoinShopFtueManager::m_iconDatabase);
}

// TODO(tutorial): FtueManager::TrackFTUEEvent, which forwards to the same analytics hook.
void CoinShopFtueManager::Track(const char* eventName, int step) const {
    // The options are a flat list in which each key is followed by its value. Step 2 sends
    // "cinematicId", "CoinShop_FTUE", "step", "2", while the start and finish events pass no step
    // and send just the first pair.
    std::vector<std::string> options{"cinematicId", CinematicId};
    if (step > 0) {
        options.insert(options.end(), {"step", std::to_string(step)});
    }
    Halvex::Analytics::FTUE_Event(eventName, options);
}

// The record is marked and a save asked for before the first step, so a player who leaves halfway
// already counts as having seen the tutorial.
void CoinShopFtueManager::StartFTUE() {
    if (BlimksSaveService* saves = BlimksSaveService::Instance()) {
        saves->GetPlayerData().coinShopFTUEPopupShown = true;
        saves->Save(false);
    }
    m_isNewPlayer = true;
    m_flowComplete = false;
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
    auto* popup = popups != nullptr ? popups->GetPopup<ClosePopup>(PopupKey) : nullptr;
    // With no popup service or no such popup there would be no close event to wait for, so the
    // tutorial goes straight on.
    if (popup == nullptr) {
        StepTwo();
        return;
    }
    m_confirmPopup = popup;
    popup->CloseEvent.RemoveAll(this);
    popup->CloseEvent.Add(this, [this] {
        // The reference is emptied and the handler taken off before the popup is closed, so a
        // close event raised by that closing does not come back here.
        if (const Ref<ClosePopup> shown = std::exchange(m_confirmPopup, nullptr)) {
            shown->CloseEvent.RemoveAll(this);
            NewPopupService::Instance()->ClosePopup(shown.Get());
        }
        StepTwo();
    });
    popups->OpenAndGoToFrontOfQueue(popup);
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
    Node* counterNode = Instantiate(m_coinCountPrefab, m_coinCountParent.Get());
    m_coinCountHud = counterNode->GetComponent<CoinCountHud>();
    if (!m_coinCountHud) {
        return;
    }
    // The counter is made for the tutorial and filled once with the coins owned now. Its button is
    // what leads on to step three.
    m_coinCountHud->Init(BlimkInventory::GetCoinCount());
    m_coinCountHud->ShopButtonClickAction.RemoveAll(this);
    m_coinCountHud->ShopButtonClickAction.Add(this, &CoinShopFtueManager::StepThree);
    if (m_arrow) {
        m_arrow->SetParent(counterNode, false);
        // A counter at x 100 with a width of 200 gives the arrow an x of 100 - 140 = -40.
        m_arrow->SetAnchoredPosition({counterNode->AnchoredPosition().x + counterNode->Size().x * ArrowOffsetShare, 0});
    }
}

void CoinShopFtueManager::StepThree() {
    m_step = 3;
    Track("cinematic_Step", 3);
    if (m_stepTwoRoot) {
        m_stepTwoRoot->SetActive(false);
    }
    m_coinStoreFlowController = std::make_shared<CoinStoreFlowController>(VillagePanes());
    // Both handlers are added before the flow starts, so that a flow which ends at once is heard
    // too.
    m_coinStoreFlowController->FinishEvent.Add(this, &CoinShopFtueManager::StepFour);
    m_coinStoreFlowController->FailEvent.Add(this, &CoinShopFtueManager::OnStoreFailed);
    m_coinStoreFlowController->StartFlow(m_iconDatabase ? m_iconDatabase.Get() : IconDatabase::Instance(),
                                         ViewLocation::Normal);
}

void CoinShopFtueManager::StepFour() {
    m_step = 4;
    Track("cinematic_Step", 4);
    ForgetStoreFlow();
    FinishFTUE(true);
}

// A store that fails also ends the tutorial as shown, but without tracking step four.
void CoinShopFtueManager::OnStoreFailed() {
    ForgetStoreFlow();
    FinishFTUE(true);
}

void CoinShopFtueManager::ForgetStoreFlow() {
    // The member is emptied first, while the local pointer keeps the flow alive until its handlers
    // are off. A second call finds nothing and does nothing.
    if (const auto flow = std::exchange(m_coinStoreFlowController, nullptr)) {
        flow->FinishEvent.RemoveAll(this);
        flow->FailEvent.RemoveAll(this);
    }
}

void CoinShopFtueManager::FinishFTUE(bool shown) {
    Track("cinematic_Finish");
    m_flowComplete = true;
    m_step = 0;
    if (BlimksSaveService* saves = BlimksSaveService::Instance()) {
        saves->GetPlayerData().coinShopFTUEPopupShown = shown;
    }
    // Comes last, as switching the node off brings on OnDisable, which destroys the counter.
    GetNode()->SetActive(false);
}

void CoinShopFtueManager::OnDisable() {
    if (const Ref<CoinCountHud> counter = std::exchange(m_coinCountHud, nullptr)) {
        counter->ShopButtonClickAction.RemoveAll(this);
        // The arrow was made a child of the counter in step two. It is taken back under this node
        // first, or it would be destroyed along with the counter.
        if (m_arrow && m_arrow->Parent() == counter->GetNode()) {
            m_arrow->SetParent(GetNode(), false);
        }
        Destroy(counter->GetNode());
    }
}

} // namespace Vektal
