#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Task.h"

namespace Vektal {

class ConfigData;

/// Brings up the map hub's services behind its title, loads the player, and answers the Play button.
/// It lives as long as the title scene.
class TitleScreenManager : public Component {
public:
    static void Describe(Fields<TitleScreenManager>& fields);

    static void OpenAgeGatePopup();
    static void OpenConsentPopup();
    /// Replaces the player by one who has played as far as the configuration says.
    static void SimulatedPlayerData(const ConfigData& configData);
    static void PlayFirstLevel();

    void Start() override { Init(); }

    Task<> Init();
    [[nodiscard]] bool GetInitialized() const { return m_initialized; }
    /// Whether the configuration makes every start a first start.
    [[nodiscard]] bool ForcesFirstTimeUser() const { return m_forceFirstTimeUser; }

    void OnPlayClick();

private:
    bool m_initialized = false;
    bool m_forceFirstTimeUser = false;
};

} // namespace Vektal
