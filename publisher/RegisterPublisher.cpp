#include "engine/Core/Registry.h"
#include "engine/Data/Fields.h"
#include "publisher/Ads/AdService.h"
#include "publisher/Ads/Advertising.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/LevelStats/ABTesting.h"
#include "publisher/LevelStats/UserLevelStats.h"
#include "publisher/MapHub/AdManager.h"
#include "publisher/MapHub/AnalyticsManager.h"
#include "publisher/MapHub/EngineAnalyticsManager.h"
#include "publisher/Messages/Deeplinks.h"
#include "publisher/Messages/IAM.h"
#include "publisher/Messages/IAMBlocker.h"
#include "publisher/Notifications/LocalNotifications.h"
#include "publisher/PersonalData/ConsentManager.h"
#include "publisher/PersonalData/DataCollection.h"
#include "publisher/PersonalData/EventQueues.h"
#include "publisher/Privacy/AdConsentPopup.h"
#include "publisher/Privacy/AdvertisementConsentPopup.h"
#include "publisher/Privacy/AgeGatedElement.h"
#include "publisher/Privacy/LegalLinks.h"
#include "publisher/Sdk/CoroutineRunner.h"
#include "publisher/Sdk/HalvexInitializer.h"
#include "publisher/Sdk/HalvexLog.h"
#include "publisher/Sdk/HalvexUtility.h"
#include "publisher/Transactional/TransactionalManager.h"

namespace Vektal {

void RegisterPublisher(Registry& registry) {
    using namespace Halvex;
    registry.Add<HalvexInitializer, HalvexLog, HalvexLogSettings, HalvexUtility, CoroutineRunner>();
    registry.Add<Analytics, Advertising, AdService, IAM, Deeplinks, UserLevelStats, ABDebugDisplay>();
    registry.Add<AdManager, AnalyticsManager, EngineAnalyticsManager, LocalNotifications>();
    registry.Add<TransactionalManager>();
    registry.Add<DataCollection, EventStore, SweepsEntrySender, ConsentManager>();
    registry.Add<AdConsentPopup, AdvertisementConsentPopup, AgeGatedElement, IAMBlocker>();
    registry
        .Add<PrivacyPolicyButton, TermsOfUseButton, AdNetworkPartnersButton, ChildrenPrivacyButton, DeleteAccount>();
    // The map hub's videos, in its shop and before its levels, are decided as its pages are made, and the hub may be
    // entered straight from the village; so its ads start with the game, as its cloud services do.
    registry.beforeFirstScene.push_back([] { AdManager::Instance()->Init(); });
}

} // namespace Vektal
