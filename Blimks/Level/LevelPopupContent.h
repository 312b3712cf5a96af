#pragma once

#include "engine/Core/Event.h"

#include <memory>
#include <string>

// What the level flow and the level's popups ask of the components on them, which belong to a higher layer or to a
// feature above.
namespace Vektal {

class NamedPopup;
struct SpecialSaleData;
struct StoreItemData;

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

/// On the area challenge's panel of the village's tally.
class IAreaChallengePanel {
public:
    virtual ~IAreaChallengePanel() = default;

    /// Asks for the rankings, unless already done and `forceInit` is false.
    virtual void Init(bool forceInit) = 0;
    /// While an area challenge is current, makes a row ahead, hidden, once, so that the tally's opening waits for the
    /// rows' pictures whenever the answers come.
    virtual void MakePicturesRow() = 0;
    /// Fires the animation once the rows are there, or as soon as they are.
    virtual void Animate() = 0;
};

/// On the special sale's block of the village's level popups, bought in place.
class ILevelSaleOffer {
public:
    virtual ~ILevelSaleOffer() = default;

    /// Whether it can sell the sale: a sale whose price the store does not know, as while offline, would stand there
    /// with an empty Buy.
    [[nodiscard]] virtual bool CanSell(const SpecialSaleData& sale) const = 0;
    virtual void SetShown(bool shown) = 0;
    /// Keeps the sale and draws it, in place of whatever was drawn before.
    virtual void SetData(const SpecialSaleData& sale) = 0;
    virtual void CleanContent() = 0;

    /// The purchase is over: bought and shown, or failed.
    Event<> DoneEvent;
};

/// On the bundle that the village's pre-level popup offers after a run of wins or losses, bought in place.
class ILevelRetryOffer {
public:
    virtual ~ILevelRetryOffer() = default;

    virtual void SetShown(bool shown) = 0;
    /// An item that no layout holds hides the offer again.
    virtual void SetData(std::shared_ptr<StoreItemData> item) = 0;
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
