/*
 * Checks small helpers around files and asset bundles: the handler that writes a download to disk,
 * MD5 sums, platform folder names, bundle components and the skeleton builder. The tests are
 * independent of each other, but the steps within one build on the state left by the step before.
 */
#include "engine/Render/Image.h"
#include "services/AssetBundles/AssetBundleComponents.h"
#include "services/AssetBundles/AssetBundleManagerSettings.h"
#include "services/AssetBundles/SpineBuilder.h"
#include "services/Downloads/DownloadHandlerFile.h"
#include "services/Downloads/MD5CheckSumGenerator.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

using LooseFiles = EngineTest;

TEST_F(LooseFiles, OnlyAWholeBodyReplacesTheFile) {
    AllowError("Disk is full");
    const Files::Path file = Files::DataFolder() / "New/file";
    {
        DownloadHandlerFile whole(file, 4);
        whole.ReceiveContentLength(4);
        EXPECT_TRUE(whole.ReceiveData("g"));
        EXPECT_EQ(whole.GetProgress(), 0.25f);
        EXPECT_TRUE(whole.ReceiveData("ood one"));
        // Eight bytes have come against an announced four, so the progress is capped at 1 instead
        // of reading 2.
        EXPECT_EQ(whole.GetProgress(), 1);
        whole.CompleteContent();
        // A second completion must do no harm to the file that is already in place.
        whole.CompleteContent();
    }
    {
        DownloadHandlerFile failing(file, 4);
        EXPECT_TRUE(failing.ReceiveData("half"));
        Files::FailOperation(1);
        EXPECT_FALSE(failing.ReceiveData("rest"));
        // Completing after a failed write must not put the partial body in place of the earlier
        // file.
        failing.CompleteContent();
        EXPECT_TRUE(failing.IsDiskAccessError());
    }
    // The temporary is destroyed at the end of this statement without being completed, which must
    // leave the file untouched.
    DownloadHandlerFile(file, 4).ReceiveData("abandoned");

    EXPECT_EQ(Files::Read(file), "good one");
    // Neither the failed nor the abandoned download may leave a partial file in the folder.
    EXPECT_EQ(Files::List(file.parent_path()), std::vector{file});
}

TEST_F(LooseFiles, Checksums) {
    using namespace MD5CheckSumGenerator;
    AllowError("File was not found.");
    EXPECT_EQ(Create(""), "D41D8CD98F00B204E9800998ECF8427E");
    // Text is hashed with a question mark for a character outside ASCII, while the file and byte
    // variants below hash the bytes as they are.
    EXPECT_EQ(Create("né"), Create("n?"));
    const Files::Path file = Files::DataFolder() / "file";
    // A missing file gives the checksum of this fixed text, so the result still looks like a
    // normal checksum.
    EXPECT_EQ(CreateFromFile(file), Create("Error has occured."));
    Files::Write(file, "né");
    EXPECT_EQ(CreateFromFile(file), CreateFromBytes("né"));
}

TEST_F(LooseFiles, BundleFoldersAreNamedAfterThePlatform) {
    AllowError("Editor is not a supported RuntimePlatform.");
    const auto* settings = AssetBundleManagerSettings::Instance();
    EXPECT_EQ(settings->BuiltInAssetBundlesPath(), Resources::ShareFolder() / "AssetBundles/Android");
    Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(settings->AssetBundlesBuildPath(), Resources::ShareFolder().parent_path() / "AssetBundles/iOS");
    EXPECT_EQ(AssetBundleUtility::GetPlatformForAssetBundles(RuntimePlatform::Editor), "");
}

TEST_F(LooseFiles, BundleComponentsLeaveAnImageAloneAndWatchAFile) {
    const Node* node = Build("{ Image: { sprite: Icons/Coin }, AssetBundleImageLoader: { ImageToFill: . },"
                             "  AssetBundleTest: { file: bundle, exists: true } }");
    auto* probe = node->GetComponent<AssetBundleTest>();
    RunFrames();
    EXPECT_EQ(node->GetComponent<Image>()->GetSprite().Id(), "Icons/Coin");
    EXPECT_TRUE(probe->exists);
    // Until the path is set the flag keeps its given value; then it turns false, as the data
    // folder holds no file named bundle.
    probe->path = Files::DataFolder();
    RunFrames();
    EXPECT_FALSE(probe->exists);
}

TEST_F(LooseFiles, EachBuiltSkeletonHasItsOwnData) {
    const auto build = [] {
        return SpineBuilder::CreateInstance("Plain/Body\tplain\t1\t4\t0\t0\t1\t3\t40\t40\t0.5\t0\t0\t0\t0\t0\t0\n", R"(
rig: { bones: { root: {} }, slots: { body: { bone: root, pictures: [Body] } }, clips: { Rest: { length: 1 } } }
skins: { Plain: [Plain] })",
                                            {});
    };
    const Skeleton* first = build();
    RunFrames();
    EXPECT_TRUE(first->HasClip("Rest"));
    // Both calls pass the same text, so equal pointers would mean that two skeletons share one set
    // of data.
    EXPECT_NE(build()->GetData(), first->GetData());
}

} // namespace
} // namespace Vektal
