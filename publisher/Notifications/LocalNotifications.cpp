/*
 * Works out which reminders a player gets and hands them to the device's notification tray.
 * Pausing or quitting calls ScheduleAllNotifications, which draws on the player record, the game's
 * constants and the hooks in GameSources; starting or resuming calls CancelAllNotifications. The
 * m_hasSetNotifs flag links the two, so one trip to the background is scheduled once. The Schedule
 * methods pick a time, an id and a text key, and ScheduleAt turns these into a delay and a
 * localized message for ScheduleNotification. Fire times reach ScheduleAt in UTC, and one id holds
 * at most one pending reminder.
 */
#include "publisher/Notifications/LocalNotifications.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Preferences.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Random.h"
#include "engine/Util/Strings.h"
#include "platform/Notifications/INotifications.h"
#include "platform/Platform.h"
#include "publisher/Analytics/AnalyticsHooks.h"
#include "publisher/Sdk/HalvexLog.h"
#include "publisher/Sdk/PlayerRecord.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Hearts/HeartService.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/Quests/MissionService.h"

#include <algorithm>
#include <array>

namespace Vektal {
namespace {

using Ids = LocalNotifications::Ids;
using Halvex::HalvexLog;

// CancelAllNotifications goes through this list, so a new member of Ids belongs here too.
constexpr std::array AllIds{
    Ids::HeartRefill,   Ids::Retention4hr,  Ids::TovikHalfway,      Ids::TovikAlmost,
    Ids::TovikImminent, Ids::BruskEnding,   Ids::BlimkBerryCollect, Ids::BlimkDecorRequestNotify,
    Ids::Retention1D,   Ids::Retention7D,   Ids::Retention14D,      Ids::Retention30D,
    Ids::UnlockBlimk,   Ids::UnlockVelvina, Ids::UnlockBrusk,       Ids::UnlockQuillo,
    Ids::UnlockTumbel,  Ids::BeatVorrask,   Ids::StreakEvent,       Ids::LevelChallenge,
    Ids::Castle,        Ids::BerryHill,     Ids::CollectCoins};

std::string Title() {
    return Localization::GetText("Blimks");
}

const char* StartKey(Ids id) {
    switch (id) {
    case Ids::StreakEvent:
        return "NOTIF_STREAKEVENT_START";
    case Ids::LevelChallenge:
        return "NOTIF_LEVELCHALLENGE_START";
    case Ids::Castle:
        return "NOTIF_CARTLE_START";
    case Ids::BerryHill:
        return "NOTIF_BLIMKBERRYHILL_START";
    default:
        return nullptr;
    }
}

} // namespace

// Built on the first call, so it is ready however early the game fills it in. The schedulers read
// it afresh on each pass and check that a hook is not empty before calling it.
LocalNotifications::Sources& LocalNotifications::GameSources() {
    static Sources sources;
    return sources;
}

void LocalNotifications::Describe(Fields<LocalNotifications>& fields) {
    fields.Add("isInEditor", &LocalNotifications::m_isInEditor);
}

void LocalNotifications::Init() {
    if (Instance() == nullptr) {
        SetInstance(this);
    }
    m_devMode = false;
}

void LocalNotifications::Start() {
    Platform::Notifications().RegisterChannel(
        {.id = ChannelId, .name = "Default Channel", .description = "For testing purposes", .importance = 4});
    // The game is in front: what an earlier run left in the tray is moot, and what the player does from now on would
    // make a schedule made now wrong (hearts spent, berries picked). The pass runs as the game goes away.
    CancelAllNotifications();
}

void LocalNotifications::OnApplicationPause(bool paused) {
    if (paused) {
        ScheduleAllNotifications();
    } else {
        CancelAllNotifications();
    }
}

void LocalNotifications::ScheduleNotification(TimeSpan delay, Ids id, const std::string& message,
                                              std::optional<std::string> title,
                                              std::optional<std::string> /*testingCohort*/) {
    const DateTime fireTime = Clock::UtcNow() + delay;
    const std::string shownTitle = title.value_or(Title());
    // ScheduleAt marks a text it cannot find with NO_KEY. This test comes before the one for the
    // editor, so a missing text is logged there as well.
    if (Strings::Contains(message, "NO_KEY")) {
        HalvexLog::Error(this, "Aborting new notification since message could not be properly localized. Type: " +
                                   EnumName(id));
        return;
    }
    if (m_isInEditor) {
        return;
    }
    HalvexLog::Log(this, "Cancelling scheduled notification of type: " + EnumName(id));
    INotifications& tray = Platform::Notifications();
    // The enum value doubles as the tray's id, so a new reminder replaces the pending one of its
    // type rather than joining it.
    tray.Cancel(static_cast<int>(id));
    tray.Send(
        {.id = static_cast<int>(id), .channel = ChannelId, .title = shownTitle, .text = message, .fireTime = fireTime});
}

void LocalNotifications::ScheduleAt(DateTime fireTime, Ids id, const std::string& key) {
    // A key that the texts lack must not reach the tray as a raw id.
    const std::string message = Localization::HasTextId(key) ? Localization::GetText(key) : "NO_KEY " + key;
    ScheduleNotification(fireTime - Clock::UtcNow(), id, message);
}

// The first rule that fits wins, and `near` accepts the unlock index itself or one short of it.
// With Velvina at 5 and Brusk at 20, a highest of 5 or less gives UnlockVelvina, 6 to 10 gives
// BeatVorrask, and 19 or 20 gives UnlockBrusk; at 15, with the others further off, there is none.
std::optional<Ids> LocalNotifications::SpecificCharacterReminder(int highest, int velvina, int brusk, int quillo,
                                                                 int tumbel) {
    if (highest <= velvina) {
        return Ids::UnlockVelvina;
    }
    if (highest < 11) {
        return Ids::BeatVorrask;
    }
    const auto near = [&](int index) { return highest == index || highest == index - 1; };
    if (near(brusk)) {
        return Ids::UnlockBrusk;
    }
    if (near(quillo)) {
        return Ids::UnlockQuillo;
    }
    if (near(tumbel)) {
        return Ids::UnlockTumbel;
    }
    return std::nullopt;
}

// An id other than the three tested gets "30D_", so callers must pass a retention id. The variant
// is drawn anew on each call, from 1 to 6, since the upper bound is excluded: Retention7D with a
// draw of 3 gives NOTIF_RETENTION_7D_3.
std::string LocalNotifications::RetentionKey(Ids id) {
    const char* period = id == Ids::Retention1D    ? "1D_"
                         : id == Ids::Retention7D  ? "7D_"
                         : id == Ids::Retention14D ? "14D_"
                                                   : "30D_";
    return std::string("NOTIF_RETENTION_") + period + std::to_string(Random::Of("notifications").Range(1, 7));
}

void LocalNotifications::ScheduleSpecificCharacter(int highest) {
    const auto id = SpecificCharacterReminder(
        highest, MissionService::VelvinaUnlockLevelIndex, MissionService::BruskUnlockLevelIndex,
        MissionService::QuilloUnlockLevelIndex, MissionService::TumbelUnlockLevelIndex);
    if (!id) {
        return;
    }
    // The last branch stands for UnlockTumbel, so an id added to SpecificCharacterReminder needs
    // its own branch here, or it gets Tumbel's text.
    const char* key = *id == Ids::UnlockVelvina  ? "NOTIF_UNLOCK_VELVINA"
                      : *id == Ids::BeatVorrask  ? "NOTIF_BEAT_VORRASK"
                      : *id == Ids::UnlockBrusk  ? "NOTIF_UNLOCK_BRUSK"
                      : *id == Ids::UnlockQuillo ? "NOTIF_UNLOCK_QUILLO"
                                                 : "NOTIF_UNLOCK_TUMBEL";
    ScheduleAt(Clock::UtcNow() + TimeSpan::FromMinutes(30), *id, key);
}

void LocalNotifications::ScheduleMissionCharacter(int highest) {
    const MissionService* missions = MissionService::Instance();
    const std::optional<int> next = missions != nullptr ? missions->GetNextMissionLevelIndex() : std::nullopt;
    if (!next) {
        return;
    }
    const int v = *next;
    // The four named characters have reminders of their own through ScheduleSpecificCharacter, so
    // the general one leaves their levels out, along with index 10.
    const bool special = v == 10 || v == MissionService::VelvinaUnlockLevelIndex ||
                         v == MissionService::BruskUnlockLevelIndex || v == MissionService::QuilloUnlockLevelIndex ||
                         v == MissionService::TumbelUnlockLevelIndex;
    // The next mission must lie one to five levels ahead: with a highest of 20, indices 21 to 25
    // pass and 26 does not.
    if (highest + 1 <= v && v <= highest + 5 && !special) {
        ScheduleAt(Clock::UtcNow() + TimeSpan::FromDays(1), Ids::UnlockBlimk, "NOTIF_UNLOCK_BLIMK");
    }
}

void LocalNotifications::ScheduleHearts(const BlimksPlayerData& record) {
    if (!GameConstants::Tables().NotificationRules.allowHeartsRefilled) {
        return;
    }
    // The village and the map keep one count of hearts, in the core player store; the collection record's copy is
    // read only where there is no store.
    const PlayerDataManager* store = HeartService::SaveService();
    const int hearts = store != nullptr ? store->Hearts() : record.hearts;
    const int extraHearts = store != nullptr ? store->ExtraHearts() : record.extraHearts;
    const DateTimeOffset replenishStart =
        store != nullptr ? store->GetHeartReplenishStartTime() : record.heartReplenishStartTime;
    const int limit = GameConstants::GetInt(ConstantKeys::MaxHeartLimit);
    if (extraHearts > 0 || hearts >= limit) {
        HalvexLog::Log(this, "Not scheduling hearts refill timer. User hearts meet or exceed max hearts.");
        return;
    }
    // This `hearts` is the service and hides the count only within the if; the sum further down
    // uses the count again.
    if (const auto* hearts = Scenes::FindComponent<HeartService>();
        hearts != nullptr && hearts->IsUnlimitedHeartsActive()) {
        HalvexLog::Log(this, "Not scheduling hearts refill timer. Unlimited hearts event or booster active.");
        return;
    }
    const int regenMinutes = GameConstants::GetInt(ConstantKeys::HeartRegenTime);
    // Counted from the start of the refill, not from now: with a limit of 5, 2 hearts left and 30
    // minutes a heart, the reminder falls 90 minutes after that start. The check against the limit
    // above keeps the number of missing hearts above zero.
    const DateTime fireTime =
        replenishStart.UtcDateTime() + TimeSpan::FromMinutes(double(limit - hearts) * regenMinutes);
    ScheduleAt(fireTime, Ids::HeartRefill, "LPUSH_HeartsFilled");
}

void LocalNotifications::ScheduleBerries(const BlimksPlayerData& record) {
    const DateTime fireTime =
        record.blimkBerriesLastCollectedTime.UtcDateTime() +
        TimeSpan::FromMinutes(GameConstants::GetInt(ConstantKeys::BlimkBerriesRefreshDurationInMinutes));
    // A time that has passed means the berries can be collected already, so there is no moment
    // left to announce.
    if (fireTime > Clock::UtcNow()) {
        ScheduleAt(fireTime, Ids::BlimkBerryCollect, "LPUSH_BlimkBerryCollect");
    } else {
        HalvexLog::Log(this, "Not scheduling Blimkberry Collection notification. Blimkberry not yet collected.");
    }
}

std::optional<DateTime> LocalNotifications::ChallengeEndingTime(TimeSpan remaining, DateTime now) {
    // With 5 hours left the reminder is due in 3; with exactly 2 hours left it would be due now,
    // which the strict comparison turns down.
    const DateTime fireTime = now + remaining - TimeSpan::FromHours(2);
    return fireTime > now ? std::optional(fireTime) : std::nullopt;
}

bool LocalNotifications::AnnouncesStart(const UpcomingStart& event, int highest, DateTime now) {
    // For a required level of 30, a highest of 28 passes and 27 does not. The start is tested for
    // a value first, as it may be empty.
    return event.start && *event.start > now && highest + 2 >= event.requiredLevel;
}

void LocalNotifications::ScheduleChallengeEnding() {
    const auto& source = GameSources().challengeRemaining;
    const std::optional<TimeSpan> remaining = source ? source() : std::nullopt;
    if (!remaining) {
        HalvexLog::Log(this, "Not scheduling brusk challenge notifications. Challenge inactive.");
        return;
    }
    if (const auto fireTime = ChallengeEndingTime(*remaining, Clock::UtcNow())) {
        ScheduleAt(*fireTime, Ids::BruskEnding, "LPUSH_BruskAlmostComplete");
    } else {
        HalvexLog::Log(this, "Not scheduling brusk challenge ending notification. Trigger time already past.");
    }
}

void LocalNotifications::ScheduleEventStarts(int highest) {
    const auto& source = GameSources().upcomingEvents;
    if (!source) {
        return;
    }
    const DateTime now = Clock::UtcNow();
    // Two events of one kind share an id, so the later in the list is the one left in the tray.
    for (const UpcomingStart& event : source()) {
        if (const char* key = StartKey(event.id); key != nullptr && AnnouncesStart(event, highest, now)) {
            ScheduleAt(*event.start, event.id, key);
        }
    }
}

void LocalNotifications::ScheduleRetention() {
    const std::array<std::pair<Ids, int>, 4> retention{
        {{Ids::Retention1D, 1}, {Ids::Retention7D, 7}, {Ids::Retention14D, 14}, {Ids::Retention30D, 30}}};
    // All four are set in one pass. A player who returns cancels those still pending, so only a
    // long absence brings them one after another.
    for (const auto& [id, days] : retention) {
        ScheduleAt(Clock::UtcNow() + TimeSpan::FromDays(days), id, RetentionKey(id));
    }
}

void LocalNotifications::ScheduleCoins(const BlimksPlayerData& record) {
    if (std::ranges::none_of(record.playerLocations, [](const auto& location) { return location.isRequested; })) {
        return;
    }
    // 10:00 tomorrow on the device's clock.
    const DateTime localMidnight = Clock::Now().Date();
    // 34 hours is the 24 of today plus 10 of tomorrow. The local result is converted on the next
    // line because ScheduleAt subtracts the UTC time.
    const DateTime fireLocal = localMidnight + TimeSpan::FromHours(34);
    ScheduleAt(DateTimeOffset(fireLocal).UtcDateTime(), Ids::CollectCoins, "NOTIF_COLLECT_COINS");
}

void LocalNotifications::ScheduleAllNotifications() {
    const BlimksPlayerData* record = Halvex::FindPlayerRecord();
    // A pause may be followed by a quit, and the flag keeps the second call from scheduling again.
    // Without a record the flag stays false, so a later call can still do the work.
    if (m_hasSetNotifs || record == nullptr) {
        return;
    }
    const int highest = record->highestLevelCompletedIndex;
    ScheduleSpecificCharacter(highest);
    ScheduleMissionCharacter(highest);
    ScheduleHearts(*record);
    ScheduleChallengeEnding();
    ScheduleBerries(*record);
    ScheduleRetention();
    ScheduleEventStarts(highest);
    ScheduleCoins(*record);
    m_hasSetNotifs = true;
}

void LocalNotifications::CancelAllNotifications() {
    INotifications& tray = Platform::Notifications();
    for (const Ids id : AllIds) {
        tray.Cancel(static_cast<int>(id));
    }
    // This also takes back reminders that the public methods set during play, not just those of
    // the last pass. Clearing the flag afterwards lets the next pause schedule afresh.
    tray.CancelAll();
    m_hasSetNotifs = false;
}

void LocalNotifications::ScheduleFourHourReminder() {
    if (!GameConstants::Tables().NotificationRules.allow4hrRetention) {
        return;
    }
    // The stored time is that of the last reminder set. Until it passes, a call moves the reminder
    // to four hours from now: stored 14:00 and called at 13:00, it becomes 17:00. Called at 15:00
    // instead, it sets nothing. A stored text that cannot be parsed counts as none.
    if (Preferences::HasKey(FourHourPushTimeKey)) {
        const auto stored = DateTimeOffset::Parse(Preferences::GetString(FourHourPushTimeKey));
        if (stored && Clock::UtcNow() > stored->UtcDateTime()) {
            return;
        }
    }
    const DateTime fireTime = Clock::UtcNow() + TimeSpan::FromHours(4);
    ScheduleAt(fireTime, Ids::Retention4hr, "LPUSH_NewPlayer4hr");
    Preferences::SetString(FourHourPushTimeKey, DateTimeOffset(fireTime).ToIsoString());
}

void LocalNotifications::ScheduleRetentionInMinutes(Ids id, int minutes) {
    ScheduleAt(Clock::UtcNow() + TimeSpan::FromMinutes(minutes), id, RetentionKey(id));
}

void LocalNotifications::ScheduleRequestReminder() {
    const BlimksPlayerData* record = Halvex::FindPlayerRecord();
    const auto& source = GameSources().requestCooldownEnd;
    // Without a record, with `blimkRequestFTUEShown` false or with an empty hook, there is no
    // cooldown to go by, and the method only logs.
    const std::optional<DateTime> cooldownEnd = record != nullptr && record->blimkRequestFTUEShown && source
                                                    ? source(record->blimkLastRequestTime, record->GetBlimkBerries())
                                                    : std::nullopt;
    if (cooldownEnd && *cooldownEnd > Clock::UtcNow()) {
        ScheduleAt(Clock::UtcNow() + TimeSpan::FromMinutes(30), Ids::BlimkDecorRequestNotify, "LPUSH_BlimkRequest");
    } else {
        HalvexLog::Log(this, "Not scheduling Blimk Decoration Request notification. No blimks are requesting.");
    }
}

void LocalNotifications::OnAction(const std::string& localNotifId) {
    // Only the first underscore splits: "a_b_c" gives the type "a" and the cohort "b_c". An id
    // without one is not reported.
    if (const auto split = localNotifId.find('_'); split != std::string::npos) {
        LogNotificationEvent(localNotifId.substr(0, split), "LAUNCHED", localNotifId.substr(split + 1));
    }
}

void LocalNotifications::LogNotificationEvent(const std::string& noteType, const std::string& noteEffector,
                                              const std::string& testingCohort) {
    Halvex::AnalyticsHooks::Custom_Event(
        "localNotification",
        {{"notificationType", noteType}, {"notificationEffector", noteEffector}, {"testingCohort", testingCohort}});
}

std::string LocalNotifications::GetNotePrefsKey(std::string_view noteBody) {
    // Bodies that share their first ten characters share a key; a shorter body is used whole.
    return "notif_" + std::string(noteBody.substr(0, 10));
}

bool LocalNotifications::IsValidDateTime(std::optional<DateTime> start) {
    return start.has_value() && *start > Clock::UtcNow();
}

} // namespace Vektal
