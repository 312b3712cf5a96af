#pragma once

#include "Blimks/LevelFlow/Village/BoosterHelper.h"
#include "engine/Core/Node.h"

namespace Vektal {

class BlimkLevelInfoPopup;
class IPopupService;

/// The village's way into a level: the pre-level popup with its goal and boosters. Play starts the level with the
/// boosters that are on; close leaves the village as it was.
class VillageLevelLauncher : public Component {
public:
    static constexpr std::string_view PopupKey = "LevelInfoPopup";

    /// False when the popup is missing, and then nothing opens.
    bool Open(int levelIndex, IPopupService& popups, std::function<void()> onPlay);
    [[nodiscard]] BoosterHelper& Boosters() { return m_boosterHelper; }

    void OnDestroy() override;

private:
    void OnPlay();
    void OnCancel();
    void Close();

    BoosterHelper m_boosterHelper;
    IPopupService* m_popups = nullptr;
    Ref<BlimkLevelInfoPopup> m_popup;
    std::function<void()> m_onPlay;
};

} // namespace Vektal
