/*
 * Holds one offer as plain data: when it runs, where it appears, which pictures it needs and what
 * it gives. Timed and general offers share the record, and each has its own flag and its own
 * timing fields. `Members` walks the fields by name, so code that reads or writes the record needs
 * no list of its own. Nothing here checks that the fields agree with each other; that is left to
 * the code that uses them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vektal {

/// A real-money offer that a live-ops message brought. The collection record keeps it.
struct SpecialSaleData {
    // Also the initial text of `startDate` and `endDate`.
    static constexpr std::string_view DateFormat = "MM/dd/yyyy,HH:mm:ss";
    /// `startedTime`, which is in UTC ticks, before the offer has been met.
    static constexpr int64_t NotStarted = -1;

    std::string offerId;
    bool mustShowLiveOpsPopUp = false;
    std::string sku;
    std::string originalSku;

    // A timed offer starts when the player first meets it.
    bool isTimeOffer = false;
    int levelToUnlock = 0;
    // Negative, so it can't be mistaken for a tick count, 0 included. Compare with `NotStarted`
    // before doing arithmetic with it.
    int64_t startedTime = NotStarted;
    // In minutes, while `startedTime` is in ticks, so one must be converted before the two are
    // added. A day is 1440.
    int durationInMinutes = 0;

    // A general offer runs between two dates, in UTC.
    bool isGeneralOffer = false;
    // Holds the pattern itself and not a date until a value is set. The braces are needed: a
    // `std::string` is not made implicitly from a `std::string_view`, so `= DateFormat` would not
    // compile.
    std::string startDate{DateFormat};
    std::string endDate{DateFormat};

    // Text ids
    std::string titleLocalization;
    std::string mainTextLocalization;
    std::string secondaryTextLocalization;

    // Where it is shown
    bool mustShowGamePopUp = false;
    std::string gamePopUpId;
    // The placement flags are independent of each other, so one offer can appear in several
    // places.
    bool mustShowInCollectionShop = false;
    bool mustShowInGamePlayShop = false;
    bool longViewOffer = false;
    bool shortViewOffer = false;
    int shopElementPriority = 0;
    std::string shopTemplateId;
    bool isHomePlacement = false;
    // Separate from `shopElementPriority`, so an offer can rank differently on the home screen and
    // in the shop.
    int homeElementPriority = 0;
    std::string homeButtonId;
    bool isLevelPlacement = false;
    std::string levelTemplateId;
    bool isBlimkCollectionPlacement = false;
    std::string blimkCollectionTemplateId;
    // Has no template id beside it, unlike the level and Blimk collection placements.
    bool isWardrobeCollectionPlacement = false;

    // Pictures to download for each of those places
    std::string backGroundImageUrl;
    // The addresses form three sets of five, for image, text and name. Each set follows the same
    // order: background, store background, home button, collection, level info. An address that
    // was not set is an empty string.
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
    // A length of time in hours, where the amounts above are counts: 2 means two hours.
    int infiniteLivesHoursAmount = 0;
    // This and `costumes` list what is given by name, so an empty list gives nothing.
    std::vector<std::string> npcUnlock;
    std::vector<std::string> costumes;

    // Calls `visit` with the name and a reference to each field, in the order of declaration. The
    // references are not const, so one function can serve both reading and writing, but it can't
    // be called on a const record. The visitor must be a named object that accepts `bool`, `int`,
    // `int64_t`, `std::string` and a vector of strings. A field that is added above but not here
    // is skipped by every visitor.
    template <class Visit>
    void Members(Visit& visit) {
        visit("offerId", offerId);
        visit("mustShowLiveOpsPopUp", mustShowLiveOpsPopUp);
        visit("sku", sku);
        visit("originalSku", originalSku);
        visit("isTimeOffer", isTimeOffer);
        visit("levelToUnlock", levelToUnlock);
        // Visited like the rest, so a visitor that saves the record also keeps the moment the
        // offer started, or -1 before that.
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
};

} // namespace Vektal
