#pragma once

#include "model/Store/StoreItemData.h"

#include <memory>

namespace Vektal {

/// Whole numbers from `Min` to `Max`, both included.
struct IntRange {
    /// Reads "min-max", where either may be left out; a bound cannot be negative. None for any other text.
    static std::optional<IntRange> Parse(std::string_view text);

    [[nodiscard]] bool Contains(int value) const { return Min <= value && value <= Max; }
    bool operator==(const IntRange&) const = default;

    int Min = 0;
    int Max = 0;
};

/// Which notifications may be sent.
struct NotificationRules {
    bool allow4hrRetention = true;
    bool allowHeartsRefilled = true;
    bool allowCoinsReady = true;
    bool allowCoinBagReady = true;
    bool allowPassedFriend = true;
    bool allowSendHearts = true;
    bool allowUnlockedBlimk = true;
    bool allowHeartsRequested = true;
    bool allowLteStarted = true;
    bool allowNewFriendPlaying = true;
};

/// When the sale button shows, and how often its sale can be bought.
struct IamSaleInfo {
    int maxPurchases = 0;
    DateTimeOffset startDate;
    DateTimeOffset endDate;
};

/// A coin pack and what comes with it.
struct IapResource {
    static constexpr const char* NoBanner = "NONE";

    [[nodiscard]] std::string ToString() const;

    std::string skuSuffix;
    int coinAmount = 0;
    std::string saleBanner = NoBanner;
    /// In percent.
    int discount = 0;
    int blimkberries = 0;
    int moreBubbles = 0;
    int rainbowBubble = 0;
    int superFill = 0;
    int unlimitedHearts = 0;
    int extraHearts = 0;
    int horizontalZap = 0;
    int verticalZap = 0;
    int colorClear = 0;
    int starShower = 0;
    std::string npcUnlock;
};

/// The ids of the store items that each view of a store shows, in order.
struct ShortStoreLayout {
    std::vector<std::string> shortBundleIds;
    std::vector<std::string> longBundleIds;
    std::vector<std::string> shortCoinIds;
    std::vector<std::string> longCoinIds;
    std::vector<std::string> ltoBundleIds;
};

/// A bundle that is offered after a run of wins or losses.
struct RetryOfferConfig {
    static constexpr int Never = -1;

    std::string offerId;
    bool enable = false;
    bool loseOffer = false;
    bool winOffer = false;
    /// Also after a lost level, when both counts match.
    bool winLoseOffer = false;
    /// Losses on the same level count too.
    bool sameLevel = false;
    int loseTimes = Never;
    int winTimes = Never;
    std::shared_ptr<StoreItemData> storeItem;
    int minLevel = 1;
};

} // namespace Vektal
