#pragma once

#include "Blimks/Boosters/RewardedBoosterHelper.h"
#include "engine/Core/Object.h"
#include "engine/Core/PerRun.h"
#include "model/Rewards/BoosterType.h"

#include <functional>
#include <optional>
#include <string>

namespace Vektal {

class BuyBoosterPopup;
class IPopupService;
class LevelInfoBoosterHud;
class VillageLevelPopup;

/// The village's pre-level booster picker. Bound to a popup with a `LevelInfoBoosterHud`, it turns the toggles into
/// the level configuration's starting boosters, sells a booster that the record has none of, and gives one for a
/// video. It takes nothing from the stock: the level does as it starts.
class BoosterHelper : public Object {
public:
    /// The names by which deep links and remote constants name the three.
    [[nodiscard]] static std::optional<BoosterType> BoosterTypeByName(std::string_view name);

    static void ClearPrelevelBoosters();
    static void LevelConfigSetStartingBoosterUse(BoosterType type, bool use);
    [[nodiscard]] static bool LevelConfigHasStartingBooster(BoosterType type);
    /// What a booster costs in the record's coins: its sale price when there is one.
    [[nodiscard]] static int PriceOf(BoosterType type);

    BoosterHelper() = default;
    BoosterHelper(const BoosterHelper&) = delete;
    BoosterHelper& operator=(const BoosterHelper&) = delete;
    ~BoosterHelper() override;

    /// Empties the starting set, and shows the record's stocks on the popup's toggles.
    void BindTo(VillageLevelPopup& popup, std::string popupName, IPopupService* popupService);
    void UnbindFrom(VillageLevelPopup& popup);
    /// The level is over: the three leave the starting set.
    static void Finish();

    void Toggle(BoosterType type);
    /// Pays from the record for `m_boosterForSale`; without the coins, the coin store instead. False then.
    bool HandleConfirmBuyBooster();
    void HandleCancelBuyBooster() { CloseBoosterStorePopup(); }
    void HandleRewardedVideoWatched(bool completed);
    void HandleRandomBoosterAwarded(BoosterType type);

    [[nodiscard]] bool IsForcing(BoosterType type) const;
    [[nodiscard]] BoosterType BoosterForSale() const { return m_boosterForSale; }

    /// Whether the popup has given its one booster for a video; the popup keeps that flag.
    std::function<bool()> doGetAdBoosterAwarded;
    std::function<void(bool)> doSetAdBoosterAwarded;

private:
    [[nodiscard]] VillageLevelPopup* Popup() const;
    [[nodiscard]] LevelInfoBoosterHud* Hud() const;
    void ShowToggle(BoosterType type) const;
    void OpenAndSendToFrontBoosterStorePopup(BoosterType type);
    void CloseBoosterStorePopup();
    void OpenAndSendToFrontPurchaseSuccessfulPopup(BoosterType type) const;
    void OpenAndSendToFrontCoinShopPopup();
    void LevelInfoPopupOnIntroStartEvent();
    bool* ForcingFlag(BoosterType type);

    IPopupService* m_popupService = nullptr;
    std::string m_levelInfoPopupName = "LevelInfoPopup";
    /// A handle, since the scene may destroy the popup before this helper.
    Ref<VillageLevelPopup> m_boundPopup;
    BuyBoosterPopup* m_currentBuyBoosterPopup = nullptr;
    std::function<void()> doDisableCloseButton;
    BoosterType m_boosterForSale = BoosterType::None;
    bool hasPurchasedBooster = false;
    bool isForcingSuperFill = false;
    bool isForcingMoreBubbles = false;
    bool isForcingStarShower = false;
};

} // namespace Vektal
