/*
 * Shows the application's version in the label on its node, or the player's id after a long press.
 * The Hold routine flips a flag and Refresh redraws the label from it, so the two texts share one
 * path.
 */
#include "Blimks/Shell/VersionScript.h"

#include "engine/Data/Fields.h"
#include "engine/Data/Resources.h"
#include "engine/System/Application.h"
#include "engine/Text/Text.h"
#include "engine/Util/Strings.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {
namespace {

constexpr double HoldSeconds = 5;

// Empty both without a save service and for a record without an id, so callers need a single test
// for either case.
std::string PlayerId() {
    return BlimksSaveService::Instance() != nullptr ? BlimksSaveService::Record().playerId : "";
}

} // namespace

void VersionScript::Describe(Fields<VersionScript>& fields) {
    fields.Method("OnPressed", &VersionScript::OnPressed);
    fields.Method("OnReleased", &VersionScript::OnReleased);
}

std::string VersionScript::GetVersion() {
    return std::string(Strings::Trim(Application::Version()));
}

std::string VersionScript::GetVersionControlString() {
    return std::string(Strings::Trim(Resources::ReadText("versionControl.txt").value_or("Null")));
}

std::string VersionScript::UserId() {
    const std::string id = PlayerId();
    return id.empty() ? "Unknown Player ID" : id;
}

Routine VersionScript::Hold() {
    // The loop lasts as long as the press: from the version, the label shows the id at 5 seconds
    // and the version again at 10.
    while (true) {
        co_await Seconds(HoldSeconds);
        m_showingPlayerId = !m_showingPlayerId;
        Refresh();
    }
}

void VersionScript::Refresh() {
    Text& label = *GetComponent<Text>();
    if (!m_showingPlayerId) {
        label.SetText(GetVersion());
    } else if (const std::string id = PlayerId(); id.empty()) {
        label.SetText("Missing player id.");
    } else {
        label.SetText(id);
        Application::SetClipboardText(id);
    }
}

} // namespace Vektal
