#include "engine/Storage/Files.h"
#include "engine/Util/Strings.h"
#include "platform/Http/IHttpClient.h"
#include "platform/Platform.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Target.h"
#include "tests/platform/PlayerStoreRequests.h"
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

/// Writes the backup repair's export, a line for each word, with single quotes for double ones; a field "self" stands
/// for this player's id.
void WriteExport(Driver& /*driver*/, const Words& words) {
    std::string text;
    for (size_t index = 0; index < words.Count(); ++index) {
        std::vector<std::string> fields = Strings::Split(Strings::Replace(words.Text(index), "'", "\""), ',');
        for (std::string& field : fields) {
            field = field == "self" ? BlimksSaveService::Record().playerId : field;
        }
        text += Strings::Join(fields, ",") + "\n";
    }
    if (!Files::Write(BackupDataFix::ExportFile(), text)) {
        throw DriverError("cannot write " + BackupDataFix::ExportFile().string());
    }
}

/// Keeps a record in the cloud player store under an id, as it stands: a record with a fault that the game would not
/// write itself. Its JSON is written with single quotes, which a script keeps as they are.
void WriteCloudRecord(Driver& /*driver*/, const Words& words) {
    const std::string id = words.Text(0);
    const std::optional<Json> record = ParseJson(Strings::Replace(words.Rest(1), "'", "\""));
    if (!record || !record->is_object()) {
        throw DriverError("a cloud record is a JSON object");
    }
    const HttpResponse answer =
        Platform::Http().SendBlocking(SignedRequest("SetPlayerData", id, {{"playerid", id}, {"playerdata", *record}}));
    if (!answer.Ok()) {
        throw DriverError("the player store did not keep " + id + ": " + answer.error);
    }
}

/// A member of a record in the cloud player store, as JSON, or "none".
std::string ReadCloudRecord(const std::string& detail) {
    const size_t dot = detail.rfind('.');
    const std::string id = detail.substr(0, dot);
    const HttpResponse answer = Platform::Http().SendBlocking(SignedRequest("GetPlayerData", id, {{"playerid", id}}));
    const Json record = Member(Member(Member(ParseJson(answer.body).value_or(Json()), "playerData"), "playerdata"),
                               detail.substr(dot + 1));
    return record.is_null() ? "none" : ToJsonText(record);
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["cloud-record"] = WriteCloudRecord;
    vocabulary.readings["cloud"] = ReadCloudRecord;
    vocabulary.commands["circles"] = Circles;
    vocabulary.commands["export-csv"] = WriteExport;
    vocabulary.readings["tester"] = [](const std::string& /*detail*/) {
        return std::string(BlimksSaveService::Record().isTester ? "yes" : "no");
    };
});

} // namespace
} // namespace Vektal
