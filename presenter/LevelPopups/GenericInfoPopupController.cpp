/*
 * Runs the popup that explains or sells a booster, super fill or hearts. `SetSprites` sets the
 * item, finds its price and shows the parts that fit the mode; the buttons then lead to a
 * purchase, a video or the store. Both a purchase and a finished video end in `Deliver`, while
 * hearts take a path of their own. Whether a game and a HUD were found in `Awake` tells a level
 * from the map, and decides prices, delivery and the way back from the store.
 */
#include "presenter/LevelPopups/GenericInfoPopupController.h"

#include "Blimks/Hud/BlimksGameplayHud.h"
#include "Blimks/Hud/BoosterOffer.h"
#include "Blimks/LevelFlow/BlimksActualGame.h"
#include "Blimks/LevelFlow/HeartsOffer.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "Blimks/Supers/SuperManager.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/Util/Saturating.h"
#include "model/Hub/EconomyTables.h"
#include "presenter/Hub/HubNavigation.h"
#include "publisher/MapHub/AdManager.h"
#include "publisher/MapHub/AnalyticsManager.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

namespace {

const PriceDataBase& Prices() {
    return *HubScriptableObject::Get<PriceDataBase>();
}

} // namespace

void GenericInfoPopupController::Describe(Fields<GenericInfoPopupController>& fields) {
    using Self = GenericInfoPopupController;
    fields.Add("Gameplay", &Self::m_gameplay);
    fields.Add("SagaMap", &Self::m_sagaMap);
    fields.Add("Tutorial", &Self::m_tutorial);
    fields.Add("SuperFillIcon", &Self::m_superFillIcon);
    fields.Add("BoosterIcon", &Self::m_boosterIcon);
    fields.Add("Button1", &Self::m_button1);
    fields.Add("ButtonPrice", &Self::m_buttonPrice);
    fields.Add("ButtonAds", &Self::m_buttonAds);
    fields.Add("CoinsCounter", &Self::m_coinsCounter);
    fields.Add("coinsInLevelAt", &Self::m_coinsInLevelAt);
    fields.Add("CloseButton", &Self::m_closeButton);
    fields.Add("pricetext", &Self::m_priceText);
    fields.Add("TutorialObjectStep", &Self::m_tutorialObjectStep);
}

void GenericInfoPopupController::Awake() {
    m_blimkGame = BlimksActualGame::Current();
    m_hud = Scenes::FindComponent<BlimksGameplayHud>();
    if (m_blimkGame) {
        // In a level the counter would cover the HUD's level label and goal.
        m_coinsCounter->GetNode()->SetAnchoredPosition(m_coinsInLevelAt);
    }
    m_closeButton->ClickEvent.Add(this, [] { InputLocker::Reset(); });
    m_buttonPrice->ClickEvent.Add(this, &GenericInfoPopupController::HandlePriceClicked);
    m_buttonAds->ClickEvent.Add(this, &GenericInfoPopupController::WatchVideo);
    m_coinsCounter->ClickEvent.Add(this, &GenericInfoPopupController::OpenStore);
}

// The mode and `isPrelevel` must be set before this call, because the price, the icons and the
// video button are worked out from them here.
void GenericInfoPopupController::SetSprites(const std::string& booster) {
    m_booster = booster;
    m_price = FindPrice();
    if (m_hud) {
        m_hud->chosenBooster = booster;
        m_hud->isPreLevelPopUp = isPrelevel;
    }

    const bool isTutorial = m_mode == Mode::Tutorial;
    m_tutorial->SetActive(isTutorial);
    m_button1->GetNode()->SetActive(isTutorial);
    for (const auto& [step, picture] : m_tutorialObjectStep) {
        // Of the tutorial's pictures, only those for the player's current step are shown.
        picture->SetActive(isTutorial && step == PlayerDataManager::Instance()->FTUEStep);
    }
    m_sagaMap->SetActive(!m_blimkGame);
    m_gameplay->SetActive(!isTutorial);
    m_coinsCounter->GetNode()->SetActive(!isTutorial);
    m_superFillIcon->SetActive(m_mode == Mode::BuySuperFill);
    m_boosterIcon->SetActive(m_mode != Mode::BuySuperFill);
    m_buttonAds->GetNode()->SetActive(HasVideo());
    m_buttonPrice->GetNode()->SetActive(m_price.has_value());
    // The 0 is never seen, as the button is hidden when there is no price.
    m_priceText->SetText(Localization::ConvertCoinPrice(m_price.value_or(0)));
}

void GenericInfoPopupController::FillWithSampleData() {
    BoosterOffer::Fill(*GetComponent<NamedPopup>(), InventoryKeys::DragonflyBooster);
}

// No value means that the item is not for sale here. Hearts have a price of their own, and the
// rest is looked up by id in the tables.
std::optional<int> GenericInfoPopupController::FindPrice() const {
    const PriceDataBase& prices = Prices();
    if (m_mode == Mode::Tutorial) {
        return std::nullopt;
    }
    if (m_mode == Mode::BuyHearts) {
        return HeartsOffer::RefillPrice();
    }
    // The first match wins, so in a level a booster listed in both `iBoosters` and `pBoosters` has
    // the price from `iBoosters`. `Deliver` prefers the same table.
    for (const auto* table : {&prices.LowBubbles, &prices.superFill, &prices.iBoosters, &prices.pBoosters}) {
        // What acts on the level at once is not sold on the map.
        const int* price = m_hud || table == &prices.pBoosters ? table->Find(m_booster) : nullptr;
        if (price != nullptr) {
            return *price;
        }
    }
    return std::nullopt;
}

bool GenericInfoPopupController::HasVideo() const {
    // Only super fill and the boosters in `iBoosters` can be earned by a video, and only where
    // there is a HUD.
    const bool isEarnable =
        m_mode == Mode::BuySuperFill || (m_mode == Mode::BuyBooster && Prices().iBoosters.contains(m_booster));
    return m_hud && isEarnable && AdManager::Instance()->CheckRequirements(AdPlacement::BoosterPurchase);
}

void GenericInfoPopupController::HandlePriceClicked() {
    if (!m_price) {
        return;
    }
    // Having exactly the price is enough: 100 coins buy an item for 100. With 99 the store opens
    // and nothing is taken.
    if (PlayerDataManager::Instance()->CoinsAmount() < *m_price) {
        OpenStore();
    } else if (m_mode == Mode::BuyHearts) {
        BuyHearts();
    } else {
        BuyBooster(*m_price);
    }
}

void GenericInfoPopupController::BuyBooster(int price) {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    // Paid before the delivery, so that the balance event and the save in `Deliver` cover both the
    // coins and the goods.
    player.RemoveCoins(price);
    AnalyticsManager::SendEvent_SpendVirtualCurrency(InventoryKeys::Coins, price, player.CurrentPlayerLevel, {},
                                                     m_booster);
    Deliver();
}

// Takes no payment, so that a purchase and a video can share it. The item is put in stock, handed
// to the level if there is one, and then saved.
void GenericInfoPopupController::Deliver() {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    const bool isInLevel = Prices().iBoosters.contains(m_booster);
    const bool isForNextLevel = !isInLevel && Prices().pBoosters.contains(m_booster);
    // What is in neither table, such as an item found only in `LowBubbles`, is not counted in the
    // stock. The HUD or the shooter puts it to use directly.
    if (isInLevel || isForNextLevel) {
        AddSaturating(player.PlayerInventory.boosters[m_booster], 1);
    }
    player.SendEvent_ResourceBalance();
    if (m_hud) {
        // First, because extra bubbles lock the input again while they arrive.
        InputLocker::Reset();
        if (m_booster == BoosterOffer::SuperFill) {
            m_hud->BlimkShooter()->Super()->Fill();
        } else {
            m_hud->HandleConfirmBuyBooster(m_booster);
        }
    }
    player.SavePlayerData();
    if (isForNextLevel) {
        // Comes after the unit is in stock and saved. On the map, the listener chooses the booster
        // at once, which needs a stock above 0.
        OnPurchaseCompletedEvent.Invoke();
    }
}

// Hearts do not pass through `Deliver`. The listeners are told first, and in a level the retry
// popup then opens.
void GenericInfoPopupController::BuyHearts() {
    HeartsOffer::BuyRefill();
    OnPurchaseCompletedEvent.Invoke();
    if (m_blimkGame) {
        m_blimkGame->OpenLoseRetry();
    }
}

// On the map this goes to the shop. In a level the store gets a callback that leads back to where
// the player was: the retry popup for hearts, the booster's popup for the rest.
void GenericInfoPopupController::OpenStore() const {
    if (!m_blimkGame) {
        InputLocker::Reset();
        HubNavigation::OpenShop();
    } else if (m_mode == Mode::BuyHearts) {
        // The callback holds the game and not this popup, so it does not depend on the popup still
        // being there.
        m_blimkGame->OpenStore(WhileAlive(m_blimkGame.Get(), [game = m_blimkGame] { game->OpenLoseRetry(); }));
    } else {
        m_blimkGame->OpenStore(WhileAlive(m_hud.Get(), [hud = m_hud] { hud->OpenBoosterStorePopup(); }));
    }
}

void GenericInfoPopupController::WatchVideo() {
    // Checked again at the tap, because the video may have become unavailable since the button was
    // shown.
    if (HasVideo()) {
        AdManager::Instance()->ShowRewardedVideo(AdPlacement::BoosterPurchase, {},
                                                 WhileAlive(this, [this] { OnWatchAdFinished(); }));
    }
}

void GenericInfoPopupController::OnWatchAdFinished() {
    // Hidden before the delivery, so that the popup is already closing when the booster takes
    // effect in the level.
    GetComponent<NamedPopup>()->Hide();
    Deliver();
}

} // namespace Vektal
