/*
 * Passes consents and events to the platform's analytics service, and logs its failures instead of
 * letting them disturb the game.
 */
#include "publisher/MapHub/EngineAnalyticsManager.h"

#include "platform/Platform.h"
#include "platform/ServiceError.h"

namespace Vektal {

Task<> EngineAnalyticsManager::TryStartDataCollection(bool acceptConsent) {
    if (!acceptConsent) {
        co_return;
    }
    try {
        // The service names the consents it needs, so none are listed here. If the question fails,
        // none are given.
        const auto requiredConsents = co_await Platform::EngineAnalytics().CheckForRequiredConsents();
        for (const std::string& consent : requiredConsents) {
            Platform::EngineAnalytics().ProvideOptInConsent(consent, true);
        }
    } catch (const ServiceError& error) {
        Log::Warning("The analytics stay off in this run: {}", error.what());
    }
}

void EngineAnalyticsManager::OptOut() {
    Platform::EngineAnalytics().OptOut();
}

void EngineAnalyticsManager::SendEvent(std::string_view eventName, const AnalyticsParameters& parameters) {
    try {
        Platform::EngineAnalytics().RecordEvent(eventName, parameters);
        // Flushed after each event, so that none waits for a later one.
        Platform::EngineAnalytics().Flush();
    } catch (const std::exception& error) {
        Log::Debug("The event {} was not sent: {}", eventName, error.what());
    }
}

} // namespace Vektal
