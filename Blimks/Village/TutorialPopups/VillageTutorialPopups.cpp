/*
 * Drives the village's tutorial steps: closing cards, harvesting a berry, and showing a
 * character's first decoration request or its reward. The tutorial popups start their work when
 * the intro ends and report completion through DoneAction. Two of them borrow a shared dialogue
 * popup: they subscribe to its events, start the dialogue, then switch it off and wait for it to
 * leave before reporting. The request popup has to be given its data through SetNpcInfo before its
 * intro ends, because the dialogue, the pictures and the way the step finishes all depend on it.
 */
#include "Blimks/Village/TutorialPopups/VillageTutorialPopups.h"

#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Village/Cinematics/CinematicPopup.h"
#include "Blimks/Village/Figures/CollectionNpcAnimationLoader.h"
#include "Blimks/Village/Figures/CollectionNpcGraphicLoader.h"
#include "Blimks/Village/Requests/BlimksRequestService.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Data/Fields.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/CinematicDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

// More ways to close

void ExtraClosePopup::Describe(Fields<ExtraClosePopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_closeButtons", &ExtraClosePopup::m_closeButtons);
}

// Every listed button leads to the inherited OnCloseClicked, so each closes the popup just as the
// base class's own close does. OnDisable undoes this in reverse order.
void ExtraClosePopup::OnEnable() {
    ClosePopup::OnEnable();
    for (const Ref<Button>& button : m_closeButtons) {
        Listen(button, &ExtraClosePopup::OnCloseClicked);
    }
}

void ExtraClosePopup::OnDisable() {
    for (const Ref<Button>& button : m_closeButtons) {
        StopListening(button, &ExtraClosePopup::OnCloseClicked);
    }
    ClosePopup::OnDisable();
}

void OkayCardPopup::Describe(Fields<OkayCardPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_okayButton", &OkayCardPopup::m_okayButton);
}

// The okay button is heard only from the start of the intro to the start of the outro, so a click
// during the outro cannot ask for a second close.
void OkayCardPopup::OnIntroStart() {
    ClosePopup::OnIntroStart();
    Listen(m_okayButton, &OkayCardPopup::OnCloseClicked);
}

void OkayCardPopup::OnOutroStart() {
    StopListening(m_okayButton, &OkayCardPopup::OnCloseClicked);
    ClosePopup::OnOutroStart();
}

void OkayCardPopup::OnDisable() {
    // Repeats the removal in OnOutroStart for a popup that is disabled before its outro has
    // started.
    StopListening(m_okayButton, &OkayCardPopup::OnCloseClicked);
    ClosePopup::OnDisable();
}

// The harvest

void BlimkberryHarvestSequencePopup::Describe(Fields<BlimkberryHarvestSequencePopup>& fields) {
    fields.Base<AnimatorPopup>();
    fields.Add("m_harvestButton", &BlimkberryHarvestSequencePopup::m_harvestButton);
    fields.Add("m_berryBustAnimator", &BlimkberryHarvestSequencePopup::m_berryBustAnimator);
    fields.Add("m_berryPickAnimation", &BlimkberryHarvestSequencePopup::m_berryPickAnimation);
    fields.Add("m_berryHarvestSFX", &BlimkberryHarvestSequencePopup::m_berryHarvestSFX);
    fields.Add("m_handContainer", &BlimkberryHarvestSequencePopup::m_handContainer);
    fields.Method("OnHarvestDone", &BlimkberryHarvestSequencePopup::OnHarvestDone);
}

void BlimkberryHarvestSequencePopup::Awake() {
    m_saveService = BlimksSaveService::Instance();
}

// The button stays dead until OnIntroEnd turns it on, so a tap during the intro does nothing.
void BlimkberryHarvestSequencePopup::Start() {
    AnimatorPopup::Start();
    if (m_harvestButton) {
        m_harvestButton->SetInteractable(false);
    }
}

void BlimkberryHarvestSequencePopup::OnDestroy() {
    m_saveService = nullptr;
}

void BlimkberryHarvestSequencePopup::OnEnable() {
    if (m_handContainer) {
        m_handContainer->SetActive(false);
    }
    if (m_harvestButton) {
        m_harvestButton->ClickEvent.Add(this, &BlimkberryHarvestSequencePopup::OnTap);
    }
}

void BlimkberryHarvestSequencePopup::OnDisable() {
    if (m_harvestButton) {
        m_harvestButton->ClickEvent.RemoveAll(this);
    }
}

void BlimkberryHarvestSequencePopup::OnIntroEnd() {
    AnimatorPopup::OnIntroEnd();
    // The pointing hand is a hint for players whose record does not yet have the harvest tutorial
    // marked as shown. The flag is only read here, not set.
    if (m_saveService && !m_saveService->GetPlayerData().blimkberryFTUEShown && m_handContainer) {
        m_handContainer->SetActive(true);
    }
    if (m_harvestButton) {
        m_harvestButton->SetInteractable(true);
    }
}

void BlimkberryHarvestSequencePopup::OnTap() {
    // The button is live between the end of the intro and the first tap: one opening harvests once.
    if (!m_harvestButton || !m_harvestButton->IsInteractable()) {
        return;
    }
    if (m_handContainer) {
        m_handContainer->SetActive(false);
    }
    // Switched off before the routine starts, since the check at the top of this method relies on
    // it to turn further taps away.
    m_harvestButton->SetInteractable(false);
    if (m_berryBustAnimator) {
        m_berryBustAnimator->SetBool("Harvest", true);
    }
    if (m_berryHarvestSFX) {
        AudioManager::Instance()->PlaySoundEffect(m_berryHarvestSFX);
    }
    StartRoutine(WaitForPicking());
}

// The wait comes from the length of the pick clip and not from the animator, so the clip has to
// match what the "Harvest" flag plays. A clip of 1.5 seconds delays DoneAction by 1.5 seconds;
// with no clip the wait is zero and DoneAction still follows.
Routine BlimkberryHarvestSequencePopup::WaitForPicking() {
    co_await Seconds(m_berryPickAnimation ? m_berryPickAnimation->Length() : 0.0f);
    DoneAction.Invoke();
}

// Waiting for a dialogue to leave

Routine WaitForCinematicToLeave(Ref<CinematicPopup> popup, std::function<void()> done) {
    // The popup and the callback are taken by value because the routine outlives the call that
    // started it; references could dangle after the first wait.
    if (!popup) {
        co_return;
    }
    // Waits a frame before the first test, which gives a popup that has just been switched off
    // time to begin its transition. The reference is tested again after each wait, as the popup
    // may be destroyed meanwhile; the callback runs in that case too.
    do {
        co_await EndOfFrame();
    } while (popup && popup->IsTransitioningOut());
    if (popup) {
        popup->SetGameObjectActive(false);
    }
    if (done) {
        done();
    }
}

namespace {

/// Shows `cinematic` on the dialogue popup of that key, under the service's outer attach point, which the caller
/// has subscribed to. A missing dialogue ends at once, and the popup stays hidden.
void StartDialogue(std::string_view key, const CinematicData* cinematic) {
    auto* popup = NewPopupService::Instance()->GetPopup<CinematicPopup>(key, true);
    if (popup == nullptr) {
        return;
    }
    // Undoes the deactivation that WaitForCinematicToLeave performs at the end of an earlier
    // dialogue.
    popup->SetGameObjectActive(true);
    popup->ResetPopup();
    popup->RunCinematic(cinematic);
    if (cinematic != nullptr) {
        popup->SetIsOn(true);
    }
}

} // namespace

// The berry tutorial

void FtueBlimkberryHarvestAnimatorPopup::Describe(Fields<FtueBlimkberryHarvestAnimatorPopup>& fields) {
    fields.Base<AnimatorPopup>();
    fields.Add("m_cinematicDatabase", &FtueBlimkberryHarvestAnimatorPopup::m_cinematicDatabase);
    fields.Add("m_handPointer", &FtueBlimkberryHarvestAnimatorPopup::m_handPointer);
}

void FtueBlimkberryHarvestAnimatorPopup::OnIntroEnd() {
    AnimatorPopup::OnIntroEnd();
    if (m_handPointer) {
        m_handPointer->SetActive(false);
    }
    const CinematicData* cinematic = m_cinematicDatabase ? m_cinematicDatabase->GetCinematicData(CinematicId) : nullptr;
    // Subscribed first, so that a missing dialogue ends the step at once.
    auto* popup = NewPopupService::Instance()->GetPopup<CinematicPopup>("CinematicBottomPopup", true);
    // Stored before the dialogue starts, because OnFTUEDone reads it and can already run inside
    // StartDialogue when the dialogue is missing.
    m_cinematicPopup = popup;
    // Without a dialogue popup no event would ever end this step, so it reports completion
    // straight away.
    if (popup == nullptr) {
        DoneAction.Invoke();
        return;
    }
    // Earlier subscriptions of this popup are dropped first, so that opening it again does not
    // make each handler run twice.
    popup->DoneEvent.RemoveAll(this);
    popup->NextDialogueEvent.RemoveAll(this);
    popup->DoneEvent.Add(this, &FtueBlimkberryHarvestAnimatorPopup::OnFTUEDone);
    popup->NextDialogueEvent.Add(this, &FtueBlimkberryHarvestAnimatorPopup::OnNextDialogueEventShown);
    StartDialogue("CinematicBottomPopup", cinematic);
}

void FtueBlimkberryHarvestAnimatorPopup::OnNextDialogueEventShown(int index) {
    // The pointer appears when the event reports index 1 and stays through later lines until
    // OnFTUEDone hides it.
    if (index == 1 && m_handPointer) {
        m_handPointer->SetActive(true);
    }
}

void FtueBlimkberryHarvestAnimatorPopup::OnFTUEDone() {
    if (m_handPointer) {
        m_handPointer->SetActive(false);
    }
    if (!m_cinematicPopup) {
        return;
    }
    // Unsubscribed before the dialogue is switched off, so nothing it raises while leaving can end
    // the step a second time.
    m_cinematicPopup->DoneEvent.RemoveAll(this);
    m_cinematicPopup->NextDialogueEvent.RemoveAll(this);
    m_cinematicPopup->SetIsOn(false);
    StartRoutine(WaitForCinematicToLeave(m_cinematicPopup, WhileAlive(this, [this] { DoneAction.Invoke(); })));
}

// The first request

void FtueBlimkDecorationRequestFtueAnimatorPopup::Describe(
    Fields<FtueBlimkDecorationRequestFtueAnimatorPopup>& fields) {
    fields.Base<AnimatorPopup>();
    fields.Add("m_cinematicDatabase", &FtueBlimkDecorationRequestFtueAnimatorPopup::m_cinematicDatabase);
    fields.Add("m_blimkDatabase", &FtueBlimkDecorationRequestFtueAnimatorPopup::m_blimkDatabase);
    fields.Add("m_requestBubble", &FtueBlimkDecorationRequestFtueAnimatorPopup::m_requestBubble);
    fields.Add("m_blimkContainer", &FtueBlimkDecorationRequestFtueAnimatorPopup::m_blimkContainer);
    fields.Add("m_blimkFulfilledContainer", &FtueBlimkDecorationRequestFtueAnimatorPopup::m_blimkFulfilledContainer);
    fields.Add("m_blimkRequestContainer", &FtueBlimkDecorationRequestFtueAnimatorPopup::m_blimkRequestContainer);
    fields.Add("m_checkFulfilledImage", &FtueBlimkDecorationRequestFtueAnimatorPopup::m_checkFulfilledImage);
    fields.Add("m_requestFulfillButton", &FtueBlimkDecorationRequestFtueAnimatorPopup::m_requestFulfillButton);
}

void FtueBlimkDecorationRequestFtueAnimatorPopup::Awake() {
    m_collectionNpcAnimationLoader = std::make_unique<CollectionNpcAnimationLoader>(this);
}

void FtueBlimkDecorationRequestFtueAnimatorPopup::OnDestroy() {
    if (m_requestFulfillButton) {
        m_requestFulfillButton->ClickEvent.RemoveAll(this);
    }
}

// Stores what OnIntroEnd will show, so it must be called before the intro ends. An open request
// uses the bottom dialogue; a fulfilled one places the check mark at the given position and
// chooses the dialogue by its height.
void FtueBlimkDecorationRequestFtueAnimatorPopup::SetNpcInfo(const std::string& blimkNpcId,
                                                             const std::string& requestDecorId,
                                                             const std::string& cinematicId, bool isFulfilled,
                                                             float positionX, float positionY) {
    m_blimkNpcId = blimkNpcId;
    m_requestDecorId = requestDecorId;
    m_cinematicId = cinematicId;
    m_isFulfilled = isFulfilled;
    m_useBelowCinematicPopup = true;
    if (!m_checkFulfilledImage) {
        return;
    }
    m_checkFulfilledImage->SetActive(isFulfilled);
    if (isFulfilled) {
        m_checkFulfilledImage->SetPosition({positionX, positionY});
        // The offset is added in local space, after the world position has been applied. A local y
        // of 100 becomes 333, above 300, and keeps the bottom dialogue; a local y of 50 becomes
        // 283 and selects the other one.
        const Vec2 local = m_checkFulfilledImage->LocalPosition() + Vec2(4, 233);
        m_checkFulfilledImage->SetLocalPosition(local);
        m_useBelowCinematicPopup = local.y > 300;
        if (m_requestFulfillButton) {
            // Cleared before adding, so that repeated calls leave a single handler and one click
            // pays one reward.
            m_requestFulfillButton->ClickEvent.RemoveAll(this);
            m_requestFulfillButton->ClickEvent.Add(
                this, &FtueBlimkDecorationRequestFtueAnimatorPopup::OnFulfilledButtonPressed);
        }
    }
}

void FtueBlimkDecorationRequestFtueAnimatorPopup::OnIntroStart() {
    AnimatorPopup::OnIntroStart();
    if (m_requestBubble) {
        m_requestBubble->SetActive(false);
    }
}

void FtueBlimkDecorationRequestFtueAnimatorPopup::OnIntroEnd() {
    AnimatorPopup::OnIntroEnd();
    // A fulfilled request passes an empty character id, which makes LoadGraphics skip the figure
    // and load only the decoration's picture.
    StartRoutine(LoadGraphics(m_isFulfilled ? std::string() : m_blimkNpcId, m_requestDecorId));
    const CinematicData* cinematic =
        m_cinematicDatabase ? m_cinematicDatabase->GetCinematicData(m_cinematicId) : nullptr;
    const std::string_view key = m_useBelowCinematicPopup ? "CinematicBottomPopup" : "CinematicPopup";
    auto* popup = NewPopupService::Instance()->GetPopup<CinematicPopup>(key, true);
    m_cinematicPopup = popup;
    // Only an open request ends with its dialogue. A fulfilled one ends when the player presses
    // the check mark's button, so the end of its dialogue is not listened to.
    if (popup != nullptr && !m_isFulfilled) {
        popup->DoneEvent.RemoveAll(this);
        popup->DoneEvent.Add(this, &FtueBlimkDecorationRequestFtueAnimatorPopup::EndFTUETutorialStepOne);
    }
    StartDialogue(key, cinematic);
    if (m_requestBubble) {
        m_requestBubble->SetActive(!m_isFulfilled);
    }
}

// Loads the figure first and the picture after it, each awaited in turn. The ids are taken by
// value so that they stay valid across the waits.
Routine FtueBlimkDecorationRequestFtueAnimatorPopup::LoadGraphics(std::string blimkNpcId, std::string decorId) {
    if (!blimkNpcId.empty()) {
        // A character without a record is still requested, with default model data.
        const BlimkData* blimk = m_blimkDatabase ? m_blimkDatabase->TryGetBlimkData(blimkNpcId) : nullptr;
        const auto request = m_collectionNpcAnimationLoader->GetAnimInstanceAsync(
            blimkNpcId, blimk != nullptr ? blimk->modelData : ModelData(), m_blimkContainer);
        co_await request->Loaded();
        // Taken from the request, which would destroy it as this routine ends; the outro destroys it.
        if (CollectNpcAnimController* figure = request->Take()) {
            m_collectionNpcAnimController = figure;
            // The loaded nodes take on this popup's layer, children included, so that they are
            // drawn along with it.
            figure->GetNode()->SetLayerRecursively(GetNode()->Layer());
            figure->SetSortingLayer("Foreground");
        }
    }
    Node* container = m_isFulfilled ? m_blimkFulfilledContainer.Get() : m_blimkRequestContainer.Get();
    const auto picture = CollectionNpcGraphicLoader::GetGraphicInstanceAsync(decorId, container);
    co_await picture->Loaded();
    if (CollectNpcGraphicController* graphic = picture->Graphic()) {
        // Kept so that OnOutroEnd can destroy the picture's node.
        m_collectionNpcGraphicController = graphic;
        graphic->SetSprite(CollectionNpcGraphicLoader::GetDecorationPictureSprite(decorId));
        graphic->GetNode()->SetLayerRecursively(GetNode()->Layer());
    }
}

void FtueBlimkDecorationRequestFtueAnimatorPopup::EndFTUETutorialStepOne() {
    if (m_cinematicPopup) {
        m_cinematicPopup->DoneEvent.RemoveAll(this);
        m_cinematicPopup->SetIsOn(false);
    }
    CloseAndThen();
}

void FtueBlimkDecorationRequestFtueAnimatorPopup::OnFulfilledButtonPressed() {
    // The handler goes first, so that a second click while the dialogue is leaving cannot pay the
    // reward again.
    if (m_requestFulfillButton) {
        m_requestFulfillButton->ClickEvent.RemoveAll(this);
    }
    if (m_cinematicPopup) {
        m_cinematicPopup->SetIsOn(false);
    }
    // Falls back on the shared catalogue when none is assigned. If the decoration has no record,
    // no coins are added, but the request is still reported and removed.
    const BlimkDatabase* catalogue = m_blimkDatabase ? m_blimkDatabase.Get() : BlimkDatabase::Instance();
    if (const DecorationData* decoration =
            catalogue != nullptr ? catalogue->TryGetDecorationData(m_requestDecorId) : nullptr) {
        BlimkInventory::AddCoins(decoration->coinRewardValue, CoinEffector::BLIMKREQUESTFILLED, {}, true,
                                 m_checkFulfilledImage ? m_checkFulfilledImage->Position() : Vec2());
    }
    Halvex::Analytics::BlimkRequest_Event(BlimkRequestStateEnum::REWARDED, m_blimkNpcId, m_requestDecorId);
    if (BlimksRequestService* requests = BlimksRequestService::Instance()) {
        // The character's id is enough to find the request, since the record holds at most one for
        // each character.
        requests->RemoveBlimkDecorRequest(m_blimkNpcId);
    }
    CloseAndThen();
}

void FtueBlimkDecorationRequestFtueAnimatorPopup::CloseAndThen() {
    // Moving the reference out empties the field, so a repeated call finds no popup and does not
    // invoke DoneAction again.
    Ref<CinematicPopup> popup = std::exchange(m_cinematicPopup, nullptr);
    StartRoutine(WaitForCinematicToLeave(popup, WhileAlive(this, [this] { DoneAction.Invoke(); })));
}

// Destroys the figure, which this popup has owned since LoadGraphics took it from its request, and
// the picture. Either may be absent, as the figure is for a fulfilled request. Clearing both
// fields keeps a later outro from destroying the same nodes twice.
void FtueBlimkDecorationRequestFtueAnimatorPopup::OnOutroEnd() {
    AnimatorPopup::OnOutroEnd();
    for (Node* loaded : {m_collectionNpcAnimController ? m_collectionNpcAnimController->GetNode() : nullptr,
                         m_collectionNpcGraphicController ? m_collectionNpcGraphicController->GetNode() : nullptr}) {
        if (loaded != nullptr) {
            Destroy(loaded);
        }
    }
    m_collectionNpcAnimController = nullptr;
    m_collectionNpcGraphicController = nullptr;
}

} // namespace Vektal
