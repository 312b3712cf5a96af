/*
 * Ties C++ names to the strings that identify the game constants, so that the code and the table
 * in ConstantRanges.cpp agree on the spelling. The string is the identity: renaming a C++ constant
 * stays within the code, while changing its string asks for a different entry. No type, default or
 * range is kept here. ConstantRanges::Of finds the range by the string, and a number whose string
 * has no range passes unchecked.
 */
#pragma once

namespace Vektal {

/// The names of the game constants, which live-ops resources share. Their defaults are in ConstantTables.cpp.
struct ConstantKeys {
    // Player start, hearts and coins
    static constexpr const char* NewUserCoins = "NEW_USER_COINS";
    // Held to 1 to 1440, written there as 24 * 60, so a remote 0 is refused.
    static constexpr const char* HeartRegenTime = "HEART_REGEN_TIME";
    // The string has no MAX in it, unlike the C++ name. Held to 1 to 99, so a remote value cannot
    // take away the last heart.
    static constexpr const char* MaxHeartLimit = "HEART_LIMIT";
    // Held to the price range, 1 to 1,000,000, so a remote value cannot make the refill free.
    static constexpr const char* RefillHeartsCost = "HEART_COST";
    // Held to the coin range, 0 to 100,000,000, which is a hundred times wider than the one for
    // prices.
    static constexpr const char* LowCoinThreshold = "LOW_COIN_THRESHOLD";
    static constexpr const char* NewUserBerries = "NEW_USER_BERRIES";

    // Booster prices in coins
    static constexpr const char* AimlineBoosterPrice = "BOOSTERPRICE_AIMLINE";
    // The booster prices in this group share the range 1 to 1,000,000. A remote 0 is refused and
    // gives way to the default, or is left out where there is none.
    static constexpr const char* MoreBubblesBoosterPrice = "BOOSTERPRICE_MOREBUBBLES";
    static constexpr const char* QueueExtendBoosterPrice = "BOOSTERPRICE_QUEUEEXTEND";
    static constexpr const char* RainbowBubbleBoosterPrice = "BOOSTERPRICE_RAINBOWBUBBLE";
    static constexpr const char* HorizontalZapBoosterPrice = "BOOSTERPRICE_HORIZONTALZAP";
    static constexpr const char* VerticalZapBoosterPrice = "BOOSTERPRICE_VERTICALZAP";
    static constexpr const char* SuperFillBoosterPrice = "BOOSTERPRICE_SUPERFILL";
    // A key of its own beside BOOSTERPRICE_SUPERFILL, so the two prices are supplied and checked
    // independently.
    static constexpr const char* SuperFillInLevelBoosterPrice = "BOOSTERPRICE_SUPERFILLINLEVEL";
    static constexpr const char* StarShowerBoosterPrice = "BOOSTERPRICE_STARSHOWER";
    static constexpr const char* ColorClearBoosterPrice = "BOOSTERPRICE_COLORCLEAR";
    // Belongs to the in-level offer further down, but is held to the same price range as the
    // boosters.
    static constexpr const char* MoreBubblesInGamePrice = "BOOSTERPRICE_MOREBUBBLESINGAME";

    // Second chance
    static constexpr const char* SecondChanceCost = "SECOND_CHANCE_COST";
    // Held to 1 to 100, so a second chance gives at least one bubble.
    static constexpr const char* SecondChanceBubblesGiven = "SECOND_CHANCE_BUBBLES_GIVEN";
    // May be 0, unlike the costs around it, because it is held as an amount and not as a price.
    static constexpr const char* SecondChanceIncrement = "SECOND_CHANCE_INCREMENT";
    // The numbered costs are separate keys, each checked against the price range by itself; their
    // order relative to one another is not checked there.
    static constexpr const char* SecondChanceCost1 = "SECOND_CHANCE_COST_1";
    static constexpr const char* SecondChanceCost2 = "SECOND_CHANCE_COST_2";
    static constexpr const char* SecondChanceCost3 = "SECOND_CHANCE_COST_3";
    static constexpr const char* SecondChanceCost4 = "SECOND_CHANCE_COST_4";

    // In-level more-bubbles offer
    static constexpr const char* MoreBubblesInGameIsEnabled = "MORE_BUBBLES_IN_GAME_ENABLED";
    // The spelling LEVL is part of the key, so changing it would look up another entry. Held to
    // the level range, 0 to 100,000.
    static constexpr const char* MoreBubblesInGameLevelUnlock = "MORE_BUBBLES_IN_GAME_LEVL_UNLOCK";
    // Held to 1 to 100, so an offer cannot hand out nothing.
    static constexpr const char* MoreBubblesInGameQuantity = "MORE_BUBBLES_IN_GAME_QUANTITY";
    // Held to 0 to 100; unlike the quantity above, 0 is a valid value.
    static constexpr const char* MoreBubblesInGameBubblesLeftToActivate =
        "MORE_BUBBLES_IN_GAME_BUBBLES_LEFT_TO_ACTIVATE";

    // Score, difficulty and win bonus
    static constexpr const char* Difficulty0BlimkberryBonus = "DIFFICULTY_0_BLIMKBERRY_BONUS";
    // The bonuses for the three difficulties are amounts from 0 to 1,000,000, so 0 is accepted as
    // a value.
    static constexpr const char* Difficulty1BlimkberryBonus = "DIFFICULTY_1_BLIMKBERRY_BONUS";
    static constexpr const char* Difficulty2BlimkberryBonus = "DIFFICULTY_2_BLIMKBERRY_BONUS";
    // Has a range of its own, 0 to 1000, ten times as wide as that of the difficulty score
    // multipliers.
    static constexpr const char* BubbleBonusBlimkberryMultiplier = "BUBBLE_BONUS_BLIMKBERRY_MULTIPLIER";
    // This and the next two are held as amounts up to 1,000,000, not to the 0 to 100 of the
    // difficulty multipliers below.
    static constexpr const char* BubblesRemovedScoreMultiplier = "BUBBLES_REMOVED_SCORE_MULTIPLIER";
    static constexpr const char* ItemRescueScoreMultiplier = "ITEM_RESCUE_SCORE_MULTIPLIER";
    static constexpr const char* BubblesRemainingScoreMultiplier = "BUBBLES_REMAINING_SCORE_MULTIPLIER";
    // Held to 0 to 100 for each difficulty; 1.5 is in range, while 150 is refused.
    static constexpr const char* Difficulty0ScoreMultiplier = "DIFFICULTY_0_SCORE_MULTIPLIER";
    static constexpr const char* Difficulty1ScoreMultiplier = "DIFFICULTY_1_SCORE_MULTIPLIER";
    static constexpr const char* Difficulty2ScoreMultiplier = "DIFFICULTY_2_SCORE_MULTIPLIER";

    // Berry bush
    static constexpr const char* BlimkBerriesRefreshDurationInMinutes = "BLIMKBERRIES_REFRESH_DURATION_IN_MINUTES";
    // The minimum and the maximum are checked one at a time against 0 to 1,000,000, and not
    // against each other.
    static constexpr const char* BlimkBerriesMinRewardAmount = "BLIMKBERRIES_MIN_REWARD_AMOUNT";
    static constexpr const char* BlimkBerriesMaxRewardAmount = "BLIMKBERRIES_MAX_REWARD_AMOUNT";

    // Decoration requests
    static constexpr const char* BlimkDecorAllowDuplicateRequest = "BLIMK_DECOR_ALLOW_DUPLICATE_REQUEST";
    // Held to -1 to 1000, where a value below 0 stands for no limit. The next key follows the same
    // rule, so code that reads either must test for a negative value before comparing counts.
    static constexpr const char* BlimkDecorRequestAllowedPerLocation = "BLIMK_DECOR_REQUEST_ALLOWED_PER_LOCATION";
    static constexpr const char* BlimkDecorRequestAmountAllowed = "BLIMK_DECOR_REQUEST_AMOUNT_ALLOWED";
    // The unit is in the C++ name only, not in the string. The three delays are held to 0 to
    // 525,600 minutes, which is one year.
    static constexpr const char* BlimkDecorRequestDelay0InMinutes = "BLIMK_DECOR_REQUEST_DELAY_0";
    static constexpr const char* BlimkDecorRequestDelay1InMinutes = "BLIMK_DECOR_REQUEST_DELAY_1";
    static constexpr const char* BlimkDecorRequestDelay2InMinutes = "BLIMK_DECOR_REQUEST_DELAY_2";
    static constexpr const char* BlimkDecorRequestNotifyDurationInMinutes =
        "BLIMK_DECOR_REQUEST_NOTIFY_DURATION_IN_MINUTES";
    // Held to 0 to 1 as a flag.
    static constexpr const char* BlimkDecorRequestBySortIndexEnabled = "BLIMK_DECOR_REQUEST_BY_SORT_INDEX_ENABLED";
    // These three Blimkberry ranges have no entry in the range table, so ConstantRanges passes any
    // number under them unchanged.
    static constexpr const char* BlimkDecorRequestBlimkberryRange0 = "BLIMK_DECOR_REQUEST_BLIMKBERRY_RANGE_0";
    static constexpr const char* BlimkDecorRequestBlimkberryRange1 = "BLIMK_DECOR_REQUEST_BLIMKBERRY_RANGE_1";
    static constexpr const char* BlimkDecorRequestBlimkberryRange2 = "BLIMK_DECOR_REQUEST_BLIMKBERRY_RANGE_2";
    // Held to 0 to 100, like the difficulty score multipliers.
    static constexpr const char* BlimkDecorRequestBlimkberryPriceBorderMultiplier =
        "BLIMK_DECOR_REQUEST_BLIMKBERRY_PRICE_BORDER_MULTIPLIER";
    // A fraction and not a percentage: 0.25 is in range, 25 is refused.
    static constexpr const char* BlimkDecorRequestBlimkberryPriceChanceValue =
        "BLIMK_DECOR_REQUEST_BLIMKBERRY_PRICE_CHANCE_VALUE";
    // The three chances are fractions from 0 to 1 as well, each checked alone, so their sum is not
    // looked at.
    static constexpr const char* BlimkDecorRequestChanceRange0 = "BLIMK_DECOR_REQUEST_CHANCE_RANGE_0";
    static constexpr const char* BlimkDecorRequestChanceRange1 = "BLIMK_DECOR_REQUEST_CHANCE_RANGE_1";
    static constexpr const char* BlimkDecorRequestChanceRange2 = "BLIMK_DECOR_REQUEST_CHANCE_RANGE_2";

    // Decoration prices and location sale
    static constexpr const char* DecorationPriceScalePercentage1 = "DECORATION_PRICE_SCALE_PERCENTAGE_1";
    // Percentages here are whole-number style, held to 1 to 1000: 50 is accepted, while 0.5 falls
    // below the minimum.
    static constexpr const char* DecorationPriceScalePercentage2 = "DECORATION_PRICE_SCALE_PERCENTAGE_2";
    static constexpr const char* DecorationPriceScalePercentage3 = "DECORATION_PRICE_SCALE_PERCENTAGE_3";
    // Counted in hours and held to 0 to 8,760, a year. The string contains _SALE_ but does not end
    // in _SALE, so the rule for sale prices does not catch it.
    static constexpr const char* LocationSaleIamHourLength = "LOCATION_SALE_TIME";

    // Quests and missions
    static constexpr const char* ToviksQuestIsOn = "TOVIKS_QUEST_IS_ON";
    // Held to the level range, 0 to 100,000, so a requirement of 0 is accepted.
    static constexpr const char* ToviksQuestRequiredLevel = "TOVIKS_QUEST_REQUIRED_LEVEL";
    // The string names no unit, but its upper bound is the number of hours in a year, 8,760.
    static constexpr const char* ToviksQuestCooldown = "TOVIKS_QUEST_COOLDOWN";
    static constexpr const char* MissionRewardBlimksFirst = "MISSION_REWARD_BLIMKS_FIRST";
    static constexpr const char* MissionShowBlimkInBubbles = "MISSION_SHOW_BLIMKS_IN_BUBBLES";
    // This key and the next have no range, so a number under either is not checked.
    static constexpr const char* ToviksQuestSheetGroup = "TOVIKS_QUEST_SHEET_GROUP";
    static constexpr const char* ToviksQuestDifficultyCadence = "TOVIKS_QUEST_DIFFICULTY_CADENCE";

    // Store
    static constexpr const char* StorePricesAscending = "STORE_PRICES_ASCENDING";
    // Held to 0 to 1 like the other store flag above; the cohort and group keys that follow have
    // no range.
    static constexpr const char* OfferwallEnabled = "OFFERWALL_ENABLED";
    static constexpr const char* CoinStoreLayoutCohort = "COINSTORE_LAYOUT_COHORT";
    static constexpr const char* IAPBundleDataGroup = "IAP_BUNDLE_DATA_GROUP";
    static constexpr const char* StoreItemBundlePackGroup = "STORE_ITEM_BUNDLE_PACK_GROUP";
    static constexpr const char* StoreItemCoinPackGroup = "STORE_ITEM_COIN_PACK_GROUP";
    static constexpr const char* StoreItemCoinConversionGroup = "STORE_ITEM_COIN_CONVERSION_GROUP";

    // Social accounts and support
    static constexpr const char* UseZendeskInsteadOfEmail = "USE_ZENDESK_CLIENT";
    // The trailing 2 is part of the key. The reward is held to the coin range, 0 to 100,000,000.
    static constexpr const char* FacebookConnectReward = "FACEBOOK_CONNECT_REWARD2";
    static constexpr const char* FacebookLikeRewardAmount = "FACEBOOK_LIKE_REWARD";
    // A separate flag from the amount above, so the reward can be switched off without setting the
    // amount to 0.
    static constexpr const char* FacebookLikeRewardEnabled = "FACEBOOK_LIKE_REWARD_ENABLED";
    static constexpr const char* FbLoginNativeOverride = "FB_NATIVE_LOGIN_OVERRIDE";

    // Ads and child lock
    static constexpr const char* CollectionAdCoinsMinAmt = "COLLECTION_AD_COINS_MIN_AMOUNT";
    // The pairs of minimum and maximum are checked one number at a time, so code drawing between
    // them cannot rely on ConstantRanges for their order.
    static constexpr const char* CollectionAdCoinsMaxAmt = "COLLECTION_AD_COINS_MAX_AMOUNT";
    static constexpr const char* CollectionAdBlimkberriesMinAmt = "COLLECTION_AD_BLIMKBERRIES_MIN_AMOUNT";
    static constexpr const char* CollectionAdBlimkberriesMaxAmt = "COLLECTION_AD_BLIMKBERRIES_MAX_AMOUNT";
    static constexpr const char* PreLevelRewardedAdToggle = "PRELEVEL_REWARDED_AD_TOGGLE";
    static constexpr const char* CollectionAdButtonGlimmer = "COLLECTION_AD_BUTTON_GLIMMER";
    // The three child lock keys are independent flags, each held to 0 to 1.
    static constexpr const char* ChildLockInterstitials = "CHILDLOCK_INTERSTITIALS";
    static constexpr const char* ChildLockRewarded = "CHILDLOCK_REWARDED";
    static constexpr const char* ChildLockOfferwall = "CHILDLOCK_OFFERWALL";
    static constexpr const char* AdBoosterPopupInGame = "AD_BOOSTER_POPUP_INGAME";
    static constexpr const char* AdFreeIsEnabled = "AD_FREE_IS_ENABLED";
    // Has no range, unlike the AD_FREE_IS_ENABLED flag above.
    static constexpr const char* AdFreeLifetimePurchaseSku = "AD_FREE_LIFETIME_PURCHASE_SKU";

    // Events and reward cohorts
    static constexpr const char* SeasonalDataGroup = "SEASONAL_DATA_GROUP";
    static constexpr const char* MinimapEventGroup = "MINIMAP_EVENTS_GROUP";
    static constexpr const char* UnlimitedHeartsEventGroup = "UNLIMITED_HEARTS_EVENT_GROUP";
    static constexpr const char* NpcItemPriceGroup = "NPCITEM_PRICE_GROUP";
    // The ending _NEW belongs to the key, though the C++ name leaves it out.
    static constexpr const char* StreakEventsGroup = "STREAK_EVENTS_GROUP_NEW";
    static constexpr const char* ChestRewardSheetGroup = "CHEST_REWARD_SHEET_GROUP";
    static constexpr const char* ABInfinteLives = "AB_INFINITE_LIVES";
    // The string says ACTIVE where the C++ name says Enable. It has no range entry, so it is not
    // held to 0 to 1 as the flags above are.
    static constexpr const char* ChooseOneEventEnable = "CHOOSE_ONE_EVENT_ACTIVE";

    // Levels and tutorial
    static constexpr const char* MaxLevelsAllowedToPlay = "MAX_LEVELS_ALLOWED_TO_PLAY";
    // Of this section, only MAX_LEVELS_ALLOWED_TO_PLAY has a range, 1 to 100,000; the groups, the
    // cohort and the action have none.
    static constexpr const char* LevelDataGroup = "LEVEL_DATA_GROUP";
    static constexpr const char* NotificationCoinsReadyCohort = "NOTIFICATION_COINSREADY_COHORT";
    static constexpr const char* AimLineGroup = "AIMLINE_GROUP";
    static constexpr const char* LevelStructureGroup = "LEVEL_STRUCTURE_GROUP";
    static constexpr const char* FtueDataGroup = "FTUE_DATA_GROUP";
    static constexpr const char* VelvinaLevel0Group = "VELVINA_LEVEL_0_GROUP";
    static constexpr const char* LevelEndAction = "LEVEL_END_ACTION";
    static constexpr const char* FtueAbtestGroup = "FTUE_ABTEST_GROUP";

    // Presentation
    static constexpr const char* RandomInGameBackground = "BACKGROUND_RANDOM_IN_GAME";
    // Has no range, and neither has THEME; the random background above is a flag.
    static constexpr const char* GameplayBlimkSkin = "GAMEPLAY_BLIMK_SKIN";
    static constexpr const char* Theme = "THEME";

    // Generic A/B slots
    static constexpr const char* ABCohort1 = "AB_COHORT_1";
    // The numbered slots have no ranges, so a test may use any number in them, and the code
    // reading a slot must cope with values it does not know.
    static constexpr const char* ABCohort2 = "AB_COHORT_2";
    static constexpr const char* ABCohort3 = "AB_COHORT_3";
    static constexpr const char* ABCohort4 = "AB_COHORT_4";
    static constexpr const char* ABCohort5 = "AB_COHORT_5";
    static constexpr const char* ABCohort6 = "AB_COHORT_6";
    static constexpr const char* ABCohort7 = "AB_COHORT_7";
    static constexpr const char* ABCohort8 = "AB_COHORT_8";
    static constexpr const char* ABCohort9 = "AB_COHORT_9";
    static constexpr const char* ABCohort10 = "AB_COHORT_10";
    static constexpr const char* ABCohort11 = "AB_COHORT_11";
    static constexpr const char* ABCohort12 = "AB_COHORT_12";
    static constexpr const char* ABCohort13 = "AB_COHORT_13";
    static constexpr const char* ABCohort14 = "AB_COHORT_14";
    static constexpr const char* ABCohort15 = "AB_COHORT_15";
    static constexpr const char* ABCohort16 = "AB_COHORT_16";
    static constexpr const char* ABCohort17 = "AB_COHORT_17";
    static constexpr const char* ABCohort18 = "AB_COHORT_18";
    static constexpr const char* ABCohort19 = "AB_COHORT_19";
    static constexpr const char* ABCohort20 = "AB_COHORT_20";

    // Sale prices, which exist only once live-ops has supplied them
    static constexpr const char* AimlineBoosterPriceSale = "BOOSTERPRICE_AIMLINE_SALE";
    // Sale prices are not listed in the range table: Of gives any key ending in _SALE the range 0
    // to 1,000,000, where 0 means no sale. A new booster sale key needs that ending to be checked
    // at all. A value out of range with no default to return to is removed, which leaves the key
    // absent.
    static constexpr const char* MoreBubblesBoosterPriceSale = "BOOSTERPRICE_MOREBUBBLES_SALE";
    static constexpr const char* QueueExtendBoosterPriceSale = "BOOSTERPRICE_QUEUEEXTEND_SALE";
    static constexpr const char* RainbowBubbleBoosterPriceSale = "BOOSTERPRICE_RAINBOWBUBBLE_SALE";
    static constexpr const char* HorizontalZapBoosterPriceSale = "BOOSTERPRICE_HORIZONTALZAP_SALE";
    static constexpr const char* VerticalZapBoosterPriceSale = "BOOSTERPRICE_VERTICALZAP_SALE";
    static constexpr const char* SuperFillBoosterPriceSale = "BOOSTERPRICE_SUPERFILL_SALE";
    // Formed like its neighbours, from the string of the regular price plus _SALE:
    // BOOSTERPRICE_SUPERFILLINLEVEL becomes BOOSTERPRICE_SUPERFILLINLEVEL_SALE.
    static constexpr const char* SuperFillInLevelBoosterPriceSale = "BOOSTERPRICE_SUPERFILLINLEVEL_SALE";
    static constexpr const char* StarShowerBoosterPriceSale = "BOOSTERPRICE_STARSHOWER_SALE";
    static constexpr const char* ColorClearBoosterPriceSale = "BOOSTERPRICE_COLORCLEAR_SALE";
    static constexpr const char* MoreBubblesInGamePriceSale = "BOOSTERPRICE_MOREBUBBLESINGAME_SALE";
    // Ends in a number and not in _SALE, so Of recognises this key and the next three by their
    // beginning, SECOND_CHANCE_COST_SALE_. The regular SECOND_CHANCE_COST_1 lacks the SALE part
    // and keeps the price range, whose minimum is 1.
    static constexpr const char* SecondChanceCostSale1 = "SECOND_CHANCE_COST_SALE_1";
    static constexpr const char* SecondChanceCostSale2 = "SECOND_CHANCE_COST_SALE_2";
    static constexpr const char* SecondChanceCostSale3 = "SECOND_CHANCE_COST_SALE_3";
    static constexpr const char* SecondChanceCostSale4 = "SECOND_CHANCE_COST_SALE_4";

    /// Not a constant, but the live-ops resource that holds the sale window.
    static constexpr const char* IamSaleBtnTrigger = "IAM_SALEBTN_TRIGGER";
};

} // namespace Vektal
