#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

/// Shows the version in the text on its node. Holding it for five seconds shows the player's id instead and copies
/// that to the clipboard, for support; holding it again goes back.
class VersionScript : public Component {
public:
    static void Describe(Fields<VersionScript>& fields);

    [[nodiscard]] static std::string GetVersion();
    /// The resource "versionControl", or "Null".
    [[nodiscard]] static std::string GetVersionControlString();
    /// Or "Unknown Player ID".
    [[nodiscard]] static std::string UserId();

    void Start() override { Refresh(); }

    void OnPressed() { StartRoutine(Hold()); }
    void OnReleased() { StopAllRoutines(); }

private:
    Routine Hold();
    void Refresh();

    bool m_showingPlayerId = false;
};

} // namespace Vektal
