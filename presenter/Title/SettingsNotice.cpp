#include "presenter/Title/SettingsNotice.h"

#include "engine/Core/PerRun.h"
#include "engine/Core/Waits.h"
#include "engine/Storage/Settings.h"
#include "engine/Text/Terms.h"
#include "engine/UI/Containers/NamedPopup.h"

namespace Vektal {
namespace {

PerRun<bool> s_told;

} // namespace

Task<> TellOfUnusedSettings() {
    const auto problem = Settings::UserFileProblem();
    if (!problem || std::exchange(*s_told, true)) {
        co_return;
    }
    const Ref<NamedPopup> popup = NamedPopup::Get("SettingsNotice");
    // The file refused whole, or one value refused for its default: the notice says which.
    popup->SetTexts(
        {*problem, Terms::Get(Settings::UserFileRefusedWhole() ? "SettingsNotice_Body" : "SettingsNotice_BodyValue")});
    popup->Show();
    co_await Until([popup] { return popup == nullptr || !popup->IsVisible(); });
}

} // namespace Vektal
