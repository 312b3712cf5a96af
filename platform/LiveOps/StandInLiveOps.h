#pragma once

#include "engine/Core/Task.h"
#include "platform/LiveOps/Campaigns.h"

namespace Vektal {

/// Serves content/live-ops to every player alike, draws its messages, and writes events to the analytics log as
/// "live-ops". Lives for a run; the last resources are kept in the profile.
class StandInLiveOps : public ILiveOps {
public:
    void Init(const LiveOpsConfig& config) override;
    bool IsInitialized() const override { return m_initialized; }
    void Identify(std::string userId, IdentifySuccess onSuccess, IdentifyError onError) override;
    std::string UserId() const override { return m_userId; }
    const UserResources& Resources() const override { return m_resources; }
    void RefreshResources() override { Refresh(); }

    void NamedEvent(const std::string& name, const LiveOpsPayload& payload) override;
    std::optional<InAppMessage> MessageForEvent(const std::string& name, const LiveOpsPayload& payload) override;
    void ReportPurchase(const LiveOpsPurchase& purchase) override;

    void SetMessageListener(std::shared_ptr<IMessageListener> listener) override { m_messageListener = listener; }
    void SetButtonListener(std::shared_ptr<IMessageButtonListener> listener) override { m_buttonListener = listener; }
    void SetPushListener(std::shared_ptr<IPushListener> listener) override { m_pushListener = listener; }

    /// Fetches the resources and campaigns again and announces them. False when the service did not answer.
    Task<bool> Refresh();
    /// Acts as if a push had come, or had been tapped to open the game.
    void DeliverPush(const LiveOpsPayload& payload, bool opened);

private:
    void DeliverCachedResources();
    Task<> RefreshUntilAnswered();
    Task<> RunIdentify(std::string userId, IdentifySuccess onSuccess, IdentifyError onError);
    void TakeAnswer(bool readable);

    Task<> Show(InAppMessage message);
    Task<> LetPlayerAnswer(std::shared_ptr<MessageFormat> format);

    bool m_initialized = false;
    bool m_messageUp = false;
    std::string m_userId;
    UserResources m_resources;
    Campaigns m_campaigns;
    std::shared_ptr<IMessageListener> m_messageListener;
    std::shared_ptr<IMessageButtonListener> m_buttonListener;
    std::shared_ptr<IPushListener> m_pushListener;
};

} // namespace Vektal
