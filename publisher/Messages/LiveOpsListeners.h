#pragma once

#include "engine/Util/JsonFwd.h"
#include "platform/LiveOps/ILiveOps.h"

// The live-ops service holds one of each of these for the run.
namespace Vektal::Halvex {

/// Looks at a message before it appears. Some are no messages at all, but carry a store layout or an offer in a
/// button's action: those it takes in and dismisses unseen.
class SwrveMessageListener : public Object, public IMessageListener {
public:
    void OnShow(const std::shared_ptr<MessageFormat>& format) override;
    void OnShowing(const std::shared_ptr<MessageFormat>& /*format*/) override {}
    void OnDismiss(const std::shared_ptr<MessageFormat>& format) override;

    [[nodiscard]] static bool NeedToShowPopUp(const Json& payload);
    /// Adds the sale to the player's record, and keeps the payload for the day it is bought.
    static void HandleOffer(const Json& payload);
    [[nodiscard]] static bool DoesPlayerOwnAnyOfferedBlimk(const Json& payload);

private:
    enum class Verdict {
        Show,
        Dismiss,
        /// The action makes no sense. The message appears, but the game does not wait for it.
        Broken
    };

    Verdict Inspect(const std::string& action) const;
    Verdict InspectFlashSale(const std::string& action) const;
    void ReportPlainSale(const std::string& action) const;
    std::optional<Json> Decode(const std::string& action, std::string_view prefix, std::string_view error) const;
};

class SwrveButtonListener : public Object, public IMessageButtonListener {
public:
    /// `Deeplinks::Process` listens to this.
    static inline Event<std::string> ActionEvent;

    void OnAction(const std::string& action) override { ActionEvent.Invoke(action); }
};

class SwrvePushNotificationListener : public Object, public IPushListener {
public:
    /// `Deeplinks` keeps this as its saved deep link, for the village to ask for.
    static inline Event<std::string> DeeplinkEvent;

    void OnNotificationReceived(const LiveOpsPayload& payload) override;
    void OnOpenedFromPushNotification(const LiveOpsPayload& payload) override;

private:
    void Receive(const LiveOpsPayload& payload, std::string_view logText) const;
};

} // namespace Vektal::Halvex
