/*
 * Queues requests to open and close popups and carries them out one by one in a single routine. A
 * popup is made from its key's configuration on first request, or ahead of time when a scene
 * loads, and is then kept in its entry. The open and close calls add commands; ProcessCommands
 * takes each off the queue, and Execute runs the steps, which wait for intros and outros. The
 * stack decides what comes back after a close, and unloading a scene stops the routines and clears
 * both stack and queue.
 */
#include "BubbleShooterFramework/Popups/NewPopupService.h"

#include "BubbleShooterFramework/Views/ToolTipService.h"

#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Camera.h"
#include "engine/Render/PictureWaits.h"

namespace Vektal {

namespace {

constexpr std::string_view LoadingParameter = "IsOn";
/// The longest that a popup waits for its pictures before it opens, should they be slow to come.
constexpr int MostFramesForPictures = 60;

} // namespace

void NewPopupService::Describe(Fields<NewPopupService>& fields) {
    fields.Add("m_dimPopupPrefab", &NewPopupService::m_dimPopupPrefab);
    fields.Add("m_loadingIndicatorObject", &NewPopupService::m_loadingIndicatorObject);
    fields.Add("m_loadingIndicatorAttachParent", &NewPopupService::m_loadingIndicatorAttachParent);
    fields.Add("m_popupCamera", &NewPopupService::m_popupCamera);
    fields.Add("m_attachPoint", &NewPopupService::m_attachPoint);
    fields.Add("m_attachPointParent", &NewPopupService::m_attachPointParent);
}

void NewPopupService::CreateInstance() {
    SetInstance(Instantiate<NewPopupService>(Prefab::Load("PopupService")));
}

void NewPopupService::Awake() {
    Scenes::KeepAcrossScenes(GetNode());
    for (const PopupList* list : Resources::LoadAll<PopupList>(PopupList::Folder)) {
        for (const PopupConfig& config : list->popups) {
            m_entries.push_back({config, nullptr});
        }
    }
    if (m_loadingIndicatorObject) {
        m_loadingAnimator =
            Create(m_loadingIndicatorObject, m_loadingIndicatorAttachParent)->GetComponentInChildren<Animator>();
    }
}

void NewPopupService::OnEnable() {
    Scenes::LoadedEvent.Add(this, &NewPopupService::CachePopups);
    Scenes::UnloadedEvent.Add(this, [this](const std::string& /*scene*/) { ResetPopups(); });
}

void NewPopupService::Start() {
    // The active scene may have loaded before OnEnable added the handler. Should both run for it,
    // GetPopup finds the instance of the first pass and makes no second one.
    CachePopups(Scenes::ActiveName());
}

void NewPopupService::OnDisable() {
    Scenes::LoadedEvent.RemoveAll(this);
    Scenes::UnloadedEvent.RemoveAll(this);
}

std::vector<std::string> NewPopupService::GetKeys() const {
    std::vector<std::string> keys;
    std::ranges::transform(m_entries, std::back_inserter(keys), [](const Entry& entry) { return entry.config.key; });
    return keys;
}

Node* NewPopupService::GetPopupNode(std::string_view popupKey, bool (*isWanted)(const Node&),
                                    bool useParentAttachPoint) {
    const auto entry =
        std::ranges::find_if(m_entries, [&](const Entry& known) { return known.config.key == popupKey; });
    if (entry == m_entries.end()) {
        return nullptr;
    }
    if (entry->instance) {
        Node* existing = entry->instance->GameObject();
        return isWanted(*existing) ? existing : nullptr;
    }
    const Prefab prefab = entry->config.resourcePath;
    if (prefab.GetComponent<IPopup>() == nullptr || !isWanted(*prefab.Template())) {
        return nullptr;
    }
    Node* outerParent = m_attachPointParent ? m_attachPointParent.Get() : GetNode();
    Node* node = Create(prefab, useParentAttachPoint ? outerParent : AttachPoint());
    entry->instance = node->GetComponent<IPopup>();
    // PutOnTop shows only a popup that is off and inactive, so a new one must start so.
    entry->instance->SetIsOn(false);
    node->SetActive(false);
    return node;
}

Node* NewPopupService::Create(Prefab prefab, Node* parent) const {
    Node* node = Instantiate(prefab, parent);
    node->SetAnchoredPosition(Vec2(0));
    node->SetLocalScale(1);
    node->SetLayerRecursively(GetNode()->Layer());
    return node;
}

void NewPopupService::CachePopups(const std::string& scene) {
    for (const Entry& entry : m_entries) {
        if (entry.config.IsCachedOn(scene)) {
            GetPopup(entry.config.key);
        }
    }
}

std::optional<std::size_t> NewPopupService::IndexOf(const IPopup* popup) const {
    // An entry that has no instance yet equals a null popup, so without the null test below a null
    // would yield that entry's index.
    const auto entry = std::ranges::find_if(m_entries, [&](const Entry& known) { return known.instance == popup; });
    return popup == nullptr || entry == m_entries.end() ? std::nullopt
                                                        : std::optional<std::size_t>(entry - m_entries.begin());
}

const PopupConfig* NewPopupService::GetPopupConfig(const IPopup* popup) const {
    const auto index = IndexOf(popup);
    return index ? &m_entries[*index].config : nullptr;
}

void NewPopupService::SetDestroyOnHide(IPopup* popup, bool state) {
    if (const auto index = IndexOf(popup)) {
        m_entries[*index].config.destroyOnHide = state;
    }
}

IPopup* NewPopupService::ActivePopup() const {
    // A popup may be destroyed while it is on the stack, which leaves a null entry; the search
    // from the back skips it.
    const auto top =
        std::find_if(m_popupStack.rbegin(), m_popupStack.rend(), [](IPopup* popup) { return popup != nullptr; });
    return top == m_popupStack.rend() ? nullptr : top->Get();
}

bool NewPopupService::LoadingIndicatorVisible() const {
    return m_loadingAnimator && m_loadingAnimator->GetBool(LoadingParameter);
}

void NewPopupService::SetLoadingIndicatorVisible(bool visible) {
    if (m_loadingAnimator) {
        m_loadingAnimator->SetBool(LoadingParameter, visible);
    }
}

Camera* NewPopupService::PopupupCamera() const {
    return m_popupCamera;
}

void NewPopupService::OpenAndGoToFrontOfQueue(IPopup* popup) {
    if (popup != nullptr) {
        // The popup goes on the stack at once, before its command runs. With A showing, the stack
        // is {A, B} when PutOnTop begins, which is how it finds A to hide beneath B.
        MoveToTop(popup);
        Enqueue({popup, PopupAction::OpenAndPutOnTopOfStack});
    }
}

void NewPopupService::OpenAndCloseOthers(IPopup* popup) {
    if (popup != nullptr) {
        Enqueue({popup, PopupAction::OpenAndCloseOthers});
    }
}

void NewPopupService::ClosePopup(IPopup* popup) {
    if (popup != nullptr) {
        Enqueue({popup, PopupAction::Close});
    }
}

void NewPopupService::ResetPopups() {
    // Routines stop first, or one that waits in mid-transition could go on to show a popup and
    // refill the stack after it is cleared.
    StopAllRoutines();
    for (const Entry& entry : m_entries) {
        if (IPopup* popup = entry.instance) {
            popup->SetInteractable(false);
            popup->SetIsOn(false);
            popup->SetGameObjectActive(false);
            popup->ResetPopup();
        }
    }
    m_popupStack.clear();
    m_popupCommandQueue.clear();
    DimFor(nullptr);
}

void NewPopupService::MoveToTop(IPopup* popup) {
    // Taking out the old entry keeps each popup on the stack once at most, so the entry below the
    // top is a different popup.
    std::erase_if(m_popupStack, [&](const Ref<IPopup>& entry) { return !entry || entry == popup; });
    m_popupStack.emplace_back(popup);
}

void NewPopupService::DimFor(const IPopup* popup) {
    const PopupConfig* config = GetPopupConfig(popup);
    const bool dim = config != nullptr && !config->hideDim;
    if (dim && !m_scrim && m_dimPopupPrefab) {
        Node* scrim = Create(m_dimPopupPrefab, AttachPoint());
        scrim->SetSiblingIndex(0);
        m_scrim = scrim->GetComponent<IPopup>();
    }
    if (m_scrim) {
        m_scrim->SetIsOn(dim);
    }
}

void NewPopupService::Enqueue(PopupCommand command) {
    m_popupCommandQueue.push_back(command);
    if (!IsTransitioning()) {
        // A request made by a handler during the routine's first steps must only join the queue;
        // without the flag it would start a second loop beside this one.
        m_isStartingToProcess = true;
        m_processing = StartRoutine(ProcessCommands());
        m_isStartingToProcess = false;
    }
}

Routine NewPopupService::ProcessCommands() {
    while (!m_popupCommandQueue.empty()) {
        // Copied and taken off first, so that clearing the queue during the work does not touch
        // the running command.
        const PopupCommand command = m_popupCommandQueue.front();
        m_popupCommandQueue.pop_front();
        co_await Execute(command);
        co_await NextFrame();
    }
    DimFor(ActivePopup());
}

Routine NewPopupService::Execute(PopupCommand command) {
    // This comes before the null test, as the command carries no popup. For the others, null means
    // that the popup was destroyed while its request waited.
    if (command.action == PopupAction::CloseAllReset) {
        co_await CloseWholeStack();
        m_popupCommandQueue.clear();
    } else if (!command.popup) {
        co_return;
    } else if (command.action == PopupAction::Close) {
        co_await Close(command.popup, Stack::Leave);
    } else if (command.action == PopupAction::OpenAndCloseOthers) {
        co_await CloseWholeStack();
        co_await PutOnTop(command.popup);
    } else if (command.action == PopupAction::OpenAndPutOnTopOfStack) {
        co_await PutOnTop(command.popup);
    }
}

Routine NewPopupService::CloseWholeStack() {
    // Close erases the top entry, so the loop ends; when another popup lies below, Close also
    // shows it, and the next round closes that one in turn.
    while (IPopup* top = ActivePopup()) {
        co_await Close(top, Stack::Leave);
        co_await NextFrame();
    }
}

Routine NewPopupService::Close(Ref<IPopup> popup, Stack stack) {
    if (!popup->IsOn() || popup->IsTransitioning()) {
        popup->SetInteractable(false);
    }
    // Only the last popup lowers the scrim before its outro; with one below, Show sets the dim for
    // that one.
    if (stack == Stack::Leave && m_popupStack.size() == 1 && ActivePopup() == popup) {
        DimFor(nullptr);
    }
    // A hint that the popup opened points at something that is going; it must not stay over the screen below.
    if (ToolTipService* tips = ToolTipService::Instance(); tips != nullptr && stack == Stack::Leave) {
        tips->HideAll();
    }
    if (popup->IsOn()) {
        co_await Turn(popup, false);
    }
    if (popup) {
        popup->SetGameObjectActive(false);
        popup->GameObject()->SetLocalPosition(Vec2(0));
    }
    co_await NextFrame();
    // Keep leaves the entry in place so that the popup can come back. Nothing erased means that it
    // was not on the stack, and then there is nothing below to bring back.
    if (stack == Stack::Keep || std::erase(m_popupStack, popup) == 0) {
        co_return;
    }

    if (const auto index = IndexOf(popup); index && m_entries[*index].config.destroyOnHide) {
        // Cleared before the node is destroyed, so that the next request for the key makes a new
        // instance.
        m_entries[*index].instance = nullptr;
        Destroy(popup->GameObject());
    }
    if (ActivePopup() != nullptr) {
        co_await NextFrame();
        co_await Show(ActivePopup());
    }
}

Routine NewPopupService::PutOnTop(Ref<IPopup> popup) {
    co_await NextFrame();
    // With {A, B} and B opening, A plays its outro but keeps its entry. When B later closes with
    // Leave, the stack is {A} and Close shows A again.
    if (popup && m_popupStack.size() >= 2 && m_popupStack.back() == popup) {
        if (const Ref<IPopup> below = m_popupStack[m_popupStack.size() - 2]) {
            co_await Close(below, Stack::Keep);
        }
    }
    if (popup && !popup->IsOn() && !popup->IsTransitioning() && !popup->IsGameObjectActive()) {
        co_await Show(popup);
    }
}

Routine NewPopupService::Show(Ref<IPopup> popup) {
    if (!popup) {
        co_return;
    }
    // Its first opening waits, with the scene still in sight, until its pictures are on the GPU, so that no frame of
    // its opening waits for them. The parts that it makes of itself are made first, so that their pictures count.
    popup->MakeParts();
    co_await AwaitPicturesOf(popup->GameObject(), MostFramesForPictures);
    if (!popup) {
        co_return;
    }
    // Needed for OpenAndCloseOthers, which does not put the popup on the stack when it is
    // requested.
    MoveToTop(popup);
    DimFor(popup);
    popup->GameObject()->SetAsLastSibling();
    // Turn stops waiting as soon as the popup is inactive, so it must be active before it is
    // turned on.
    popup->SetGameObjectActive(true);
    co_await NextFrame();
    if (popup && !popup->IsOn()) {
        co_await Turn(popup, true);
    }
    if (popup) {
        popup->SetInteractable(true);
    }
    co_await NextFrame();
}

Routine NewPopupService::Turn(Ref<IPopup> popup, bool on) {
    // The handler is owned by this, and so goes with the routine however that ends.
    const Object listener;
    bool ended = false;
    (on ? popup->IntroEndEvent : popup->OutroEndEvent).Add(&listener, [&ended](IPopup* /*popup*/) { ended = true; });
    // The handler is in place by now, so a transition that ends within this call is not missed.
    popup->SetIsOn(on);
    // A popup that is gone or inactive will never report.
    co_await Until([&] { return ended || !popup || !popup->IsGameObjectActive(); });
}

} // namespace Vektal
