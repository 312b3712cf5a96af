// What a level's super meter and its boss show, as whole percentages.
#include "Blimks/Boss/BossBubbleShooter.h"
#include "Blimks/Supers/SuperManager.h"
#include "tests/Driver/Commands/ShooterCommands.h"

#include <cmath>

namespace Vektal {

namespace {

constexpr float Percent = 100;

std::string AsPercent(float fraction) {
    // Rounds to the nearest whole number: 0.996 reads as 100 and 0.004 as 0, so neither end proves
    // a meter exactly full or empty.
    return std::to_string(static_cast<int>(std::lround(fraction * Percent)));
}

template <class T>
T& CurrentShooterAs(std::string_view what) {
    // CurrentShooter throws first if no level is played; the pointer cast then gives null for
    // another kind of level, and `what` names the lacking part in the error.
    auto* shooter = dynamic_cast<T*>(&CurrentShooter());
    if (shooter == nullptr) {
        throw DriverError(fmt::format("this level has no {}", what));
    }
    return *shooter;
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    auto& readings = vocabulary.readings;
    readings["super"] = [](const std::string& /*detail*/) {
        return AsPercent(CurrentShooterAs<BlimksBubbleShooter>("super meter").Super()->FillValue());
    };
    readings["boss-life"] = [](const std::string& /*detail*/) {
        return AsPercent(CurrentShooterAs<BossBubbleShooter>("boss").BossLife());
    };
});

} // namespace

} // namespace Vektal
