/*
 * Feeds raw bytes to the loaders of quest, reward, event, challenge and store tables and of
 * message campaigns, then asks a table that was taken the kind of questions the game asks.
 * TableReaders pairs a name with a function giving start inputs and one that reads. Encrypted
 * tables mostly go through AsDownloaded, which tries the bytes both encrypted and raw and takes a
 * DecryptionError for a refusal. Results are mostly thrown away, since it is enough that the call
 * returns. Where a rule is checked, breaking it throws std::logic_error, which AsDownloaded lets
 * through to the caller.
 */
#include "tests/Fuzz/ReadersOfTables.h"

#include "Blimks/Challenges/ChallengeManager.h"
#include "Blimks/Challenges/ChallengeTable.h"
#include "Blimks/Events/StreakEvents.h"
#include "Blimks/Events/UnlimitedHeartsEvents.h"
#include "Blimks/Minimap/MinimapEventData.h"
#include "Blimks/Store/IAPBundleManager.h"
#include "Blimks/Store/StoreItemDatabase.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Json.h"
#include "engine/Util/Strings.h"
#include "platform/LiveOps/Campaigns.h"
#include "services/Catalogues/QuestDatabase.h"
#include "services/Catalogues/RewardDatabase.h"
#include "services/Encryption/Encryption.h"
#include "tools/EventsEditor/MinimapEventsPane.h"

#include <stdexcept>

namespace Vektal {

namespace {

using Samples = std::vector<std::string>;

// Gives exactly one sample, with an empty JSON array in place of a file that cannot be read, so
// callers may take front() unchecked.
Samples ServedTable(std::string_view name) {
    return {Files::Read(Resources::ShareFolder() / "content/tables" / name).value_or("[]")};
}

/// Tables come encrypted; the plain text is what a fuzzer can shape, and the bytes as they are must be refused too.
/// A cipher that does not open is a refusal.
template <class Load>
void AsDownloaded(std::string_view bytes, const Load& load) {
    // The load runs once for each text, so it has to build its own table inside, or the second
    // pass would start from what the first left behind.
    for (const std::string& text : {Encryption::Encrypt(bytes), std::string(bytes)}) {
        try {
            load(text);
        } catch (const DecryptionError&) { // NOLINT(bugprone-empty-catch): that is how it refuses
        }
    }
}

/// Some moments around now, and some that no table means, for the date lookups.
std::vector<DateTime> Moments() {
    // The clock is read once, so that the moments lie exactly 400 days to either side of the same
    // now.
    const DateTime now = Clock::UtcNow();
    return {now, now.AddDays(-400), now.AddDays(400), DateTime::MinValue()};
}

/// A quest table that is taken answers for each of its cohorts and ids (a row without an id is found by none).
void ReadQuests(std::string_view bytes) {
    AsDownloaded(bytes, [](const std::string& text) {
        QuestDatabase table;
        if (!table.LoadFromJsonString(text)) {
            return;
        }
        table.OnLoaded(Data());
        // The names are fixed rather than taken from the input: CONTROL and the empty name are
        // asked for whatever cohorts the table holds.
        for (const std::string& cohort : {std::string("CONTROL"), std::string()}) {
            for (const auto& [id, quest] : table.GetTable(cohort)) {
                if (!id.empty() && table.GetQuestData(id, cohort) == nullptr) {
                    throw std::logic_error("a quest of the table is not found by its id");
                }
            }
        }
    });
}

/// A reward table that is taken is drawn from, as a chest draws.
void ReadRewards(std::string_view bytes) {
    AsDownloaded(bytes, [](const std::string& text) {
        RewardDatabase table;
        if (!table.LoadFromJsonString(text)) {
            return;
        }
        for (const auto& [cohort, rows] : table.CohortedRewards()) {
            // Each row is a copy, so rolling it leaves the table's own rows as they were read.
            for (RewardData row : table.GetRewards(cohort)) {
                row.Roll(RewardDice());
            }
        }
    });
}

// The same lookups serve three loads: the encrypted and the raw bytes as a download, and then the
// bytes as plain JSON.
void ReadStreakEvents(std::string_view bytes) {
    const auto lookUp = [](const StreakEventsDatabase& table) {
        for (const StreakEventsCohortDataPair& pair : table.CohortDataList()) {
            for (const DateTime moment : Moments()) {
                std::ignore = table.GetEventByDate(moment, 30, pair.cohort, "9.9.9");
                std::ignore = table.GetNextEventInDays(8, pair.cohort, "", moment);
            }
            for (const StreakEventData& event : pair.events) {
                std::ignore = table.GetEventDataById(event.id);
                // The lose type comes from the input, so the rule has to cope with whatever value
                // the loader let through; the streak it starts from is the one after a win at 3.
                std::ignore = StreakRule::AfterLoss(StreakRule::AfterWin(3), event.streakLoseType);
            }
        }
    };
    AsDownloaded(bytes, [&](const std::string& text) {
        StreakEventsDatabase table;
        if (table.LoadFromJsonString(text)) {
            lookUp(table);
        }
    });
    // This load stands outside AsDownloaded, so no exception from it, not even a DecryptionError,
    // counts as a refusal.
    StreakEventsDatabase builtIn;
    if (builtIn.LoadFromPlainJson(bytes)) {
        lookUp(builtIn);
    }
}

void ReadUnlimitedHeartsEvents(std::string_view bytes) {
    AsDownloaded(bytes, [](const std::string& text) {
        UnlimitedHeartsEventDatabase table;
        if (!table.LoadFromJsonString(text)) {
            // Refusing is not enough: the table must also not report itself as loaded, or a caller
            // asking IsLoaded would take it for good.
            if (table.IsLoaded()) {
                throw std::logic_error("a refused table counts as read");
            }
            return;
        }
        for (const DateTime moment : Moments()) {
            std::ignore = table.GetEventByDate(moment, "CONTROL");
        }
    });
}

/// Each event's dates and checkpoints are read as the minimap reads them.
void LookUpMinimap(const MinimapEventDatabase& table) {
    for (const MinimapEventCohort& cohort : table.Cohorts()) {
        for (const MinimapEventData* event : table.GetMinimapEventData(cohort.name)) {
            std::ignore = event->parsedStartTime();
            std::ignore = event->parsedEndTime();
            std::ignore = event->numberOfLevels();
            std::ignore = table.GetMinimapEventData(event->ID, cohort.name);
            // An event without checkpoints gives an empty list. value_or returns a vector of its
            // own, which the loop keeps alive until it ends.
            for (const MinimapRewardCheckpointData& checkpoint :
                 event->rewardCheckpoints.value_or(std::vector<MinimapRewardCheckpointData>{})) {
                const auto again = MinimapRewardCheckpointData::FromText(checkpoint.ToText());
                // Only the level index has to survive the trip through text, and only from 0 up; a
                // checkpoint with a negative index may be refused or come back different.
                if (checkpoint.levelIndex >= 0 && (!again || again->levelIndex != checkpoint.levelIndex)) {
                    throw std::logic_error("a checkpoint does not read back from its text");
                }
            }
        }
    }
}

void ReadMinimapEvents(std::string_view bytes) {
    AsDownloaded(bytes, [](const std::string& text) {
        MinimapEventDatabase table;
        if (table.LoadFromJsonString(text)) {
            LookUpMinimap(table);
        }
    });
    // A checkpoint list is a text format of its own, not a table, so it gets the bytes as they
    // are, whether or not a table was read from them.
    std::ignore = MinimapRewardCheckpointData::ListFromText(bytes);
}

/// What the events editor reads: the downloaded minimap table, and then what is typed into an event's form, its six
/// fields one a line.
void ReadEventsEditorInput(std::string_view bytes) {
    // A zero byte parts the table from the form. Without one, cut is npos and the whole input is
    // the table.
    const std::size_t cut = bytes.find('\0');
    const std::string_view table = bytes.substr(0, cut);
    // The test for npos is needed because npos + 1 wraps round to 0, and the whole table would
    // then be taken for the form's text as well.
    std::vector<std::string> fields = Strings::Split(cut == std::string_view::npos ? "" : bytes.substr(cut + 1), '\n');
    // Missing lines become empty fields and surplus ones are dropped, so that the indexes 0 to 5
    // below are always valid.
    fields.resize(6);
    AsDownloaded(table, [&](const std::string& text) {
        MinimapEventDatabase database;
        if (!database.LoadFromJsonString(text)) {
            return;
        }
        for (MinimapEventCohort& cohort : database.EditCohorts()) {
            // Sorting comes before the loop takes references to the events, since it may move them
            // about within the list.
            MinimapEventsPaneViewModel::SortByStart(cohort.minimapEvents);
            for (MinimapEventData& event : cohort.minimapEvents) {
                // A copy from before the form touches the event, to compare with afterwards.
                const MinimapEventData before = event;
                bool saved = false;
                // The form's save callback only sets the flag; saved is declared first so that it
                // outlives the form that refers to it.
                MinimapEventEditViewModel form(event, [] {}, [&saved](MinimapEventData& /*event*/) { saved = true; });
                const auto refusal =
                    form.ValidateAndSaveData(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
                // A refusal must neither call the save callback nor alter the event; the ID and
                // the start time stand for the event here, and its other fields are not compared.
                if (refusal && (saved || event.ID != before.ID || event.startDateTime != before.startDateTime)) {
                    throw std::logic_error("a refused form changed the event");
                }
            }
        }
        // The cohorts were edited in place, so this looks up the events as the forms left them,
        // not as they were loaded.
        LookUpMinimap(database);
    });
}

Samples EventsEditorSamples() {
    const std::string table = ServedTable("MinimapEventDatabase.json").front();
    // The zero byte is appended as a character, because a literal containing one would end there
    // when turned into a string. The first form is well shaped; the second has an empty line, a
    // negative number, a huge one and a date with month 13 and hour 99.
    return {table + '\0' + "TrailOfTheMoth\n1.0.0\n12\n24\n01/02/2027 10:00:00\n01/09/2027 10:00:00",
            table + '\0' + "x\n\n-1\n1e99\n13/45/2027 99:00:00\n"};
}

void ReadChallenges(std::string_view bytes) {
    auto table = ChallengeModeDatabase::FromJsonText(bytes);
    if (!table) {
        return;
    }
    // Times are parsed before the lookups below, which compare challenges with a moment.
    table->ParseTimes();
    for (const ChallengeModeData* challenge : table->GetChallenges()) {
        std::ignore = table->GetChallengeInfo(challenge->ID);
    }
    for (const DateTime moment : Moments()) {
        std::ignore = table->GetNextAreaChallengeModeData(7, moment);
        std::ignore = table->GetNextChallengeModeData(7, moment);
    }
    std::ignore = ChallengeTimes::ParseTableTime(bytes);
}

Samples ChallengeSamples() {
    Samples samples;
    // A built-in table that cannot be read is skipped; the handwritten sample below keeps the list
    // from ever being empty.
    for (const ChallengeKind* kind : {&AreaChallengeManager::kind, &ChallengeManager::kind}) {
        if (const auto text = Resources::ReadText(kind->builtInPath)) {
            samples.push_back(*text);
        }
    }
    // The start date is written with dashes and the end date with slashes, so that a fuzzer starts
    // with both forms.
    samples.push_back(R"({"data":[{"ID":"a","numberOfPlayersToGetCrown":3,"startDateTime":"01-02-2027 10:00:00",)"
                      R"("endDateTime":"01/09/2027 10:00:00","MinVersion":"1.0"}],"stopLogSpam":true})");
    return samples;
}

void ReadPurchaseBundles(std::string_view bytes) {
    AsDownloaded(bytes, [](const std::string& text) {
        IAPBundleDatabase table;
        if (!table.LoadFromJsonString(text)) {
            // A refused load must leave no cohorts in the table, not even those read before the
            // fault was met.
            if (!table.CohortDataList().empty()) {
                throw std::logic_error("a refused bundle table left bundles behind");
            }
            return;
        }
        for (const IAPBundleCohortDataPair& pair : table.CohortDataList()) {
            for (const IAPBundleData& bundle : pair.iapbundles) {
                std::ignore = table.GetIapBundleDataById(bundle.BundleId(), pair.cohort);
                std::ignore = IAPBundleDatabase::MeetsVersionRequirement(bundle, "9.9.9");
                std::ignore = IAPBundleDatabase::MeetsVersionRequirement(bundle, "");
            }
        }
    });
}

/// The store's downloaded lists come as files: each of the four is read from the same bytes.
void ReadStoreLists(std::string_view bytes) {
    const Files::Path file = Files::DataFolder() / "FuzzedStoreList.json";
    // AsDownloaded is not used here: these loaders have to deal with a bad cipher themselves, and
    // a DecryptionError that leaves them reaches the caller.
    for (const std::string& text : {Encryption::Encrypt(bytes), std::string(bytes)}) {
        // The same file is overwritten for each text. If a failed write were ignored, the loaders
        // would read what an earlier pass or input left there.
        if (!Files::Write(file, text)) {
            throw std::runtime_error("cannot write the store list");
        }
        StoreItemDatabase lists;
        lists.LoadIAPSKUsFromJson(file);
        lists.LoadIAPBundlePacksFromJson(file);
        lists.LoadIAPCoinPacksFromJson(file);
        lists.LoadCoinToBlimkberryConverterFromJson(file);
    }
}

/// The campaigns of in-app messages, then asked for a message for each trigger that they name.
void ReadCampaigns(std::string_view bytes) {
    const auto json = ParseJson(bytes);
    if (!json) {
        return;
    }
    const Campaigns campaigns(*json);
    // These two are asked for whatever the input holds, so MessageFor is called even when no
    // campaign names a trigger.
    std::vector<std::string> triggers{"", "app_start"};
    // Campaigns has already been built from whatever JSON came, an array or a bare number
    // included; only the search for triggers needs an object.
    if (json->is_object()) {
        for (const auto& [id, campaign] : json->items()) {
            // Taking a string from any other kind of JSON value would throw, so a trigger that is
            // a number or is missing is passed over.
            if (const Json& trigger = Member(campaign, "trigger"); trigger.is_string()) {
                triggers.push_back(trigger.get<std::string>());
            }
        }
    }
    for (const std::string& trigger : triggers) {
        std::ignore = campaigns.MessageFor(trigger, LiveOpsPayload());
    }
}

Samples CampaignSamples() {
    Samples samples;
    for (const auto& file :
         std::filesystem::directory_iterator(Resources::ShareFolder() / "content/live-ops/messages")) {
        // Unlike ServedTable, this has no fallback: a file that cannot be read throws, as does a
        // missing folder.
        samples.push_back(Files::Read(file).value());
    }
    return samples;
}

} // namespace

// The samples are plain function pointers, so the lambdas here must capture nothing. Files are
// read when a samples function is called, not when this list is built.
std::vector<OutsideReader> TableReaders() {
    return {
        {"quests", [] { return ServedTable("QuestDatabaseV2.json"); }, ReadQuests},
        {"rewards", [] { return ServedTable(RewardDatabase::jsonFile); }, ReadRewards},
        {"streak-events", [] { return ServedTable("StreakEventsDatabaseV3.json"); }, ReadStreakEvents},
        {"unlimited-hearts-events", [] { return ServedTable(UnlimitedHeartsEventManager::FileName); },
         ReadUnlimitedHeartsEvents},
        {"minimap-events",
         [] {
             Samples samples = ServedTable("MinimapEventDatabase.json");
             // A checkpoint list for the second half of ReadMinimapEvents, mixing fully written
             // entries with one whose index is no number and one that is short.
             samples.emplace_back("{3,BLIMKBERRY_REWARD,5,10}+{x,a,1,2}+{7,chest}");
             return samples;
         },
         ReadMinimapEvents},
        {"events-editor", EventsEditorSamples, ReadEventsEditorInput},
        {"challenges", ChallengeSamples, ReadChallenges},
        {"purchase-bundles", [] { return ServedTable(IAPBundleManager::jsonFileName); }, ReadPurchaseBundles},
        {"store-lists", [] { return ServedTable("IAPSKUs.json"); }, ReadStoreLists},
        {"campaigns", CampaignSamples, ReadCampaigns},
    };
}

} // namespace Vektal
