#include "Blimks/Events/EventsCalendarPopup.h"
#include "Blimks/Events/StreakEventPopup.h"
#include "Blimks/Events/StreakEventsManager.h"
#include "Blimks/Events/UnlimitedHeartsEvents.h"
#include "Blimks/Rewards/RewardSequencePopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Scenes.h"
#include "engine/Render/Image.h"
#include "engine/Util/Strings.h"
#include "model/Events/EventTime.h"
#include "services/Downloads/DownloadManager.h"
#include "services/Hearts/HeartService.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Driver.h"

#include <cmath>

namespace Vektal {
namespace {

/// The timed events: the daily gift's `gift-streak` (the day index of the last gift) and `gift-day` (today's, or
/// `none` once it is taken); the chest of the reward popup (`reward-chest`); the streak event's `streak-id` (joined, or
/// `none`), `streak` level, `streak-viewed` level, `active-streak` (the active event's id, or `none`) and its popup's
/// `streak-meter`, the meter's fill in whole percent and then the crowns lit (as `33 1`, `0 none`); the granted
/// unlimited-hearts event `hearts-id` (or `none`) and the whole `unlimited-minutes` left; the events calendar's `rows`,
/// the ids of its rows in order, with commas (or `none`); whether the `hearts-table` is `loaded`; whether a table is
/// `downloaded.NAME` (`yes` or `no`); and whether the `server-time` is `fetched`.
std::string ReadEvent(const std::string& detail) {
    BlimksPlayerData& record = BlimksSaveService::Record();
    const auto orNone = [](const std::string& text) { return text.empty() ? std::string("none") : text; };
    if (detail == "gift-streak") {
        return std::to_string(record.dailyGiftStreak);
    }
    if (detail == "gift-day") {
        const auto day = record.GetDailyGiftDay();
        return day ? std::to_string(*day) : "none";
    }
    if (detail == "reward-chest") {
        auto* popup = NewPopupService::Instance()->GetPopup<RewardSequencePopup>(RewardSequencePopup::Key);
        return popup != nullptr ? std::string(EnumName(popup->chestType)) : "none";
    }
    if (detail == "streak-id") {
        return orNone(record.currentStreakEventId);
    }
    if (detail == "streak") {
        return std::to_string(record.currentStreakProgress);
    }
    if (detail == "streak-viewed") {
        return std::to_string(record.userViewedStreakProgress);
    }
    if (detail == "streak-meter") {
        auto* popup = NewPopupService::Instance()->GetPopup<StreakEventPopupView>("StreakEventPopup");
        const Node* fill = popup != nullptr ? popup->GetNode()->Find("Panel/Meter/Fill") : nullptr;
        if (fill == nullptr || fill->GetComponent<Image>() == nullptr) {
            throw DriverError("the streak popup has no meter");
        }
        std::vector<std::string> lit;
        const std::array crowns{"First", "Second", "Third"};
        for (std::size_t index = 0; index < crowns.size(); ++index) {
            if (const Node* node = popup->GetNode()->Find(fmt::format("Panel/Rewards/{}/Lit", crowns[index]));
                node != nullptr && node->IsActiveInHierarchy()) {
                lit.push_back(std::to_string(index + 1));
            }
        }
        return fmt::format("{} {}", std::lround(fill->GetComponent<Image>()->FillAmount() * 100),
                           lit.empty() ? "none" : Strings::Join(lit, ","));
    }
    if (detail == "active-streak") {
        const auto event = StreakEventsManager::GetActiveEvent();
        return event ? event->id : "none";
    }
    if (detail == "hearts-id") {
        return orNone(record.currentUnlimitedHeartsEvent);
    }
    if (detail == "unlimited-minutes") {
        const auto* hearts = Scenes::FindComponent<HeartService>();
        const auto left = hearts != nullptr ? hearts->UnlimitedHeartsTimeLeft() : std::nullopt;
        return std::to_string(left ? static_cast<int>(std::lround(left->TotalMinutes())) : 0);
    }
    if (detail == "rows") {
        auto* popup = NewPopupService::Instance()->GetPopup<EventsCalendarPopup>(EventsCalendarPopup::Key);
        std::string rows;
        for (const EventCalendarData& row : popup != nullptr ? popup->Rows() : std::vector<EventCalendarData>{}) {
            rows += (rows.empty() ? "" : ",") + row.id.value_or(std::string(EnumName(row.type)));
        }
        return orNone(rows);
    }
    if (detail == "timers") {
        auto* popup = NewPopupService::Instance()->GetPopup<EventsCalendarPopup>(EventsCalendarPopup::Key);
        std::string timers;
        for (const Ref<Node>& node : popup != nullptr ? popup->RowNodes() : std::vector<Ref<Node>>{}) {
            const auto* row = node ? node->GetComponent<EventsCalendarUiElement>() : nullptr;
            const Node* timer = node ? node->Find("Timer") : nullptr;
            if (row != nullptr && timer != nullptr && timer->IsActiveInHierarchy()) {
                timers += (timers.empty() ? "" : ",") +
                          row->eventData.id.value_or(std::string(EnumName(row->eventData.type)));
            }
        }
        return orNone(timers);
    }
    if (detail.starts_with("downloaded.")) {
        const DownloadManager* downloads = DownloadManager::Instance();
        return downloads != nullptr && downloads->IsDownloaded(detail.substr(11)) ? "yes" : "no";
    }
    if (detail == "hearts-table") {
        const auto* hearts = UnlimitedHeartsEventManager::Instance();
        return hearts != nullptr && hearts->Database().IsLoaded() ? "loaded" : "none";
    }
    if (detail == "server-time") {
        return EventTime::ServerNow() ? "fetched" : "none";
    }
    throw DriverError(fmt::format("events have no \"{}\"", detail));
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.readings["event"] = ReadEvent;
    // `set event.streak N`: the streak level of the joined event, saved.
    vocabulary.settings["event"] = [](Driver& /*driver*/, const std::string& detail, const std::string& value) {
        if (detail != "streak") {
            throw DriverError(fmt::format("events cannot set \"{}\"", detail));
        }
        BlimksSaveService::Record().currentStreakProgress = Strings::ParseInt(value).value_or(0);
        BlimksSaveService::Instance()->Save(false);
    };
});

} // namespace
} // namespace Vektal
