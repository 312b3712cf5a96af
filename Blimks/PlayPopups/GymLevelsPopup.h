#pragma once

#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "engine/Data/Prefab.h"

namespace Vektal {

/// For developers: lists the practice levels in "LevelData/GymLevels", and plays the one that is tapped.
class GymLevelsPopup : public ClosePopup {
public:
    /// What a practice level counts as, wherever the game goes by the level's index.
    static constexpr int PracticeLevelIndex = 65;

    static void Describe(Fields<GymLevelsPopup>& fields);

    void InitPopup();
    /// A file that cannot be read starts nothing.
    void HandleGymButtonClick(std::size_t index) const;

protected:
    void OnIntroStart() override;

private:
    Ref<Node> m_gridParent;
    Prefab m_rowPrefab;

    /// Resource paths.
    std::vector<std::string> m_gymLevels;
};

} // namespace Vektal
