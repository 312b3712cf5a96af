#pragma once

#include "engine/Core/Singleton.h"
#include "platform/Analytics/IAnalytics.h"

namespace Vektal {

/// The map hub's connection to its analytics service, which drops all events until it has been given consent. It is
/// kept across scenes.
class EngineAnalyticsManager : public Component, public Singleton<EngineAnalyticsManager> {
public:
    void Awake() override { ClaimPersistentInstance(); }

    /// Gives the service every consent that it asks for, if the player has accepted.
    static Task<> TryStartDataCollection(bool acceptConsent);
    static void OptOut();
    /// Never fails towards the caller.
    static void SendEvent(std::string_view eventName, const AnalyticsParameters& parameters);
};

} // namespace Vektal
