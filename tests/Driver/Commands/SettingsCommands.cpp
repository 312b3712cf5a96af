#include "engine/Core/Engine.h"
#include "engine/Storage/Files.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/Util/Strings.h"
#include "tests/Driver/Driver.h"

namespace Vektal {
namespace {

/// Writes the player's settings.yaml, and starts the game again so that it reads it.
void WriteUserSettings(Driver& driver, const Words& words) {
    if (!Files::Write(driver.NextOptions().configFolder / "settings.yaml", words.Count() > 0 ? words.Rest(0) : "")) {
        throw DriverError("cannot write the settings file");
    }
    driver.Restart();
}

/// `settings-notice`: the reason that the settings notice on top gives, with the player's settings file named without
/// its folder, which differs from run to run; `none` while no notice is on top.
std::string ReadSettingsNotice(const std::string& /*detail*/) {
    const NamedPopup* notice = NamedPopup::Top();
    if (notice == nullptr || notice->PopupName() != "SettingsNotice" || notice->Labels().empty() ||
        !notice->Labels().front()) {
        return "none";
    }
    const std::string folder = (Engine::Options().configFolder / "").string();
    return Strings::Replace(notice->Labels().front()->PlainText(), folder, "");
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["user-settings"] = WriteUserSettings;
    vocabulary.readings["settings-notice"] = ReadSettingsNotice;
});

} // namespace
} // namespace Vektal
