/*
 * Starts the SDK in two stages. Awake claims the single instance, initialises the sibling
 * components in a fixed order and starts a routine that waits for the player's age before it sets
 * up the outside services. The routine picks a user id, sets up LiveOps under it, gives the remote
 * constants a limited time to arrive, then starts the analytics and the data collection. Neither a
 * missing connection nor a stream failure in the LiveOps setup keeps it from reaching its end.
 */
#include "publisher/Sdk/HalvexInitializer.h"

#include "BubbleShooterFramework/Util/CurrentBundleVersion.h"
#include "engine/Core/Time.h"
#include "engine/Storage/Preferences.h"
#include "engine/Storage/Settings.h"
#include "engine/System/Device.h"
#include "platform/Platform.h"
#include "publisher/Ads/Advertising.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/LevelStats/UserLevelStats.h"
#include "publisher/Messages/Deeplinks.h"
#include "publisher/Messages/IAM.h"
#include "publisher/Messages/LiveOpsListeners.h"
#include "publisher/Notifications/LocalNotifications.h"
#include "publisher/PersonalData/DataCollection.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "publisher/Sdk/HalvexLog.h"
#include "publisher/Sdk/HalvexUtility.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal::Halvex {
namespace {

// Holds 1 for the plain device id and 0 for the hashed one. While the key is absent, the choice is
// still open.
constexpr std::string_view UseDeprecatedIdKey = "ShallUseDeprecatedAnalyticsId";
constexpr std::string_view AgeReportedKey = "PII_AgeSet";

/// An install that has run an earlier version is known to the service by its plain device id, and keeps that.
/// Call it before the analytics have noted the running version.
std::string ChooseLiveOpsUserId() {
    // A stored choice is never changed here. With no played version noted, 0 is stored; with a
    // noted version that differs from the running one, 1. If the two are equal nothing is stored,
    // so the question comes up again at the next start.
    if (!Preferences::HasKey(UseDeprecatedIdKey)) {
        if (!Preferences::HasKey(AnalyticsBase::LatestPlayedVersionKey)) {
            Preferences::SetInt(UseDeprecatedIdKey, 0);
        } else if (Preferences::GetString(AnalyticsBase::LatestPlayedVersionKey) != CurrentBundleVersion::Version()) {
            Preferences::SetInt(UseDeprecatedIdKey, 1);
        }
    }
    return Preferences::GetInt(UseDeprecatedIdKey) == 1 ? Device::UniqueIdentifier()
                                                        : BlimksSaveService::GetHashedDeviceId();
}

LiveOpsConfig MakeLiveOpsConfig() {
    return {.appId = Settings::GetInt("keys.liveOpsAppId"),
            .apiKey = Settings::GetString("keys.liveOpsApi"),
            .pushEnabled = true,
            .pushIcon = "house_small_icon",
            .notificationChannel = "Blimks",
            .pushPermissionEvents = {"custom_event"},
            .provisionalPushPermissionEvents = {"custom_event"}};
}

// Runs after a successful identification and again at each resource update, so the constants
// follow what LiveOps holds at that moment.
void ApplyConstants() {
    GameConstants::OnSwrveResourcesUpdated(Platform::LiveOps().Resources());
}

} // namespace

void HalvexInitializer::Awake() {
    if (!ClaimPersistentInstance()) {
        return;
    }
    // The log goes first: while it has no instance, a message sent through it is dropped and a
    // warning about the null instance is written instead.
    GetComponent<HalvexLog>()->Init();
    GetComponent<GameConstants>()->Init();
    GetComponent<Advertising>()->Init();
    GetComponent<HalvexUtility>()->Init();
    GetComponent<Deeplinks>()->Init();
    GetComponent<IAM>()->Init();
    GetComponent<LocalNotifications>()->Init();
    GDPRCompliance::CheckIfInEU();
    StartRoutine(InitServices());
}

void HalvexInitializer::Start() {
    Platform::LiveOps().NamedEvent("sessionStart");
}

Routine HalvexInitializer::InitServices() {
    // The components after this one on the node have yet to wake, and the first scene to load.
    co_await NextFrame();
    co_await Until(CoppaCompliance::AgeSet);

    const std::string userId = ChooseLiveOpsUserId();
    InitSwrve(userId);
    const double giveUpAt = Time::RealSinceStartup() + ConstantsWaitSeconds;
    // Gives the analytics a chance to start with the constants in place. Being offline ends the
    // wait at once; online it lasts 10 seconds of real time at most, and the start-up goes on
    // without them.
    co_await While([giveUpAt] {
        return Application::IsOnline() && !GameConstants::ConstantsLoaded() && Time::RealSinceStartup() < giveUpAt;
    });
    GetComponent<Analytics>()->Init(userId);

    co_await Until(DataCollection::IsInitialized);
    // This takes the hashed id even where LiveOps and the analytics were given the plain one.
    DataCollection::Instance()->Init(BlimksSaveService::GetHashedDeviceId(), "blimks", CurrentBundleVersion::Version(),
                                     DataCollection::STAGE::PROD);
    // The age is reported once per install: the key's presence alone counts, and it is saved at
    // once so that the next start finds it.
    if (!Preferences::HasKey(AgeReportedKey)) {
        DataCollection::TrackUserAge(CoppaCompliance::IsMinor());
        Preferences::SetInt(AgeReportedKey, 1);
        Preferences::Save();
    }
    UserLevelStats::ResetSessionLevelsStats();
    m_isInitialized = true;
}

void HalvexInitializer::InitSwrve(const std::string& swrveId) {
    ILiveOps& liveOps = Platform::LiveOps();
    // Only a stream failure is caught. It skips the identification and the listeners, but
    // InitServices carries on after the call.
    try {
        liveOps.Init(MakeLiveOpsConfig());
    } catch (const std::ios_base::failure&) {
        return;
    }
    liveOps.Identify(
        swrveId, [](const std::string& /*status*/, const std::string& /*userId*/) { ApplyConstants(); },
        // Only a warning: it is what happens to every player who starts the game offline.
        [](int64_t /*httpCode*/, const std::string& message) {
            Log::Warning("SWRVE INIT: ERROR IDENTIFY {}", message);
        });
    liveOps.ResourcesUpdatedEvent.Add(this, ApplyConstants);
    liveOps.ResourcesUpdatedEvent.Add(this, Advertising::OnSwrveResourcesUpdated);
    liveOps.SetMessageListener(std::make_shared<SwrveMessageListener>());
    liveOps.SetButtonListener(std::make_shared<SwrveButtonListener>());
    liveOps.SetPushListener(std::make_shared<SwrvePushNotificationListener>());
}

} // namespace Vektal::Halvex
