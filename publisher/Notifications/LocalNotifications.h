#pragma once

#include "engine/Core/Enum.h"
#include "engine/Core/Singleton.h"
#include "engine/Util/DateTime.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vektal {

class BlimksPlayerData;

/// The reminders that the device shows while the game is away. They are all worked out from the collection record as
/// the game goes to the background or quits, and all taken back when it starts or returns. It sits on the persistent
/// "Halvex" node.
class LocalNotifications : public Component, public Singleton<LocalNotifications> {
public:
    enum class Ids {
        HeartRefill = 100,
        Retention4hr = 101,
        TovikHalfway = 102,
        TovikAlmost = 103,
        TovikImminent = 104,
        BruskEnding = 111,
        BlimkBerryCollect = 112,
        BlimkDecorRequestNotify = 113,
        Retention1D = 114,
        Retention7D = 115,
        Retention14D = 116,
        Retention30D = 117,
        UnlockBlimk = 118,
        UnlockVelvina = 119,
        UnlockBrusk = 120,
        UnlockQuillo = 121,
        UnlockTumbel = 122,
        BeatVorrask = 123,
        StreakEvent = 124,
        LevelChallenge = 125,
        Castle = 126,
        BerryHill = 127,
        CollectCoins = 128,
    };
    friend DESCRIBE_ENUM(Ids, HeartRefill, Retention4hr, TovikHalfway, TovikAlmost, TovikImminent, BruskEnding,
                         BlimkBerryCollect, BlimkDecorRequestNotify, Retention1D, Retention7D, Retention14D,
                         Retention30D, UnlockBlimk, UnlockVelvina, UnlockBrusk, UnlockQuillo, UnlockTumbel, BeatVorrask,
                         StreakEvent, LevelChallenge, Castle, BerryHill, CollectCoins);
    /// A timed happening that a reminder announces as it begins.
    struct UpcomingStart {
        Ids id = Ids::StreakEvent;
        std::optional<DateTime> start;
        int requiredLevel = 0;
    };
    /// What the game's timed features tell the reminders. The game fills these in as its services start; one left
    /// empty announces nothing.
    struct Sources {
        /// The endless challenge's time left; none while no challenge runs or its end is not known.
        std::function<std::optional<TimeSpan>()> challengeRemaining;
        /// The next streak and seasonal events starting within 7 days (those with an id), and the minimap events of
        /// the player's cohort (those of a type that has a reminder).
        std::function<std::vector<UpcomingStart>()> upcomingEvents;
        /// When the request service lets the next request come, after a request at the given time with the given
        /// berries; none without the service.
        std::function<std::optional<DateTime>(DateTimeOffset lastRequest, int blimkberries)> requestCooldownEnd;
    };
    static Sources& GameSources();

    static constexpr const char* ChannelId = "default_channel";
    static constexpr const char* FourHourPushTimeKey = "4hrPushTime";

    static void Describe(Fields<LocalNotifications>& fields);

    void Init();
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { ScheduleAllNotifications(); }

    void ScheduleNotification(TimeSpan delay, Ids id, const std::string& message,
                              std::optional<std::string> title = std::nullopt,
                              std::optional<std::string> testingCohort = std::nullopt);
    void ScheduleAllNotifications();
    void CancelAllNotifications();

    void ScheduleFourHourReminder();
    void ScheduleRetentionInMinutes(Ids id, int minutes);
    void ScheduleRequestReminder();

    static void OnAction(const std::string& localNotifId);
    static void LogNotificationEvent(const std::string& noteType, const std::string& noteEffector,
                                     const std::string& testingCohort);
    static std::string GetNotePrefsKey(std::string_view noteBody);
    static std::string GetNoteAbCohortPrefsKey(std::string_view noteBody) {
        return GetNotePrefsKey(noteBody) + "_abCohort";
    }
    static bool IsValidDateTime(std::optional<DateTime> start);

    /// The specific-character reminder for a player whose highest completed level index is `highest`, with the
    /// unlock level indices of Velvina, Brusk, Quillo and Tumbel.
    static std::optional<Ids> SpecificCharacterReminder(int highest, int velvina, int brusk, int quillo, int tumbel);
    /// The endless challenge's ending reminder: 2 hours before the time left runs out, when that is still to come.
    static std::optional<DateTime> ChallengeEndingTime(TimeSpan remaining, DateTime now);
    /// An event is announced when it starts after `now` and the player is at most two levels short of it.
    static bool AnnouncesStart(const UpcomingStart& event, int highest, DateTime now);
    /// "NOTIF_RETENTION_" with the period and one of six variants.
    static std::string RetentionKey(Ids id);

    [[nodiscard]] bool HasSetNotifs() const { return m_hasSetNotifs; }

private:
    void ScheduleAt(DateTime fireTime, Ids id, const std::string& key);
    void ScheduleSpecificCharacter(int highest);
    void ScheduleMissionCharacter(int highest);
    void ScheduleHearts(const BlimksPlayerData& record);
    void ScheduleBerries(const BlimksPlayerData& record);
    void ScheduleRetention();
    void ScheduleChallengeEnding();
    void ScheduleEventStarts(int highest);
    void ScheduleCoins(const BlimksPlayerData& record);

    bool m_hasSetNotifs = false;
    bool m_isInEditor = false;
    bool m_devMode = false;
};

} // namespace Vektal
