#pragma once

#include "engine/Core/Event.h"

#include <string>

// What the level flow asks of the components on its named popups, which belong to a higher layer.
namespace Vektal {

class NamedPopup;

/// On each pre-level booster's button.
class IBoosterToggle {
public:
    virtual ~IBoosterToggle() = default;

    /// Chooses the booster or puts it back. With none in stock it runs `giveBackAll` and offers one for coins.
    virtual void OnClicked(NamedPopup* popup, std::function<void()> giveBackAll, bool isLevelInfo) = 0;
    /// Chooses it for free.
    virtual void OnWatchAdFinished() = 0;
    /// If it is chosen: back into the stock, which is saved, and no longer chosen.
    virtual void GiveBack() = 0;
};

/// On "New_MissionTallyPopup".
class IRewardTally {
public:
    virtual ~IRewardTally() = default;

    /// How many kinds of reward there are to show.
    virtual void SetAmount(int amount) = 0;
};

/// On "Generic_InfoPopup". It wires its own price button, and takes the coins itself.
class IGenericInfoPopup {
public:
    enum class Mode { Tutorial, BuyBooster, BuySuperFill, BuyHearts };

    virtual ~IGenericInfoPopup() = default;

    virtual void SetMode(Mode mode) = 0;
    /// Arranges the popup for its mode and that booster.
    virtual void SetSprites(const std::string& booster) = 0;

    /// The offer was opened from the level-info popup within a level. Set it before `SetSprites`.
    bool isPrelevel = false;
    Event<> OnPurchaseCompletedEvent;
};

} // namespace Vektal
