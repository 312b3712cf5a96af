#include "app/GameOptions.h"
#include "engine/Data/Resources.h"
#include "engine/Util/Strings.h"
#include "platform/StandIns/Service.h"
#include "platform/StandIns/ServiceSwitch.h"
#include "tests/Driver/Driver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <sstream>

namespace Vektal {
namespace {

/// BREAK and MEND stand for the commands that switch the service, JOURNEYS for the folder of the journeys.
constexpr std::string_view Script = R"(
# From the very first start.
scene NewTitle
BREAK
new-player
set coins 500
tap Ready/Pulse/Play
tap "Got it!"
shoot 90
win
tap New_MissionTallyPopup/Panel/Actions/Continue
wait-map

# What the service holds, once it is back, replaces nothing.
MEND
restart
wait-for Ready/Pulse/Play
expect level 2
expect coins 530

# In the middle of a level, with a spell in the background.
set level 11
tap Ready/Pulse/Play
wait-map
tap Level11
tap LevelInfoPopup/Panel/Actions/Play
wait-scene NewBlimksGameplay
shoot 90
BREAK
background
foreground
shoot 90
win
tap New_MissionTallyPopup/Panel/Actions/Continue
wait-map
expect avatar 12

# At a returning player's start. The hub's pages hold nobody up.
restart
tap Ready/Pulse/Play
wait-map
tap ShopTab
tap WardrobeTab
tap RanksTab
wait 8
tap MapTab
tap Level12
wait-for LevelInfoPopup

MEND
restart
wait-for Ready/Pulse/Play
expect level 12
expect stars 11
expect coins 560
expect hearts 5
)";

/// A new player of the village, from the very first start: the age gate, the consent question, the intro and the
/// village's tutorials, followed by taps over its first levels, from the start of an outage and from its middle
/// (between two levels). Over restarts while the service is out and once it is back, the levels won are kept, and the
/// tutorial leads on by taps from where it was.
constexpr std::string_view NewPlayerScript = R"(
BREAK
scene BlimksTitle
wait-for NewAgeGatePopup
tap Key3
tap Key0
tap NewAgeGatePopup/Panel/Okay
either NewConsentPopup
tap NewConsentPopup/Panel/Decline
wait-for Pulse/Play
tap Pulse/Play
pass-village
follow-tutorial
expect record.level 0
pass-village
follow-tutorial
expect record.level 1
pass-village
follow-tutorial
expect record.level 2
ON_TO 2
MEND
ON_TO 2
pass-village
follow-tutorial
expect record.level 3
BREAK
pass-village
follow-tutorial
expect record.level 4
ON_TO 4
MEND
ON_TO 4
pass-village
follow-tutorial
expect record.level 5
)";

/// A restart into the village, where the tutorial leads on from the level shown.
constexpr std::string_view OnTo = R"(restart
wait-for Pulse/Play
tap Pulse/Play
wait-scene Collection
follow-tutorial
expect record.level LEVEL)";

/// The sandbox changes to the Frosty Glade, and is there again after a restart.
constexpr std::string_view ToTheGlade = R"(tap Next
wait 0.4
wait-until village.blackout 0
expect village.location winterLocation
restart
scene VillageSandbox
village-ready
expect village.location winterLocation)";

/// The village sandbox and its downloads, from the start of an outage and from its middle: the prices and the location
/// configuration fall back to the built-in ones, and what the player placed, stored, moved and was paid is there once
/// the service is back.
constexpr std::string_view VillageScript = R"(
scene NewTitle
BREAK
new-player
include JOURNEYS/Steps/VillageOfSeven.journey
# Far enough on that the Frosty Glade is open.
set record.level 55
expect price.VillageWellDecor 400
expect price.BlimkHouseBlueDecor 500
expect village.key.villageLocation TovikBlimk
expect village.key.winterLocation QuilloBlimk
give BlimkHouseBlueDecor
set village.requests due
wait-until item.TovikBlimk.request shown
tap PlacematNpc-TovikBlimk/Overlay/Request
tap Stored-BlimkHouseBlueDecor
wait-until item.TovikBlimk.celebrating yes
expect record.coins 50
wait-until item.TovikBlimk.celebrating no
item-drag VillageWellDecor 6 20
wait 1
TO_THE_GLADE
expect price.VillageWellDecor 400

MEND
restart
scene VillageSandbox
village-ready
expect village.location winterLocation
expect record.coins 50
expect village.request.TovikBlimk none
tap Previous
wait 0.4
wait-until village.blackout 0
expect village.location villageLocation
expect item.VillageWellDecor.tile 6,20
expect item.BlimkHouseBlueDecor.loaded yes
expect stored.BlimkHouseBlueDecor 0
expect price.VillageWellDecor 400

# From the middle: the service breaks between two moves of a house, and before a change of location.
item-drag BlimkHousePinkDecor 8 12
wait 1
BREAK
item-drag BlimkHousePinkDecor 5 12
wait 1
TO_THE_GLADE
MEND
restart
scene VillageSandbox
village-ready
expect village.location winterLocation
tap Previous
wait 0.4
wait-until village.blackout 0
expect item.BlimkHousePinkDecor.tile 5,12
expect item.VillageWellDecor.tile 6,20
expect record.coins 50
expect price.VillageWellDecor 400
)";

/// The village itself, from its title: entering it, the daily gift's chest, a streak event, the friends leaderboard,
/// the events calendar, the store and a level, each from the start of an outage and from its middle. What a feature
/// cannot do it says ("No connection"), and it is done once the service is back.
constexpr std::string_view VillageHubScript = R"(
# From the very first start: the village opens, and the day's gift is given, with the streak event's popup if one runs.
BREAK
include JOURNEYS/Steps/EnterVillageTitle.journey
set tutorial-step 28
set record.level 13
set record.coinShopFTUEPopupShown true
clock 1440
tap Pulse/Play
wait-scene Collection
wait-gone "Loading..."
either DailyGiftCalendar7Popup
wait 1.5
tap "Collect"
wait-until popup RewardSequencePopup
tap Tap
wait 4
if-popup StreakEventPopup tap StreakEventPopup/Panel/Close
village-idle
expect record.coins 1031
# The friends, the events and the store open or say that they cannot, as the outage has it, and each closes again.
tap SafeArea/Left/Leaderboard
FRIENDS_ANSWER
village-idle
tap Left/Events
EVENTS_ANSWER
village-idle
tap Coins/Plus
STORE_ANSWER
village-idle
# A level from the village is won and kept.
tap Bottom/Play
wait-until popup LevelInfoPopup
tap Panel/Play
wait-scene BlimksGameplay
wait-turn
WIN_BACK
# A streak event that the day's gift's entry left for a later one comes first, then the booster that the level opened.
STREAK_AT_ENTRY
wait-until popup NewBoosterPopup
tap "Great!"
village-idle
expect record.level 14
expect record.coins 1061
# Once the service is back nothing is lost, and what could not be done can be: the friends, a coin pack.
MEND
restart
wait-for Pulse/Play
expect record.level 14
set record.level 16
tap Pulse/Play
wait-scene Collection
wait-gone "Loading..."
wait-until popup NewBoosterPopup
tap "Great!"
village-idle
expect record.coins 1061
tap SafeArea/Left/Leaderboard
wait-until popup LeaderboardPopup
tap LeaderboardPopup/Panel/Close
village-idle
tap Coins/Plus
wait-until popup CoinStoreV2Popup
wait-for "$2.99"
tap "$2.99"
wait-for "Test purchase: no money is charged"
tap "Buy"
wait-until popup PurchaseCompletePopup
expect record.coins 4361
tap PurchaseCompletePopup/Panel/Ok
village-idle
tap Bottom/Play
wait-until popup LevelInfoPopup
tap Panel/Play
wait-scene BlimksGameplay
expect collection.levelIndex 17
wait-turn
# In the middle of a level, with a spell in the background.
BREAK
shoot 90
background
foreground
WIN_BACK_AGAIN
village-idle
expect record.level 17
expect record.coins 4391
# Over a restart while it is out, and again once it is back.
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect record.level 17
expect record.coins 4391
MEND
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect record.level 17
expect record.coins 4391
)";

/// The village's popups, each open when the service breaks: the day's gift before its Collect, the streak event's
/// popup, the friends leaderboard before a friend's details, and the events calendar before its area challenge's
/// row. Each goes on, or says that it cannot, and closes; the gift is paid once and kept over restarts while the
/// service is out and after it is back.
constexpr std::string_view VillagePopupsScript = R"(
include JOURNEYS/Steps/EnterVillageTitle.journey
wait-until constants loaded
wait-until event.downloaded.StreakEventsDatabaseV3.json yes
set tutorial-step 28
set record.level 13
set record.coinShopFTUEPopupShown true
social ok
social-sign-in
clock 1440
tap Pulse/Play
wait-scene Collection
wait-gone "Loading..."
wait-until popup DailyGiftCalendar7Popup
BREAK
wait 1.5
tap "Collect"
wait-until popup RewardSequencePopup
tap Tap
MEND
village-idle
# The day's gift was this entry's popup: the streak event's is the next entry's.
restart
wait-for Pulse/Play
tap Pulse/Play
wait-scene Collection
wait-gone "Loading..."
wait-until popup StreakEventPopup
BREAK
wait 2.5
tap StreakEventPopup/Panel/Close
village-idle
expect record.coins 1031
MEND
tap SafeArea/Left/Leaderboard
wait-until popup LeaderboardPopup
wait-for "Pipkin"
BREAK
tap "Pipkin"
wait-until popup LeaderboardUserInfoPopup
tap LeaderboardUserInfoPopup/Panel/Close
wait-until popup LeaderboardPopup
tap LeaderboardPopup/Panel/Close
village-idle
MEND
tap Left/Events
wait-until popup EventsCalendarPopup
wait 1
expect event.rows ChooseOne,TrailOfTheMoth,AreaChallenge,HarvestMoon,streak-opening,winter-festival
BREAK
# The area challenge's row.
tap 820,1057
either AreaChallengeLeaderboardPopup
tap AreaChallengeLeaderboardPopup/Panel/Close
wait 1
if-popup EventsCalendarPopup tap EventsCalendarPopup/Panel/Close
village-idle
expect record.coins 1031
expect record.due 0
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect record.coins 1031
MEND
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect record.coins 1031
expect record.due 0
)";

/// Village levels above 27, from which on Play wants every file that the village downloads, played with the files
/// that an earlier run brought: level 30 from the start of an outage (the village entered again while the service is
/// out), and level 31 from its middle (the service breaking after the entry, before Play). Play leads into the level,
/// never to "Connect to the internet", and its win is kept over restarts while the service is out and once it is back.
constexpr std::string_view VillageLevelsAbove27Script = R"(
include JOURNEYS/Steps/VillageFilesCameAtLevel28.journey
BREAK
include JOURNEYS/Steps/RestartIntoTheVillage.journey
LEVEL_WON 29
BREAK
LEVEL_WON 30
)";

/// The village's next level, of index INDEX, won from the village's Play and kept over restarts while the service is
/// out and once it is back.
constexpr std::string_view VillageLevelWon = R"(expect collection.play NUMBER
include JOURNEYS/Steps/WinTheVillagesNextLevel.journey
expect collection.levelIndex INDEX
expect record.level INDEX)";

/// The village entered at level 22 from its title, past the booster that it gives, and at rest.
constexpr std::string_view AtLevel22 = R"(include JOURNEYS/Steps/EnterVillageTitle.journey
set tutorial-step 28
set record.level 22
tap Pulse/Play
wait-scene Collection
wait-gone "Loading..."
wait-until popup NewBoosterPopup
tap "Great!"
wait-until collection.state Idle)";

/// A quest of Tovik's collected through its chest, from the start of an outage and from its middle (between the tap on
/// Collect and the chest): it is paid once, it goes, and what it paid is kept over restarts while the service is out
/// and after it is back.
constexpr std::string_view QuestScript = R"(
BREAK
IN_THE_VILLAGE
village-idle
set quests.active beatLevel_hard,popRedBubble_easy,useSuper_easy
set quests.progress 12
expect quests.completed 1
expect record.coins 1000
clock 60
tap Collection
wait 1
tap Missions
wait 1.5
tap "Collect"
wait-until popup RewardSequencePopup
tap Tap
wait-until popup none
expect quests.count 2
expect-within record.coins 1101 1150
tap Drawer/Close
village-idle
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect quests.count 2
expect-within record.coins 1101 1150
set record.coins 1000

MEND
set quests.active beatLevel_hard,popRedBubble_easy,useSuper_easy
set quests.progress 12
tap Collection
wait 1
tap Missions
wait 1.5
tap "Collect"
BREAK
wait-until popup RewardSequencePopup
tap Tap
wait-until popup none
expect quests.count 2
expect-within record.coins 1101 1150
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect quests.count 2
expect-within record.coins 1101 1150
MEND
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect quests.count 2
expect-within record.coins 1101 1150
)";

/// A seasonal goal that has been reached pays its jeweled chest at the village's entry, and the event is over.
constexpr std::string_view SeasonalChest = R"(scene Collection
wait-until popup RewardSequencePopup
expect event.reward-chest Jeweled
tap Tap
wait-until popup SeasonalEventCompletedPopup
tap SeasonalEventCompletedPopup/Panel/Ok
village-idle
expect seasonal.id none
expect record.due 0)";

/// The village's events. From the start of an outage (after a first start that read the events' tables): a seasonal
/// goal reached brings its chest once, and the event is over; the minimap event won does the same (MINIMAP_OUT), or,
/// where it cannot run while the service is out, waits and does so once it is back (MINIMAP_BACK). From the middle of
/// an outage: another seasonal goal, reached before the service breaks and paid after, and a choose-one run, broken
/// between two boxes, takes what it found, once. What they paid is kept over
/// restarts while the service is out and after it is back.
constexpr std::string_view EventsScript = R"(
include JOURNEYS/Steps/EnterVillageTitle.journey
set tutorial-step 28
set record.level 15
set record.startingMoney given
wait 4
expect minimap.event TrailOfTheMoth
BREAK
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect record.coins 0
expect record.berries 0
set seasonal.event winter-festival
set seasonal.progress 100
SEASONAL_CHEST
expect-within record.berries 1 1000
MINIMAP_OUT
CHOOSE_ONE_OUT
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect seasonal.id none
expect record.due 0
expect-within record.berries 1 2000

MEND
restart
wait-until constants loaded
wait-until event.downloaded.ChooseOneEvent.json yes
set record.coins 1000
tap Pulse/Play
wait-scene Collection
wait-gone "Loading..."
village-idle
MINIMAP_BACK
expect record.placements 3
expect minimap.played TrailOfTheMoth
# A second seasonal goal reached, and the service breaking before its chest is opened.
set seasonal.event spring-bloom
set seasonal.progress 100
BREAK
SEASONAL_CHEST
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect seasonal.id none
expect record.due 0
MEND
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect seasonal.id none
expect record.due 0
CHOOSE_ONE_RUN
MEND
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect record.coins 1100
expect record.placements 3
expect minimap.played TrailOfTheMoth
expect seasonal.id none
)";

/// A choose-one run of two boxes of 50 coins each, stopped and claimed: its 100 coins are paid once, over a restart
/// too. BETWEEN_BOXES comes between the two boxes.
constexpr std::string_view ChooseOneRun = R"(set record.coins 1000
set choose-one.starts 0
expect choose-one.on yes
tap Right/Prank
wait-until popup ChooseOneEventRulePopupTHEME
set choose-one.bombs 0
set choose-one.prizes CoinsSingle 50
tap Panel/Free
wait-until popup ChooseOneEventPopupTHEME
wait-until choose-one.ready yes
tap Box0
wait-until choose-one.roll 1
wait-until choose-one.ready yes
BETWEEN_BOXES
tap Box1
wait-until choose-one.roll 2
wait-until choose-one.ready yes
expect choose-one.collected CoinsSingle 100
tap Panel/Buttons/Playing/Stop
wait 0.6
tap Panel/Buttons/Stopping/Claim
wait-until popup RewardSequencePopup
expect record.coins 1000
tap Tap
wait-until popup none
expect record.coins 1100
expect choose-one.state InActive
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect record.coins 1100
expect choose-one.state InActive)";

/// A coin pack of the village's store, paid and then cut off from its goods: from the middle of an outage (the service
/// breaks while the purchase waits for the store's answer) and from its start (a purchase paid and not yet handed over
/// when the game stopped). Nothing is lost and nothing doubled while the service is out; once it is back, each
/// purchase is granted once ($2.99 is 3,300 coins) and confirmed.
constexpr std::string_view PurchaseScript = R"(
include JOURNEYS/Steps/EnterVillageTitle.journey
set tutorial-step 28
set record.level 8
tap Pulse/Play
wait-scene Collection
wait-gone "Loading..."
village-idle
wait-until store.enabled yes
set record.coins 1000
store-answer pending
tap Coins/Plus
wait-until popup CoinStoreV2Popup
wait-for "$2.99"
tap "$2.99"
BREAK
wait 91
wait-until popup PurchaseFailPopup
expect record.coins 1000
tap PurchaseFailPopup/Panel/Ok
wait-until popup none
wait 12
expect record.coins 1000
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect-within record.coins 1000 4300
MEND
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect record.coins 4300
expect store.pending 0
expect store.leftovers 0

wait-until store.enabled yes
store-answer pending
tap Coins/Plus
wait-until popup CoinStoreV2Popup
wait-for "$2.99"
tap "$2.99"
wait 1
expect store.pending 1
expect record.coins 4300
BREAK
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect-within record.coins 4300 7600
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect-within record.coins 4300 7600
MEND
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect record.coins 7600
expect store.pending 0
expect store.leftovers 0
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect record.coins 7600
)";

/// The collection record's copy in the cloud, from the start of an outage (coins booked while the cloud cannot be
/// reached) and from its middle (the service breaks while a sync is under way): the record on the device keeps every
/// coin over restarts, and once the service is back the cloud copy catches up, so that a device wiped afterwards gets
/// it all back from the cloud.
constexpr std::string_view CloudSyncScript = R"(
include JOURNEYS/Steps/EnterVillageTitle.journey
wait-until record.syncing off
set tutorial-step 28
set record.level 8
set record.startingMoney given
tap Pulse/Play
wait-scene Collection
wait-gone "Loading..."
village-idle
BREAK
set record.coins 2000
wait 5
restart
wait-for Pulse/Play
expect record.coins 2000
tap Pulse/Play
wait-scene Collection
wait-gone "Loading..."
village-idle
expect record.coins 2000
MEND
restart
wait-for Pulse/Play
wait-until record.syncing off
wipe-record
restart
wait-for Pulse/Play
wait-until record.syncing off
expect record.coins 2000
expect record.level 8

tap Pulse/Play
wait-scene Collection
wait-gone "Loading..."
village-idle
set record.coins 3000
BREAK
wait 5
expect record.coins 3000
restart
wait-for Pulse/Play
expect record.coins 3000
MEND
restart
wait-for Pulse/Play
wait-until record.syncing off
wipe-record
restart
wait-for Pulse/Play
wait-until record.syncing off
expect record.coins 3000
expect record.level 8
)";

/// Signing in. From the start of an outage: the device's account from the title, whose link pays its coins once
/// (LINK_COINS: with the live-ops constants out their amount is not known, and nothing is paid or counted as paid).
/// From its middle: the social network from the friends leaderboard, the service breaking while the sign-in and its
/// sync are under way. The player ends signed in and the village goes on. A sign-in whose sync broke offers no coins
/// then; the next sign-in once the service is back does. The link's coins are paid exactly once.
constexpr std::string_view SignInScript = R"(
BREAK
include JOURNEYS/Steps/EnterVillageTitle.journey
set tutorial-step 28
set record.level 4
set record.startingMoney given
set record.coins 200
platform-account login
wait-until platform-account.state Connected
wait-until platform-account.flow ended
LINKED_ANSWER
wait 3
expect record.coins LINK_COINS
expect platform-account.signed-in yes
restart
wait-for Pulse/Play
expect platform-account.signed-in yes
expect record.coins LINK_COINS
MEND
restart
wait-for Pulse/Play
expect platform-account.signed-in yes
expect record.coins LINK_COINS

tap Pulse/Play
wait-scene Collection
wait-gone "Loading..."
village-idle
tap SafeArea/Left/Leaderboard
wait-until popup LeaderboardPopup
social ok
tap LeaderboardPopup/Panel/NoFriends/Connect
BREAK
wait 40
expect social.signed-in yes
SIGNED_IN_ANSWER
village-idle
expect-within record.coins LINK_COINS 700
expect record.level 4
MEND
include JOURNEYS/Steps/RestartIntoTheVillage.journey
social logout
social ok
tap SafeArea/Left/Leaderboard
wait-until popup LeaderboardPopup
tap LeaderboardPopup/Panel/NoFriends/Connect
wait 10
SIGNED_IN_AGAIN_ANSWER
village-idle
expect social.signed-in yes
expect record.coins 700
expect record.level 4
include JOURNEYS/Steps/RestartIntoTheVillage.journey
social-sign-in
wait 10
expect popup none
expect record.coins 700
)";
/// The village entered from its title with two hearts, and its mailbox opened on the friends' mail; the scripts of the
/// mail go on from there.
constexpr std::string_view MailboxOpened = R"(
include JOURNEYS/Steps/EnterVillageTitle.journey
set tutorial-step 28
set record.level 4
set hearts 2
tap Pulse/Play
wait-scene Collection
wait-gone "Loading..."
village-idle
tap Left/Mail
MAIL_OPENS
)";

/// The mailbox on the friends' mail.
constexpr std::string_view MailboxOnTheMail = R"(wait-until popup MailboxPopup
wait-for pipkin-life/Action)";

/// The friends' mail in an outage from its start, before the village is entered: where the cloud player store cannot
/// be reached the mail button says so, rather than open a mailbox that would say that no mail waits, and no heart
/// comes. Elsewhere the gift is accepted at once.
constexpr std::string_view MailUnreached = R"(wait-until popup FbNoInternetPopup
expect hearts 2
tap FbNoInternetPopup/Panel/Ok
wait-until popup none
expect popup none)";

constexpr std::string_view MailReached = R"(wait-until popup MailboxPopup
wait-for pipkin-life/Action
tap pipkin-life/Action
wait-gone pipkin-life/Action
tap MailboxPopup/Panel/Close
wait-until popup none)";

/// The friends' mail answered in the middle of an outage: a gift accepted and an ask answered. Where the cloud player
/// store cannot be reached (MAIL_CUT) the mailbox says so and keeps both rows, and no heart comes; the gift is taken
/// once the service is back, and never again after it. Elsewhere each answer goes through at once.
constexpr std::string_view MailboxScript = R"(
BREAK
tap pipkin-life/Action
GIFT_ANSWER
tap thistle-ask/Action
ASK_ANSWER
tap MailboxPopup/Panel/Close
wait-until popup none
expect hearts HEARTS
)";

/// Two starts of the game, one while the service is out and one once it is back, with what is kept (the line
/// EXPECTED) as it was after each.
std::string RestartsOverTheOutage(std::string_view expected) {
    const std::string restart = "\ninclude JOURNEYS/Steps/RestartIntoTheVillage.journey\n" + std::string(expected);
    return restart + "\nMEND" + restart + "\n";
}

/// The mailbox opened again, on the gift that has waited in it all along.
constexpr std::string_view MailboxReopened = R"(
tap Left/Mail
wait-until popup MailboxPopup
wait-for marigold-life/Action
)";

/// A gift accepted as the service breaks, and the game started again at once, before a slow answer can come: over the
/// restarts while the service is out and once it is back, the gift gives its heart once, either then or once it is
/// accepted again from the mailbox, where it waits while the cloud still holds it (GIFT_AFTER).
constexpr std::string_view AcceptOverARestartScript = R"(
BREAK
tap pipkin-life/Action
wait 0.2
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect hearts HEARTS
)";

/// How the mail's scripts end: the mailbox closed, and after a restart the gift's one heart is there, its row gone for
/// good and nothing owed.
constexpr std::string_view GiftGivenOnce = R"(
tap MailboxPopup/Panel/Close
wait-until popup none
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect hearts 3
expect mail.due none
tap Left/Mail
wait-until popup MailboxPopup
wait-for marigold-life/Action
expect-hidden pipkin-life/Action
)";

/// Each answer of the mailbox while the cloud cannot be reached: the notice, then the mailbox with the row still there.
constexpr std::string_view MailRefused = R"(wait-until popup FbNoInternetPopup
expect hearts 2
tap FbNoInternetPopup/Panel/Ok
wait-until popup MailboxPopup
wait-for ROW/Action)";

/// An area challenge that ends in the middle of an outage, three days on: its end and rank chest show, or the village
/// says that it cannot reach them, and the chest is due until it is paid. Over restarts while the service is out and
/// once it is back, the chest is paid once, with the day's gift beside it, and the next challenge takes its place.
constexpr std::string_view ChallengeEndScript = R"(
IN_THE_VILLAGE
expect challenge.area.id AreaPopBubbles_Jungle
set challenge.area.progress RANKED
BREAK
clock 4400
wait-until popup BlimksMinimapEventEndedPopup
tap BlimksMinimapEventEndedPopup/Panel/Ok
wait-until popup none
expect challenge.area.due yes
tap SafeArea/Right/AreaChallenge
END_ANSWER
wait 3
expect record.coins 1000
ENTER
expect-within record.coins 1000 4000
MEND
RANK_CHEST_PAID
)";

/// The village entered days on, when the area challenge has ended: its rank chest is paid once, and the next
/// challenge takes its place, over a restart too.
constexpr std::string_view RankChestPaid = R"(ENTER
expect record.due 0
expect challenge.area.due no
expect challenge.area.id AreaWinLevels_Beach
expect-within record.coins 1028 4000
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect popup none
expect record.due 0
expect challenge.area.due no
expect-within record.coins 1028 4000)";

/// An area challenge whose start, the village's entry that saves it, comes in an outage from the very first start:
/// where it needs what the service gives it waits (SAVED_OUT), and over restarts while the service is out and once it
/// is back nothing is lost; then it is saved, and its end pays its rank chest once and puts the next in its place.
constexpr std::string_view ChallengeStartScript = R"(
BREAK
IN_THE_VILLAGE
SAVED_OUT
expect record.coins 1000
include JOURNEYS/Steps/RestartIntoTheVillage.journey
SAVED_OUT
expect record.coins 1000
MEND
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect challenge.area.id AreaPopBubbles_Jungle
expect record.coins 1000
set challenge.area.progress RANKED
clock 4400
wait-until popup BlimksMinimapEventEndedPopup
tap BlimksMinimapEventEndedPopup/Panel/Ok
wait-until popup none
RANK_CHEST_PAID
)";

/// The village entered at the level cap from its title, past the new location and the word that every level is won.
constexpr std::string_view AtTheCap = R"(include JOURNEYS/Steps/EnterVillageTitle.journey
set tutorial-step 28
set record.level 499
tap Pulse/Play
wait-scene Collection
wait-gone "Loading..."
wait-until popup NewLocationPopup
tap NewLocationPopup/Panel/Close
wait-until popup AllLevelsCompletedPopup
tap AllLevelsCompletedPopup/Panel/Close
wait-until collection.state Idle)";

/// An endless level of the level-cap challenge, from its leaderboard's Play (which answers once the rankings have
/// come or failed) to its Home, won; IN_LEVEL comes after its first shot.
constexpr std::string_view EndlessLevel = R"(tap SafeArea/Right/BrusksChallenge
wait-until popup BrusksChallengeLeaderboardPopup
wait 2
wait-gone BrusksChallengeLeaderboardPopup/Panel/Loading
tap BrusksChallengeLeaderboardPopup/Panel/Buttons/Play
wait-scene BlimksGameplay
wait-turn
expect collection.levelIndex 499
shoot 90
IN_LEVEL
win
MESSAGE_ANSWER
wait-until popup MissionTallyPopup
tap Panel/Collect/Go
wait-until popup BrusksChallengeLeaderboardPopup
wait 2
tap BrusksChallengeLeaderboardPopup/Panel/Buttons/Home
wait-scene Collection
wait-gone "Loading..."
village-idle
expect record.level 499)";

/// The level-cap challenge. From the very first start in an outage: where it needs what the service gives it, it
/// waits (CAP_OUT), and elsewhere its endless level is won. From the middle: the service breaks in an endless level,
/// whose win counts. Over restarts while the service is out and once it is back nothing is lost; then it ends in an
/// outage, as the area challenge does, and its rank chest is paid once.
constexpr std::string_view LevelCapScript = R"(
BREAK
IN_THE_VILLAGE
CAP_OUT
OVER_RESTARTS_OUT
expect challenge.cap.id BruskWinLevels_1
ENDLESS_MIDDLE
OVER_RESTARTS_MIDDLE
set record.coins 1000
)";

/// A restart into the village days on: whatever comes at its entry (a chest that was due, the day's gift, the streak
/// event, a challenge's end, or the word that it cannot be reached) is taken or closed.
constexpr std::string_view EnterDaysOn = R"(restart
tap Pulse/Play
wait-scene Collection
wait-gone "Loading..."
wait 4
if-popup RewardSequencePopup tap Tap
wait 4
if-popup RewardSequencePopup tap Tap
wait 2
if-popup DailyGiftCalendar7Popup tap "Collect"
wait 2
if-popup RewardSequencePopup tap Tap
wait 4
if-popup RewardSequencePopup tap Tap
wait 2
if-popup StreakEventPopup tap StreakEventPopup/Panel/Close
wait 2
if-popup FbNoInternetPopup tap FbNoInternetPopup/Panel/Ok
wait 2
if-popup AreaChallengeEndPopup tap AreaChallengeEndPopup/Panel/Collect
if-popup ChallengeEndPopup tap ChallengeEndPopup/Panel/Collect
wait 3
if-popup FbNoInternetPopup tap FbNoInternetPopup/Panel/Ok
wait 2
if-popup RewardSequencePopup tap Tap
wait 4
if-popup RewardSequencePopup tap Tap
wait 2
village-idle)";

/// A friend's village, from the start of an outage (the service out before the friends leaderboard opens: it shows
/// Pipkin, whose village is visited, or says that the friends cannot be reached, FRIENDS_OUT), from between a friend's
/// details and the visit (the village shows, or says that it cannot be visited, FRIEND_SHOWN) and from the middle of
/// the visit. Home always leads back to the village, where the leaderboard comes again or the village says that it
/// cannot reach it, and the player's own record is as it was over restarts. Once the service is back, the visit shows
/// the friend's village.
constexpr std::string_view FriendsVillageScript = R"(
include JOURNEYS/Steps/EnterVillageTitle.journey
set record.level 28
social ok
social-sign-in
tap Pulse/Play
wait-scene Collection
wait-gone "Loading..."
wait-until collection.state Idle
expect record.coins 1000
expect record.placements 2
BREAK
FRIENDS_OUT
MEND
tap SafeArea/Left/Leaderboard
wait-until popup LeaderboardPopup
wait-for "Pipkin"
tap "Pipkin"
wait-until popup LeaderboardUserInfoPopup
BREAK
tap LeaderboardUserInfoPopup/Panel/Visit
wait-scene CollectionFriend
wait-gone "Loading..."
wait-for Banner/Name
FRIEND_SHOWN
HOME
MEND
VISIT
BREAK
wait 3
HOME
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect record.coins 1000
expect record.placements 2
MEND
restart
social-sign-in
tap Pulse/Play
wait-scene Collection
wait-gone "Loading..."
village-idle
expect record.coins 1000
expect record.placements 2
VISIT
expect-visible "Pipkin"
expect-hidden Unavailable/Label
)";

/// Home from a friend's village, past the leaderboard that comes again or the word that it cannot, to the player's
/// own village as it was.
constexpr std::string_view FriendsHome = R"(tap SafeArea/Back
wait-scene Collection
FRIENDS_ANSWER
village-idle
expect record.coins 1000
expect record.placements 2)";

/// The friends leaderboard opened while the cloud player store cannot be reached: it says so, or the village says that
/// it cannot open it, and closes again.
constexpr std::string_view FriendsUnreached = R"(tap SafeArea/Left/Leaderboard
FRIENDS_UNREACHED
village-idle)";

/// From the village at rest, through the friends leaderboard, into Pipkin's village.
constexpr std::string_view VisitPipkin = R"(tap SafeArea/Left/Leaderboard
wait-until popup LeaderboardPopup
wait-for "Pipkin"
tap "Pipkin"
wait-until popup LeaderboardUserInfoPopup
tap LeaderboardUserInfoPopup/Panel/Visit
wait-scene CollectionFriend
wait-gone "Loading..."
wait-for Banner/Name)";

/// A village player whose minimap event runs, three levels from its checkpoint.
constexpr std::string_view MinimapDue = R"(include JOURNEYS/Steps/EnterVillageTitle.journey
set tutorial-step 28
set record.level 15
set record.startingMoney given
wait 4
expect minimap.event TrailOfTheMoth
set minimap.progress 3)";

/// The minimap event's map opened from the village, at rest.
constexpr std::string_view MinimapOpened = R"(tap Minimap/Button
wait-scene BlimksMiniMap
wait-until minimap.ready yes)";

/// The minimap event in the middle of an outage: the service breaks on its map, and the checkpoint's level is won from
/// there. The win is kept and the checkpoint's chest is due in the same save, then paid once, over restarts while the
/// service is out and after it is back, when the map opens no chest for it again.
constexpr std::string_view MinimapLevelScript = R"(
MINIMAP_DUE
tap Pulse/Play
wait-scene Collection
wait-gone "Loading..."
village-idle
MINIMAP_OPENED
BREAK
CHECKPOINT_WON
include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect record.due 0
expect minimap.progress 4
expect-within record.coins 31 1000
MEND
CHECKPOINT_KEPT
)";

/// The fourth level of the minimap event won from its map: the win is kept and the checkpoint's chest is due in the
/// same save, and then paid.
constexpr std::string_view CheckpointWon = R"(tap SafeArea/Play
wait-scene BlimksGameplay
wait-turn
shoot 90
win
wait-until popup MissionTallyPopup
tap Panel/Collect/Go
wait-scene BlimksMiniMap
wait-until popup RewardSequencePopup
expect record.due 1
expect minimap.progress 4
expect record.coins 30
tap 540,1200
wait 3
tap 540,1200
wait 3
tap 540,1200
wait-until record.due 0
expect-within record.coins 31 1000)";

/// Once the service is back, the checkpoint's chest has been paid once, and the map opens none for it again.
constexpr std::string_view CheckpointKept = R"(include JOURNEYS/Steps/RestartIntoTheVillage.journey
expect-within record.coins 31 1000
scene BlimksMiniMap
wait-until minimap.ready yes
expect popup none
expect record.due 0
expect minimap.progress 4
expect-within record.coins 31 1000)";

/// The minimap event from the start of an outage, after a first start that read the events' tables: its map opens and
/// its checkpoint's level is won as in the middle of one (LEVEL_OUT), or, where the event cannot run while the service
/// is out, it is not offered and nothing of it is lost, and the level is won once the service is back (LEVEL_BACK).
constexpr std::string_view MinimapLevelFromTheStartScript = R"(
MINIMAP_DUE
BREAK
include JOURNEYS/Steps/RestartIntoTheVillage.journey
LEVEL_OUT
include JOURNEYS/Steps/RestartIntoTheVillage.journey
KEPT_OUT
MEND
include JOURNEYS/Steps/RestartIntoTheVillage.journey
LEVEL_BACK
CHECKPOINT_KEPT
)";

/// The minimap event won, its prize paid in the village, and the event over.
constexpr std::string_view MinimapWon = R"(expect minimap.event TrailOfTheMoth
set minimap.progress 10
scene Collection
wait-until popup RewardSequencePopup
village-idle
expect minimap.played TrailOfTheMoth
expect record.due 0
expect record.placements 3)";

/// The map hub's shop: a coin pack bought from the start of an outage, and from its middle, between the pack's button
/// and the store's own. It is paid once or not at all and kept over restarts, and while the store is out of reach
/// every pack still answers, if only to say that its purchase did not go through.
constexpr std::string_view MapShopScript = R"(
scene NewTitle
new-player
set level 5
set coins 500
tap Ready/Pulse/Play
wait-map
BREAK
tap ShopTab
BUY
restart
wait-for Ready/Pulse/Play
expect coins AFTER_START
tap Ready/Pulse/Play
wait-map
tap ShopTab
ANSWERS
MEND
restart
wait-for Ready/Pulse/Play
expect coins AFTER_START
tap Ready/Pulse/Play
wait-map
tap ShopTab
tap Coins2/Buy
wait-for "Buy"
BREAK
tap "Buy"
CLOSE
expect coins AFTER_MIDDLE
restart
wait-for Ready/Pulse/Play
expect coins AFTER_MIDDLE
MEND
restart
wait-for Ready/Pulse/Play
expect coins AFTER_MIDDLE
)";

/// A pack's purchase answered at the store's own dialog with ANSWER ("Buy" or "Cancel"), to the popup that says how it
/// went (CLOSE).
constexpr std::string_view PackAtTheStore = R"(tap Coins2/Buy
wait 3
either ProcessingPopupPurchase
tap "ANSWER"
CLOSE)";

/// A pack's purchase that the store refuses before its own dialog.
constexpr std::string_view PackRefused = R"(tap Coins2/Buy
wait 3
PURCHASE_FAILED)";

constexpr std::string_view PurchaseDone = R"(either PurchaseNotification
tap Actions/Continue
wait-until popup none)";

constexpr std::string_view PurchaseFailed = R"(either PurchaseFail
tap PurchaseFail/Panel/Actions/Okay
wait-until popup none)";

/// One case: the service that breaks ("network" for all of them at once) and how.
struct Case {
    std::string service;
    std::string mode;

    /// Whether the outage takes in that service.
    [[nodiscard]] bool Hits(std::string_view name) const { return service == name || service == "network"; }
    /// Whether that service cannot be reached at all, rather than late.
    [[nodiscard]] bool Cuts(std::string_view name) const { return Hits(name) && mode != "Slow"; }
    [[nodiscard]] bool Slows(std::string_view name) const { return Hits(name) && mode == "Slow"; }
    /// Every service down: the device is offline, as the game can tell without a call.
    [[nodiscard]] bool Offline() const { return service == "network" && mode == "Down"; }
};

/// A popup that comes to the front at rest, and the tap that closes it.
std::string Shows(std::string_view popup, std::string_view close) {
    return fmt::format("either {}\ntap {}", popup, close);
}

/// What a feature says where it cannot do without the service: "No connection".
constexpr std::string_view NoConnection = "either FbNoInternetPopup\ntap FbNoInternetPopup/Panel/Ok";

/// No popup comes, not even a little later.
constexpr std::string_view NoPopup = "wait 2\nexpect popup none";

/// The minimap event needs the server's time, and live-ops constants that are loaded (a garbled answer leaves them
/// unloaded, where one that does not come leaves the built-in ones): without them it is not offered, and nothing of
/// it is lost.
bool MinimapWaits(const Case& outage) {
    return outage.Cuts("Time") || (outage.service == "LiveOps" && outage.mode == "Garbage");
}

/// The choose-one event is on only with the live-ops constants that switch it on: a garbled answer leaves them
/// unloaded, and the event off until they come.
bool ChooseOneWaits(const Case& outage) {
    return outage.Hits("LiveOps") && outage.mode == "Garbage";
}

/// The area challenge is saved at the village's entry only once its table has come and the server's time is known.
bool ChallengeWaits(const Case& outage) {
    if (outage.service == "Storage" || outage.service == "Time") {
        return true;
    }
    return outage.service == "network" || outage.Cuts("Content") || outage.Cuts("Backend");
}

/// Whether the live-ops service answers, if late: its constants (the link's coins among them) and its in-app
/// messages come.
bool LiveOpsAnswers(const Case& outage) {
    return !outage.Cuts("LiveOps");
}

/// The village's coin store opens with the store's products and the tables that lay it out, the downloaded ones and
/// the live-ops resources; without them, or while the store is late, it says that it cannot.
bool CoinStoreOpens(const Case& outage) {
    return !outage.Hits("Store") && !outage.Cuts("Content") && !outage.Cuts("Storage") && !outage.Cuts("Backend") &&
           LiveOpsAnswers(outage);
}

/// A streak event goes by the player's cohort, a live-ops constant: without the constants, out or still to come, the
/// default cohort's event runs, and its popup comes at the village's next entry that has no other popup of its own;
/// so it does while the cloud player store is slow.
bool StreakEventRuns(const Case& outage) {
    return outage.service == "LiveOps" || (outage.service == "PlayerStore" && outage.mode == "Slow");
}

/// A level won from the village, back through its tally; once the streak event's popup has had its entry, it comes
/// before the tally where the event runs.
std::string WinBackToTheVillage(bool streakBeforeTheTally) {
    return std::string("win\n") +
           (streakBeforeTheTally ? "either StreakEventPopup\ntap StreakEventPopup/Panel/Bottom\n" : "") +
           "either MissionTallyPopup\ntap Panel/Collect/Go\nwait-scene Collection\nwait-gone \"Loading...\"";
}

/// The streak event's popup, at the entry after the day's gift's, where the event runs.
std::string StreakAtTheEntry(const Case& outage) {
    return StreakEventRuns(outage) ? "either StreakEventPopup\ntap StreakEventPopup/Panel/Close" : "";
}

/// A script of the area challenge with its shared steps in place; its progress between the 20th rival and the 21st.
std::string ChallengeScript(std::string_view script) {
    const std::string steps =
        Strings::Replace(Strings::Replace(script, "IN_THE_VILLAGE", AtLevel22), "RANK_CHEST_PAID", RankChestPaid);
    return Strings::Replace(Strings::Replace(steps, "ENTER", EnterDaysOn), "RANKED", "111200");
}

/// The area challenge's script made the level-cap challenge's, which counts wins: with 38 the player ranks 99th,
/// within the first hundred, whose chest gives no coins (the day's gift beside it gives 27) but nine hours of hearts,
/// and the challenge that follows is Brusk's blue one.
std::string LevelCapOf(std::string script) {
    for (const auto& [area, cap] : {std::pair{"IN_THE_VILLAGE", AtTheCap},
                                    {"challenge.area.", "challenge.cap."},
                                    {"AreaPopBubbles_Jungle", "BruskWinLevels_1"},
                                    {"AreaWinLevels_Beach", "BruskPopBlue_2\nexpect-visible Hearts/Heart/Unlimited"},
                                    {"record.coins 1028", "record.coins 1027"},
                                    {"SafeArea/Right/AreaChallenge", "SafeArea/Right/BrusksChallenge"},
                                    {"AreaChallengeEndPopup", "ChallengeEndPopup"}}) {
        script = Strings::Replace(script, area, cap);
    }
    return Strings::Replace(script, "RANKED", "38");
}

std::vector<std::string> ServiceNames() {
    const auto& services = EnumTableOf(Service{}).Names();
    std::vector<std::string> names(services.begin(), services.end());
    names.emplace_back("network");
    return names;
}

std::string ThePlayer(const Case&) {
    return std::string(Script);
}

std::string ANewPlayer(const Case&) {
    std::string script(NewPlayerScript);
    for (const char* level : {"2", "4"}) {
        script = Strings::Replace(script, std::string("ON_TO ") + level, Strings::Replace(OnTo, "LEVEL", level));
    }
    return script;
}

std::string TheVillage(const Case&) {
    return Strings::Replace(VillageScript, "TO_THE_GLADE", ToTheGlade);
}

std::string TheVillagesFlows(const Case& outage) {
    std::string script =
        Strings::Replace(VillageHubScript, "WIN_BACK_AGAIN", WinBackToTheVillage(StreakEventRuns(outage)));
    script = Strings::Replace(Strings::Replace(script, "WIN_BACK", WinBackToTheVillage(false)), "STREAK_AT_ENTRY",
                              StreakAtTheEntry(outage));
    // Offline, the friends and the events say so at once; elsewhere they open, with what they could reach.
    script =
        Strings::Replace(script, "FRIENDS_ANSWER",
                         outage.Offline() ? NoConnection : Shows("LeaderboardPopup", "LeaderboardPopup/Panel/Close"));
    script = Strings::Replace(script, "EVENTS_ANSWER",
                              outage.Offline() ? NoConnection
                                               : Shows("EventsCalendarPopup", "EventsCalendarPopup/Panel/Close"));
    return Strings::Replace(script, "STORE_ANSWER",
                            CoinStoreOpens(outage) ? Shows("CoinStoreV2Popup", "CoinStoreV2Popup/Panel/Close")
                                                   : std::string(NoConnection));
}

std::string TheVillagesPopups(const Case&) {
    return std::string(VillagePopupsScript);
}

std::string VillageLevelsAbove27(const Case&) {
    std::string script(VillageLevelsAbove27Script);
    for (const int index : {29, 30}) {
        const std::string won = Strings::Replace(VillageLevelWon, "NUMBER", std::to_string(index + 1)) +
                                RestartsOverTheOutage("expect record.level INDEX");
        script = Strings::Replace(script, fmt::format("LEVEL_WON {}", index),
                                  Strings::Replace(won, "INDEX", std::to_string(index)));
    }
    return script;
}

std::string AQuest(const Case&) {
    return Strings::Replace(QuestScript, "IN_THE_VILLAGE", AtLevel22);
}

std::string TheEvents(const Case& outage) {
    const bool waits = MinimapWaits(outage);
    std::string script = Strings::Replace(EventsScript, "SEASONAL_CHEST", SeasonalChest);
    script = Strings::Replace(script, "MINIMAP_OUT", waits ? "expect minimap.event none" : MinimapWon);
    script = Strings::Replace(script, "MINIMAP_BACK", waits ? MinimapWon : "");
    // From the start of the outage the choose-one run needs its switch from the live-ops constants.
    script = Strings::Replace(script, "CHOOSE_ONE_OUT",
                              ChooseOneWaits(outage) ? "expect choose-one.on no"
                                                     : Strings::Replace(ChooseOneRun, "BETWEEN_BOXES", ""));
    return Strings::Replace(script, "CHOOSE_ONE_RUN", Strings::Replace(ChooseOneRun, "BETWEEN_BOXES", "BREAK"));
}

std::string APurchase(const Case&) {
    return std::string(PurchaseScript);
}

std::string TheCloudCopy(const Case&) {
    return std::string(CloudSyncScript);
}

/// The reward popup of a sign-in's link, closed.
constexpr std::string_view LinkRewarded =
    "either FacebookLoginRewardPopup\ntap FacebookLoginRewardPopup/Panel/Ok\nwait 2";

std::string ASignIn(const Case& outage) {
    // With the live-ops constants out the link's coins are not known: the device's link offers none, and the social
    // network's, the first whose sync goes through, offers them.
    const bool known = LiveOpsAnswers(outage);
    const bool cut = outage.Cuts("PlayerStore");
    std::string script = Strings::Replace(SignInScript, "LINK_COINS", known ? "700" : "200");
    script = Strings::Replace(script, "LINKED_ANSWER", known ? LinkRewarded : NoPopup);
    // The social network's sign-in from the friends leaderboard, whose sync breaks where the player store is cut off.
    script = Strings::Replace(script, "SIGNED_IN_AGAIN_ANSWER", !known && cut ? LinkRewarded : NoPopup);
    // Where its sync broke, the friends leaderboard stays behind the notice; elsewhere it has closed with the sign-in.
    return Strings::Replace(script, "SIGNED_IN_ANSWER",
                            cut ? std::string(NoConnection) + "\nwait 2\n" +
                                      Shows("LeaderboardPopup", "LeaderboardPopup/Panel/Close")
                                : (known ? NoPopup : LinkRewarded));
}

/// The mailbox's scripts, opened on the friends' mail.
std::string MailScript(std::string_view opened, std::string_view rest) {
    return Strings::Replace(opened, "MAIL_OPENS", MailboxOnTheMail) + std::string(rest);
}

std::string TheMailbox(const Case& outage) {
    const bool cut = outage.Cuts("PlayerStore");
    const auto refused = [](std::string_view row) { return Strings::Replace(MailRefused, "ROW", row); };
    std::string script = MailScript(MailboxOpened, MailboxScript) + RestartsOverTheOutage("expect hearts HEARTS") +
                         std::string(MailboxReopened) + "GIFT_AGAIN\n" + std::string(GiftGivenOnce);
    script = Strings::Replace(script, "GIFT_ANSWER", cut ? refused("pipkin-life") : "wait-gone pipkin-life/Action");
    script = Strings::Replace(script, "ASK_ANSWER", cut ? refused("thistle-ask") : "wait-gone thistle-ask/Action");
    script = Strings::Replace(script, "HEARTS", cut ? "2" : "3");
    return Strings::Replace(script, "GIFT_AGAIN",
                            cut ? "tap pipkin-life/Action\nwait-gone pipkin-life/Action\nexpect hearts 3"
                                : "expect-hidden pipkin-life/Action");
}

std::string AGiftAcceptedOverARestart(const Case& outage) {
    // The answer has not come by the restart where the player store is out or slow; elsewhere it has.
    const bool unanswered = outage.Hits("PlayerStore");
    std::string script = MailScript(MailboxOpened, AcceptOverARestartScript) +
                         RestartsOverTheOutage("expect hearts HEARTS") + "expect mail.due none" +
                         std::string(MailboxReopened) + "GIFT_AFTER\n" + std::string(GiftGivenOnce);
    script = Strings::Replace(script, "HEARTS", unanswered ? "2" : "3");
    return Strings::Replace(script, "GIFT_AFTER",
                            unanswered ? "tap pipkin-life/Action\nwait-gone pipkin-life/Action\nexpect hearts 3"
                                       : "expect-hidden pipkin-life/Action");
}

std::string AMailboxOpenedInTheOutage(const Case& outage) {
    const bool cut = outage.Cuts("PlayerStore");
    // Long enough for a slow cloud to have given a new player an id, under which the mail is asked for.
    const std::string opened = Strings::Replace(MailboxOpened, "tap Left/Mail", "wait 20\ntap Left/Mail");
    std::string script = "BREAK\n" + Strings::Replace(opened, "MAIL_OPENS", cut ? MailUnreached : MailReached) +
                         RestartsOverTheOutage("expect hearts HEARTS") + std::string(MailboxReopened) + "GIFT_AGAIN\n" +
                         std::string(GiftGivenOnce);
    script = Strings::Replace(script, "HEARTS", cut ? "2" : "3");
    return Strings::Replace(script, "GIFT_AGAIN",
                            cut ? "tap pipkin-life/Action\nwait-gone pipkin-life/Action\nexpect hearts 3"
                                : "expect-hidden pipkin-life/Action");
}

/// The end of a challenge in the outage: its popup, whose Collect pays the rank chest, or, where the cloud player
/// store cannot be reached, the word that it cannot, and the chest stays due.
std::string EndAnswered(std::string script, const Case& outage) {
    return Strings::Replace(script, "END_ANSWER",
                            outage.Cuts("PlayerStore")
                                ? std::string(NoConnection)
                                : Shows("AreaChallengeEndPopup", "AreaChallengeEndPopup/Panel/Collect"));
}

std::string AChallengesEnd(const Case& outage) {
    return EndAnswered(ChallengeScript(ChallengeEndScript), outage);
}

std::string AChallengesStart(const Case& outage) {
    const std::string saved = ChallengeWaits(outage) ? "none" : "AreaPopBubbles_Jungle";
    return Strings::Replace(ChallengeScript(ChallengeStartScript), "SAVED_OUT", "expect challenge.area.id " + saved);
}

std::string ALevelCapChallenge(const Case& outage) {
    // The level-cap challenge is one piece with the area challenge, and waits for the same.
    const bool waits = ChallengeWaits(outage);
    // The first endless level won brings the live-ops service's message where that answers; the next ones none.
    const auto endless = [&](bool first, std::string_view inLevel) {
        const std::string message = first && LiveOpsAnswers(outage) ? "either InAppMessage\ntap \"Bring it on\"" : "";
        return Strings::Replace(Strings::Replace(EndlessLevel, "IN_LEVEL", inLevel), "MESSAGE_ANSWER", message);
    };
    std::string script =
        std::string(LevelCapScript) +
        Strings::Replace(Strings::Replace(ChallengeEndScript, "IN_THE_VILLAGE", ""), "RANK_CHEST_PAID", RankChestPaid);
    script = Strings::Replace(script, "CAP_OUT", waits ? "expect challenge.cap.id none" : endless(true, ""));
    script = Strings::Replace(script, "ENDLESS_MIDDLE", endless(waits, "BREAK\nshoot 90"));
    const auto wins = [](int count) {
        return RestartsOverTheOutage("expect challenge.cap.progress " + std::to_string(count));
    };
    script = Strings::Replace(script, "OVER_RESTARTS_OUT", wins(waits ? 0 : 1));
    script = Strings::Replace(script, "OVER_RESTARTS_MIDDLE", wins(waits ? 1 : 2));
    return LevelCapOf(EndAnswered(Strings::Replace(script, "ENTER", EnterDaysOn), outage));
}

std::string AFriendsVillage(const Case& outage) {
    const bool cut = outage.Cuts("PlayerStore");
    // Offline, the village says at once that the friends cannot be reached; where only the player store is, the
    // leaderboard opens and says so.
    const std::string friends =
        outage.Offline() ? std::string(NoConnection) : Shows("LeaderboardPopup", "LeaderboardPopup/Panel/Close");
    const std::string unreached =
        outage.Offline() ? std::string(NoConnection)
                         : "either LeaderboardPopup\nexpect-visible \"Your friends' rankings cannot be reached just "
                           "now.\"\nexpect-hidden \"Pipkin\"\ntap LeaderboardPopup/Panel/Close";
    const std::string visit = std::string(VisitPipkin) +
                              "\nexpect-visible \"Pipkin\"\nexpect-hidden Unavailable/Label\n" +
                              std::string(FriendsHome);
    std::string script =
        Strings::Replace(FriendsVillageScript, "FRIENDS_OUT",
                         cut ? Strings::Replace(FriendsUnreached, "FRIENDS_UNREACHED", unreached) : visit);
    script = Strings::Replace(script, "FRIEND_SHOWN",
                              cut ? "expect-visible Unavailable/Label" : "expect-hidden Unavailable/Label");
    script = Strings::Replace(script, "HOME", FriendsHome);
    script = Strings::Replace(script, "VISIT", VisitPipkin);
    return Strings::Replace(script, "FRIENDS_ANSWER", friends);
}

/// A minimap script with its shared steps in place.
std::string MinimapScript(std::string script) {
    for (const auto& [name, steps] : {std::pair{"MINIMAP_DUE", MinimapDue},
                                      {"MINIMAP_OPENED", MinimapOpened},
                                      {"CHECKPOINT_WON", CheckpointWon},
                                      {"CHECKPOINT_KEPT", CheckpointKept}}) {
        script = Strings::Replace(script, name, steps);
    }
    return script;
}

std::string AMinimapLevel(const Case&) {
    return MinimapScript(std::string(MinimapLevelScript));
}

std::string AMinimapLevelFromTheStart(const Case& outage) {
    const bool waits = MinimapWaits(outage);
    const std::string level = std::string(MinimapOpened) + "\n" + std::string(CheckpointWon);
    std::string script = Strings::Replace(MinimapLevelFromTheStartScript, "LEVEL_OUT",
                                          waits ? "expect minimap.event none\nexpect-hidden Minimap/Button" : level);
    script =
        Strings::Replace(script, "KEPT_OUT",
                         waits ? "expect minimap.progress 3\nexpect record.due 0\nexpect record.coins 0"
                               : "expect minimap.progress 4\nexpect record.due 0\nexpect-within record.coins 31 1000");
    script = Strings::Replace(script, "LEVEL_BACK", waits ? "wait-until minimap.event TrailOfTheMoth\n" + level : "");
    return MinimapScript(script);
}

std::string TheMapsShop(const Case& outage) {
    // Offline the shop shows no packs, and says why; a store that cannot be reached refuses the purchase.
    const bool offline = outage.Offline();
    const bool refused = outage.Cuts("Store");
    const int afterStart = refused ? 500 : 1600;
    // Once the store's own dialog is open, its Buy pays and hands the pack over, whatever breaks after.
    const int afterMiddle = afterStart + 1100;
    const std::string closedNote = "expect-visible \"The shop is closed while you are offline.\"";
    const auto pack = [&](bool refusing, std::string_view answer, std::string_view close) {
        if (offline) {
            return closedNote;
        }
        return refusing ? std::string(PackRefused)
                        : Strings::Replace(Strings::Replace(PackAtTheStore, "ANSWER", answer), "CLOSE", close);
    };
    std::string script = Strings::Replace(MapShopScript, "BUY", pack(refused, "Buy", PurchaseDone));
    // Called off at the store's own dialog: the pack answers, and nothing is paid. After a restart with the store
    // late, its products have not come by the tap, and the purchase is refused.
    script = Strings::Replace(script, "ANSWERS", pack(refused || outage.Slows("Store"), "Cancel", PurchaseFailed));
    script = Strings::Replace(script, "PURCHASE_FAILED", PurchaseFailed);
    script = Strings::Replace(script, "CLOSE", PurchaseDone);
    script = Strings::Replace(script, "AFTER_START", std::to_string(afterStart));
    return Strings::Replace(script, "AFTER_MIDDLE", std::to_string(afterMiddle));
}

/// An outage test: its name, its script for a case, and the services that it never asks while they are out, which
/// it cannot tell apart from one another nor from no outage at all. Those have one case together, with all of them
/// down at once, rather than three each. A journey whose point only a few outages touch plays only their cases
/// (`only`): under any other outage it plays as the journeys before it do, and would prove nothing more.
struct Journey {
    std::string_view name;
    std::string (*script)(const Case&);
    std::vector<std::string_view> neverAsked;
    std::vector<Case> only;

    /// Whether it has a case of that service in that mode.
    [[nodiscard]] bool Plays(const std::string& service, const std::string& mode) const {
        if (!only.empty()) {
            return std::ranges::any_of(
                only, [&](const Case& outage) { return outage.service == service && outage.mode == mode; });
        }
        return std::ranges::count(neverAsked, service) == 0;
    }
};

/// The outages that keep the village's downloads from being confirmed as current: no table of contents from the
/// content network, no sign-in at the backend, or neither. A later village level plays under them only because a
/// file on disk counts as downloaded; under the others, and while those are only slow, its files are confirmed as
/// ever.
const std::vector<Case> DownloadsUnconfirmed = {{"Content", "Down"},    {"Content", "Garbage"}, {"Backend", "Down"},
                                                {"Backend", "Garbage"}, {"network", "Down"},    {"network", "Garbage"}};

const std::vector<Journey> Journeys = {
    {"CostsThePlayerNothing", ThePlayer, {"PlayerStore", "Consent"}},
    {"CostsANewPlayerNothing", ANewPlayer, {"Consent", "Leaderboards"}},
    {"CostsTheVillageNothing", TheVillage, {"PlayerStore", "Consent", "Leaderboards"}},
    {"CostsTheVillagesFlowsNothing", TheVillagesFlows, {"Consent", "Leaderboards"}},
    {"CostsTheVillagesPopupsNothing", TheVillagesPopups, {"Consent", "Leaderboards"}},
    {"CostsVillageLevelsAbove27Nothing",
     VillageLevelsAbove27,
     {"Storage", "Consent", "Leaderboards"},
     DownloadsUnconfirmed},
    {"CostsAQuestNothing", AQuest, {"Consent", "Leaderboards"}},
    {"CostsTheEventsNothing", TheEvents, {"Storage", "Consent", "Leaderboards"}},
    {"CostsAPurchaseNothing", APurchase, {"Storage", "Consent", "Leaderboards"}},
    {"CostsTheCloudCopyNothing", TheCloudCopy, {"Storage", "Consent", "Leaderboards"}},
    {"CostsASignInNothing", ASignIn, {"Consent", "Leaderboards"}},
    {"CostsTheMailboxNothing", TheMailbox, {"Storage", "Consent", "Leaderboards"}},
    {"CostsAGiftAcceptedOverARestartNothing", AGiftAcceptedOverARestart, {"Storage", "Consent", "Leaderboards"}},
    {"CostsAMailboxOpenedInTheOutageNothing", AMailboxOpenedInTheOutage, {"Consent", "Leaderboards"}},
    {"CostsAChallengesEndNothing", AChallengesEnd, {"Storage", "Consent", "Leaderboards"}},
    {"CostsAChallengesStartNothing", AChallengesStart, {"Consent", "Leaderboards"}},
    {"CostsALevelCapChallengeNothing", ALevelCapChallenge, {"Consent", "Leaderboards"}},
    {"CostsAFriendsVillageNothing", AFriendsVillage, {"Consent", "Leaderboards"}},
    {"CostsAMinimapLevelNothing", AMinimapLevel, {"Storage", "Consent", "Leaderboards"}},
    {"CostsAMinimapLevelFromTheStartNothing", AMinimapLevelFromTheStart, {"Storage", "Consent", "Leaderboards"}},
    {"CostsTheMapsShopNothing", TheMapsShop, {"Storage", "PlayerStore", "Consent"}},
};

/// Plays a journey's script with BREAK and MEND switching the services named: all of them down, or each as the mode
/// says. Each of them must have been asked while it was out, or must never have been, as the journey says.
void Play(const Journey& journey, const std::vector<std::string>& services, const Case& outage) {
    std::string breaking;
    std::string mending;
    for (const std::string& service : services) {
        breaking += (breaking.empty() ? "" : "\n") + fmt::format("service {} {}", service, outage.mode);
        mending += (mending.empty() ? "" : "\n") + fmt::format("service {} ok", service);
    }
    const std::string journeys = (Resources::ShareFolder() / "tests/Journeys").string();
    std::istringstream script(
        Strings::Replace(Strings::Replace(Strings::Replace(journey.script(outage), "BREAK", breaking), "MEND", mending),
                         "JOURNEYS", journeys));
    ServiceSwitch::ForgetAsked();
    try {
        Driver driver({.scene = GameOptions().scene}, std::cout);
        if (outage.mode == "Garbage") {
            driver.AllowError("OnSwrveResourcesUpdated received");
        }
        driver.RunScript(script, "Outage");
        driver.Finish();
    } catch (const DriverError& error) {
        FAIL() << error.what();
    }
    const std::set<Service> asked = ServiceSwitch::AskedWhileOut();
    for (const std::string& name : services) {
        const bool never = std::ranges::count(journey.neverAsked, name) > 0;
        const bool wasAsked = name == "network" ? !asked.empty() : asked.contains(*ParseEnum<Service>(name));
        if (never && wasAsked) {
            ADD_FAILURE() << journey.name << " asked " << name << " while it was out: give it cases of its own";
        } else if (!never && !wasAsked) {
            ADD_FAILURE() << journey.name << " never asked " << name
                          << " while it was out: its cases go with those of the services that it never asks";
        }
    }
}

class OutageCase : public testing::Test {
public:
    OutageCase(const Journey& journey, std::vector<std::string> services, Case outage)
        : m_journey(journey), m_services(std::move(services)), m_outage(std::move(outage)) {}

    void TestBody() override { Play(m_journey, m_services, m_outage); }

private:
    const Journey& m_journey;
    std::vector<std::string> m_services;
    Case m_outage;
};

void Register(const Journey& journey, std::vector<std::string> services, Case outage, const std::string& name) {
    testing::RegisterTest("Outage", fmt::format("{}/{}", journey.name, name).c_str(), nullptr, nullptr, __FILE__,
                          __LINE__, [&journey, services = std::move(services), outage = std::move(outage)] {
                              return new OutageCase(journey, services, outage);
                          });
}

/// Each journey with each service that it asks, down, slow and garbled, and once more with all that it never asks
/// down at once; or only the cases that it names. Under the sanitizers and emulation, whose run the processor and the
/// memory checks slow, only a sample of them plays: each service in each mode once, each with another journey in turn
/// that asks it, and the services that none asks in one journey's case of all it never asks. The journeys that name
/// their cases show what the others' outages, sampled, already do. The game's logic that they exercise is the same
/// on every processor, and runs in full on the host's release build.
[[maybe_unused]] const bool registered = [] {
    const std::vector<std::string> modes = {"Down", "Slow", "Garbage"};
    const auto neverAskedDown = [](const Journey& journey) {
        Register(journey, {journey.neverAsked.begin(), journey.neverAsked.end()}, {"", "Down"}, "NeverAskedDown");
    };
#ifdef BLIMKS_OUTAGE_SAMPLE
    std::vector<const Journey*> turns;
    for (const Journey& journey : Journeys) {
        if (journey.only.empty()) {
            turns.push_back(&journey);
        }
    }
    std::size_t next = 0;
    bool askedByNone = false;
    for (const std::string& service : ServiceNames()) {
        for (const std::string& mode : modes) {
            const std::size_t first = next++;
            std::size_t index = first;
            while (index < first + turns.size() && !turns[index % turns.size()]->Plays(service, mode)) {
                ++index;
            }
            if (index == first + turns.size()) {
                askedByNone = true;
                continue;
            }
            Register(*turns[index % turns.size()], {service}, {service, mode}, service + mode);
        }
    }
    if (askedByNone) {
        neverAskedDown(*turns[next % turns.size()]);
    }
#else
    for (const Journey& journey : Journeys) {
        for (const std::string& service : ServiceNames()) {
            for (const std::string& mode : modes) {
                if (journey.Plays(service, mode)) {
                    Register(journey, {service}, {service, mode}, service + mode);
                }
            }
        }
        if (journey.only.empty()) {
            neverAskedDown(journey);
        }
    }
#endif
    return true;
}();

} // namespace
} // namespace Vektal
