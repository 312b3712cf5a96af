/*
 * Tracks one in-app message request at a time, from Request to its callback. Request moves the
 * status to CHECKING, and MarkDisplayed moves it on once a message shows. Dismiss, called from
 * outside or by the check when nothing has shown, returns it to IDLE a frame later and tells the
 * callback whether a message was displayed.
 */
#include "publisher/Messages/IAM.h"

#include "engine/Core/PerRun.h"
#include "platform/Platform.h"

namespace Vektal::Halvex {
namespace {

constexpr int CheckFrames = 4;

struct RequestState {
    IAMState status = IAMState::IDLE;
    IAM::DismissedCallback onDismissed;
    std::string requestor;
    RoutineHandle check;
};
PerRun<RequestState> state;

Routine EndIfNothingShows() {
    for (int frame = 0; frame < CheckFrames; ++frame) {
        co_await NextFrame();
    }
    if (state->status == IAMState::CHECKING) {
        IAM::Dismiss();
    }
}

Routine EndRequest() {
    co_await NextFrame();
    // Reset first, since the callback may well make the next request.
    const bool wasShown = std::exchange(state->status, IAMState::IDLE) == IAMState::DISPLAYED;
    // Emptied before the call, so a request made inside the callback keeps its own.
    if (const auto callback = std::exchange(state->onDismissed, {})) {
        callback(wasShown);
    }
}

} // namespace

void IAM::Init() {
    if (Instance() == nullptr) {
        SetInstance(this);
    }
}

void IAM::Request(const std::string& trigger, const LiveOpsPayload& payload, DismissedCallback onDismissed,
                  std::string requestor) {
    state->requestor = std::move(requestor);
    state->onDismissed = std::move(onDismissed);
    state->status = IAMState::CHECKING;
    // An older check still counting its frames would otherwise end the new request early.
    state->check.Stop();
    state->check = EndIfNothingShows().Start();
    // Without live ops no event is sent, and the check ends the request as not shown.
    if (ILiveOps& liveOps = Platform::LiveOps(); liveOps.IsInitialized()) {
        liveOps.NamedEvent(trigger, payload);
    }
}

void IAM::Dismiss() {
    EndRequest().Start();
}

void IAM::MarkDisplayed() {
    state->status = IAMState::DISPLAYED;
}

IAMState IAM::InAppMessageStatus() {
    return state->status;
}

const std::string& IAM::LastRequestor() {
    return state->requestor;
}

} // namespace Vektal::Halvex
