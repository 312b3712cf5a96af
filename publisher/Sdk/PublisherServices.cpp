/*
 * Creates the publisher's nodes and connects the game's events to the analytics, the ads and the
 * messages. Create makes two prefabs, then hands the SDK's node to four functions that subscribe
 * handlers under it as owner. From then on control comes from the events: the game's code raises
 * them, and the handlers here translate the arguments into publisher calls. The per-level figures
 * go to the current UserLevelStats instead of being sent from here.
 */
#include "publisher/Sdk/PublisherServices.h"

#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Network/NetworkServiceErrorHandler.h"
#include "BubbleShooterFramework/Shooter/BubbleShooter.h"
#include "BubbleShooterFramework/Shooter/TurnActions.h"
#include "engine/Data/Prefab.h"
#include "engine/Util/Saturating.h"
#include "publisher/Ads/Advertising.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Analytics/FirebaseConstants.h"
#include "publisher/LevelStats/ABTesting.h"
#include "publisher/LevelStats/UserLevelStats.h"
#include "publisher/MapHub/AnalyticsManager.h"
#include "publisher/Messages/IAM.h"
#include "publisher/Sdk/HalvexInitializer.h"
#include "publisher/Sdk/PlayerRecord.h"
#include "services/Constants/GameConstants.h"
#include "services/PlayerStore/PlayerReports.h"
#include "services/Saves/BlimkInventory.h"

namespace Vektal {
namespace {

using Halvex::Advertising;
using Halvex::Analytics;

// Covers a level from its loading to its start. The swap counter is attached while the level
// loads, because the queue belongs to the shooter that the event brings.
void FollowLevels(const Object* owner) {
    BubbleShooter::LevelLoadingEvent.Add(owner, [](BubbleShooter* shooter, const ILevelData* level) {
        FirebaseConstants::LevelStart(shooter, *level);
        BubbleQueue* queue = shooter->GetBubbleQueue();
        // Serves only as the owner key of the swap handler, so that RemoveAll takes away this
        // handler and not those other owners have added to the queue.
        const auto* counter = Halvex::HalvexInitializer::Instance();
        // A shooter may load a second level with the same queue.
        queue->BubbleSwapEvent.RemoveAll(counter);
        // Without the removal above, a queue used for two levels would carry two handlers, and one
        // swap would count as 2 colour changes.
        queue->BubbleSwapEvent.Add(counter, [] { ++UserLevelStats::Current().colorChanges; });
    });
    BubbleShooterLevelStartEvent::LevelStartEvent.Add(owner, Analytics::LevelStart_Event);
    BubbleShooterShowAdBanner::BannerWantedEvent.Add(owner, Advertising::ShowAdBanner);
}

void FollowScenes(const Object* owner) {
    // The counterpart of the banner request in FollowLevels: the banner is taken down before the
    // next level loads.
    LoadingScreen::PreLoadLevelEvent.Add(owner, Advertising::DestroyAdBanner);
    LoadingScreen::LoadEndedEvent.Add(owner, [](const std::string& scene) {
        // The map hub changes scenes without starting a measurement.
        if (Analytics::IsTrackingLoadTime()) {
            Analytics::EndTrackLoadTime();
        }
        // The funnel step is sent each time this scene finishes loading, whether or not a load
        // time was being measured.
        if (scene == "BlimksGameplay") {
            Analytics::Funnel_event(FunnelEvents::GAMEPLAY_SCREEN_LOADED);
        }
    });
    NetworkServiceErrorHandler::ConnectionLostEvent.Add(owner, [] {
        // A lost connection is reported only for players whose record shows no completed level;
        // from level 1 on it is passed over.
        if (Halvex::ReadPlayerRecord().lastLevelCompleted < 1) {
            Analytics::Basic_Event("ConnectionLost");
        }
    });
    GameConstants::ConstantsLoadedEvent.Add(owner, Analytics::ABTest_Event);
}

// The values are handed over by position, so their order has to match the parameters of the
// AnalyticsManager functions; a swapped pair of numbers would compile and be reported under the
// wrong names.
void FollowCorePlayerStore(const Object* owner) {
    PlayerReports::ResourceBalanceEvent.Add(owner, [](const PlayerReports::ResourceBalance& balance) {
        AnalyticsManager::SendEvent_ResourceBalance(balance.coins, balance.stars, balance.aimLine, balance.dragonfly,
                                                    balance.extraBubbles, balance.rainbowBubble, balance.horizontalZap,
                                                    balance.verticalWhirl, balance.colorClear);
    });
    PlayerReports::TutorialProgressEvent.Add(owner, [](const PlayerReports::TutorialProgress& progress) {
        AnalyticsManager::SendEvent_FTUE(progress.step, progress.start, progress.end);
    });
    PlayerReports::UnlimitedLivesEvent.Add(owner, AnalyticsManager::SendEvent_UnlimitedLives);
}

// Coins and berries have two events each: one for the reported change and one for the balance,
// which updates the currency known to the analytics. Spent coins also add to the soft currency
// total of the current level statistics.
void FollowCollectionRecord(const Object* owner) {
    BlimkInventory::CoinsReported.Add(owner, Analytics::Coins_Event);
    BlimkInventory::BerriesReported.Add(owner, Analytics::Blimkberries_Event);
    BlimkInventory::CoinBalanceReported.Add(owner, Analytics::UpdateCoinCurrency);
    BlimkInventory::BerryBalanceReported.Add(owner, Analytics::UpdateBlimkberryCurrency);
    BlimkInventory::CoinsSpent.Add(
        owner, [](int amount) { AddSaturating(UserLevelStats::Current().currencySpentSoft, amount); });
    BlimkInventory::MessageRequested.Add(owner, [](const std::string& trigger) { Halvex::IAM::Request(trigger); });
    BlimksPlayerData::OnNpcUnlocked.Add(owner, Analytics::UpdatePlayerInventory);
}

} // namespace

void PublisherServices::Create(IDownloadManager* downloadManager) {
    // The initializer's instance marks the work as done. A second call would otherwise make the
    // prefabs again and subscribe each handler twice, doubling the events sent.
    if (Halvex::HalvexInitializer::Instance() != nullptr) {
        return;
    }
    Instantiate(Prefab::Load("Publisher/MapHub"));
    // The SDK's log tags each message with its speaker's node and type, and leaves out the node of this name.
    const Node* sdk =
        Instantiate(Prefab::Load("Publisher/Halvex"), nullptr, [](Node& node) { node.SetName("Halvex"); });
    FollowLevels(sdk);
    FollowScenes(sdk);
    FollowCorePlayerStore(sdk);
    FollowCollectionRecord(sdk);
    // Without a download manager the check for updated bubble counts is left out, and everything
    // else is set up the same.
    if (downloadManager != nullptr) {
        ABTesting::Instance()->CheckCdnForUpdatedBubbleCounts(downloadManager);
    }
}

} // namespace Vektal
