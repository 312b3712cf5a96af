#pragma once

#include "Blimks/Level/LevelPopupContent.h"
#include "engine/Core/Enum.h"
#include "engine/Core/Node.h"

namespace Vektal {

class MapController;
class Text;

/// A name is both the booster's key in the player's stock and the preference that holds the choice.
enum class PrelevelBooster { StarShower, SuperFill, ExtraBubblesBooster, AimLineBooster, DragonflyBooster };
DESCRIBE_ENUM(PrelevelBooster, StarShower, SuperFill, ExtraBubblesBooster, AimLineBooster, DragonflyBooster);

/// A pre-level booster's button. A choice is paid from the stock at once, and kept in a preference for the level.
class BoosterQuantityController : public Component, public IBoosterToggle {
public:
    static void Describe(Fields<BoosterQuantityController>& fields);

    void OnEnable() override { ShowState(); }

    [[nodiscard]] int GetBoosterQuantity(PrelevelBooster type);
    /// Shows the stock of "dragonFly", "aimLine" or "moreBubbles". Throws `std::out_of_range` for any other name.
    void SetBoosterQuantity(std::string_view name);
    void ShowLock(bool isLocked, int unlockLevel) const;

    void OnClicked(NamedPopup* popup, std::function<void()> giveBackAll, bool isLevelInfo) override;
    void OnWatchAdFinished() override;
    void GiveBack() override;

private:
    static void OfferOnMap(const std::string& booster, Ref<MapController> map);

    [[nodiscard]] std::string Key() const { return std::string(EnumName(m_boosterType)); }
    void ChangeStock(int change);
    void SetChosen(bool isChosen);
    void ShowState();

    PrelevelBooster m_boosterType = PrelevelBooster::AimLineBooster;
    Ref<Text> m_boosterQuantity;
    Ref<Node> m_quantityBackground;
    Ref<Node> m_emptyBackground;
    Ref<Node> m_selectedBackground;
    Ref<Node> m_locked;
    Ref<Node> m_unlocked;
    Ref<Text> m_unlockLevel;

    int m_boosterQuantityValue = 0;
    bool m_isChosen = false;
};

} // namespace Vektal
