#include "tests/Fuzz/ReadersOfEvents.h"

#include "Blimks/Events/ChooseOne/ChooseOneEventController.h"
#include "Blimks/Events/Seasonal/SeasonalEvents.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Random.h"
#include "model/Events/EventGoal.h"
#include "services/Encryption/Encryption.h"

#include <stdexcept>

namespace Vektal {

namespace {

/// Whatever an event holds, its price lies between nothing and its base (a negative base is the table's own folly),
/// and asking about it never divides by its goal.
void CheckPrices(const SeasonalEventData& event) {
    for (const int progress : {0, event.amount / 3, event.amount, event.amount + 1, -1}) {
        const int price = EventGoal::PayToWinCost(event.basePayToWinCost, progress, event.amount);
        if (event.basePayToWinCost >= 0 && (price < 0 || price > event.basePayToWinCost)) {
            throw std::logic_error("a seasonal price fell outside its base");
        }
        std::ignore = EventGoal::ProgressRatio(progress, event.amount);
    }
}

/// As the manager takes a download: encrypted (refused with the table left empty), or the plain JSON within, as the
/// built-in copy is read; then looked up as the village, the calendar and the level flow look it up.
void ReadSeasonalEvents(std::string_view bytes) {
    for (const bool encrypted : {false, true}) {
        SeasonalEventDatabase table;
        try {
            const bool read =
                encrypted ? table.LoadFromJsonString(Encryption::Encrypt(bytes)) : table.LoadFromPlainJson(bytes);
            if (!read && !table.cohorts.empty()) {
                throw std::logic_error("a refused seasonal table left events behind");
            }
        } catch (const DecryptionError&) {
            continue;
        }
        table.ParseDateTimesInData();
        for (const SeasonalEventCohort& cohort : table.cohorts) {
            for (const SeasonalEventData& event : table.GetSeasonalEventsForCohort(cohort.name)) {
                std::ignore = table.GetSeasonalEventInfo(event.ID, cohort.name);
                std::ignore = table.PickFromAnyCohort(event.ID);
                CheckPrices(event);
            }
        }
        std::ignore = table.GetNextSeasonalEventDataForDays(8, "A", Clock::Now());
    }
}

/// A definition that reads is played: every roll, a retry after each bomb, so that its numbers are used too.
void Play(const ChooseOneEventData& event) {
    ChooseOneEventController run;
    RandomSource random(7);
    run.SetRandomSource(&random);
    run.Init(event);
    run.StartEvent();
    for (int step = 0; step < 1000 && run.state == ChooseOneEventState::Active; ++step) {
        if (run.bombRoll) {
            std::ignore = run.GetActualRetryData();
            run.RetryRoll(true);
        } else if (run.ThereAreMoreRolls()) {
            run.NextRoll();
        }
    }
    std::ignore = event.TryCost(3);
}

void ReadChooseOneEvent(std::string_view bytes) {
    if (const auto plain = ChooseOneEventData::FromPlainJson(bytes)) {
        Play(*plain);
    }
    try {
        if (const auto downloaded = ChooseOneEventData::FromEncrypted(bytes)) {
            Play(*downloaded);
        }
    } catch (const DecryptionError&) { // NOLINT(bugprone-empty-catch): that is how it refuses
    }
}

std::vector<std::string> ChooseOneEventSamples() {
    const std::string served =
        Files::Read(Resources::ShareFolder() / "content/tables/ChooseOneEvent.json").value_or("{}");
    return {served, Encryption::Encrypt(served)};
}

} // namespace

OutsideReader SeasonalEventsReader() {
    return {"seasonal-events",
            [] {
                return std::vector<std::string>{
                    Files::Read(Resources::ShareFolder() / "content/tables/SeasonalEventDatabase.json").value(),
                    R"({"cohorts":[{"name":"A","seasonalEvents":[{"ID":"zero","amount":0,"basePayToWinCost":500}]}]})"};
            },
            ReadSeasonalEvents};
}

OutsideReader ChooseOneEventReader() {
    return {"choose-one-event", ChooseOneEventSamples, ReadChooseOneEvent};
}

} // namespace Vektal
