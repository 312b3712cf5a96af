#pragma once

#include "engine/Util/DateTime.h"
#include "model/Rewards/BoosterType.h"

namespace Vektal {

/// A real-money offer that came in a live-ops message and is kept in the collection record. It runs between two dates
/// (a general offer) or on a timer of the player's own (a timed offer). All times are UTC.
struct SpecialSaleData {
    static constexpr std::string_view DATE_FORMAT = "MM/dd/yyyy,HH:mm:ss";
    static constexpr std::int64_t NotStarted = -1;

    /// The goods with an amount above 0, in the order in which they are shown and granted. Characters are not in it.
    [[nodiscard]] BoosterAmounts GetItemsFromSale() const;
    /// The earliest date, which counts as ended, for a sale of neither kind or with an unreadable date.
    [[nodiscard]] DateTime EndTime() const;

    template <class Visit>
    void Members(Visit& visit) {
        visit("offerId", offerId);
        visit("mustShowLiveOpsPopUp", mustShowLiveOpsPopUp);
        visit("sku", sku);
        visit("originalSku", originalSku);
        visit("isTimeOffer", isTimeOffer);
        visit("levelToUnlock", levelToUnlock);
        visit("startedTime", startedTime);
        visit("durationInMinutes", durationInMinutes);
        visit("isGeneralOffer", isGeneralOffer);
        visit("startDate", startDate);
        visit("endDate", endDate);
        visit("titleLocalization", titleLocalization);
        visit("mainTextLocalization", mainTextLocalization);
        visit("secondaryTextLocalization", secondaryTextLocalization);
        visit("mustShowGamePopUp", mustShowGamePopUp);
        visit("gamePopUpId", gamePopUpId);
        visit("mustShowInCollectionShop", mustShowInCollectionShop);
        visit("mustShowInGamePlayShop", mustShowInGamePlayShop);
        visit("longViewOffer", longViewOffer);
        visit("shortViewOffer", shortViewOffer);
        visit("shopElementPriority", shopElementPriority);
        visit("shopTemplateId", shopTemplateId);
        visit("isHomePlacement", isHomePlacement);
        visit("homeElementPriority", homeElementPriority);
        visit("homeButtonId", homeButtonId);
        visit("isLevelPlacement", isLevelPlacement);
        visit("levelTemplateId", levelTemplateId);
        visit("isBlimkCollectionPlacement", isBlimkCollectionPlacement);
        visit("blimkCollectionTemplateId", blimkCollectionTemplateId);
        visit("isWardrobeCollectionPlacement", isWardrobeCollectionPlacement);
        visit("backGroundImageUrl", backGroundImageUrl);
        visit("storeBackGroundImageUrl", storeBackGroundImageUrl);
        visit("homeButtonImageUrl", homeButtonImageUrl);
        visit("collectionImageUrl", collectionImageUrl);
        visit("levelInfoImageUrl", levelInfoImageUrl);
        visit("backGroundTextUrl", backGroundTextUrl);
        visit("storeBackGroundTextUrl", storeBackGroundTextUrl);
        visit("homeButtonTextUrl", homeButtonTextUrl);
        visit("collectionTextUrl", collectionTextUrl);
        visit("levelInfoTextUrl", levelInfoTextUrl);
        visit("backGroundNameUrl", backGroundNameUrl);
        visit("storeBackGroundNameUrl", storeBackGroundNameUrl);
        visit("homeButtonNameUrl", homeButtonNameUrl);
        visit("collectionNameUrl", collectionNameUrl);
        visit("levelInfoNameUrl", levelInfoNameUrl);
        visit("coinsAmount", coinsAmount);
        visit("blimkBerriesAmount", blimkBerriesAmount);
        visit("verticalZapAmount", verticalZapAmount);
        visit("horizontalZapAmount", horizontalZapAmount);
        visit("colorClearAmount", colorClearAmount);
        visit("rainbowBubbleAmount", rainbowBubbleAmount);
        visit("starShowerAmount", starShowerAmount);
        visit("moreBubblesAmount", moreBubblesAmount);
        visit("superFillAmount", superFillAmount);
        visit("extraLivesAmount", extraLivesAmount);
        visit("infiniteLivesHoursAmount", infiniteLivesHoursAmount);
        visit("npcUnlock", npcUnlock);
        visit("costumes", costumes);
    }

    std::string offerId;
    bool mustShowLiveOpsPopUp = false;
    /// The suffixes of the discounted product and of the regular one, whose price is shown struck through.
    std::string sku;
    std::string originalSku;

    bool isTimeOffer = false;
    int levelToUnlock = 0;
    /// In ticks.
    std::int64_t startedTime = NotStarted;
    int durationInMinutes = 0;
    bool isGeneralOffer = false;
    /// They start as the pattern itself, so that an offer that was given no dates never runs.
    std::string startDate{DATE_FORMAT};
    std::string endDate{DATE_FORMAT};

    std::string titleLocalization;
    std::string mainTextLocalization;
    std::string secondaryTextLocalization;

    // Where it is shown
    bool mustShowGamePopUp = false;
    std::string gamePopUpId;
    bool mustShowInCollectionShop = false;
    bool mustShowInGamePlayShop = false;
    bool longViewOffer = false;
    bool shortViewOffer = false;
    int shopElementPriority = 0;
    std::string shopTemplateId;
    bool isHomePlacement = false;
    int homeElementPriority = 0;
    std::string homeButtonId;
    bool isLevelPlacement = false;
    std::string levelTemplateId;
    bool isBlimkCollectionPlacement = false;
    std::string blimkCollectionTemplateId;
    bool isWardrobeCollectionPlacement = false;

    // For each place: an atlas picture, the atlas's description, and the sprite's name in it
    std::string backGroundImageUrl;
    std::string storeBackGroundImageUrl;
    std::string homeButtonImageUrl;
    std::string collectionImageUrl;
    std::string levelInfoImageUrl;
    std::string backGroundTextUrl;
    std::string storeBackGroundTextUrl;
    std::string homeButtonTextUrl;
    std::string collectionTextUrl;
    std::string levelInfoTextUrl;
    std::string backGroundNameUrl;
    std::string storeBackGroundNameUrl;
    std::string homeButtonNameUrl;
    std::string collectionNameUrl;
    std::string levelInfoNameUrl;

    // What it gives
    int coinsAmount = 0;
    int blimkBerriesAmount = 0;
    int verticalZapAmount = 0;
    int horizontalZapAmount = 0;
    int colorClearAmount = 0;
    int rainbowBubbleAmount = 0;
    int starShowerAmount = 0;
    int moreBubblesAmount = 0;
    int superFillAmount = 0;
    int extraLivesAmount = 0;
    int infiniteLivesHoursAmount = 0;
    std::vector<std::string> npcUnlock;
    std::vector<std::string> costumes;
};

} // namespace Vektal
