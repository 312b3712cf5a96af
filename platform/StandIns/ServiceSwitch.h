#pragma once

#include "engine/Core/Task.h"
#include "platform/StandIns/Service.h"

#include <set>

/// Decides how each stand-in behaves in this run, and keeps `Application::InternetReachability` in step: the game is
/// offline when every service is down. Latency runs on the frame clock, so a simulated run is repeatable.
namespace Vektal::ServiceSwitch {

const ServiceModes& Modes();
void SetModes(const ServiceModes& modes);
void Set(Service service, ServiceMode mode);
void SetAll(ServiceMode mode);
/// The next calls find the service down, whatever its mode.
void FailNext(Service service, int calls);

/// The services that have been called, or asked whether a call would work, while they were not `Ok`, since
/// `ForgetAsked`, over restarts too. A run that never asks one while it is out goes as it would without the outage.
std::set<Service> AskedWhileOut();
void ForgetAsked();

/// Whether the separate `blimks-services`, when one is used, takes connections.
void SetServerAnswering(bool answering);

// For the stand-ins themselves.

/// How one call will go.
struct Outcome {
    ServiceMode mode;
    float seconds;

    bool Works() const { return mode == ServiceMode::Ok || mode == ServiceMode::Slow; }
};
Outcome BeginCall(Service service);
/// Waits out a call's latency.
Task<Outcome> Reach(Service service);
/// As `Reach`, but fails with a ServiceError unless the service works.
Task<> Require(Service service);
/// Whether a call would work, for what the service answers from the device without a wait.
bool Works(Service service);
/// Its mode, for what the service tells from the device without a call.
ServiceMode ModeOf(Service service);

} // namespace Vektal::ServiceSwitch
