/*
 * Makes the village tutorial's types known to the registry and gives the after-the-story action
 * its test for a tutorial in front. Each type is passed as a template argument, so a misspelt or
 * undeclared action fails to compile here.
 */
#include "Blimks/Tutorial/Village/CoinShopFtueManager.h"
#include "Blimks/Tutorial/Village/CollectionAction.h"
#include "Blimks/Tutorial/Village/FlowActions.h"
#include "Blimks/Tutorial/Village/GlueActions.h"
#include "Blimks/Tutorial/Village/OtherFtues.h"
#include "Blimks/Tutorial/Village/ShopFtue.h"
#include "Blimks/Tutorial/Village/StoryFtues.h"
#include "Blimks/Tutorial/Village/TutorialBeat.h"
#include "Blimks/Village/Collection/AfterTheStoryAction.h"
#include "engine/Core/Registry.h"

namespace Vektal {

// Changes nothing in the player's record and starts no tutorial; a beat begins with its own
// OnEnter.
void RegisterVillageTutorial(Registry& registry) {
    // A function is handed over rather than a value, so the answer follows whichever beat is in
    // front when it is called. A null InFront means that no beat holds the screen, and the answer
    // is then false.
    AfterTheStoryAction::TellWhetherTheStoryHasTheScreen([] { return TutorialBeat::InFront() != nullptr; });
    registry.Add<CollectionFsmReferences, PulsePlayButton, CoinShopFtueManager, CoinShopFTUEAction>();
    registry
        .Add<AcceptCurrentMissionAction, AnnounceStateNameAction, AllowInputInInputLockerAction, ResetInputLockerAction,
             PulsePlayButtonAction, CheckIfNewPlayerAction, CompareCurrentLocationAction, CompleteMissionAction,
             HasNextMissionAction, IsMissionInProgressAction, WasBlimkCollectedAction, IsThereABrusksChallengeAction,
             IsThereAnAreaChallengeAction, InitializeBrusksChallengeModeAction, InitializeAreaChallengeModeAction,
             InitializeBrusksChallengeHUD, InitializeAreaChallengeHUD, EssentialFilesCheckAction, ProcessDeeplinkAction,
             ShowInAppMessageIfAvailableAction, ShowMissionCompleteHudAction, ShowMissionGoalHudAction,
             PlacematSaveAction, RemoveNpcsFromCurrentLocationAction, SetNPCLocationAction>();
    // ShowCardFtueAction is left out because its PopupKey is pure virtual and no object of it can
    // be made; its two concrete cards, for placing and for storing, stand here instead. A new card
    // needs its own entry in the same way.
    registry.Add<ShopFTUEAction, BlimkRequestFTUEAction, RescueVelvinaFtueAction, RescueBruskFtueAction,
                 RescueLevelFtueAction, VorraskLevelFtueAction, DefeatVorraskFtueAction, IsLocationFTUEShownAction,
                 OpenLocationsTabJournalForFTUEAction, LocationFTUEShownAction, CompleteLocationFTUEAction,
                 AreaCompleteFtueAction, BuyDecorationReminderFtueAction, ToviksQuestFTUEAction, PlayButtonFTUEAction,
                 ShowPlaceBlimkFtueAction, ShowStoreBlimkFtueAction, BlimkberryFTUEAction, BlimkberryHarvestFtueAction,
                 UpdateBlimksFTUEAction, WardrobeUnlockFtueAction>();
    registry.Add<LocationCarouselFTUEAction, StoreBlimkDecorFTUEAction, RewardedAdsFTUEAction,
                 RewardLocationDecorationAction, RewardEndLevelVideoAdAction, ProcessLowItemEventAction,
                 RewardDecorationLocationFTUEAction, ShowLocationIamSaleIfUnlocked, SetPlayerPrefInt>();
}

} // namespace Vektal
