/*
 * Runs the hub's tutorial as a loop through SetPopupData: it draws the current step, and that
 * step's button, copied element or timer calls IncreaseStep, which moves the index and draws
 * again. The routine begun at start waits for the map, looks up a tutorial by the player's level
 * and asks TutorialCounter whether it is still due. m_currentTutorial and m_currentStep say where
 * the player is, and are reset once the steps run out or a popup is missing.
 */
#include "presenter/Tutorial/TutorialManager.h"

#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/UI/Widgets/ProgressBar.h"
#include "engine/UI/Widgets/Toggle.h"
#include "presenter/Chests/StarChestController.h"
#include "presenter/LevelPopups/BoosterChoiceView.h"
#include "presenter/Map/EhSagaMap.h"
#include "presenter/Map/MapController.h"
#include "presenter/Tutorial/TutorialCounter.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

namespace {

constexpr double PauseAfterArrival = 0.4;
constexpr int HighlightLayer = 1;

/// A copy is built from the data, and so starts without the numbers that the original has been given since.
void CopyProgress(Node& original, Node& copy) {
    // A node without a bar is left alone. The copy is expected to have the same children as the
    // original, so its own bar is not tested for null.
    if (const auto* bar = original.GetComponentInChildren<ProgressBar>()) {
        auto* copied = copy.GetComponentInChildren<ProgressBar>();
        copied->SetRange(bar->Min(), bar->Max());
        copied->SetValue(bar->Value());
    }
}

} // namespace

void TutorialManager::Describe(Fields<TutorialManager>& fields) {
    fields.Add("hand", &TutorialManager::m_hand);
    fields.Add("taggedElements", &TutorialManager::m_taggedElements);
    fields.Method("CheckTutorial", &TutorialManager::CheckTutorial);
}

// A step that showed any sooner would hide the avatar's hop, or lie over a chest or an offer.
Routine TutorialManager::WaitForMap() {
    co_await Until([] { return EhSagaMap::Instance()->HasArrived(); });
    co_await NextFrame();
    // Looks again every 0.4 seconds for as long as a popup is open; with none open it goes
    // straight on.
    while (NamedPopup::Top() != nullptr) {
        co_await Seconds(PauseAfterArrival);
    }
    CheckTutorialByLevelAndStep();
}

void TutorialManager::CheckTutorialByLevelAndStep() {
    const TutorialList& tutorials = *HubScriptableObject::Get<TutorialList>();
    const std::string id = tutorials.GetItemByLevel(PlayerDataManager::Instance()->CurrentPlayerLevel);
    // An empty id means that this level has no tutorial. It is tested first because Reach can
    // raise the stored count, which must happen only when there is a tutorial to show.
    if (!id.empty() && TutorialCounter::Reach(tutorials.LoadTutorialDataById(id)->FTUEStep)) {
        CheckTutorial(id);
    }
}

void TutorialManager::CheckTutorial(const std::string& tutorial) {
    if (tutorial.empty()) {
        Log::Info("Tutorial not found");
        return;
    }
    ShowTutorial(*HubScriptableObject::Get<TutorialList>()->LoadTutorialDataById(tutorial));
}

void TutorialManager::ShowTutorial(const TutorialData& tutorial) {
    m_currentTutorial = &tutorial;
    m_currentStep = 0;
    // The count moves on as the tutorial opens, not as it ends: after Reach(4) it goes from 4 to
    // 5, so Reach(4) is false from then on, even if the player leaves halfway.
    TutorialCounter::Advance();
    SetPopupData();
}

// Needs a running tutorial, as m_currentTutorial is not tested for null.
bool TutorialManager::IsAt(std::string_view tutorial, std::size_t step) const {
    return m_currentTutorial->dataName == tutorial && m_currentStep == step;
}

void TutorialManager::SetPopupData() {
    // Timer and copy belong to the step just left: a timer still running could push the new step
    // on too early, and the copy would go on lying over the popup.
    m_timer.Stop();
    Destroy(m_currentItem);
    // With three steps, index 3 ends the tutorial here; one without steps ends at once on index 0.
    if (m_currentStep >= m_currentTutorial->Steps.size()) {
        ResetValues();
        return;
    }
    const TutorialStep& step = m_currentTutorial->Steps[m_currentStep];
    if (step.popupTemplate == "LevelInfoPopup") {
        OpenLevelInfo();
        return;
    }
    if (!ShowPopup(step.popupTemplate)) {
        ResetValues();
        return;
    }
    if (IsAt("FirstTime", 1)) {
        EhSagaMap::Instance()->SlowGoToPlace();
    }
    TranslateStep(step);

    const bool pointsAtElement = DuplicateTaggedElement(step);
    const Ref<Button> next = m_popup->Buttons().at(0);
    // The popup's own button shows only when there is neither an element to tap nor a timer, so
    // each step has a way on.
    next->GetNode()->SetActive(!pointsAtElement && !step.isAutomatic);
    next->SetInteractable(false);
    m_popup->SetButtonActions({WhileAlive(this, [this] { IncreaseStep(); })});
    if (step.isAutomatic) {
        m_timer = CallAfter(step.delay, [this] { IncreaseStep(); });
    } else {
        // The button is visible but locked until the delay has passed, which keeps the step's text
        // on screen at least that long.
        m_timer = CallAfter(step.delay, WhileAlive(next.Get(), [next] { next->SetInteractable(true); }));
    }
}

void TutorialManager::OpenLevelInfo() {
    SagaMapController& map = *SagaMapController::Instance();
    // This popup comes from the map and m_popup stays as it is, so the next step can use the same
    // tutorial popup again, and ShowPopup lifts it over the level's.
    map.LoadLevelPopup(m_currentTutorial->showInLevel);
    if (const NamedPopup* popup = map.LevelPopup()) {
        popup->GetComponent<BoosterChoiceView>()->SetBooster(m_currentTutorial->dataName, true);
    }
    IncreaseStep();
}

bool TutorialManager::ShowPopup(const std::string& name) {
    if (m_popup && m_popup->PopupName() == name) {
        // The last step may have opened another popup.
        m_popup->GetNode()->SetAsLastSibling();
        return true;
    }
    if (m_popup) {
        m_popup->Hide();
    }
    m_popup = NamedPopup::Get(name);
    if (m_popup) {
        m_popup->Show();
    }
    return m_popup != nullptr;
}

void TutorialManager::TranslateStep(const TutorialStep& step) const {
    Terms::Parameters parameters;
    if (const auto* starChest = Scenes::FindComponent<StarChestController>(true)) {
        parameters["StarChest_goal"] = std::to_string(starChest->Goal());
    }
    // A title or message without an id becomes an empty text instead of being looked up.
    const auto translate = [&](const TextId& text) { return text.id.empty() ? std::string() : text.Get(parameters); };
    m_popup->SetTexts({translate(step.title), translate(step.message)});
}

Node* TutorialManager::GetItemByStep(const TutorialStep& step) const {
    const auto found = std::ranges::find(m_taggedElements, step.tag, &SceneObjectByTag::tag);
    // No tag, a tag that no element carries and an element whose node is gone all give null, which
    // makes the step fall back on its button.
    if (!step.tag || found == m_taggedElements.end() || !found->gameObject) {
        return nullptr;
    }
    return step.getChildFromTag ? found->gameObject->Child(0) : found->gameObject.Get();
}

bool TutorialManager::DuplicateTaggedElement(const TutorialStep& step) {
    Node* item = GetItemByStep(step);
    if (item == nullptr || !item->IsActiveInHierarchy()) {
        return false;
    }
    if (const auto* widget = item->GetComponent<Selectable>(); widget != nullptr && !widget->IsInteractable()) {
        return false;
    }
    m_currentItem = Clone(*item, item->Parent());
    m_currentItem->SetParent(m_popup->GetNode()->Child(HighlightLayer));
    m_currentItem->SetSize(item->Size());
    m_currentItem->SetPosition(item->Position());
    CopyProgress(*item, *m_currentItem);
    if (m_hand) {
        // The hand reaches in from the middle of the screen, so that no edge cuts it off.
        const Vec2 offset = m_currentItem->Position() - m_popup->GetNode()->Position();
        // The signs mirror the hand: an element at offset (120, -40) gives the scale (-1, -1), one
        // at (-120, 40) gives (1, 1).
        Instantiate(m_hand, m_currentItem)->SetLocalScale({offset.x > 0 ? -1 : 1, offset.y < 0 ? -1 : 1});
    }

    // This has to follow the cloning: the element may itself be one of these buttons, and its copy
    // must stay tappable while the original is locked.
    if (const NamedPopup* below = step.hasPopup ? NamedPopup::FirstInQueue() : nullptr) {
        for (Button* button : below->Buttons()) {
            button->SetInteractable(false);
        }
    }
    if (auto* toggle = m_currentItem->GetComponent<Toggle>()) {
        // The copy is about to go, so the real one takes over.
        toggle->ClickEvent.Add(this, [this, real = Ref(item->GetComponent<Toggle>())] {
            real->SetIsOn(true);
            IncreaseStep();
        });
    } else {
        m_currentItem->GetOrAddComponent<Button>()->ClickEvent.Add(this, &TutorialManager::IncreaseStep);
    }
    return true;
}

void TutorialManager::IncreaseStep() {
    if (!m_currentTutorial) {
        return;
    }
    // The flag is that of the step being left, so it is read before the index moves.
    if (m_currentTutorial->Steps.at(m_currentStep).hideAllPopups) {
        NamedPopup::ClearQueue();
    }
    // FirstTime takes up two numbers of the count, one on opening and one on leaving its first
    // step.
    if (IsAt("FirstTime", 0)) {
        TutorialCounter::Advance();
    }
    ++m_currentStep;
    SetPopupData();
}

void TutorialManager::ResetValues() {
    if (m_popup) {
        m_popup->Hide();
    }
    // ShowPopup takes a popup of the same name in m_popup for an open one and does not show it
    // again, so a hidden one must not stay here.
    m_popup = nullptr;
    m_currentTutorial = nullptr;
    m_currentStep = 0;
}

} // namespace Vektal
