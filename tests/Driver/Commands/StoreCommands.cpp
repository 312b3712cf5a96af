#include "Blimks/Store/LowItemPurchaseFlow.h"
#include "Blimks/Store/StoreNotices.h"
#include "Blimks/Tutorial/Village/CoinShopFtueManager.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Scenes.h"
#include "model/Rewards/IconDatabase.h"
#include "platform/Store/StandInStore.h"
#include "publisher/Purchasing/PurchaseService.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Driver.h"

#include <memory>

namespace Vektal {

namespace {

/// The flow of the last `buy-booster`, kept until the next.
std::unique_ptr<LowItemPurchaseFlow>& BoosterFlow() {
    [[clang::no_destroy]] static std::unique_ptr<LowItemPurchaseFlow> flow;
    return flow;
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    using Detail = const std::string&;
    vocabulary.commands["store-answer"] = [](Driver& driver, const Words& words) {
        driver.Game();
        if (!StandInStore::SetAnswer(words.Text(0))) {
            throw std::runtime_error("no such answer of the store: " + words.Text(0));
        }
    };
    // Waits for the village's flow to rest with no popup in front, for a moment, opening the gold chests of
    // purchases that were paid meanwhile, the chest of a seasonal goal reached and a minimap prize that was due, each
    // with the popups that follow it (a minimap event's end, and the next one's first-time popup; the next seasonal
    // event's first-time popup and its own), and closing a streak event's popup that an earlier entry left for this
    // one.
    vocabulary.commands["village-idle"] = [](Driver& driver, const Words&) {
        Vocabulary& words = Vocabulary::Get();
        const auto atRest = [&] {
            return words.readings.at("collection")("state") == "Idle" && words.readings.at("popup")("") == "none" &&
                   !NewPopupService::Instance()->IsTransitioning();
        };
        constexpr double Settled = 0.5;
        for (int tries = 0; tries < 240; ++tries) {
            if (driver.TryWaitUntil(atRest, 0.5) && !driver.TryWaitUntil([&] { return !atRest(); }, Settled)) {
                return;
            }
            const std::string popup = words.readings.at("popup")("");
            if (popup == "RewardSequencePopup") {
                driver.Run("tap Tap");
            } else if (popup == "SeasonalEventCompletedPopup") {
                driver.Run("tap SeasonalEventCompletedPopup/Panel/Ok");
            } else if (popup == "BlimksMinimapEventCompletedPopup") {
                driver.Run("tap BlimksMinimapEventCompletedPopup/Panel/Ok");
            } else if (popup == "BlimksMinimapEventFTUEPopup") {
                driver.Run("tap BlimksMinimapEventFTUEPopup/Panel/Close");
            } else if (popup == "StreakEventPopup") {
                driver.Run("tap StreakEventPopup/Panel/Close");
            } else if (popup == "SeasonalEventFTUEPopup" || popup == "SeasonalEventPopup") {
                driver.Run("tap " + popup + "/Panel/Ok");
            }
        }
        throw std::runtime_error("the village never came to rest: its flow is " +
                                 words.readings.at("collection")("state") + ", and the popup in front " +
                                 words.readings.at("popup")(""));
    };
    vocabulary.commands["coin-shop-tutorial"] = [](Driver& driver, const Words&) {
        driver.Game();
        auto* tutorial = Scenes::FindComponent<CoinShopFtueManager>(true);
        if (tutorial == nullptr) {
            throw std::runtime_error("this scene has no coin store tutorial");
        }
        tutorial->StartFTUE();
    };
    vocabulary.readings["coin-shop-tutorial"] = [](Detail) -> std::string {
        const auto* tutorial = Scenes::FindComponent<CoinShopFtueManager>(true);
        return tutorial == nullptr ? "none" : std::to_string(tutorial->step());
    };
    vocabulary.commands["offer-wall"] = [](Driver& driver, const Words& words) {
        driver.Game();
        OfferWallRewardPopup::Show(words.Integer(0));
    };
    vocabulary.commands["buy-booster"] = [](Driver& driver, const Words& words) {
        driver.Game();
        const auto booster = ParseEnum<BoosterType>(words.Text(0));
        if (!booster) {
            throw std::runtime_error("no such booster: " + words.Text(0));
        }
        BoosterFlow() = std::make_unique<LowItemPurchaseFlow>(IconDatabase::Instance(), BlimksSaveService::Instance(),
                                                              NewPopupService::Instance(), nullptr);
        BoosterFlow()->StartBoosterFlow(*booster, words.Integer(1), words.Integer(2));
    };
    vocabulary.readings["village-booster"] = [](Detail detail) {
        const auto booster = ParseEnum<BoosterType>(detail);
        if (!booster) {
            throw std::runtime_error("no such booster: " + detail);
        }
        return std::to_string(BlimksSaveService::Record().boosterInventory.GetQuantity(*booster));
    };
    vocabulary.readings["store"] = [](Detail detail) -> std::string {
        if (detail == "pending") {
            return std::to_string(StandInStore::PendingPurchases().size());
        }
        if (detail == "enabled") {
            return PurchaseService::Instance().PurchaseEnabled() ? "yes" : "no";
        }
        if (detail == "owed") {
            // Paid and unconfirmed among the village's own products: the map hub's shop keeps its own.
            const auto pending = StandInStore::PendingPurchases();
            return std::to_string(std::ranges::count_if(pending, [](const auto& purchase) {
                return PurchaseService::Instance().HasProductDataFor(purchase.first);
            }));
        }
        if (detail == "leftovers") {
            return std::to_string(PurchaseService::Instance().GetUnfulfilledProducts().size());
        }
        throw std::runtime_error("no such reading of the store: " + detail);
    };
});

} // namespace

} // namespace Vektal
