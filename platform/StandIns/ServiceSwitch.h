#pragma once

#include "engine/Core/Task.h"
#include "platform/StandIns/Service.h"

/// Decides how each stand-in behaves in this run, and keeps `Application::InternetReachability` in step: the game is
/// offline when every service is down. Latency runs on the frame clock, so a simulated run is repeatable.
namespace Vektal::ServiceSwitch {

const ServiceModes& Modes();
void SetModes(const ServiceModes& modes);
void Set(Service service, ServiceMode mode);
void SetAll(ServiceMode mode);
/// The next calls find the service down, whatever its mode.
void FailNext(Service service, int calls);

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

} // namespace Vektal::ServiceSwitch
