/*
 * Checks how village figures are made: the scene controller prebuilds one skeleton per gender in
 * BlimksSpineBuilder, CollectionNpcAnimationLoader turns an id and its model data into a figure
 * over several frames, and CollectionNpcGraphicLoader gives still pictures. The fixture hands the
 * builder to the loader, so a build state reached or set on the builder decides whether a load
 * waits, takes the shared skeleton or falls back to the built-in one. Tests swap files by putting
 * text into Resources under the file's own path, and do so before the build or load that reads it.
 * An expected error is announced with AllowError before the step that logs it, and Logged counts
 * it afterwards.
 */
#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Village/Figures/BaseCollectionController.h"
#include "Blimks/Village/Figures/BlimksSpineBuilder.h"
#include "Blimks/Village/Figures/CollectionNpcAnimationLoader.h"
#include "Blimks/Village/Figures/CollectionNpcGraphicLoader.h"
#include "engine/Animation/Animator.h"
#include "engine/Render/Image.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Skeleton/Skeleton.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Strings.h"
#include "model/Village/BlimkDatabase.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

using State = BlimksSpineBuilder::BuildState;

/// A scene controller of the village, for its prebuild.
class Collection : public BaseCollectionController {};

/// The game's art files, with characters and decorations that show each way of failing.
constexpr std::string_view Catalogue = R"(
type: BlimkDatabase
DefaultMaleBlimkAnimationData:
  SkeletonJsonFilepath: Characters/Village/BlimkBOYS.skeleton.yaml
  AtlasFilepath: Atlases/BlimkBOYS.atlas.tsv
  CommonHDTextureFilePath: Characters-Blimk
  AnimatorFilePath: Characters/Village/Walker
  graphicResourcePath: Village/Figures/NpcGraphic
DefaultFemaleBlimkAnimationData:
  SkeletonJsonFilepath: Characters/Village/GIRLS.skeleton.yaml
  AtlasFilepath: Atlases/GIRLS.atlas.tsv
  CommonHDTextureFilePath: Characters-Blimk
  AnimatorFilePath: Characters/Village/Walker
SharedDecorationData: { graphicResourcePath: Village/Figures/NpcGraphic }
blimkDataCollection:
  - { id: BruskBlimk, modelData: { spineAnimationData: { textureAtlasName: Brusk, skinName: Brusk, modelScale: 0.5 } } }
  - { id: Velvina, modelData: { gender: FEMALE, spineAnimationData: { textureAtlasName: Velvina, skinName: Velvina } } }
  - { id: Ghost, modelData: { gender: OTHER } }
  - { id: Faceless, modelData: { spineAnimationData: { textureAtlasName: Nobody, skinName: Nobody } } }
  - { id: Climber, modelData: { spineAnimationData: { textureAtlasName: ../Brusk, skinName: Brusk } } }
decorationDataCollection:
  - { id: Bench, npcUnlockLocation: testLocation, modelData: { usePrefab: true } }
  - { id: Sneaky, npcUnlockLocation: ../../Characters, modelData: { usePrefab: true } }
)";

// GoogleTest creates a new fixture object for each test, so the builder's states and the loader
// start afresh every time.
class FiguresTest : public EngineTest {
protected:
    // The builder has to come first: the controller is added to its node, and the loader is given
    // the bare pointer to it.
    FiguresTest() {
        m_builder = Build("BlimksSpineBuilder: {}")->GetComponent<BlimksSpineBuilder>();
        m_collection = m_builder->GetNode()->AddComponent<Collection>();
        m_loader.emplace(m_builder.Get());
    }

    // Replaces the game's catalogue under its own path. Each test that needs it calls this as its
    // first step, before anything looks up an item; the other tests run on the catalogue already
    // in Resources.
    static void UseTestCatalogue() { Resources::AddText("Catalogues/NpcDatabase.asset.yaml", std::string(Catalogue)); }

    // An unknown id gives a default ModelData instead of failing, so tests can pass ids such as
    // the empty string on to the loader and see how it copes.
    static ModelData ModelOf(std::string_view id) {
        const BasePlaceableData* item = BlimkDatabase::Instance()->TryGetBasePlaceableData(id);
        return item != nullptr ? item->modelData : ModelData();
    }

    /// What the loader hands back for the id, and how many times it called back.
    std::pair<CollectNpcAnimController*, int> Load(const std::string& id, Node* parent = nullptr) {
        // The callback writes into these two locals by reference, so a load has to call back
        // within the five frames run below. The count tells a load that failed (nullptr, 1) from
        // one that never answered (nullptr, 0).
        CollectNpcAnimController* figure = nullptr;
        int calls = 0;
        m_loader->GetAnimInstance(
            id, ModelOf(id),
            [&](CollectNpcAnimController* loaded) {
                figure = loaded;
                ++calls;
            },
            parent);
        RunFrames(5);
        return {figure, calls};
    }

    // Collects the sprites the skeleton would draw in its present skin and pose, and looks for one
    // whose id is the page's name.
    static bool ShowsPage(const Skeleton& skeleton, std::string_view page) {
        std::vector<Sprite> sprites;
        skeleton.AddSprites(sprites);
        return std::ranges::any_of(sprites, [&](const Sprite& sprite) { return sprite.Id() == page; });
    }

    Ref<BlimksSpineBuilder> m_builder;
    Ref<Collection> m_collection;
    // Optional because it can only be built once the builder exists, in the constructor's body.
    // Members are destroyed in reverse order, so the loader goes before the reference to the
    // builder it points to.
    std::optional<CollectionNpcAnimationLoader> m_loader;
};

TEST_F(FiguresTest, EachGenderSharesOneSkeletonUntilTheSceneGoes) {
    m_collection->CacheSkeletonData();
    // Comparing the pointers, not the contents, is what proves the sharing: two men must give the
    // same object, and a man and a woman different ones.
    const auto men = m_builder->GetSkeletonData("BruskBlimk");
    ASSERT_NE(men, nullptr);
    EXPECT_EQ(m_builder->GetSkeletonData("TovikBlimk"), men);
    EXPECT_EQ(m_builder->GetSkeletonData("ThessaBlimk"), m_builder->GetSkeletonData("Velvina"));
    EXPECT_NE(m_builder->GetSkeletonData("Velvina"), men);
    EXPECT_EQ(m_builder->GetSkeletonData("Vorrask"), nullptr) << "a character of neither gender has none";
    EXPECT_EQ(m_builder->GetSkeletonData("Nobody"), nullptr);
    EXPECT_EQ(m_builder->StateOf(NpcGender::FEMALE), State::Built);

    // Walks the whole catalogue, so a new character whose skin is not in its gender's skeleton
    // fails here by its id. Characters without a shared skeleton are skipped by the inner
    // condition.
    for (const BlimkData& character : BlimkDatabase::Instance()->GetAllBlimks()) {
        if (const auto data = m_builder->GetSkeletonData(character.id)) {
            EXPECT_NE(data->FindSkin(character.modelData.spineAnimationData.skinName), nullptr) << character.id;
            for (const char* clip :
                 {"Idle", "Walk", "WalkLeft", "WalkBack", "WalkBackLeft", "PickedUp", "Cheer", "Wave"}) {
                EXPECT_NE(data->FindClip(clip), nullptr) << character.id << " " << clip;
            }
        }
    }
    EXPECT_NE(men->FindSkin("Brusk_Chef"), nullptr) << "every costume is a skin of the shared skeleton";

    // Unloading the scene has to drop the data and also set the state back to NotStarted; a state
    // left at Built would claim a skeleton that is gone.
    Scenes::UnloadedEvent.Invoke("Collection");
    EXPECT_EQ(m_builder->GetSkeletonData("BruskBlimk"), nullptr);
    EXPECT_EQ(m_builder->StateOf(NpcGender::MALE), State::NotStarted);
}

TEST_F(FiguresTest, TheRoutineBuildsTheMenBeforeTheWomen) {
    // The routine runs up to its first pause within StartRoutine, which is why the men are already
    // Building before a frame has passed.
    m_builder->StartRoutine(m_collection->CacheSkeletonDataRoutine());
    EXPECT_EQ(m_builder->StateOf(NpcGender::MALE), State::Building);
    ASSERT_TRUE(RunUntil([&] { return m_builder->GetSkeletonData("BruskBlimk") != nullptr; }, 1));
    // The women must still be without data at the moment the men's are found, so the two builds
    // may not finish in the same frame.
    EXPECT_EQ(m_builder->GetSkeletonData("Velvina"), nullptr);
    EXPECT_TRUE(RunUntil([&] { return m_builder->StateOf(NpcGender::FEMALE) == State::Built; }, 1));
}

// Whatever is wrong with the shared skeleton's files, the reason is logged, the other gender is built, and the
// built-in copy stands in for the figures.
TEST_F(FiguresTest, BrokenFilesAreRefusedAndTheBuiltInCopyServes) {
    // Both texts are read before the loop, because each case overwrites one of them and the
    // original has to be put back at its end.
    const std::string text = *Resources::ReadText("Characters/Village/BlimkBOYS.skeleton.yaml");
    const std::string atlas = *Resources::ReadText("Atlases/BlimkBOYS.atlas.tsv");
    struct Case {
        std::string path;
        std::string content;
        std::string reason;
    };
    // Each case spoils one file of the men: a text that is empty, one cut in half, one whose skin
    // Brusk is renamed, one that names a page differently, and an atlas cut in half. The women's
    // files stay whole, so their build has to succeed every time.
    for (const Case& test : {
             Case{"Characters/Village/BlimkBOYS.skeleton.yaml", "", "is missing"},
             Case{"Characters/Village/BlimkBOYS.skeleton.yaml", text.substr(0, text.size() / 2), "refused"},
             Case{"Characters/Village/BlimkBOYS.skeleton.yaml", Strings::Replace(text, "Brusk:", "Brusque:"),
                  "no skin \"Brusk\""},
             Case{"Characters/Village/BlimkBOYS.skeleton.yaml",
                  Strings::Replace(text, "Characters/Sprig,", "Characters/Sprog,"), "refused"},
             Case{"Atlases/BlimkBOYS.atlas.tsv", atlas.substr(0, atlas.size() / 2), "refused"},
         }) {
        SCOPED_TRACE(test.content.substr(0, 40));
        AllowError(test.reason);
        AllowError("refused");
        Resources::AddText(test.path, test.content);
        m_collection->CacheSkeletonData();
        EXPECT_GE(Logged(test.reason), 1);
        EXPECT_EQ(m_builder->GetSkeletonData("BruskBlimk"), nullptr);
        EXPECT_NE(m_builder->GetSkeletonData("Velvina"), nullptr);

        const auto [figure, calls] = Load("BruskBlimk");
        ASSERT_NE(figure, nullptr);
        // The figure must hold the very object that Resources returns for the built-in path, so
        // this relies on repeated loads of one path giving the same object.
        EXPECT_EQ(figure->SkeletonAnimator()->GetData(),
                  Resources::Load<SkeletonData>(CollectionNpcAnimationLoader::MaleSkeletonDataPath));
        EXPECT_EQ(figure->SkeletonAnimator()->SkinName(), "Brusk");
        // Puts back the text this case replaced; otherwise the next case would fail for the
        // earlier reason instead of its own.
        Resources::AddText(test.path, test.path == "Atlases/BlimkBOYS.atlas.tsv" ? atlas : text);
    }
}

TEST_F(FiguresTest, AFigureWaitsWhileItsSkeletonIsBuiltAndNotOnceTheBuildHasFailed) {
    m_builder->StartRoutine(m_collection->CacheSkeletonDataRoutine());
    // Asked for while the men are Building, so the request has to hold on until the shared
    // skeleton is there.
    auto request = m_loader->GetAnimInstanceAsync("BruskBlimk", ModelOf("BruskBlimk"));
    ASSERT_TRUE(RunUntil([&] { return !request->KeepWaiting(); }, 1));
    EXPECT_EQ(request->Anim()->SkeletonAnimator()->GetData(), m_builder->GetSkeletonData("BruskBlimk").get())
        << "it waited for the shared skeleton rather than take the built-in one";
    ASSERT_TRUE(RunUntil([&] { return m_builder->StateOf(NpcGender::FEMALE) == State::Built; }, 1));

    // The unload clears the finished skeletons. Setting Building by hand, with no routine running,
    // then gives a build that never ends by itself, so only the later change to Failed can release
    // the request.
    Scenes::UnloadedEvent.Invoke("Collection");
    m_builder->SetState(NpcGender::FEMALE, State::Building);
    request = m_loader->GetAnimInstanceAsync("Velvina", ModelOf("Velvina"));
    RunFrames(30);
    EXPECT_TRUE(request->KeepWaiting());
    m_builder->SetState(NpcGender::FEMALE, State::Failed);
    ASSERT_TRUE(RunUntil([&] { return !request->KeepWaiting(); }, 0.1));
    EXPECT_EQ(request->Anim()->SkeletonAnimator()->GetData(),
              Resources::Load<SkeletonData>(CollectionNpcAnimationLoader::FemaleSkeletonDataPath));

    // Neither the shared skeleton nor a sound built-in copy: it says so, rather than wait for ever.
    Resources::AddText("Characters/BlimkBOYS_SkeletonData.asset.yaml", "type: SkeletonData\n");
    AllowError("built-in skeleton");
    m_builder->SetState(NpcGender::MALE, State::Failed);
    request = m_loader->GetAnimInstanceAsync("BruskBlimk", ModelOf("BruskBlimk"));
    ASSERT_TRUE(RunUntil([&] { return !request->KeepWaiting(); }, 0.1));
    EXPECT_EQ(request->Anim(), nullptr);
    EXPECT_EQ(Logged("The built-in skeleton of BruskBlimk was refused"), 1);
}

TEST_F(FiguresTest, ALowEndDeviceBuildsFromTheSmallerCommonPage) {
    UseTestCatalogue();
    const std::string text = *Resources::ReadText("Catalogues/NpcDatabase.asset.yaml");
    // Adds a smaller common page after the HD entry of each gender. The text has to be read after
    // UseTestCatalogue, since it is the test catalogue that is being extended.
    Resources::AddText(
        "Catalogues/NpcDatabase.asset.yaml",
        Strings::Replace(text, "  CommonHDTextureFilePath: Characters-Blimk\n",
                         "  CommonHDTextureFilePath: Characters-Blimk\n  CommonTextureFilePath: Characters-Lean\n"));
    // Faceless asks for the skin Nobody, which gives this error; the women's build still has to
    // end as Built.
    AllowError("has no skin");
    m_collection->CacheSkeletonData();
    EXPECT_EQ(m_builder->StateOf(NpcGender::FEMALE), State::Built);

    // With little memory the builder must take the name from CommonTextureFilePath. Nothing
    // answers to Characters-Lean, so the failure itself proves which entry was chosen. It also
    // shows that CacheSkeletonData builds again, even when the state is already Built.
    Settings::Override("device.memoryMegabytes", "512");
    AllowError("no common page \"Characters-Lean\"");
    m_collection->CacheSkeletonData();
    EXPECT_EQ(m_builder->StateOf(NpcGender::FEMALE), State::Failed);
}

TEST_F(FiguresTest, OneCharacterCanBeBuiltOnItsOwn) {
    const std::string atlas = *Resources::ReadText("Atlases/GIRLS.atlas.tsv");
    const std::string text = *Resources::ReadText("Characters/Village/GIRLS.skeleton.yaml");
    // The caller supplies the atlas, the skeleton text and the common page by name. The data is
    // kept under the given id, so GetSkeletonData finds it afterwards.
    Skeleton* skeleton =
        m_builder->CreateInstance("Guest", atlas, text, {{"Characters-Blimk", Sprite::Page("Characters-Blimk")}});
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->GetData(), m_builder->GetSkeletonData("Guest").get());
    EXPECT_NE(skeleton->GetNode()->GetComponent<Animator>(), nullptr);

    AllowError("refused");
    // A refused build must leave no entry behind, or a later lookup of the id would find a
    // half-made skeleton.
    EXPECT_EQ(m_builder->CreateInstance("Stranger", atlas, "skins: {}", {}), nullptr);
    EXPECT_EQ(m_builder->GetSkeletonData("Stranger"), nullptr);
}

TEST_F(FiguresTest, ACharacterIsItsSharedSkeletonInItsOwnSkinScaleAndPage) {
    UseTestCatalogue();
    AllowError("has no skin \"Nobody\"");
    m_collection->CacheSkeletonData();
    Node* parent = Build("{}");
    const auto [figure, calls] = Load("BruskBlimk", parent);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(figure->GetNode()->Parent(), parent);
    Skeleton* skeleton = figure->SkeletonAnimator();
    EXPECT_EQ(skeleton->GetNode()->Parent(), figure->ArtRoot());
    // The catalogue's modelScale of 0.5 lands on the skeleton's own node, below ArtRoot, and not
    // on the figure's node.
    EXPECT_EQ(skeleton->GetNode()->LocalScale(), Vec2(0.5f));
    EXPECT_EQ(skeleton->SkinName(), "Brusk");
    EXPECT_TRUE(ShowsPage(*skeleton, "Characters-Brusk")) << "its own page is put in place";
    EXPECT_TRUE(ShowsPage(*skeleton, "Characters-Blimk")) << "and the common one is shared";
    EXPECT_TRUE(figure->GetAnimator()->HasParameter("Walking"));

    const auto [second, again] = Load("BruskBlimk");
    EXPECT_NE(second, figure) << "requests are never merged";
    // Velvina's entry gives no modelScale, so it is 0; used as it stands, that would shrink the
    // figure to nothing.
    EXPECT_EQ(Load("Velvina").first->SkeletonAnimator()->GetNode()->LocalScale(), Vec2(1)) << "scale 0 is 1";
}

TEST_F(FiguresTest, AFailedLoadCallsBackOnceWithNothing) {
    UseTestCatalogue();
    AllowError("refused");
    // Four ways to fail: no id, a gender that has no skeleton, a skin and page that do not exist,
    // and an atlas name that climbs out of its folder. No prebuild has run here, and the loader
    // must still answer within Load's frames.
    for (const char* id : {"", "Ghost", "Faceless", "Climber"}) {
        SCOPED_TRACE(id);
        const auto [figure, calls] = Load(id);
        EXPECT_EQ(figure, nullptr);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(Logged("\"../Brusk\" was refused"), 1);

    CollectionNpcAnimationLoader orphan(nullptr);
    int calls = 0;
    // A null result adds 1 and a figure adds 10, so a total of 1 can only mean a single call with
    // nothing. No frame is run before the check, so the call has to come from inside
    // GetAnimInstance.
    orphan.GetAnimInstance("BruskBlimk", ModelOf("BruskBlimk"),
                           [&](CollectNpcAnimController* figure) { calls += figure == nullptr ? 1 : 10; });
    EXPECT_EQ(calls, 1) << "without a runner it calls back at once";
    // An empty callback is allowed: the frames run so that the load reaches the point where it
    // would call back, and it must pass over the call.
    m_loader->GetAnimInstance("BruskBlimk", ModelOf("BruskBlimk"), {});
    RunFrames(5);

    // A load whose parent goes meanwhile gives nothing rather than a figure at the root.
    Node* parent = Build("{}");
    CollectNpcAnimController* figure = nullptr;
    calls = 0;
    m_loader->GetAnimInstance(
        "BruskBlimk", ModelOf("BruskBlimk"),
        [&](CollectNpcAnimController* loaded) {
            figure = loaded;
            ++calls;
        },
        parent);
    // The parent goes before a frame has run, while the load is still under way, so the loader has
    // to notice the loss when it finishes.
    DestroyImmediate(parent);
    RunFrames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(figure, nullptr);
}

TEST_F(FiguresTest, AnItemWithoutArtShowsThePlaceholderAndSaysSoOnce) {
    UseTestCatalogue();
    AllowError("There is no art");
    // Loads the same item twice, so that the count of 1 below shows the second load did not repeat
    // the message.
    for (int time = 0; time < 2; ++time) {
        const auto [figure, calls] = Load("Bench");
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->NormalView()->GetComponent<SpriteRenderer>()->GetSprite().Id(), "Village/Placeholder");
        EXPECT_EQ(figure->NormalView()->GetComponent<SpriteRenderer>()->GetColor().a, 1);
        EXPECT_TRUE(figure->ToolboxView()->IsActiveSelf()) << "it is shown being built";
    }
    EXPECT_EQ(Logged("There is no art \"Decorations/testLocation/Bench\""), 1);

    EXPECT_EQ(Await(CollectionNpcGraphicLoader::GetDecorationThumbnailSprite("Bench")).Id(), "Village/Placeholder");
    // An id the catalogue lacks gives an empty sprite, whereas Bench, which is known but has no
    // art, gives the placeholder.
    EXPECT_FALSE(Await(CollectionNpcGraphicLoader::GetDecorationThumbnailSprite("Nothing")));
    AllowError("refused");
    // Sneaky's unlock location becomes part of the art path, so it is checked like an atlas name,
    // and the placeholder is returned in place of a file from elsewhere.
    EXPECT_EQ(CollectionNpcGraphicLoader::GetDecorationPictureSprite("Sneaky").Id(), "Village/Placeholder");
    EXPECT_EQ(Logged("\"../../Characters\" was refused"), 1) << "an id never leads outside the art";
}

// In the item layer (1/130), under an item view's scale of 20, a decoration stands about as wide as its footprint.
TEST_F(FiguresTest, ADecorationStandsOnItsFootprint) {
    Node* itemView = Node::Create("ItemView");
    itemView->SetLocalScale(20.0f / 130);
    const auto [figure, calls] = Load("VillageWindmillDecor", itemView);
    ASSERT_NE(figure, nullptr);
    const Node& picture = *figure->NormalView();
    EXPECT_EQ(picture.GetComponent<SpriteRenderer>()->GetSprite().Id(),
              "Decorations/villageLocation/VillageWindmillDecor");
    // The world scale takes in the item view's 20/130, about 0.154, together with any scale the
    // figure sets on its own nodes, so a change to either moves the result.
    const float width = picture.GetComponent<SpriteRenderer>()->GetSprite().Size().x / 100 * picture.WorldScale().x;
    // The cast comes before the division, so odd sizes keep their half: 5 tiles give 2.5. For 4
    // tiles the footprint is 2, and the width must lie between 1.2 and 3.8.
    const float footprint =
        static_cast<float>(BlimkDatabase::Instance()->TryGetDecorationData("VillageWindmillDecor")->tileSize.x) / 2;
    EXPECT_GT(width, footprint * 0.6f);
    EXPECT_LT(width, footprint * 1.9f);
}

TEST_F(FiguresTest, AStillPictureIsMadeAtOnce) {
    UseTestCatalogue();
    auto request = CollectionNpcGraphicLoader::GetGraphicInstanceAsync("BruskBlimk");
    // No frame is run between the request and this check, so the picture has to be complete when
    // the call returns.
    EXPECT_FALSE(request->KeepWaiting());
    ASSERT_NE(request->Graphic(), nullptr);
    EXPECT_TRUE(request->Graphic()->HasSprite());
    EXPECT_EQ(request->Graphic()->GraphicImage()->GetSprite().Id(), "Characters/Portraits/BruskBlimk");
    request = CollectionNpcGraphicLoader::GetGraphicInstanceAsync("Bench");
    EXPECT_FALSE(request->Graphic()->HasSprite()) << "a decoration's user gives it its picture";

    // An id that is not in the catalogue is reported as type OTHER, and the callback receives
    // nothing, again before any frame has run.
    AllowError("Npctype is OTHER");
    int calls = 0;
    CollectionNpcGraphicLoader::GetGraphicInstance(
        "Nobody", [&](CollectNpcGraphicController* graphic) { calls += graphic == nullptr ? 1 : 10; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Logged("Npctype is OTHER for npcId:Nobody"), 1);
}

// The built-in copies stand in for the texts, so they must say the same.
TEST_F(FiguresTest, TheBuiltInSkeletonsAreCopiesOfTheTexts) {
    // Drops comments and the type entry, in which the two files may differ, and keeps all else in
    // order. Only lines that begin with these at the first column are dropped, so an indented
    // comment has to be the same in both files.
    const auto body = [](std::string text) {
        std::string kept;
        for (const std::string& line : Strings::Split(text, '\n')) {
            if (!line.starts_with('#') && !line.starts_with("type:")) {
                kept += line + '\n';
            }
        }
        return kept;
    };
    for (const char* gender : {"BlimkBOYS", "GIRLS"}) {
        EXPECT_EQ(body(*Resources::ReadText(fmt::format("Characters/Village/{}.skeleton.yaml", gender))),
                  body(*Resources::ReadText(fmt::format("Characters/{}_SkeletonData.asset.yaml", gender))))
            << gender;
    }
}

} // namespace
} // namespace Vektal
