#include "presenter/Title/SettingsNotice.h"

#include "engine/Core/PerRun.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Data.h"
#include "engine/Storage/Settings.h"
#include "engine/Text/Terms.h"
#include "engine/UI/Containers/NamedPopup.h"

namespace Vektal {
namespace {

PerRun<bool> s_told;

/// Why the file or the value was refused, in the player's language.
std::string ReasonOf(const Settings::Refusal& refusal) {
    // Each reason has a text of its own, named after it.
    const std::string id = "SettingsNotice_" + EnumName(refusal.why);
    return Terms::Get(id, {{"file", refusal.file},
                           {"line", std::to_string(refusal.line)},
                           {"key", refusal.key},
                           {"bytes", std::to_string(refusal.bytes)},
                           {"most", std::to_string(Data::MostCopiedValues)}});
}

} // namespace

Task<> TellOfUnusedSettings() {
    const auto refusal = Settings::UserFileRefusal();
    if (!refusal || std::exchange(*s_told, true)) {
        co_return;
    }
    const Ref<NamedPopup> popup = NamedPopup::Get("SettingsNotice");
    // The file refused whole, or one value refused for its default: the notice says which.
    popup->SetTexts({ReasonOf(*refusal), Terms::Get(Settings::UserFileRefusedWhole() ? "SettingsNotice_Body"
                                                                                     : "SettingsNotice_BodyValue")});
    popup->Show();
    co_await Until([popup] { return popup == nullptr || !popup->IsVisible(); });
}

} // namespace Vektal
