/*
 * Turns the text of a challenge table into entries with UTC times, and answers which entry has an
 * id or fits a date. FromJsonText fills the records and then has ParseTimes derive the times, on
 * which both date searches depend. The lookups go through GetChallenges, so an entry that
 * IsEligible refuses is never returned by them. ChallengeTimes reads the table's date texts and
 * words the countdowns.
 */
#include "Blimks/Challenges/ChallengeTable.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Util/CurrentBundleVersion.h"
#include "BubbleShooterFramework/Util/TimeSpanExtensions.h"
#include "engine/Core/Log.h"
#include "engine/Util/Clock.h"
#include "engine/Util/JsonRecord.h"
#include "engine/Util/Version.h"

#include <fmt/format.h>

namespace Vektal {

std::optional<ChallengeModeDatabase> ChallengeModeDatabase::FromJsonText(std::string_view text) {
    const auto json = ParseJson(text);
    // Only a "data" that is present and not an array is refused here; an object without it goes on
    // to FromJson.
    if (!json || !json->is_object() || (json->contains("data") && !(*json)["data"].is_array())) {
        return std::nullopt;
    }
    ChallengeModeDatabase table;
    if (!Vektal::FromJson(*json, table)) {
        return std::nullopt;
    }
    table.ParseTimes();
    return table;
}

void ChallengeModeDatabase::ParseTimes() {
    for (ChallengeModeData& challenge : data) {
        // Entries that are not eligible keep their default times, as does a time whose text cannot
        // be read.
        if (!IsEligible(challenge)) {
            continue;
        }
        if (const auto start = ChallengeTimes::ParseTableTime(challenge.startDateTime)) {
            challenge.parsedStartTime = *start;
        }
        if (const auto end = ChallengeTimes::ParseTableTime(challenge.endDateTime)) {
            challenge.parsedEndTime = *end;
        }
    }
}

// The pointers lead into `data`, so they hold only while that vector is neither changed nor
// destroyed.
std::vector<const ChallengeModeData*> ChallengeModeDatabase::GetChallenges() const {
    std::vector<const ChallengeModeData*> eligible;
    for (const ChallengeModeData& challenge : data) {
        if (IsEligible(challenge)) {
            eligible.push_back(&challenge);
        }
    }
    return eligible;
}

const ChallengeModeData* ChallengeModeDatabase::GetChallengeInfo(std::string_view id) const {
    for (const ChallengeModeData* challenge : GetChallenges()) {
        if (challenge->ID == id) {
            return challenge;
        }
    }
    if (data.empty()) {
        Log::Warning("AreaChallengeModeDatabase doesn't seem to have any Challenge infos.");
    } else {
        Log::Warning("Cannot find Challenge info for {}", id);
    }
    return nullptr;
}

bool ChallengeModeDatabase::IsEligible(const ChallengeModeData& challenge) {
    // Comes before the version check, so an entry without crowns is dropped without logging an
    // error about its version.
    if (challenge.numberOfPlayersToGetCrown <= 0) {
        return false;
    }
    const auto required = Version::Parse(challenge.MinVersion);
    if (!required) {
        Log::Error("Unable to parse challengeMinVersionString. Received {}", challenge.MinVersion);
        return false;
    }
    // An app version that cannot be read counts as a default Version. With the app at 1.4.0, an
    // entry asking for 1.4.0 passes and one asking for 1.5.0 does not.
    const Version app = Version::Parse(CurrentBundleVersion::Version()).value_or(Version{});
    return app >= *required;
}

ChallengeModeData ChallengeModeDatabase::GetNextAreaChallengeModeData(double days, DateTime now) const {
    const DateTime limit = now.AddDays(days);
    const ChallengeModeData* next = nullptr;
    // There is no break, so table order decides and not the nearest start. With 7 days from 1
    // March, entries starting on 5 March and then 3 March give the one of 3 March because it is
    // listed last.
    for (const ChallengeModeData* challenge : GetChallenges()) {
        if (challenge->parsedStartTime > now && challenge->parsedStartTime < limit && challenge->parsedEndTime > now) {
            next = challenge;
        }
    }
    return next != nullptr ? *next : ChallengeModeData{};
}

ChallengeModeData ChallengeModeDatabase::GetNextChallengeModeData(double days, DateTime now) const {
    const DateTime limit = now.AddDays(days);
    const DateTime local = Clock::Now().WithKind(DateTimeKind::Utc);
    const ChallengeModeData* next = nullptr;
    for (const ChallengeModeData* challenge : GetChallenges()) {
        if (challenge->parsedEndTime > limit && challenge->parsedEndTime > local) {
            next = challenge;
        }
    }
    return next != nullptr ? *next : ChallengeModeData{};
}

namespace ChallengeTimes {

// The separator decides the time zone, so the exact forms are tried before the general one. On a
// device at UTC+2, "03-05-2024 10:00:00" stays 10:00 UTC, while "03/05/2024 10:00:00" becomes
// 08:00 UTC.
std::optional<DateTime> ParseTableTime(std::string_view text) {
    if (const auto utc = DateTime::ParseExact(text, "MM-dd-yyyy HH:mm:ss")) {
        return utc->WithKind(DateTimeKind::Utc);
    }
    if (const auto local = DateTime::ParseExact(text, "MM/dd/yyyy HH:mm:ss")) {
        return local->WithKind(DateTimeKind::Local).ToUniversalTime();
    }
    if (const auto any = DateTime::Parse(text)) {
        return any->Kind() == DateTimeKind::Utc ? *any : any->WithKind(DateTimeKind::Local).ToUniversalTime();
    }
    return std::nullopt;
}

std::string RemainingText(std::optional<TimeSpan> remaining) {
    return remaining ? TimeSpanExtensions::ToCountdownString(*remaining) : "00:00:00";
}

std::string ButtonText(std::optional<TimeSpan> remaining) {
    if (!remaining) {
        return {};
    }
    const std::string text = RemainingText(remaining);
    // The test is on the finished text, so any remainder that the countdown shows as zeros reads
    // as expired too.
    return text == "00:00:00" ? Localization::GetText("Expired") : text;
}

} // namespace ChallengeTimes

} // namespace Vektal
