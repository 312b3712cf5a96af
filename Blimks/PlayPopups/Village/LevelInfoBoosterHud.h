#pragma once

#include "engine/Core/Node.h"
#include "model/Rewards/BoosterType.h"

#include <array>

namespace Vektal {

class BlimksPlayerData;
class BoosterButton;

/// The three boosters that a village level can start with: star shower, super fill and more bubbles. It shows the
/// record's stock of each and asks for a toggle; whoever binds it decides what a toggle does.
class LevelInfoBoosterHud : public Component {
public:
    /// In the order of the buttons.
    static constexpr std::array<BoosterType, 3> Boosters = {BoosterType::DragonFly, BoosterType::SuperFill,
                                                            BoosterType::MoreBubbles};

    static void Describe(Fields<LevelInfoBoosterHud>& fields);

    void OnEnable() override;
    void OnDisable() override;

    /// Null for a type that is not one of the three.
    [[nodiscard]] BoosterButton* Button(BoosterType type) const;
    [[nodiscard]] int Count(BoosterType type) const;
    void SetCount(BoosterType type, int count) const;
    [[nodiscard]] bool IsOn(BoosterType type) const;
    void SetOn(BoosterType type, bool on) const;

    /// Stocks and locks from `playerData`; without a record nothing changes.
    void UpdateInventoryCount() const;
    /// Kept until the next `ConsumeRememberedToggles`, so that a popup in between (a purchase) does not lose them.
    void RememberToggles();
    void ConsumeRememberedToggles();
    /// A tutorial's: the button stays on.
    void EnforceActive(BoosterType type);
    void ResetEnforcement() { m_enforced = {}; }

    /// The record whose stocks it shows.
    BlimksPlayerData* playerData = nullptr;

    Event<> StarShowerToggleRequested;
    Event<> SuperFillToggleRequested;
    Event<> MoreBubblesRequested;

private:
    [[nodiscard]] static std::size_t Slot(BoosterType type);
    void OnButtonClicked(std::size_t slot) const;

    Ref<BoosterButton> m_starShower;
    Ref<BoosterButton> m_superFill;
    Ref<BoosterButton> m_moreBubbles;
    std::array<bool, 3> m_remembered{};
    std::array<bool, 3> m_enforced{};
};

} // namespace Vektal
