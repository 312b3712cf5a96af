/*
 * Builds the game's long-lived services in two stages, which RegisterBoot hooks in before and
 * after the first scene. The save service and the download manager come first, because most of the
 * others are handed one or both of them. Each service is then reached through its static instance,
 * so nothing is returned or kept here. A new service belongs below everything it is given.
 */
#include "app/Boot/ServiceInitializer.h"

#include "Blimks/Challenges/ChallengeManager.h"
#include "Blimks/Events/ChooseOne/ChooseOneEventManager.h"
#include "Blimks/Events/Seasonal/SeasonalEventManager.h"
#include "Blimks/Events/StreakEventsManager.h"
#include "Blimks/Events/UnlimitedHeartsEvents.h"
#include "Blimks/Minimap/MinimapEventManager.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Shell/ReminderSources.h"
#include "Blimks/Store/BlimksPurchaseServiceInitializer.h"
#include "Blimks/Store/IAPBundleManager.h"
#include "Blimks/Store/Sales/FlashSale.h"
#include "Blimks/Store/StoreItemManager.h"
#include "Blimks/Tutorial/FtueManager.h"
#include "Blimks/Village/Costumes/CostumesManager.h"
#include "Blimks/Village/Figures/CollectionNpcGraphicLoader.h"
#include "Blimks/Village/Missions/BlimksCollectionMissionManager.h"
#include "Blimks/Village/Requests/BlimksRequestService.h"
#include "BubbleShooterFramework/Device/QualitySettingsManager.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Network/ServerTime.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Views/ToolTipService.h"
#include "app/Boot/PredownloadAssets.h"
#include "publisher/Messages/IAMBlocker.h"
#include "publisher/Sdk/PublisherServices.h"
#include "services/Backend/FirebaseManager.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Catalogues/NpcItemPriceABTesting.h"
#include "services/Downloads/ContentDownloadManager.h"
#include "services/Downloads/DownloadManager.h"
#include "services/Downloads/EssentialCDNFilesManager.h"
#include "services/Downloads/LevelServices.h"
#include "services/Quests/MissionService.h"
#include "services/Saves/BlimksSaveService.h"
#include "tools/DebugConsole/DebugConsole.h"

namespace Vektal {

void ServiceInitializer::Initialize() {
    // The save service exists before the download manager does, so it cannot get it on creation;
    // InitDynamo hands it over as a second step.
    BlimksSaveService::CreateInstance();
    FirebaseManager::CreateInstance();
    DownloadManager::CreateInstance();
    // Read only after the creation above. Some services take it as a pointer and others as a
    // reference, and the reference needs it to be there.
    DownloadManager* downloadManager = DownloadManager::Instance();
    BlimksSaveService::Instance()->InitDynamo(*downloadManager);

    // These four take no arguments, so the calls do not show what they rely on; look at the
    // classes before moving one. The popup service must in any case stay above FtueManager, which
    // is given its instance.
    NewPopupService::CreateInstance();
    ToolTipService::CreateInstance();
    CollectionNpcGraphicLoader::CreateInstance();
    IAMSaleManager::CreateInstance();

    MissionService::CreateInstance(BlimksSaveService::Instance());
    NpcItemPriceABTesting::CreateInstance(*downloadManager);
    ContentDownloadManager::CreateInstance(*downloadManager);
    IAPBundleManager::CreateInstance(*downloadManager);
    UnlimitedHeartsEventManager::CreateInstance(downloadManager);
    Localization::CreateInstance(downloadManager);
    EssentialCDNFilesManager::CreateInstance(*downloadManager);
    // This creates no service. If the manager is not ready yet, it leaves a listener behind and
    // the start goes on.
    PredownloadAssets::Initialize(downloadManager);
    // The level database gets its source of levels from outside, as a shared object that nothing
    // here holds on to.
    LevelDatabase::Initialize(std::make_shared<LevelServices>(*downloadManager));

    // From here to ChooseOneEventManager each manager gets the same pair, saves and downloads. The
    // arguments set no order among the seven.
    MinimapEventManager::CreateInstance(BlimksSaveService::Instance(), downloadManager);
    RewardSystemService::CreateInstance(BlimksSaveService::Instance(), downloadManager);
    ChallengeManager::CreateInstance(BlimksSaveService::Instance(), downloadManager);
    AreaChallengeManager::CreateInstance(BlimksSaveService::Instance(), downloadManager);
    SeasonalEventManager::CreateInstance(BlimksSaveService::Instance(), downloadManager);
    StreakEventsManager::CreateInstance(BlimksSaveService::Instance(), downloadManager);
    ChooseOneEventManager::CreateInstance(BlimksSaveService::Instance(), downloadManager);
    FtueManager::CreateInstance(BlimksSaveService::Instance(), NewPopupService::Instance());
    BlimksRequestService::CreateInstance(BlimksSaveService::Instance());
    StoreItemManager::CreateInstance(*downloadManager);
    BlimksCollectionMissionManager::CreateInstance();
    CostumesManager::CreateInstance(BlimksSaveService::Instance());
    LocationManager::CreateInstance(BlimksSaveService::Instance(), downloadManager);
    PublisherServices::Create(downloadManager);
    // Takes no argument and creates no instance here. It runs when all the managers above have
    // been created, and should stay below any that it draws on.
    AttachReminderSources();
    IAMBlocker::CreateInstance();
}

// Runs from the registry's list for after the first scene. Nothing in Initialize may count on what
// is created here.
void ServiceInitializer::InitializeAfterFirstScene() {
    QualitySettingsManager::CreateInstance();
    ServerTime::CreateInternetChecker();

    BlimksPurchaseServiceInitializer::CreateInstance();

    DebugConsole::OnStartup();
}

} // namespace Vektal
