#pragma once

#include "engine/Graph/GraphAction.h"
#include "model/Rewards/BoosterType.h"

#include <string>

namespace Vektal {

class VillageHud;

/// Opens the seasonal event's reward when the event is complete, and finishes when its sequence closes.
class PopSeasonalQuestRewardIfCompletedAction : public GraphAction {
public:
    void OnEnter() override;
};

/// Joins a new streak event, or ends the joined one, with their popups.
class StreakEventActivationAction : public GraphAction {
public:
    void OnEnter() override;
    /// Sets up the HUD's streak button.
    void OnExit() override;
};

/// Grants the current unlimited-hearts event once for each event.
class UnlimitedHeartsEventFirstTimeAction : public GraphAction {
public:
    void OnEnter() override;
};

/// Announces the booster that the player's level has just unlocked, once for each booster on this device.
class UnlockBoosterPopupAction : public GraphAction {
public:
    /// The key that remembers the announcement, or empty for a booster that is never announced.
    [[nodiscard]] static std::string_view KeyOf(BoosterType booster);

    void OnEnter() override;

private:
    void HandleConfirm();
};

/// Opens every location that the player's level allows and places its characters. The newest location that this visit
/// opened, unless it is one of the first two, is announced; closing the announcement takes the player there.
class UnlockLocationAction : public GraphAction {
public:
    static void Describe(Fields<UnlockLocationAction>& fields);

    void OnEnter() override;

private:
    void PlaceLocationBlimks(const std::string& locationId, bool isNew);
    void HandleClosed();

    Ref<VillageHud> m_hud;
    std::string m_chosenLocationId;
};

} // namespace Vektal
