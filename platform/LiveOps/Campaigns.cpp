/*
 * Picks the in-app message that an event brings up, and limits how often it is seen. The
 * constructor puts the texts into the device's language before the campaigns are read, so a
 * message is built from text already chosen. MessageFor only reads the view records; the limits
 * take effect through CountView, which has to be called for each view.
 */
#include "platform/LiveOps/Campaigns.h"

#include "engine/Util/Clock.h"
#include "engine/Util/JsonRecord.h"
#include "platform/StandIns/StandInData.h"

namespace Vektal {
namespace {

struct Views {
    int count = 0;
    DateTime last;

    // These names are the keys of the stored record, so renaming one loses what earlier sessions
    // saved under it.
    template <class Visit>
    void Members(Visit& visit) {
        visit("count", count);
        visit("last", last);
    }

    static std::string Key(const std::string& id) { return "views of " + id; }
    static Views Of(const std::string& id) {
        // With no record, or one that cannot be read, the campaign counts as never seen.
        return FromJsonText<Views>(StandInData::Recall(Key(id)).value_or("")).value_or(Views());
    }
};

/// The campaigns with each page's title and text and each button's label in the device's language, as the live-ops
/// service serves them to a player: a text may be one for each language code.
Json InDevicesLanguage(Json campaigns) {
    const auto localize = [](Json& holder, const char* key) {
        // A plain string is left as it is; asking contains first keeps holder[key] from adding a
        // null entry.
        if (holder.is_object() && holder.contains(key) && holder[key].is_object()) {
            holder[key] = StandInData::InDevicesLanguage(holder[key], "");
        }
    };
    if (!campaigns.is_object()) {
        return campaigns;
    }
    for (Json& campaign : campaigns) {
        if (!campaign.is_object() || !campaign.contains("pages") || !campaign["pages"].is_array()) {
            continue;
        }
        for (Json& page : campaign["pages"]) {
            localize(page, "title");
            localize(page, "text");
            if (page.is_object() && page.contains("buttons") && page["buttons"].is_array()) {
                for (Json& button : page["buttons"]) {
                    localize(button, "label");
                }
            }
        }
    }
    return campaigns;
}

} // namespace

Campaigns::Campaigns(const Json& json) {
    FromJson(InDevicesLanguage(json), m_campaigns);
}

std::optional<InAppMessage> Campaigns::MessageFor(const std::string& event, const LiveOpsPayload& payload) const {
    const auto inPayload = [&payload](const auto& wanted) { return payload.GetOr(wanted.first) == wanted.second; };
    for (const auto& [id, campaign] : m_campaigns) {
        // An empty `when` holds for any payload.
        if (campaign.trigger != event || campaign.pages.empty() || !std::ranges::all_of(campaign.when, inPayload)) {
            continue;
        }
        const Views views = Views::Of(id);
        // With maxViews 3, counts 0 to 2 pass and 3 is used up; the loop then goes on to later
        // campaigns.
        const bool usedUp = campaign.maxViews > 0 && views.count >= campaign.maxViews;
        if (!usedUp && Clock::UtcNow() >= views.last.AddMinutes(campaign.minutesBetween)) {
            return InAppMessage{id, {MessageFormat{campaign.pages}}};
        }
    }
    return std::nullopt;
}

void Campaigns::CountView(const std::string& id) {
    // Saving the current time also restarts the minutesBetween wait.
    StandInData::Remember(Views::Key(id), ToJsonText(ToJson(Views{Views::Of(id).count + 1, Clock::UtcNow()})));
}

} // namespace Vektal
