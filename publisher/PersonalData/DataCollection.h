#pragma once

#include "engine/Core/Enum.h"
#include "engine/Core/OrderedMap.h"
#include "engine/Core/Singleton.h"
#include "engine/Util/JsonFwd.h"

namespace Vektal::Halvex {

class EventStore;
class SweepsEntrySender;

/// Writes the publisher's own record of the player: it builds each event, encrypts it and hands it to a queue beside
/// it, on the persistent "Halvex" node. An event from before `Init` is dropped.
class DataCollection : public Component, public Singleton<DataCollection> {
public:
    enum class EventName { sessionStart, attribution, facebookConnected, userInfo, purchase, ftue, sweepstakes };
    friend DESCRIBE_ENUM(EventName, sessionStart, attribution, facebookConnected, userInfo, purchase, ftue,
                         sweepstakes);
    enum class STAGE { CRYPTO_VERIFY, DEV, PROD };
    friend DESCRIBE_ENUM(STAGE, CRYPTO_VERIFY, DEV, PROD);
    using EventFields = OrderedMap<std::string, std::string>;

    [[nodiscard]] static bool IsInitialized() { return Instance() != nullptr; }
    /// True from the end of `Init`.
    [[nodiscard]] static bool IsReady() { return IsInitialized() && Instance()->m_isReady; }

    void Awake() override;
    void Init(std::string playerId, std::string appName, std::string appVersion, STAGE stage);

    /// The device's; empty if it names none.
    [[nodiscard]] static std::string GetCountry();

    static void TrackSessionStart();
    static void TrackAppInstall(const std::string& attribution);
    static void TrackUserAge(bool isMinor);
    static void TrackUserAge(int age);
    /// Sends nothing for a minor.
    static void TrackFacebookConnected(const std::string& email, const std::string& firstName,
                                       const std::string& lastName);
    static void TrackSweepstakesEntry(const std::string& email, const std::string& sweepstakesId, int quantity,
                                      const std::string& firstName, const std::string& lastName);
    static void TrackInAppPurchase(const std::string& productID, float productPriceLocal,
                                   const std::string& currencyCode);
    /// Once for each step.
    static void TrackFtueProgress(int stepNumber);
    static void TrackMarketingOptIn(bool optInStatus, const std::string& email, const std::string& firstName,
                                    const std::string& lastName);
    static void TrackCustomPayload(const EventFields& eventData);

private:
    /// False if the event had to be dropped.
    static bool Track(EventName name, const EventFields& ownFields, const EventFields& leadingFields = {});
    void AddStandardFields(Json& payload, EventName name) const;
    [[nodiscard]] std::string Envelope(const Json& payload) const;

    Ref<EventStore> m_eventStore;
    Ref<SweepsEntrySender> m_sweeps;
    std::string m_playerId;
    std::string m_appName;
    std::string m_appVersion;
    bool m_isReady = false;
};

} // namespace Vektal::Halvex
