#include "engine/Storage/Files.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Target.h"
#include "tools/Developer/DeveloperTools.h"

#include <numbers>

namespace Vektal {
namespace {

/// Draws N circles of radius R around a point in one stroke, sixteen steps to a circle, a frame each.
void Circles(Driver& driver, const Words& words) {
    constexpr int StepsPerCircle = 16;
    const int circles = words.Integer(0);
    const Vec2 centre = Target::Await(driver, words.Raw(1)).point;
    const auto radius = static_cast<float>(words.Number(2));
    const auto at = [&](int step) {
        const double angle = 2 * std::numbers::pi * step / StepsPerCircle;
        return centre + radius * Vec2(std::cos(angle), std::sin(angle));
    };
    Input::Queue(InputEvents::PointerMove{at(0)});
    driver.Step();
    Input::Queue(InputEvents::PointerButton{at(0), MouseButton::Left, true});
    driver.Step();
    for (int step = 1; step <= circles * StepsPerCircle; ++step) {
        Input::Queue(InputEvents::PointerMove{at(step)});
        driver.Step();
    }
    Input::Queue(InputEvents::PointerButton{Input::MousePosition(), MouseButton::Left, false});
    driver.Step();
}

/// Writes the backup repair's export, a line for each word; "self" stands for this player's id.
void WriteExport(Driver& /*driver*/, const Words& words) {
    std::string text;
    for (size_t index = 0; index < words.Count(); ++index) {
        const std::string line = words.Text(index);
        text += (line == "self" ? BlimksSaveService::Record().playerId : line) + "\n";
    }
    if (!Files::Write(BackupDataFix::ExportFile(), text)) {
        throw DriverError("cannot write " + BackupDataFix::ExportFile().string());
    }
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["circles"] = Circles;
    vocabulary.commands["export-csv"] = WriteExport;
    vocabulary.readings["tester"] = [](const std::string& /*detail*/) {
        return std::string(BlimksSaveService::Record().isTester ? "yes" : "no");
    };
});

} // namespace
} // namespace Vektal
