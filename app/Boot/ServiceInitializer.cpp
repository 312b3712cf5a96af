#include "app/Boot/ServiceInitializer.h"

#include "BubbleShooterFramework/Device/QualitySettingsManager.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Network/ServerTime.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Views/ToolTipService.h"
#include "app/Boot/PredownloadAssets.h"
#include "publisher/Sdk/PublisherServices.h"
#include "services/Backend/FirebaseManager.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Quests/MissionService.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

void ServiceInitializer::Initialize() {
    BlimksSaveService::CreateInstance();
    FirebaseManager::CreateInstance();

    // TODO(wire): DownloadManager::CreateInstance(), and `downloadManager` below is its instance.

    // TODO(wire): BlimksSaveService::Instance()->InitDynamo(downloadManager).

    NewPopupService::CreateInstance();
    ToolTipService::CreateInstance();
    // TODO(village): CollectionNpcGraphicLoader::CreateInstance().
    // TODO(store): IAMSaleManager::CreateInstance().

    IDownloadManager* downloadManager = nullptr;

    MissionService::CreateInstance(BlimksSaveService::Instance());
    // TODO(village): NpcItemPriceABTesting::CreateInstance(downloadManager).

    // TODO(wire): ContentDownloadManager::CreateInstance(downloadManager).

    // TODO(store): IAPBundleManager::CreateInstance(downloadManager).
    // TODO(events): UnlimitedHeartsEventManager::CreateInstance(downloadManager).
    Localization::CreateInstance(downloadManager);

    // TODO(wire): EssentialCDNFilesManager::CreateInstance(downloadManager).

    PredownloadAssets::Initialize(downloadManager);

    // TODO(wire): LevelDatabase::Initialize, with the download manager, the constants and the player's progress.

    // TODO(minimap): MinimapEventManager::CreateInstance(saveService, downloadManager).
    // TODO(rewards): RewardSystemService::CreateInstance(saveService, downloadManager).
    // TODO(challenges): ChallengeManager::CreateInstance(saveService, downloadManager).
    // TODO(challenges): AreaChallengeManager::CreateInstance(saveService, downloadManager).
    // TODO(events): SeasonalEventManager::CreateInstance(saveService, downloadManager).
    // TODO(events): StreakEventsManager::CreateInstance(saveService, downloadManager).
    // TODO(events): ChooseOneEventManager::CreateInstance(saveService, downloadManager).
    // TODO(tutorial): FtueManager::CreateInstance(saveService, popupService).
    // TODO(village): BlimksRequestService::CreateInstance(saveService).
    // TODO(store): StoreItemManager::CreateInstance(downloadManager).
    // TODO(village): BlimksCollectionMissionManager::CreateInstance().
    // TODO(village): CostumesManager::CreateInstance(saveService).
    LocationManager::CreateInstance(BlimksSaveService::Instance(), downloadManager);
    PublisherServices::Create(downloadManager);
}

void ServiceInitializer::InitializeAfterFirstScene() {
    QualitySettingsManager::CreateInstance();
    ServerTime::CreateInternetChecker();

    // TODO(store): create the BlimksPurchaseServiceInitializer, unless the scene holds one.

    // TODO(tools): the debug options' OnStartup.
}

} // namespace Vektal
