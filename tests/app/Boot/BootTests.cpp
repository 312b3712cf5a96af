#include "app/Boot/PredownloadAssets.h"
#include "engine/Data/Resources.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/FolderDownloads.h"

namespace Vektal {
namespace {

using BootTest = EngineTest;

TEST_F(BootTest, ADelayedBootSceneCoversTheNextOneAndThenGoes) {
    Resources::AddText("Scenes/Slow.scene.yaml", R"(children:
  Cover: { UIContainer: {} }
  Loader: { BootstrapInit: { loadingContainer: /Cover, sceneName: EmptyScene, delayTime: 2, _preLoadAssets: true } })");
    Boot("Slow");
    RunSeconds(1.5);
    EXPECT_TRUE(Scenes::IsLoaded("Slow") && Scenes::IsLoaded("EmptyScene"));
    RunSeconds(1);
    EXPECT_FALSE(Scenes::IsLoaded("Slow"));
    EXPECT_EQ(Scenes::ActiveName(), "EmptyScene");
}

TEST_F(BootTest, OnlyMissingBundlesAreFetchedAndOnlyOnceTheManagerIsReady) {
    FolderDownloads downloads;
    Files::Write(FolderDownloads::PathOf("musicbundle"), "music");
    PredownloadAssets::Initialize(&downloads);
    EXPECT_TRUE(downloads.requests.empty());
    downloads.InitializedEvent.Invoke();
    EXPECT_EQ(downloads.requests, std::vector<std::string>{"bgtextures_v2"});
}

} // namespace
} // namespace Vektal
