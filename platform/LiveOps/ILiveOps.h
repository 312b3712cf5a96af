#pragma once

#include "engine/Core/Event.h"
#include "platform/LiveOps/InAppMessage.h"
#include "platform/LiveOps/UserResources.h"

namespace Vektal {

using LiveOpsPayload = OrderedMap<std::string, std::string>;

struct LiveOpsConfig {
    int appId = 0;
    std::string apiKey;
    bool pushEnabled = false;
    std::string pushIcon = {};
    std::string notificationChannel = {};
    std::vector<std::string> pushPermissionEvents = {};
    std::vector<std::string> provisionalPushPermissionEvents = {};
};

struct LiveOpsPurchase {
    std::string productId;
    double price = 0;
    std::string currency;
    std::string rewardName;
    int rewardAmount = 0;
    std::string receipt;
    std::string signature;
};

class IPushListener {
public:
    virtual ~IPushListener() = default;

    virtual void OnNotificationReceived(const LiveOpsPayload& payload) = 0;
    virtual void OnOpenedFromPushNotification(const LiveOpsPayload& payload) = 0;
};

/// The live-ops service: remote values for each player, campaign messages, and the events that trigger them.
class ILiveOps {
public:
    using IdentifySuccess = std::function<void(const std::string& status, const std::string& userId)>;
    using IdentifyError = std::function<void(int64_t httpCode, const std::string& message)>;

    virtual ~ILiveOps() = default;

    /// Starts fetching the resources. If that fails, the set kept from an earlier run serves meanwhile.
    virtual void Init(const LiveOpsConfig& config) = 0;
    virtual bool IsInitialized() const = 0;
    /// One of the two is called, in a later frame. On success the player's resources are in place.
    virtual void Identify(std::string userId, IdentifySuccess onSuccess, IdentifyError onError) = 0;
    /// Empty until identified.
    virtual std::string UserId() const = 0;

    virtual const UserResources& Resources() const = 0;
    /// Asks for the resources and campaigns again.
    virtual void RefreshResources() = 0;

    /// Reports an event. If it triggers a message and none is up, that is shown in the next frame. Allowed before
    /// `Init`.
    virtual void NamedEvent(const std::string& name, const LiveOpsPayload& payload = {}) = 0;
    /// The message that this event would show now.
    virtual std::optional<InAppMessage> MessageForEvent(const std::string& name,
                                                        const LiveOpsPayload& payload = {}) = 0;
    virtual void ReportPurchase(const LiveOpsPurchase& purchase) = 0;

    virtual void SetMessageListener(std::shared_ptr<IMessageListener> listener) = 0;
    virtual void SetButtonListener(std::shared_ptr<IMessageButtonListener> listener) = 0;
    virtual void SetPushListener(std::shared_ptr<IPushListener> listener) = 0;

    /// A new set of resources is in place.
    Event<> ResourcesUpdatedEvent;
};

} // namespace Vektal
