/*
 * Checks the title and message made from the exception that kept the game from starting, which for
 * a profile error are in the device's language and name the folder.
 */
#include "app/Boot/CannotStart.h"
#include "engine/Storage/ProfileLock.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

using CannotStartTest = EngineTest;

TEST_F(CannotStartTest, AProfileThatCannotBeHadIsExplainedInTheDevicesLanguage) {
    // The language goes into the options first, and the restart then brings the engine up with it.
    m_options.settings["device.locale"] = "de-DE";
    Restart();
    const CannotStart readOnly = Explain(ProfileError(ProfileError::Reason::ReadOnly, "/saves"));
    EXPECT_EQ(readOnly.title, "Blimks kann nicht starten");
    EXPECT_EQ(readOnly.message, "Dein Fortschritt liegt in /saves, aber das Spiel darf dort nicht schreiben. Erlaube "
                                "es, oder starte das Spiel mit --profile und einem eigenen Ordner.");
    EXPECT_EQ(Explain(ProfileError(ProfileError::Reason::InUse, "/saves")).message,
              "Blimks läuft schon mit /saves. Spiel in diesem Fenster weiter, oder schließe es zuerst.");
    // Any other reason as it was given.
    EXPECT_EQ(Explain(std::runtime_error("There is no scene called \"X\".")).message,
              "There is no scene called \"X\".");
}

} // namespace
} // namespace Vektal
