#include "tests/Fuzz/ReadersOfEvents.h"

#include "Blimks/Events/ChooseOne/ChooseOneEventController.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Random.h"
#include "services/Encryption/Encryption.h"

namespace Vektal {

namespace {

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

OutsideReader ChooseOneEventReader() {
    return {"choose-one-event", ChooseOneEventSamples, ReadChooseOneEvent};
}

} // namespace Vektal
