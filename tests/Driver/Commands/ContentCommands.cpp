#include "Blimks/PlayPopups/EssentialCDNFilesPopupFlowController.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/Preferences.h"
#include "engine/Util/Json.h"
#include "engine/Util/Strings.h"
#include "platform/StandIns/StandInData.h"
#include "publisher/Messages/IAM.h"
#include "services/Constants/GameConstants.h"
#include "services/Downloads/DownloadCache.h"
#include "services/Downloads/EssentialCDNFilesManager.h"
#include "tests/Driver/Driver.h"

#include <utime.h>

namespace Vektal {
namespace {

/// The content that this profile's stand-ins serve besides the shipped content, which it overrides name by name.
Files::Path ProfileContent() {
    return StandInData::Folder() / "content";
}

/// `publish NAME STAMP`: the content network lists the file at that version from now on.
void Publish(Driver& driver, const Words& words) {
    driver.Game();
    const Files::Path file = ProfileContent() / "files" / words.Text(0);
    const auto stamp = static_cast<time_t>(words.Integer(1));
    const utimbuf times{stamp, stamp};
    if (!Files::Write(file, fmt::format("{} as of {}", words.Text(0), stamp)) || ::utime(file.c_str(), &times) != 0) {
        throw DriverError("cannot publish " + file.string());
    }
}

/// `plant NAME`: a copy in the downloads folder that no download put there.
void Plant(Driver& driver, const Words& words) {
    driver.Game();
    if (!Files::Write(DownloadCache::PathOf(words.Text(0)), "planted")) {
        throw DriverError("cannot plant " + words.Text(0));
    }
}

/// `live-ops JSON`: the resources that the live-ops service holds for the player beside the shipped ones, from its next
/// answer on.
// Before the game starts this only writes the file: booting here would start the game in its default scene ahead of
// the journey's own first scene.
void ServeResources(Driver& /*driver*/, const Words& words) {
    std::vector<std::string> raw;
    for (std::size_t index = 0; index < words.Count(); ++index) {
        raw.push_back(words.Raw(index));
    }
    const std::string json = Strings::Join(raw, " ");
    // The journey's resources go over the baseline's.
    Json served = ParseJson(Driver::BaselineLiveOps).value();
    const auto asked = ParseJson(json);
    if (!asked || !asked->is_object()) {
        throw DriverError("cannot serve " + json);
    }
    served.update(*asked, true);
    if (!Files::Write(Driver::JourneyLiveOpsFile(), ToJsonText(served))) {
        throw DriverError("cannot serve " + json);
    }
}

/// A constant as it stands, whichever table holds it, or "missing".
std::string Constant(const std::string& key) {
    const ConstantTables& tables = GameConstants::Tables();
    if (const int* number = tables.ints.Find(key)) {
        return std::to_string(*number);
    }
    if (const float* number = tables.floats.Find(key)) {
        return fmt::format("{}", *number);
    }
    const std::string* text = tables.strings.Find(key);
    return text != nullptr ? *text : "missing";
}

/// The downloads folder's files, in order.
std::string Downloads(const std::string& /*detail*/) {
    std::vector<std::string> names;
    for (const Files::Path& file : Files::List(DownloadCache::Directory())) {
        names.push_back(file.filename().string());
    }
    return Strings::Join(names, ",");
}

/// The version of a cached copy, or "none".
std::string Download(const std::string& name) {
    if (!Files::Exists(DownloadCache::PathOf(name))) {
        return "none";
    }
    return Preferences::GetString(std::string(DownloadCache::FileTimestampPrefix) + name, "unknown");
}

/// The village's Play button: it starts the level at once, or after the flow, which it starts only when the player must
/// wait for the village's files. Here the level is left to the script.
struct ForcedDownload {
    int finishes = 0;
    std::weak_ptr<EssentialCDNFilesPopupFlowController> flow;
};

ForcedDownload& Forced() {
    static ForcedDownload forced;
    return forced;
}

void StartForcedDownload(Driver& driver, const Words& /*words*/) {
    using Flow = EssentialCDNFilesPopupFlowController;
    driver.Game();
    if (!Flow::AreDecorationAssetBundlesRequired() || EssentialCDNFilesManager::AreAllFilesDownloaded()) {
        ++Forced().finishes;
        return;
    }
    const auto flow = std::make_shared<EssentialCDNFilesPopupFlowController>();
    Forced().flow = flow;
    flow->StartFlow([] { ++Forced().finishes; });
}

std::string ForcedDownloadState(const std::string& /*detail*/) {
    const auto flow = Forced().flow.lock();
    return flow && flow->IsActive() ? "active" : fmt::format("finished {}", Forced().finishes);
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["live-ops"] = ServeResources;
    // As a feature asks for the campaigns of a trigger.
    vocabulary.commands["message"] = [](Driver& driver, const Words& words) {
        driver.Game();
        Halvex::IAM::Request(words.Text(0));
    };
    vocabulary.readings["constant"] = Constant;
    vocabulary.readings["constants"] = [](const std::string& /*detail*/) {
        return std::string(GameConstants::ConstantsLoaded() ? "loaded" : "defaults");
    };
    vocabulary.commands["publish"] = Publish;
    vocabulary.commands["plant"] = Plant;
    vocabulary.commands["forced-download"] = StartForcedDownload;
    // As the village's tally does when it opens after a win.
    vocabulary.commands["tally-refresh"] = [](Driver& driver, const Words& /*words*/) {
        driver.Game();
        EssentialCDNFilesManager::RequestDownloadOutdatedFilesIfAny();
    };
    vocabulary.readings["downloads"] = Downloads;
    vocabulary.readings["download"] = Download;
    vocabulary.readings["forced-download"] = ForcedDownloadState;
});

} // namespace
} // namespace Vektal
