/*
 * Builds small node trees from YAML text, steps the engine a few frames and checks what loaders
 * have created or released: prefab children, sprites, textures, atlas pictures and services. The
 * fixture supplies one prefab and a way to write real image files, so the texture and atlas tests
 * read from disk. Steps within a test build on each other, since a request, a cache or a written
 * file from one step is the starting point of the next. Loading that needs time is polled with
 * RunFrames or RunUntil; the checks made without either expect the result to be there at once.
 */
#include "BubbleShooterFramework/Deferred/AnimationHelpers.h"
#include "BubbleShooterFramework/Deferred/BaseServiceLoader.h"
#include "BubbleShooterFramework/Deferred/SortingLayer.h"
#include "BubbleShooterFramework/Deferred/TPImageEx.h"
#include "BubbleShooterFramework/Deferred/TextureCache.h"
#include "engine/Data/Resources.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/Bitmap.h"
#include "engine/Render/Image.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/FolderDownloads.h"

namespace Vektal {
namespace {

// The resources added in the constructor have to be in place before a test calls Build, because
// the YAML refers to the prefab by its name, Piece.
class DeferredTest : public EngineTest {
protected:
    // The offset and scale are deliberately not the defaults, so a loader that places its instance
    // at the origin can be told from one that keeps the prefab's own position.
    DeferredTest() { Resources::AddText("Piece.prefab.yaml", "{ at: [5, 5], scale: 3 }"); }

    // Every byte is 255, and the size of 8 by 4 is what later checks compare with. The returned
    // path is the one just written, so it can go straight to a loader.
    static std::string WritePicture(const std::string& name) {
        Bitmap{8, 4, std::vector<std::uint8_t>(8 * 4 * Bitmap::Channels, 255)}.Save(FolderDownloads::PathOf(name));
        return FolderDownloads::PathOf(name);
    }
};

TEST_F(DeferredTest, ASectionExistsOnlyWhileItsBoxIsInView) {
    Node* world = Build(R"(
Camera: { size: 10 }
WorldLoader: { m_camera: . }
children:
  Section: { at: [0, 30], WorldPlacement: { resourcePath: Piece, m_bounds: [-1, 29, 1, 31], m_initialPosition: [0, 30] } })");
    Node* section = world->Child(0);
    // The box reaches 1 unit above and below the section and moves with it. At y = 10.5 it spans
    // 9.5 to 11.5, so it still touches a view that ends at 10 although the section's centre is
    // outside. The last position shows that a created child is removed again.
    for (const auto& [y, children] : {std::pair{30.0f, 0}, {10.5f, 1}, {0.0f, 1}, {-80.0f, 0}}) {
        section->SetPosition({0, y});
        RunFrames(2);
        EXPECT_EQ(section->ChildCount(), children) << y;
    }
}

TEST_F(DeferredTest, LoadersFollowTheirNodesLife) {
    Node* node = Build(R"(
Image: {}
DelayedSpriteLoader: { spriteReference: Icons/Coin, m_imageToLoadSpriteIn: . }
UIPrefabLoader: { targetRect: Slot, prefabPathToInstantiate: Piece }
children:
  Slot: {}
  Fixed: { PrefabPlacement: { m_prefab: Piece } }
  Kept: { Image: {}, DelayedSpriteLoader: { spriteReference: Icons/Coin, m_imageToLoadSpriteIn: ., m_unloadOnDestroy: true } })");
    // Checked before any frame has run, so the placement must create its child during Build. The
    // child sits at 0 and not at the prefab's own 5, 5.
    EXPECT_EQ(node->Find("Fixed")->Child(0)->LocalPosition(), Vec2(0));
    // The second activation matters: it proves that what was released on deactivation can be
    // loaded again.
    for (const bool active : {true, false, true}) {
        node->SetActive(active);
        RunFrames();
        EXPECT_EQ(node->Find("Slot")->ChildCount(), active ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(node->GetComponent<Image>()->GetSprite()), active);
        // With m_unloadOnDestroy set, the sprite outlives deactivation and stays through all three
        // passes, unlike the one on the parent.
        EXPECT_TRUE(node->Find("Kept")->GetComponent<Image>()->GetSprite());
    }
}

TEST_F(DeferredTest, MarkersSortingAndAnimationHelpers) {
    // The odd capitals in the scene name check that the search ignores case. Gone uses the default
    // search string and is destroyed, while Kept looks for Events, which the name doesn't contain,
    // and survives.
    Resources::AddText("Scenes/MyLEVELeditor.scene.yaml", R"(children:
  Gone: { DestroyIfLevelEditor: {} }
  NoCdn: { DestroyIfNoCdn: {} }
  Sandbox: { DestroyIfNotHalvexSandbox: {} }
  Kept:
    DestroyIfLevelEditor: { m_levelEditorNameSearchString: Events }
    SortingLayer: { m_sortingOrder: 7, applyToHierarchy: true }
    SpriteAnimationController: { animationList: { Idle: Art } }
    AnimationCallBack: { Callback: { call: "Art:SetActive", with: false } }
    children: { Art: { SpriteRenderer: { sortingLayer: OnTop } } })");
    Await(Scenes::Load("MyLEVELeditor"));
    RunFrames();
    EXPECT_FALSE(Scenes::Find("Gone") || Scenes::Find("NoCdn") || Scenes::Find("Sandbox"));
    const Node* kept = Scenes::Find("Kept");
    ASSERT_TRUE(kept);
    const auto* animations = kept->GetComponent<SpriteAnimationController>();
    const Node* art = animations->GetAnimation("Idle");
    // An unknown animation name throws instead of giving null, so callers can't test the result
    // for a missing entry.
    EXPECT_THROW((void)animations->GetAnimation("Run"), std::out_of_range);
    // applyToHierarchy hands the order 7 down to the child, but the child keeps its own layer name
    // because the SortingLayer component here sets none.
    EXPECT_EQ(art->GetComponent<Renderer>()->SortingOrder(), 7);
    EXPECT_EQ(art->GetComponent<Renderer>()->SortingLayerName(), "OnTop");
    // The callback is data: the YAML names the target node and method, and the argument false
    // switches Art off.
    kept->GetComponent<AnimationCallBack>()->InvokeCallback();
    EXPECT_FALSE(art->IsActiveSelf());
}

TEST_F(DeferredTest, TheTextureCacheSharesRequestsAndThenPictures) {
    TextureCache cache;
    const std::string path = WritePicture("a.png");
    const auto first = cache.LoadTextureAsync(path);
    const auto missing = cache.LoadTextureAsync(path + "x");
    // No frame has run since the first call, so the load is still pending and the very same
    // request object must come back.
    EXPECT_EQ(cache.LoadTextureAsync(path), first);
    // An empty path needs no waiting; the error can be read from the request immediately.
    EXPECT_EQ(cache.LoadTextureAsync("")->Error(), "Missing textureLocalPath.");
    ASSERT_TRUE(RunUntil([&] { return !first->KeepWaiting() && !missing->KeepWaiting(); }));
    EXPECT_EQ(first->Asset().Size(), Vec2(8, 4));
    // Once loading is over only the picture has to be shared, so this compares the assets and not
    // the request objects.
    EXPECT_EQ(cache.LoadTextureAsync(path)->Asset(), first->Asset());
    EXPECT_FALSE(missing->Error().empty());
}

TEST_F(DeferredTest, AFinishedTextureRequestCallsBackAtEveryPoll) {
    Files::Write(Profile() / "damaged.png", "no picture");
    const std::vector<std::pair<std::string, bool>> loads{{"file://" + WritePicture("a.png"), true},
                                                          {Profile() / "damaged.png", false}};
    for (const auto& [path, succeeds] : loads) {
        int calls = 0;
        TextureResourceRequest request(path, [&](TextureResourceRequest& /*finished*/) { ++calls; });
        ASSERT_TRUE(RunUntil([&] { return !request.KeepWaiting(); })) << path;
        // RunUntil polls KeepWaiting itself, and a poll that finds the request finished runs the
        // callback. The count is therefore taken here, and one more poll must raise it by exactly
        // one, for a failed load too.
        const int callsSoFar = calls;
        EXPECT_FALSE(request.KeepWaiting());
        EXPECT_EQ(calls, callsSoFar + 1);
        EXPECT_EQ(request.Error().empty(), succeeds);
        EXPECT_EQ(request.LocalPath(), path);
    }
}

TEST_F(DeferredTest, AnAtlasImageIsTransparentUntilItsFilesAreThere) {
    Scenes::CreatePersistent<FolderDownloads>("Downloads");
    auto* picture = Build("{ Image: {}, TPImageEx: {} }")->GetComponent<TPImageEx>();
    const auto* image = picture->GetComponent<Image>();
    // Reads the alpha straight after DownloadImage without running a frame, so files that are
    // already in the folder must take effect within the call.
    const auto load = [&](const char* name) {
        picture->SetData("atlas.png", "atlas.tsv", name);
        picture->DownloadImage();
        return image->Alpha();
    };
    WritePicture("atlas.png");
    EXPECT_EQ(load("Gift"), 0);
    Files::Write(FolderDownloads::PathOf("atlas.tsv"), "broken");
    EXPECT_EQ(load("Gift"), 0);
    // The row gives Gift a size of 6 by 4. That is what the sprite has to report, not the 8 by 4
    // of the whole picture.
    Files::Write(FolderDownloads::PathOf("atlas.tsv"),
                 "Gift\tatlas\t8\t4\t2\t0\t6\t4\t6\t4\t0.5\t0.5\t0\t0\t0\t0\t0\n");
    // The table is readable now, but a name it doesn't list leaves the image transparent and logs
    // one message.
    EXPECT_EQ(load("Other"), 0);
    EXPECT_EQ(Logged("Image name not found Other"), 1);
    EXPECT_EQ(load("Gift"), 1);
    EXPECT_EQ(image->GetSprite().Size(), Vec2(6, 4));

    auto* sparks = Build("{ ParticleSystem: {}, TPParticleSystemEx: {} }")->GetComponent<TPParticleSystemEx>();
    sparks->SetData("atlas.png", "atlas.tsv", "Gift");
    sparks->DownloadImage();
    EXPECT_EQ(sparks->GetComponent<ParticleSystem>()->Sprites().at(0).Size(), Vec2(6, 4));
}

struct Clockwork : IService {};
struct Unknown : IService {};
// The loader matches a factory to a request by the type_info it returns, so GetServiceType has to
// name the same type that CreateService makes. Unknown has no factory, which gives the failing
// case.
class ClockworkFactory : public Component, public IServiceFactory {
    [[nodiscard]] const std::type_info& GetServiceType() const override { return typeid(Clockwork); }
    std::shared_ptr<IService> CreateService(BaseServiceLoader& /*loader*/) override {
        return std::make_shared<Clockwork>();
    }
};

TEST_F(DeferredTest, TheServiceLoaderMakesEachServiceOnce) {
    Register<ClockworkFactory>();
    AllowError("not found for type - Unknown");
    auto* loader = Build("{ BaseServiceLoader: { m_autoCreate: false }, ClockworkFactory: {} }")
                       ->GetComponent<BaseServiceLoader>();
    // Automatic creation is off, so this request makes the service on demand. CreateServices must
    // then find it and leave it alone: the pointer stays the same and the creation message is
    // logged once.
    const Clockwork* early = loader->GetService<Clockwork>();
    loader->CreateServices();
    EXPECT_TRUE(early);
    EXPECT_EQ(loader->GetService<Clockwork>(), early);
    EXPECT_EQ(Logged("Creating Service for type - Clockwork"), 1);
    EXPECT_FALSE(loader->GetService<Unknown>());
}

} // namespace
} // namespace Vektal
