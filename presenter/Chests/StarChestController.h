#pragma once

#include "presenter/Chests/ChestController.h"

namespace Vektal {

class NamedPopup;
class ProgressBar;

/// The map's star chest: flies the newly won stars into its bar, and opens the chest when the bar is full.
/// It lives as long as the hub scene.
class StarChestController : public Component {
public:
    static void Describe(Fields<StarChestController>& fields);

    void Start() override;

    /// The stars that open the chest.
    [[nodiscard]] int Goal() const { return m_unlockData->LevelUnlock; }

    /// The popup that explains the chest.
    void OpenStarChestPopup();
    void HideStarChestPopup();
    void GetStars();
    void ShowStars();
    void UpdateProgressBar();
    void DebugStars();

private:
    void StartArrival();
    Routine CheckStars();
    void OpenChest();
    void ClearStars();

    std::string m_placementDataName;
    std::string m_popupName;
    Ref<UnlockData> m_unlockData;
    Ref<ProgressBar> m_progressBar;
    /// For one star, two, and so on; each plays when it is switched on.
    std::vector<Ref<Node>> m_starBursts;

    bool m_working = false;
    bool m_chestDue = false;
    Ref<NamedPopup> m_starChestPopup;
};

/// The bar of the popup that explains the star chest.
class StarChestPopup : public Component {
public:
    static void Describe(Fields<StarChestPopup>& fields);

    void Start() override { UpdateProgressBar(); }
    void UpdateProgressBar();

private:
    Ref<ProgressBar> m_progressBar;
    Ref<UnlockData> m_unlockData;
};

} // namespace Vektal
