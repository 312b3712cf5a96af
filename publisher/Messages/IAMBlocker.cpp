/*
 * Turns an overlay image on while a message covers the game and, when given a message to watch,
 * dismisses it once a timed wait runs out. Enable and Disable are static and go through the one
 * live instance; with no instance or no image they do nothing. Both Disable and ForceDismissIAM
 * drop the held message and stop the wait.
 */
#include "publisher/Messages/IAMBlocker.h"

#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Data/Prefab.h"
#include "engine/Render/Image.h"
#include "platform/LiveOps/InAppMessage.h"

namespace Vektal {

void IAMBlocker::Describe(Fields<IAMBlocker>& fields) {
    fields.Add("blockerImage", &IAMBlocker::blockerImage);
}

void IAMBlocker::CreateInstance() {
    if (!s_instance) {
        Instantiate(Prefab::Load("Publisher/IAMBlocker"));
    }
}

void IAMBlocker::Awake() {
    s_instance = this;
    Scenes::KeepAcrossScenes(GetNode());
}

void IAMBlocker::Enable(std::shared_ptr<MessageFormat> message) {
    IAMBlocker* blocker = Instance();
    if (blocker == nullptr || !blocker->blockerImage) {
        return;
    }
    blocker->blockerImage->SetEnabled(true);
    blocker->iamPopup = std::move(message);
    if (blocker->iamPopup) {
        blocker->autoDismissCoroutine.Stop();
        blocker->autoDismissCoroutine = blocker->StartRoutine(blocker->AutoDismiss());
    }
}

// A message that is gone needs no dismissal, so the wait for it ends too: left running, it would take away the next
// message before its time.
void IAMBlocker::Disable() {
    IAMBlocker* blocker = Instance();
    if (blocker == nullptr || !blocker->blockerImage) {
        return;
    }
    blocker->blockerImage->SetEnabled(false);
    blocker->iamPopup.reset();
    blocker->autoDismissCoroutine.Stop();
}

void IAMBlocker::ForceDismissIAM() {
    autoDismissCoroutine.Stop();
    // The field is emptied before the call, so a Disable that the dismissal sets off finds no
    // message left, while the local pointer keeps the message alive.
    if (const auto message = std::exchange(iamPopup, nullptr)) {
        message->Dismiss();
    }
}

bool IAMBlocker::IsBlocking() const {
    return blockerImage && blockerImage->IsEnabled();
}

Routine IAMBlocker::AutoDismiss() {
    co_await Seconds(AutoDismissSeconds);
    // The handle is dropped first, or ForceDismissIAM would stop the very routine it is running
    // in.
    autoDismissCoroutine = {};
    ForceDismissIAM();
}

} // namespace Vektal
