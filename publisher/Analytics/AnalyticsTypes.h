/*
 * Defines the enums that game features pass to the analytics, and a success code for level
 * outcomes. Analytics.cpp branches on several of them, while the enums listed in DESCRIBE_ENUM can
 * also be turned into text by EnumName. For those, a value's spelling is data as well as code.
 */
#pragma once

#include "engine/Core/Enum.h"

// What the game's features tell the analytics. Some of the names are sent or stored as they stand.
namespace Vektal {

enum class StoreEffectorEnum { OPEN, CLOSE, ATTEMPT, FAIL, EXTEND, SHORTEN, PURCHASE };
enum class MinimapEffector { STARTED, SENT_BACK, FAILED, WON, REWARDED };
enum class BonusMissionEffector { ACCEPTED, PROGRESS, COMPLETED, FAILED };
enum class BlimkRequestStateEnum { REQUESTED, BOUGHTHERE, COMPLETED, REWARDED };
enum class QuestEffector { STARTED, EXTEND, PAYWIN, WIN, FAIL, REWARDED };
// Events go out for STARTED, SKIPPED and REWARDED only.
enum class ToviksQuestEffector { STARTED, SKIPPED, PROGRESS, COMPLETED, REWARDED };
enum class StreakEffector { STARTED, ENDED, LEVELWON, LEVELLOST };
enum class MissionRewardVisual { NA, BUBBLE, CHEST };
enum class MissionRewardCadence { NA, RANDOM, FIXED };
enum class SocialActionType { ASK_FOR_LIVES, LOGIN_FB, RECEIVE_LIVES, SEND_FRIEND_INVITATION, SEND_LIVES };

enum class FunnelEvents {
    GAME_LAUNCHED,
    TITLE_PLAY_CLICKED,
    COLLECTION_SCREEN_LOADED,
    GAMEPLAY_SCREEN_LOADED,
    PRELEVELPOPUP_LOADED,
    PRELEVELPOPUP_PLAYCLICKED,
    WIN_FIRST_LEVEL,
    BLIMK_UNLOCK_OPEN,
    UNLOCKEDBLIMK_PLACED
};
// Funnel_event builds its storage key from these names. Renaming a value orphans the marks already
// stored, and the step would be noted again.
DESCRIBE_ENUM(FunnelEvents, GAME_LAUNCHED, TITLE_PLAY_CLICKED, COLLECTION_SCREEN_LOADED, GAMEPLAY_SCREEN_LOADED,
              PRELEVELPOPUP_LOADED, PRELEVELPOPUP_PLAYCLICKED, WIN_FIRST_LEVEL, BLIMK_UNLOCK_OPEN,
              UNLOCKEDBLIMK_PLACED);

/// A change of scene, from the one named first to the other.
enum class LoadTimeTrackType {
    // Stands for no track running, and is the state before the first one begins.
    NONE,
    LAUNCH_TITLE,
    TITLE_COLLECTION,
    COLLECTION_GAME,
    COLLECTION_MINIMAP,
    COLLECTION_FRIEND,
    GAME_GAME,
    GAME_COLLECTION,
    GAME_MINIMAP,
    MINIMAP_GAME,
    MINIMAP_COLLECTION,
    FRIEND_COLLECTION
};

/// The village hub's ad placements.
enum class AdLocation {
    // AdView_Event reports nothing for this value.
    ANYREWARDED,
    OUTOFHEARTS,
    PRELEVELBOOSTER,
    PRERANDOMBOOSTER,
    INGAMEBOOSTER,
    SECONDCHANCE,
    COLLECTIONCOINS,
    POSTLEVELDOUBLEBLIMKBERRY,
    // AdView_Event compares with this and the next value by name to tell interstitials from
    // rewarded ads. Another interstitial placement has to be added there, or it would be reported
    // as "REWARDED".
    INTERSTITIAL_PRELVL,
    INTERSTITIAL_POSTLVL,
    WIMBOPRANKEVENT
};
DESCRIBE_ENUM(AdLocation, ANYREWARDED, OUTOFHEARTS, PRELEVELBOOSTER, PRERANDOMBOOSTER, INGAMEBOOSTER, SECONDCHANCE,
              COLLECTIONCOINS, POSTLEVELDOUBLEBLIMKBERRY, INTERSTITIAL_PRELVL, INTERSTITIAL_POSTLVL, WIMBOPRANKEVENT);

enum class AdEventType { REQUESTED, STARTED, SKIPPED, REWARDED };

enum class LevelOutcome { WON, LOST, QUIT, CLOSED };
DESCRIBE_ENUM(LevelOutcome, WON, LOST, QUIT, CLOSED);

/// 1 for a win, 0 for a loss, -1 otherwise.
constexpr int SuccessCode(LevelOutcome outcome) {
    if (outcome == LevelOutcome::WON) {
        return 1;
    }
    // QUIT and CLOSED both end up as -1, as would any outcome added later without a branch of its
    // own.
    return outcome == LevelOutcome::LOST ? 0 : -1;
}

enum class VirtualCurrency { COIN, BERRY };
DESCRIBE_ENUM(VirtualCurrency, COIN, BERRY);

} // namespace Vektal
