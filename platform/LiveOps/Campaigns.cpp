#include "platform/LiveOps/Campaigns.h"

#include "engine/Util/Clock.h"
#include "engine/Util/JsonRecord.h"
#include "platform/StandIns/StandInData.h"

namespace Vektal {
namespace {

struct Views {
    int count = 0;
    DateTime last;

    template <class Visit>
    void Members(Visit& visit) {
        visit("count", count);
        visit("last", last);
    }

    static std::string Key(const std::string& id) { return "views of " + id; }
    static Views Of(const std::string& id) {
        return FromJsonText<Views>(StandInData::Recall(Key(id)).value_or("")).value_or(Views());
    }
};

} // namespace

Campaigns::Campaigns(const Json& json) {
    FromJson(json, m_campaigns);
}

std::optional<InAppMessage> Campaigns::MessageFor(const std::string& event, const LiveOpsPayload& payload) const {
    const auto inPayload = [&payload](const auto& wanted) { return payload.GetOr(wanted.first) == wanted.second; };
    for (const auto& [id, campaign] : m_campaigns) {
        if (campaign.trigger != event || campaign.pages.empty() || !std::ranges::all_of(campaign.when, inPayload)) {
            continue;
        }
        const Views views = Views::Of(id);
        const bool usedUp = campaign.maxViews > 0 && views.count >= campaign.maxViews;
        if (!usedUp && Clock::UtcNow() >= views.last.AddMinutes(campaign.minutesBetween)) {
            return InAppMessage{id, {MessageFormat{campaign.pages}}};
        }
    }
    return std::nullopt;
}

void Campaigns::CountView(const std::string& id) {
    StandInData::Remember(Views::Key(id), ToJsonText(ToJson(Views{Views::Of(id).count + 1, Clock::UtcNow()})));
}

} // namespace Vektal
