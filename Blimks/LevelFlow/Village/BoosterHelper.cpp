/*
 * Keeps the boosters chosen for the next level as a list in the level configuration, so the static
 * functions and each bound helper work on the same set. A tap on the bound popup reaches Toggle,
 * which flips the choice when the booster is chosen or in stock and otherwise opens a popup that
 * sells it. That sale ends in coins or in a rewarded video, and both add one to the inventory and
 * show the success popup. BindTo comes first, since it supplies the popup and the service that the
 * other methods look up. The type on sale travels in m_boosterForSale, because the sale's
 * callbacks carry no type.
 */
#include "Blimks/LevelFlow/Village/BoosterHelper.h"

#include "Blimks/BasePopups/PurchaseSuccessPopup.h"
#include "Blimks/BasePopups/RewardedVideoAttachment.h"
#include "Blimks/LevelFlow/BlimkGameInitializer.h"
#include "Blimks/PlayPopups/Village/LevelInfoBoosterHud.h"
#include "Blimks/PlayPopups/Village/VillageLevelPopups.h"
#include "Blimks/PlayPopups/Village/VillagePopupParts.h"
#include "Blimks/Store/BuyBoosterPopup.h"
#include "Blimks/Store/CoinStoreFlowController.h"
#include "BubbleShooterFramework/Popups/IPopupService.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scenes.h"
#include "engine/Util/Strings.h"
#include "model/Rewards/IconDatabase.h"
#include "publisher/Ads/Advertising.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/LevelStats/UserLevelStats.h"
#include "services/Catalogues/BoosterDatabase.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

using Configuration = BlimkGameInitializer;

/// What a purchase counts and which cause the coins leave with.
struct PurchaseRecord {
    // The key that PurchaseOf searches by. Each type appears once in the table, so the first match
    // is the only one.
    BoosterType type;
    CoinEffector effector;
    // A plain function pointer, so an entry's lambda must not capture anything.
    void (*count)(LevelStatistics&);
};

// Some entries raise a counter and others set a flag, so buying MoreBubbles twice in a level
// leaves its statistic at true. QueueExtend has no statistic but still needs the empty lambda,
// because the purchase calls count without a null check.
constexpr PurchaseRecord Purchases[] = {
    {BoosterType::RainbowBubble, CoinEffector::BUYRAINBOWBUBBLE,
     [](LevelStatistics& stats) { ++stats.boostersPurchased_rainbowBubble; }},
    {BoosterType::QueueExtend, CoinEffector::BUYEXTRASWAP, [](LevelStatistics&) {}},
    {BoosterType::SuperFill, CoinEffector::BUYSUPERFILL,
     [](LevelStatistics& stats) { ++stats.boostersPurchased_superfill; }},
    {BoosterType::MoreBubbles, CoinEffector::BUYEXTRABUBBLES,
     [](LevelStatistics& stats) { stats.boostersPurchased_extraBubbles = true; }},
    {BoosterType::HorizontalZap, CoinEffector::BUYHORIZONTALZAP,
     [](LevelStatistics& stats) { ++stats.boostersPurchased_horizontalZap; }},
    {BoosterType::VerticalZap, CoinEffector::BUYVERTICALZAP,
     [](LevelStatistics& stats) { ++stats.boostersPurchased_verticalZap; }},
    {BoosterType::ColorClear, CoinEffector::BUYCOLORCLEAR,
     [](LevelStatistics& stats) { ++stats.boostersPurchased_colorClear; }},
    {BoosterType::DragonFly, CoinEffector::BUYSTARSHOWER,
     [](LevelStatistics& stats) { stats.boostersPurchased_starShower = true; }},
};

// Null for a type that the table does not list, which HandleConfirmBuyBooster treats as not for
// sale.
const PurchaseRecord* PurchaseOf(BoosterType type) {
    const auto* found = std::ranges::find(Purchases, type, &PurchaseRecord::type);
    return found != std::end(Purchases) ? found : nullptr;
}

// Returns a copy, so a change takes effect only once it is written back with
// SetLevelConfiguration.
std::vector<BoosterType> StartingBoosters() {
    return Configuration::GetLevelConfiguration<std::vector<BoosterType>>(Configuration::startBoostersKey);
}

} // namespace

// Matches two exact spellings for each booster, so "Superfill" gives nullopt. The name StarShower
// stands for DragonFly, here as in the purchase table.
std::optional<BoosterType> BoosterHelper::BoosterTypeByName(std::string_view name) {
    if (name == "StarShower" || name == "STARSHOWER") {
        return BoosterType::DragonFly;
    }
    if (name == "SuperFill" || name == "SUPERFILL") {
        return BoosterType::SuperFill;
    }
    if (name == "MoreBubbles" || name == "MOREBUBBLES") {
        return BoosterType::MoreBubbles;
    }
    return std::nullopt;
}

// Empties the whole list, including types that the picker does not show; Finish removes only the
// picker's own.
void BoosterHelper::ClearPrelevelBoosters() {
    Configuration::SetLevelConfiguration(Configuration::startBoostersKey, std::vector<BoosterType>{});
}

// Treats the list as a set, so a repeated call changes nothing. With SuperFill listed, use = true
// leaves the one entry, use = false removes it, and a second false finds nothing to erase.
void BoosterHelper::LevelConfigSetStartingBoosterUse(BoosterType type, bool use) {
    auto boosters = StartingBoosters();
    const auto found = std::ranges::find(boosters, type);
    // Checking before the push keeps each type unique, which the erase below relies on, as it
    // removes a single match.
    if (use && found == boosters.end()) {
        boosters.push_back(type);
    } else if (!use && found != boosters.end()) {
        boosters.erase(found);
    }
    Configuration::SetLevelConfiguration(Configuration::startBoostersKey, std::move(boosters));
}

bool BoosterHelper::LevelConfigHasStartingBooster(BoosterType type) {
    const auto boosters = StartingBoosters();
    return std::ranges::find(boosters, type) != boosters.end();
}

// A sale price of 0 or less means that there is no sale: a cost of 500 with a sale of 300 gives
// 300, and with a sale of 0 gives 500.
int BoosterHelper::PriceOf(BoosterType type) {
    const int sale = BoosterDatabase::GetCoinCostSale(type);
    return sale > 0 ? sale : BoosterDatabase::GetCoinCost(type);
}

// The handlers on the popup capture this helper, so they have to come off before it goes.
BoosterHelper::~BoosterHelper() {
    if (m_boundPopup != nullptr) {
        UnbindFrom(*m_boundPopup);
    }
}

// May be called again for another popup, since the earlier one is released first. What belonged to
// that popup is reset here: the forced boosters, the close button and the starting set.
void BoosterHelper::BindTo(VillageLevelPopup& popup, std::string popupName, IPopupService* popupService) {
    if (m_boundPopup != nullptr) {
        UnbindFrom(*m_boundPopup);
    }
    m_levelInfoPopupName = std::move(popupName);
    // A booster given for a video is locked on only for the popup that gave it.
    isForcingSuperFill = isForcingMoreBubbles = isForcingStarShower = false;
    popup.ToggleCloseButton(true);
    // Kept for HandleRewardedVideoWatched, which takes the close button away once a gift has been
    // given.
    doDisableCloseButton = [&popup] { popup.ToggleCloseButton(false); };
    m_popupService = popupService;
    // Must be set before Hud() is called below, because Popup() falls back on it when the service
    // finds nothing under the name.
    m_boundPopup = &popup;
    ClearPrelevelBoosters();
    if (LevelInfoBoosterHud* hud = Hud()) {
        hud->StarShowerToggleRequested.Add(this, [this] { Toggle(BoosterType::DragonFly); });
        hud->SuperFillToggleRequested.Add(this, [this] { Toggle(BoosterType::SuperFill); });
        hud->MoreBubblesRequested.Add(this, [this] { Toggle(BoosterType::MoreBubbles); });
        hud->playerData = &BlimksSaveService::Record();
        // The starting set has just been emptied, so each toggle is drawn as off to agree with it.
        for (const BoosterType type : LevelInfoBoosterHud::Boosters) {
            hud->SetOn(type, false);
        }
        hud->UpdateInventoryCount();
    }
    // Lets a booster bought from this popup be chosen when the popup comes in again.
    popup.IntroStartEvent.Add(this, [this](IPopup*) { LevelInfoPopupOnIntroStartEvent(); });
}

void BoosterHelper::UnbindFrom(VillageLevelPopup& popup) {
    if (LevelInfoBoosterHud* hud = popup.BoosterHud()) {
        hud->StarShowerToggleRequested.RemoveAll(this);
        hud->SuperFillToggleRequested.RemoveAll(this);
        hud->MoreBubblesRequested.RemoveAll(this);
    }
    popup.IntroStartEvent.RemoveAll(this);
    // Unbinding some other popup must not forget the one that is bound now.
    if (m_boundPopup == &popup) {
        m_boundPopup = nullptr;
    }
}

// Takes out only the types that the picker's HUD lists and leaves other starting boosters in
// place.
void BoosterHelper::Finish() {
    for (const BoosterType type : LevelInfoBoosterHud::Boosters) {
        LevelConfigSetStartingBoosterUse(type, false);
    }
}

// The popup that the service knows by name wins over the bound one. The result may be null, when
// neither exists.
VillageLevelPopup* BoosterHelper::Popup() const {
    if (m_popupService != nullptr) {
        if (auto* popup = m_popupService->GetPopup<VillageLevelPopup>(m_levelInfoPopupName)) {
            return popup;
        }
    }
    return m_boundPopup;
}

// Null without a popup or when the popup has no booster HUD, so callers test it before drawing.
LevelInfoBoosterHud* BoosterHelper::Hud() const {
    VillageLevelPopup* popup = Popup();
    return popup != nullptr ? popup->BoosterHud() : nullptr;
}

// Gives a pointer so that the same lookup serves reading and setting. Null marks a type that
// cannot be forced.
bool* BoosterHelper::ForcingFlag(BoosterType type) {
    switch (type) {
    case BoosterType::SuperFill:
        return &isForcingSuperFill;
    case BoosterType::MoreBubbles:
        return &isForcingMoreBubbles;
    case BoosterType::DragonFly:
        return &isForcingStarShower;
    default:
        return nullptr;
    }
}

// The cast is needed because ForcingFlag is not const; the flag is only read here. A type without
// a flag counts as not forced.
bool BoosterHelper::IsForcing(BoosterType type) const {
    return const_cast<BoosterHelper*>(this)->ForcingFlag(type) != nullptr &&
           *const_cast<BoosterHelper*>(this)->ForcingFlag(type);
}

// Draws from the level configuration and the record instead of taking a value, so the toggle shows
// what is stored.
void BoosterHelper::ShowToggle(BoosterType type) const {
    if (LevelInfoBoosterHud* hud = Hud()) {
        hud->SetOn(type, LevelConfigHasStartingBooster(type));
        hud->SetCount(type, BlimksSaveService::Record().boosterInventory.GetQuantity(type));
    }
}

// With none in stock, a chosen booster can still be turned off, because the stock counts only for
// turning one on. An unchosen booster with none in stock leads to the sale. Choosing does not
// lower the stock.
void BoosterHelper::Toggle(BoosterType type) {
    // A booster given for a video stays on, so taps on it are ignored.
    if (IsForcing(type)) {
        return;
    }
    const bool chosen = LevelConfigHasStartingBooster(type);
    if (chosen || BlimksSaveService::Record().boosterInventory.GetQuantity(type) >= 1) {
        LevelConfigSetStartingBoosterUse(type, !chosen);
        ShowToggle(type);
        return;
    }
    if (LevelInfoBoosterHud* hud = Hud()) {
        hud->RememberToggles();
    }
    OpenAndSendToFrontBoosterStorePopup(type);
}

void BoosterHelper::OpenAndSendToFrontBoosterStorePopup(BoosterType type) {
    // Set before the popup opens, since the confirm and video handlers read the type from here.
    m_boosterForSale = type;
    m_currentBuyBoosterPopup =
        m_popupService != nullptr ? m_popupService->GetPopup<BuyBoosterPopup>("BuyBoosterPopup") : nullptr;
    if (m_currentBuyBoosterPopup == nullptr) {
        Log::Warning("No popup sells the booster {}", EnumName(type));
        return;
    }
    // The service can hand out the same popup again, and a subscription left from an earlier sale
    // would make one tap pay twice.
    m_currentBuyBoosterPopup->CancelEvent.RemoveAll(this);
    m_currentBuyBoosterPopup->ConfirmEvent.RemoveAll(this);
    m_currentBuyBoosterPopup->CancelEvent.Add(this, [this] { HandleCancelBuyBooster(); });
    m_currentBuyBoosterPopup->ConfirmEvent.Add(this, [this] { HandleConfirmBuyBooster(); });
    m_currentBuyBoosterPopup->DisplayBooster(type, 1, 0);
    m_popupService->OpenAndGoToFrontOfQueue(m_currentBuyBoosterPopup);
    // The function is optional: when unset, no video counts as given, and the offer depends on the
    // placement alone.
    const bool videoGiven = doGetAdBoosterAwarded && doGetAdBoosterAwarded();
    if (Halvex::Advertising::IsPlacementReady(AdLocation::PRELEVELBOOSTER) && !videoGiven) {
        RewardedVideoAttachment& video = VillagePopupParts::SharedVideoAttachment();
        // The attachment is shared, so this helper's earlier subscription goes before the new one
        // is added.
        video.onVideoFinished.RemoveAll(this);
        video.onVideoFinished.Add(this, [this](bool watched) { HandleRewardedVideoWatched(watched); });
        video.Attach(m_currentBuyBoosterPopup->attachPoint(), AdLocation::PRELEVELBOOSTER,
                     Strings::ToUpper(EnumName(type)), true);
    }
}

// Both ends of a sale come through here. The pointer is cleared at the end, so a further call does
// nothing.
void BoosterHelper::CloseBoosterStorePopup() {
    if (m_currentBuyBoosterPopup == nullptr) {
        return;
    }
    m_currentBuyBoosterPopup->CancelEvent.RemoveAll(this);
    m_currentBuyBoosterPopup->ConfirmEvent.RemoveAll(this);
    // No video may have been attached to this sale, so the attachment is looked up and may be
    // missing.
    if (auto* video = Scenes::FindComponent<RewardedVideoAttachment>(true)) {
        video->onVideoFinished.RemoveAll(this);
        video->Detach();
    }
    if (m_popupService != nullptr) {
        m_popupService->ClosePopup(m_currentBuyBoosterPopup);
    }
    m_currentBuyBoosterPopup = nullptr;
}

bool BoosterHelper::HandleConfirmBuyBooster() {
    const PurchaseRecord* purchase = PurchaseOf(m_boosterForSale);
    const int price = PriceOf(m_boosterForSale);
    const int coins = BlimkInventory::GetCoinCount();
    // Tested before anything changes: with a price of 300, 299 coins open the coin store and leave
    // the sale popup, the stock and the balance as they were. A type missing from the table goes
    // the same way.
    if (purchase == nullptr || coins < 1 || coins < price) {
        OpenAndSendToFrontCoinShopPopup();
        return false;
    }
    BlimksPlayerData& record = BlimksSaveService::Record();
    // The booster and the coins both change before the single save below, so the record is not
    // saved with only one of them.
    record.boosterInventory.Add(m_boosterForSale, 1);
    purchase->count(UserLevelStats::Current());
    BlimkInventory::RemoveCoins(price, purchase->effector);
    // Read by LevelInfoPopupOnIntroStartEvent, which then chooses the bought booster.
    hasPurchasedBooster = true;
    BlimksSaveService::Instance()->Save(true);
    CloseBoosterStorePopup();
    OpenAndSendToFrontPurchaseSuccessfulPopup(m_boosterForSale);
    Halvex::Analytics::VirtualPurchase_Event(EnumName(m_boosterForSale), price, -1);
    return true;
}

// The exchange clears the flag as it reads it, so a later intro does not toggle again. The sale
// opened because the booster was unchosen with none in stock; with one now in stock, Toggle turns
// it on.
void BoosterHelper::LevelInfoPopupOnIntroStartEvent() {
    if (m_boosterForSale != BoosterType::None && std::exchange(hasPurchasedBooster, false)) {
        Toggle(m_boosterForSale);
    }
}

// Borrows the path of a finished video, so an award without one is forced on, stocked and marked
// as given in the same way.
void BoosterHelper::HandleRandomBoosterAwarded(BoosterType type) {
    m_boosterForSale = type;
    HandleRewardedVideoWatched(true);
}

void BoosterHelper::HandleRewardedVideoWatched(bool completed) {
    // An unfinished video changes nothing, and the sale popup stays open for coins.
    if (!completed) {
        return;
    }
    if (doSetAdBoosterAwarded) {
        // The mark stops this popup from offering a second video.
        doSetAdBoosterAwarded(true);
    }
    LevelInfoBoosterHud* hud = Hud();
    // Only the types with a flag are chosen and locked on; another type just goes into the stock
    // below.
    if (bool* forcing = ForcingFlag(m_boosterForSale)) {
        LevelConfigSetStartingBoosterUse(m_boosterForSale, true);
        if (hud != nullptr) {
            hud->SetOn(m_boosterForSale, true);
        }
        *forcing = true;
        RewardedBoosterHelper::SetBlockincrement(m_boosterForSale);
    }
    if (hud != nullptr) {
        hud->RememberToggles();
    }
    if (doDisableCloseButton) {
        doDisableCloseButton();
    }
    // The level takes its starting boosters from the stock, so the gift has to be there as well as
    // in the starting set.
    BlimksSaveService::Record().boosterInventory.Add(m_boosterForSale, 1);
    CloseBoosterStorePopup();
    OpenAndSendToFrontPurchaseSuccessfulPopup(m_boosterForSale);
}

void BoosterHelper::OpenAndSendToFrontPurchaseSuccessfulPopup(BoosterType type) const {
    auto* popup =
        m_popupService != nullptr ? m_popupService->GetPopup<PurchaseSuccessPopup>("PurchaseSuccessPopup") : nullptr;
    if (popup == nullptr) {
        return;
    }
    popup->SetProductIcon(IconDatabase::Instance()->GetIcon(type));
    popup->SetQuantity(1);
    // The popup is fetched by name and may be reused, so an earlier close handler is dropped
    // before the new one is added.
    popup->CloseEvent.RemoveAll(this);
    IPopupService* service = m_popupService;
    popup->CloseEvent.Add(this, [this, popup, service] {
        popup->CloseEvent.RemoveAll(this);
        service->ClosePopup(popup);
    });
    m_popupService->OpenAndGoToFrontOfQueue(popup);
}

void BoosterHelper::OpenAndSendToFrontCoinShopPopup() {
    // The flow keeps itself alive while its popups are open.
    std::make_shared<CoinStoreFlowController>(nullptr)->StartFlow(IconDatabase::Instance(), ViewLocation::Normal);
}

} // namespace Vektal
