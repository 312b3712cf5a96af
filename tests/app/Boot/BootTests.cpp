#include "Blimks/Store/MetaLogicController.h"
#include "app/Boot/PredownloadAssets.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Settings.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "services/Catalogues/BoosterDatabase.h"
#include "services/Constants/GameConstants.h"
#include "services/Downloads/DownloadManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/FolderDownloads.h"
#include "tests/Support/StandIns.h"

namespace Vektal {
namespace {

using BootTest = EngineTest;

TEST_F(BootTest, ADelayedBootSceneCoversTheNextOneAndThenGoes) {
    Resources::AddText("Scenes/Slow.scene.yaml", R"(children:
  Cover: { UIContainer: {} }
  Loader: { BootstrapInit: { loadingContainer: /Cover, sceneName: EmptyScene, delayTime: 2, _preLoadAssets: true } })");
    Boot("Slow");
    // The delay is 2 seconds, so at 1.5 the cover still lies over the next scene, and at 2.5 it is
    // gone.
    RunSeconds(1.5);
    EXPECT_TRUE(Scenes::IsLoaded("Slow") && Scenes::IsLoaded("EmptyScene"));
    RunSeconds(1);
    EXPECT_FALSE(Scenes::IsLoaded("Slow"));
    EXPECT_EQ(Scenes::ActiveName(), "EmptyScene");
}

TEST_F(BootTest, AnUndelayedBootSceneIsDrawnOnceBeforeTheNextOneReplacesIt) {
    Resources::AddText("Scenes/Quick.scene.yaml", R"(children:
  Cover: { UIContainer: {} }
  Loader: { BootstrapInit: { loadingContainer: /Cover, sceneName: EmptyScene, delayTime: 0, _preLoadAssets: true } })");
    Boot("Quick");
    RunFrames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Quick");
    EXPECT_FALSE(Scenes::IsLoaded("EmptyScene"));
    RunFrames(1);
    EXPECT_FALSE(Scenes::IsLoaded("Quick"));
    EXPECT_EQ(Scenes::ActiveName(), "EmptyScene");
}

TEST_F(BootTest, AWindowDrawsTheBootScreenBeforeTheServicesStartAndTheTitleFindsThemStarted) {
    GetEngine().Boot("Boot", StartUp::AfterFirstFrame);
    EXPECT_EQ(DownloadManager::Instance(), nullptr);
    // The first frame, which the window draws: the boot screen alone.
    RunFrames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Boot");
    EXPECT_EQ(DownloadManager::Instance(), nullptr);
    // The next starts them before it loads the title.
    RunFrames(1);
    EXPECT_NE(DownloadManager::Instance(), nullptr);
    EXPECT_EQ(Scenes::ActiveName(), "BlimksTitle");
    CoppaCompliance::RecordAnswer(30);
    EXPECT_TRUE(RunUntil(MetaLogicController::IsReadyToPlay, 3));
}

TEST_F(BootTest, OnlyMissingBundlesAreFetchedAndOnlyOnceTheManagerIsReady) {
    FolderDownloads downloads;
    // This bundle is already in the folder, so only the other one may be requested, and not before
    // the manager's event.
    Files::Write(FolderDownloads::PathOf("musicbundle"), "music");
    PredownloadAssets::Initialize(&downloads);
    EXPECT_TRUE(downloads.requests.empty());
    downloads.InitializedEvent.Invoke();
    EXPECT_EQ(downloads.requests, std::vector<std::string>{"bgtextures_v2"});
}

TEST_F(BootTest, AFreshInstallTakesItsFilesAndPricesFromTheServices) {
    Settings::Override("publisher.logEverything", "true");
    // The remote price of 700 stands against the built-in 1100, and the log line checked below
    // names both.
    StandIns::SetLiveOpsResources(R"({"HEART_COST": {"HEART_COST": "700"},
        "BOOSTERPRICE_AIMLINE": {"BOOSTERPRICE_AIMLINE_SALE": "350"}})");
    Boot("Boot");
    CoppaCompliance::RecordAnswer(30);
    EXPECT_TRUE(RunUntil(MetaLogicController::IsReadyToPlay, 3));
    EXPECT_TRUE(DownloadManager::Instance()->IsUpToDate("NpcItemBlimkberryPrices.csv"));
    EXPECT_GT(Logged("Local: 1100  |  Remote: 700"), 0);
    EXPECT_EQ(BoosterDatabase::GetCoinCostSale(BoosterType::Aimline), 350);

    // With the resources emptied, the second start has to fall back to 1100. A remote price kept
    // from the first run would show up as 700.
    StandIns::SetLiveOpsResources("{}");
    Restart();
    Boot("Boot");
    EXPECT_TRUE(RunUntil(MetaLogicController::IsReadyToPlay, 3));
    EXPECT_EQ(GameConstants::GetInt(ConstantKeys::RefillHeartsCost), 1100);
}

TEST_F(BootTest, APriceThatIsNoWholeNumberLeavesTheConstantsUnloaded) {
    Settings::Override("publisher.logEverything", "true");
    // The error is part of what is tested, so it is allowed before the boot that causes it.
    AllowError("OnSwrveResourcesUpdated received");
    StandIns::SetLiveOpsResources(R"({"HEART_COST": {"HEART_COST": "7.5"}})");
    Boot("Boot");
    CoppaCompliance::RecordAnswer(30);
    RunSeconds(3);
    EXPECT_GT(Logged("OnSwrveResourcesUpdated received"), 0);
    // "7.5" is not rounded or cut to 7: the constants do not count as loaded, and the built-in
    // 1100 still answers.
    EXPECT_FALSE(GameConstants::ConstantsLoaded());
    EXPECT_EQ(GameConstants::GetInt(ConstantKeys::RefillHeartsCost), 1100);
}

} // namespace
} // namespace Vektal
