/*
 * Holds the run's service modes and decides from them how each call goes. `Require` builds on
 * `Reach`, which waits out the latency that `BeginCall` chose, while `Works` and `ModeOf` answer
 * at once. All of these pass through `Ask`, which notes services that are not `Ok`. The setters
 * for modes and for the server also refresh the game's reachability.
 */
#include "platform/StandIns/ServiceSwitch.h"

#include "engine/Core/PerRun.h"
#include "engine/Storage/Settings.h"
#include "engine/System/Application.h"
#include "platform/ServiceError.h"

#include <atomic>

namespace Vektal::ServiceSwitch {
namespace {

struct State {
    ServiceModes modes;
    std::map<Service, int> failuresToCome;
    bool serverAnswering = true;
};
PerRun<State> s_state;

/// One bit for each service asked while out, kept over runs; calls may come from other threads.
std::atomic<std::uint32_t> s_askedWhileOut = 0;

// `Slow` is noted too, although such a call still works. The service's enum value is its bit
// number, so the 32-bit mask limits how many services there can be.
ServiceMode Ask(Service service) {
    const ServiceMode mode = Modes().Of(service);
    if (mode != ServiceMode::Ok) {
        s_askedWhileOut |= 1U << static_cast<unsigned>(service);
    }
    return mode;
}

// Has to follow each change to the modes or to `serverAnswering`. A single service that is not
// `Down`, even one in `Garbage`, keeps the game online.
void UpdateReachability() {
    const bool online = s_state->serverAnswering && !s_state->modes.AllDown();
    Application::SetInternetReachability(online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                : NetworkReachability::NotReachable);
}

} // namespace

const ServiceModes& Modes() {
    return s_state->modes;
}

void SetModes(const ServiceModes& modes) {
    s_state->modes = modes;
    UpdateReachability();
}

void Set(Service service, ServiceMode mode) {
    s_state->modes.Set(service, mode);
    UpdateReachability();
}

void SetAll(ServiceMode mode) {
    s_state->modes.SetAll(mode);
    UpdateReachability();
}

// Sets the count and does not add to it: 2 and then 1 leaves one failure, and 0 cancels those to
// come.
void FailNext(Service service, int calls) {
    s_state->failuresToCome[service] = calls;
}

void SetServerAnswering(bool answering) {
    s_state->serverAnswering = answering;
    UpdateReachability();
}

std::set<Service> AskedWhileOut() {
    std::set<Service> asked;
    for (const Service service : EnumValues<Service>()) {
        if ((s_askedWhileOut & (1U << static_cast<unsigned>(service))) != 0) {
            asked.insert(service);
        }
    }
    return asked;
}

void ForgetAsked() {
    s_askedWhileOut = 0;
}

// A forced failure is used up here even if the service is `Down` already. It overrides the mode
// for this one call.
Outcome BeginCall(Service service) {
    ServiceMode mode = Ask(service);
    if (int& failures = s_state->failuresToCome[service]; failures > 0) {
        --failures;
        mode = ServiceMode::Down;
    }
    // `Down` and `Garbage` take the ordinary latency, so a failure is not instant either.
    return {mode, Settings::GetSeconds(mode == ServiceMode::Slow ? "standIns.slowSeconds" : "standIns.latencySeconds")};
}

Task<Outcome> Reach(Service service) {
    const Outcome outcome = BeginCall(service);
    co_await RealSeconds(outcome.seconds);
    co_return outcome;
}

Task<> Require(Service service) {
    const Outcome outcome = co_await Reach(service);
    if (!outcome.Works()) {
        throw ServiceError(EnumName(service) +
                           (outcome.mode == ServiceMode::Down ? " cannot be reached" : " gave an unreadable answer"));
    }
}

// Neither waits nor uses up a failure set with `FailNext`.
bool Works(Service service) {
    return Outcome{Ask(service), 0}.Works();
}

ServiceMode ModeOf(Service service) {
    return Ask(service);
}

} // namespace Vektal::ServiceSwitch
