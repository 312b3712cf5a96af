#pragma once

#include "engine/Core/Component.h"
#include "model/Hub/LevelTables.h"

namespace Vektal {

/// Opens a tutorial level with its card, and then hands the player the booster that the card is about.
/// It lives as long as the gameplay scene.
class GameplayTutorials : public Component {
public:
    static void Describe(Fields<GameplayTutorials>& fields);

    void Start() override { StartRoutine(OpenFTUE()); }

    /// Null for a step of the map.
    [[nodiscard]] const GenericInfoData* CardOfStep(int step) const { return m_genericInfoDataLevel.GetOr(step); }

private:
    /// Null unless the level that is being played has a card that is due.
    [[nodiscard]] const GenericInfoData* DueCard() const;
    Routine OpenFTUE();
    void OpenGenericInfoPopup(const GenericInfoData& card);
    void OnClosePopup(const std::string& forcedBooster);

    /// The cards, by tutorial step.
    GenericInfoDataLevel m_genericInfoDataLevel;
};

} // namespace Vektal
