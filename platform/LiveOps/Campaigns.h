#pragma once

#include "engine/Util/JsonFwd.h"
#include "platform/LiveOps/ILiveOps.h"

namespace Vektal {

/// The rules for when the live-ops stand-in shows which message. How often each was seen is kept in the profile.
class Campaigns {
public:
    Campaigns() = default;
    /// From {"id": {"trigger", "when", "maxViews", "minutesBetween", "pages"}}.
    explicit Campaigns(const Json& json);

    /// The message of the first campaign that the event triggers and that may be seen now.
    std::optional<InAppMessage> MessageFor(const std::string& event, const LiveOpsPayload& payload) const;
    static void CountView(const std::string& id);

private:
    struct Campaign {
        std::string trigger;
        /// What the event's payload must hold.
        LiveOpsPayload when;
        /// 0 for no limit.
        int maxViews = 0;
        double minutesBetween = 0;
        std::vector<MessagePage> pages;

        template <class Visit>
        void Members(Visit& visit) {
            visit("trigger", trigger);
            visit("when", when);
            visit("maxViews", maxViews);
            visit("minutesBetween", minutesBetween);
            visit("pages", pages);
        }
    };

    OrderedMap<std::string, Campaign> m_campaigns;
};

} // namespace Vektal
