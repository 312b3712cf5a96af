/*
 * Turns each parsed action text into an effect: a grant, a store purchase, an opened address, a
 * message request or a call on the registered screen. Button texts run through Process at once,
 * while a push's link is only kept in savedDeeplink until ProcessSavedDeeplink picks it up. A
 * purchase spans several calls: the reward is stored under the product's key, StartPurchase fills
 * s_purchase, and HandlePurchaseResult reads that back when the store answers. The stored reward
 * is dropped only once the screen reports delivery, or when GetRewardData takes it. The state is
 * shared and static, so Init and SetScreen have to come first for the actions that need an
 * instance or a screen.
 */
#include "publisher/Messages/Deeplinks.h"

#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Log.h"
#include "engine/Storage/Preferences.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Json.h"
#include "engine/Util/Random.h"
#include "engine/Util/Strings.h"
#include "platform/Platform.h"
#include "publisher/Ads/Advertising.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Messages/DeeplinkGrammar.h"
#include "publisher/Messages/IAM.h"
#include "publisher/Messages/LiveOpsListeners.h"
#include "publisher/Purchasing/PurchaseService.h"
#include "services/Encryption/Encryption.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

#include <fmt/core.h>

namespace Vektal {
namespace {

using namespace DeeplinkGrammar;

// Joins the lambdas into one callable for std::visit. The using line brings their call operators
// into one overload set, so the alternative held picks its lambda by type; an alternative of
// Action without a matching case fails to compile.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

// Not owned. Whoever registers a screen must call ClearScreen before destroying it, since the
// store's answer and later messages call through this pointer.
IDeeplinkScreen* s_screen = nullptr;

/// The purchase in progress: what it gives, and what its events report.
struct PendingPurchase {
    RewardData rewards;
    int coins = 0;
    // The placement as it was when the action started, so that the attempt and its later result
    // are reported under the same one.
    std::string origin;
};
// There is one slot: every purchase start and every reward gift overwrites what it held.
PerRun<PendingPurchase> s_purchase;

void SetLoading(bool visible) {
    if (IPopupService* popups = NewPopupService::Instance()) {
        popups->SetLoadingIndicatorVisible(visible);
    }
}

std::string RewardKey(std::string_view productId) {
    return fmt::format("{}{}", Deeplinks::RewardKeyPrefix, productId);
}

// Coins need the save service but no screen: they are added and saved first, and the popup is
// shown only if a screen is there. The address is opened on every path, even when nothing was
// granted.
void GrantCoinsNow(const GrantCoins& grant) {
    BlimksSaveService* saves = BlimksSaveService::Instance();
    if (grant.coins < 1) {
        Log::Warning("Cannot parse IAM reward amount.");
    } else if (saves == nullptr) {
        Log::Warning("No record to give a message's coins to.");
    } else {
        BlimkInventory::AddCoins(grant.coins, CoinEffector::GIFTIAM);
        saves->Save(true);
        if (s_screen != nullptr) {
            s_screen->ShowCoinsGranted(grant.coins);
        }
    }
    Deeplinks::OpenMessageUrl(grant.url);
}

} // namespace

Deeplinks* Deeplinks::instance = nullptr;

void Deeplinks::Init() {
    if (instance != nullptr) {
        // A second instance stays passive: it adds no handlers, so an action is not processed
        // twice, and its OnDestroy changes nothing.
        return;
    }
    instance = this;
    Halvex::SwrveButtonListener::ActionEvent.Add(this, [](const std::string& action) { Process(action); });
    // A push can arrive before any screen exists, so its link is only stored here. A later one
    // replaces an earlier one that has not been used yet.
    Halvex::SwrvePushNotificationListener::DeeplinkEvent.Add(this,
                                                             [](const std::string& link) { *savedDeeplink = link; });
}

void Deeplinks::OnDestroy() {
    if (instance == this) {
        Halvex::SwrveButtonListener::ActionEvent.RemoveAll(this);
        Halvex::SwrvePushNotificationListener::DeeplinkEvent.RemoveAll(this);
        instance = nullptr;
    }
}

void Deeplinks::SetScreen(IDeeplinkScreen* screen) {
    s_screen = screen;
}

void Deeplinks::ClearScreen(const IDeeplinkScreen* screen) {
    // During a change of screens the new one may register before the old one clears itself; the
    // comparison keeps the old one from removing its successor.
    if (s_screen == screen) {
        s_screen = nullptr;
    }
}

void Deeplinks::OpenMessageUrl(std::string_view url) {
    // An empty address is the normal case of a grant that carries none, so it is left without a
    // warning.
    if (url.empty()) {
        return;
    }
    if (!IsOpenableUrl(url)) {
        Log::Warning("A message's address is not a web or mail address, and is not opened.");
        return;
    }
    Platform::OpenUrl(url);
}

void Deeplinks::Process(std::string_view link) {
    Log::Info("Message action: {}", link);
    std::visit(Overloaded{
                   [](const Refused& refused) { Log::Warning("{}", refused.reason); },
                   [](const Nothing&) {},
                   [](const OfferPurchase& offer) {
                       // Stored before the store opens, so that the reward can still be found by
                       // product id if the run ends before the purchase is delivered.
                       SaveRewardAmount(offer.productId, offer.json);
                       StartPurchase(offer.productId, offer.rewards, offer.coins);
                   },
                   [](const CoinPurchase& purchase) {
                       RewardData rewards;
                       // A plain amount becomes a single CoinsSingle entry, so both kinds of
                       // purchase reach DeliverPurchase as RewardData. For an amount of 500 the
                       // entry holds 500, and the key stores the text "500".
                       rewards.boosters.emplace_back(BoosterType::CoinsSingle, purchase.coins);
                       SaveRewardAmount(purchase.productId, purchase.coins);
                       StartPurchase(purchase.productId, rewards, purchase.coins);
                   },
                   [](const GrantRewards& grant) {
                       *s_purchase = PendingPurchase{grant.rewards, 0, Halvex::IAM::Placement()};
                       // The rewards popup exists only in the village; elsewhere the action ends
                       // here, before the address.
                       if (s_screen == nullptr || !s_screen->IsVillage()) {
                           return;
                       }
                       s_screen->ShowRewards(grant.rewards);
                       OpenMessageUrl(grant.url);
                   },
                   [](const GrantCoins& grant) { GrantCoinsNow(grant); },
                   [](const GrantBooster& grant) {
                       // Nothing to grant is no success to show; the address is opened all the same, as for coins.
                       if (grant.amount < 1) {
                           Log::Warning("Cannot parse IAM reward amount.");
                       } else if (s_screen != nullptr) {
                           s_screen->GrantBooster(grant.booster, grant.amount);
                       }
                       OpenMessageUrl(grant.url);
                   },
                   [](const RequestEvent& request) {
                       if (instance != nullptr) {
                           // The instance is needed only to run the routine, which waits until the
                           // message holding this button has ended.
                           instance->StartRoutine(instance->RequestAtEndOfFrame(request.trigger));
                       }
                   },
                   [](const AdBoosterReward& reward) { PickAdBooster(reward.candidates); },
                   [](const PurchaseByCoins& purchase) {
                       if (s_screen != nullptr && s_screen->IsVillage()) {
                           s_screen->OfferBoosterForCoins(purchase.booster, purchase.quantity, purchase.cost);
                       }
                   },
                   [](const ShowShop& shop) {
                       // Only the plain word is ever held back. Without a screen, or in a village
                       // that has not yet handled its saved link, it is stored for
                       // ProcessSavedDeeplink. In a level the word opens the normal view and the
                       // "showShop-..." form is ignored. In a village that is ready, both open the
                       // store at once, with the view the link asks for.
                       if (s_screen == nullptr) {
                           if (shop.isWord) {
                               *savedDeeplink = "showShop";
                           }
                       } else if (!s_screen->IsVillage()) {
                           if (shop.isWord) {
                               s_screen->OpenShop(false);
                           }
                       } else if (shop.isWord && !*s_deeplinkProcessed) {
                           *savedDeeplink = "showShop";
                       } else {
                           s_screen->OpenShop(shop.conversion);
                       }
                   },
                   [](const OpenUrl& open) { OpenMessageUrl(open.url); },
                   [](const Word& word) { ActOnWord(word.word); },
               },
               Parse(link));
}

// The first words open addresses taken from the settings, which pass the same check as a message's
// own. Other words go to the screen, or are dropped when there is none.
void Deeplinks::ActOnWord(const std::string& word) {
    if (word == "showMoreGames") {
        OpenMessageUrl(Settings::GetString("messages.developerPageUrl"));
    } else if (word == "fbLike") {
        OpenMessageUrl(Settings::GetString("messages.socialPageUrl"));
    } else if (word == "showAppReviewPage" || word == "showAppStore") {
        OpenMessageUrl(Settings::GetString("messages.appPageUrl"));
    } else if (s_screen != nullptr) {
        s_screen->Act(word);
    }
}

// A weighted draw, made only in a level. With weights 1 and 3 the total is 4; a draw of 2.5 passes
// the first entry, leaves 1.5, and stops at the second because 3 is greater. An entry of weight 0
// is never chosen, since the remainder does not fall below 0.
void Deeplinks::PickAdBooster(const std::vector<BoosterWeight>& candidates) {
    if (s_screen == nullptr || s_screen->IsVillage() || candidates.empty()) {
        return;
    }
    float total = 0;
    for (const BoosterWeight& each : candidates) {
        total += each.weight;
    }
    float remaining = Random::Of("ads").Range(0.0F, total);
    for (const BoosterWeight& each : candidates) {
        if (each.weight > remaining) {
            // None takes part in the draw like the others, so its weight is the chance that no
            // booster is offered.
            if (each.boosterType != BoosterType::None) {
                *deeplinkPopupOpen = true;
                s_screen->OfferAdBooster(each.boosterType);
            }
            return;
        }
        remaining -= each.weight;
    }
}

void Deeplinks::StartPurchase(const std::string& productId, const RewardData& rewards, int coins) {
    *s_purchase = PendingPurchase{rewards, coins, Halvex::IAM::Placement()};
    SetLoading(true);
    // The pending purchase and the loading indicator are set before this call, because
    // HandlePurchaseResult reads the one and hides the other.
    PurchaseService::Instance().PurchaseProduct(productId, &Deeplinks::HandlePurchaseResult);
    Halvex::Analytics::Store_Event(StoreEffectorEnum::ATTEMPT, productId, coins, s_purchase->origin);
}

void Deeplinks::HandlePurchaseResult(const std::string& sku, const std::optional<Product>& product, bool wasSuccessful,
                                     const FulfillAction& fulfil) {
    SetLoading(false);
    // Without a product the store's sku is the only id left to report.
    const std::string productId = product ? product->id : sku;
    if (!product || !wasSuccessful) {
        Halvex::Analytics::Store_Event(StoreEffectorEnum::FAIL, productId, s_purchase->coins, s_purchase->origin);
        if (s_screen != nullptr) {
            s_screen->ShowPurchaseFailed();
        }
        return;
    }
    Halvex::Analytics::Store_Event(StoreEffectorEnum::PURCHASE, productId, s_purchase->coins, s_purchase->origin);
    if (s_screen == nullptr) {
        // Left unconfirmed: the village grants the purchases that the store still holds when it opens.
        Log::Error("Null inventory");
    } else {
        // The callback copies the id and the fulfil action, so it does not depend on this
        // function's arguments when the screen calls it. The stored reward is cleared first, then
        // the purchase is confirmed.
        s_screen->DeliverPurchase(*product, s_purchase->rewards, [productId, fulfil] {
            ClearRewardAmount(productId);
            if (fulfil) {
                fulfil();
            } else {
                Log::Error("Null fulfill");
            }
        });
    }
    Halvex::Advertising::UpdateInterstitialGracePeriod(productId);
}

void Deeplinks::ProcessSavedDeeplink(std::function<void()> onComplete) {
    // With nothing to open, the link counts as processed at once, and from then on a "showShop" in
    // the village opens the store directly.
    if (savedDeeplink->empty() || instance == nullptr || s_screen == nullptr) {
        *s_deeplinkProcessed = true;
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Whatever it said, a saved link leads to the coin store.
    savedDeeplink->clear();
    *deeplinkPopupOpen = true;
    // The flag is raised before the flow opens, since WaitForPopupToClose ends as soon as it finds
    // it lowered.
    s_screen->OpenCoinShopFlow();
    instance->StartRoutine(instance->WaitForPopupToClose(std::move(onComplete)));
}

// The trigger is taken by value because the routine outlives the action that started it. At least
// one frame passes even when no request is running.
Routine Deeplinks::RequestAtEndOfFrame(std::string trigger) {
    // A request would take the place of the one whose message holds the button, and its caller would wait for ever:
    // the next comes once that one has been answered.
    do {
        co_await NextFrame();
    } while (Halvex::IAM::InAppMessageStatus() != Halvex::IAMState::IDLE);
    Halvex::IAM::Request(trigger);
}

// The link counts as processed only after the popup has closed; a "showShop" that arrives in the
// village before that is stored again.
Routine Deeplinks::WaitForPopupToClose(std::function<void()> onComplete) {
    while (*deeplinkPopupOpen) {
        co_await NextFrame();
    }
    *s_deeplinkProcessed = true;
    if (onComplete) {
        onComplete();
    }
}

RewardData Deeplinks::GetRewardData(std::string_view productId) {
    const std::string key = RewardKey(productId);
    const std::string stored = Preferences::GetString(key);
    // A number is the amount of a coin purchase; any other text that is not empty is read as an
    // offer's JSON. Either way the key is deleted before returning, so a second call for the same
    // product gives no rewards.
    if (const std::optional<int> amount = Strings::ParseInt(stored)) {
        Preferences::DeleteKey(key);
        RewardData rewards;
        rewards.boosters.emplace_back(BoosterType::CoinsSingle, *amount);
        return rewards;
    }
    if (stored.empty()) {
        return {};
    }
    Preferences::DeleteKey(key);
    return ParseMessageRewards(stored);
}

// Both overloads write the same key, so a product has one stored reward and the latest write wins.
void Deeplinks::SaveRewardAmount(std::string_view productId, int amount) {
    Preferences::SetString(RewardKey(productId), std::to_string(amount));
}

void Deeplinks::SaveRewardAmount(std::string_view productId, std::string_view rewardJson) {
    Preferences::SetString(RewardKey(productId), std::string(rewardJson));
}

void Deeplinks::ClearRewardAmount(std::string_view productId) {
    try {
        // The saved reward is kept until here, so that a purchase cut short gives it when it is granted later.
        Preferences::DeleteKey(RewardKey(productId));
        const std::string stored = Preferences::GetString(PlayerPrefsRewardKey);
        if (stored.empty()) {
            return;
        }
        // With exceptions turned off, text that is not JSON gives a value that is not an object,
        // and the check below leaves the stored map as it is. The surrounding try covers what else
        // may throw, such as the decryption.
        Json amounts = Json::parse(Encryption::Decrypt(stored), nullptr, false);
        if (!amounts.is_object() || !amounts.contains(productId)) {
            return;
        }
        amounts.erase(std::string(productId));
        Preferences::SetString(PlayerPrefsRewardKey, Encryption::Encrypt(amounts.dump()));
    } catch (const std::exception& error) {
        Log::Error("SaveRewardAmount got {}: {}", typeid(error).name(), error.what());
    }
}

} // namespace Vektal
