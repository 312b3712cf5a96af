/*
 * Checks how the village screen changes location: the fade to black, the swap of the background,
 * the move of the placemat and the fade back. The fixture builds a small scene in which
 * CollectionViewModel asks and CollectionView answers by callback; the tests run the view-model's
 * routines frame by frame and read the nodes. A full change runs the three routines in that order,
 * while ChangeBackground swaps the background at once without the rest. The zone event is counted
 * throughout, since it should come with the fade back and not with a bare swap.
 */
#include "Blimks/VillageFlow/Collection/CollectionView.h"
#include "Blimks/Village/Collection/CollectionViewModel.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "engine/Render/Image.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {

namespace {

/// The village screen's background and black screen over a placemat, on the player's record.
class CollectionViewTest : public EngineTest {
protected:
    CollectionViewTest() {
        // The game's locations, and two whose backgrounds are not there.
        const std::string catalogue = "Catalogues/CollectionLocationDatabase.asset.yaml";
        std::string locations = Resources::ReadText(catalogue).value();
        // The two entries go in just before the m_themes key, which makes them the last of the
        // locations. If that key were renamed, find would return npos and insert would throw.
        locations.insert(locations.find("m_themes:"), R"(  - { Id: bareLocation, RequiredLevelNumber: 2 }
  - { Id: lostLocation, RequiredLevelNumber: 3, ParallaxConfigData: { AssetBundleVariant: jungle, PrefabResPath: Lost } }
)");
        Resources::AddText(catalogue, locations);
        BlimksSaveService::CreateInstance();
        Node* root = Build(R"(
children:
  Camera: { tag: MainCamera, Camera: { size: 8 } }
  Placemat: { PlacematViewModel: { m_npcsParent: Items }, children: { Items: {} } }
  Village:
    CollectionViewModel: { m_placematViewModel: /Placemat }
    CollectionView: { m_parallaxParent: Background, m_viewModel: ., m_blackoutImage: /Hud/Blackout, m_loadingImage: /Hud/Loading }
    children: { Background: {} }
  Hud:
    Canvas: {}
    children:
      Blackout: { anchor: stretch, Image: {} }
      Loading: { Image: {} }
)");
        m_village = root->Find("Village")->GetComponent<CollectionViewModel>();
        m_view = root->Find("Village")->GetComponent<CollectionView>();
        m_placemat = root->Find("Placemat")->GetComponent<PlacematViewModel>();
        m_background = root->Find("Village/Background");
        m_loading = root->Find("Hud/Loading");
        RunFrames();
        // Subscribed after the first frames, so whatever the set-up announces is not counted.
        CollectionView::OnZoneChange.Add(m_village.Get(), [this] { ++m_zoneChanges; });
    }

    [[nodiscard]] std::vector<std::string> Backgrounds() const {
        std::vector<std::string> names;
        for (int index = 0; index < m_background->ChildCount(); ++index) {
            names.push_back(m_background->Child(index)->Name());
        }
        return names;
    }
    // Tells whether the image is enabled, which is separate from its alpha: the screen is enabled
    // before the fade has darkened it.
    [[nodiscard]] bool IsBlackoutShown() const {
        return m_view->GetNode()->Root()->Find("Hud/Blackout")->GetComponent<Image>()->IsEnabled();
    }
    /// Runs until the routine ends; the frames that it took.
    int Run(Routine routine) {
        const RoutineHandle handle = m_village->StartRoutine(std::move(routine));
        int frames = 0;
        // The cap of 600 frames, ten seconds at sixty a second, keeps a routine that never ends
        // from hanging the test; it then returns 600 and the caller's check fails.
        while (handle.IsRunning() && frames < 600) {
            RunFrames();
            ++frames;
        }
        return frames;
    }

    Ref<CollectionViewModel> m_village;
    Ref<CollectionView> m_view;
    Ref<PlacematViewModel> m_placemat;
    Ref<Node> m_background;
    Ref<Node> m_loading;
    int m_zoneChanges = 0;
};

/// What the village's state graph does for a change of location.
Routine ChangeLocation(Ref<CollectionViewModel> village, std::string locationId) {
    // The routine outlives the call that made it, so its parameters are taken by value. Each step
    // is awaited, so that the old background is replaced behind a fully black screen.
    co_await village->FadeToBlackRoutine();
    co_await village->ChangeBackgroundRoutine(locationId);
    co_await village->FadeFromBlackRoutine();
}

TEST_F(CollectionViewTest, EachFadeTakesAQuarterSecondAndAFrameEitherSideAndOnlyTheWayBackChangesTheZone) {
    // The view's callback comes a frame after its last step; the view-model's routine sees it at its next check.
    std::vector<float> alphas;
    bool called = false;
    m_view->HandleFadeToBlackRequested([&] { called = true; });
    // One alpha is stored per frame, so the size of the list is the number of frames until the
    // callback. A quarter of a second at sixty frames a second is the fifteen in the middle: 1 +
    // 15 + 1 = 17.
    while (!called && alphas.size() < 100) {
        RunFrames();
        alphas.push_back(m_view->BlackoutAlpha());
    }
    // A frame to show the black screen, fifteen of the fade, and the frame after its last step.
    EXPECT_EQ(alphas.size(), 17U);
    EXPECT_TRUE(std::ranges::is_sorted(alphas));
    EXPECT_EQ(alphas.back(), 1);
    EXPECT_TRUE(m_loading->IsActiveSelf());
    EXPECT_TRUE(IsBlackoutShown());
    EXPECT_EQ(m_zoneChanges, 0);

    // One more than the 17 above, because here the count ends when the routine notices the
    // callback and not when the callback comes.
    EXPECT_EQ(Run(m_village->FadeFromBlackRoutine()), 18);
    EXPECT_FALSE(IsBlackoutShown());
    EXPECT_FALSE(m_loading->IsActiveSelf());
    EXPECT_EQ(m_zoneChanges, 1);
}

TEST_F(CollectionViewTest, AChangeWithFadesShowsTheNewBackgroundAndMovesThePlacematThere) {
    // The placemat has no model until a first change of location gives it one.
    ASSERT_FALSE(m_placemat->Model());
    Run(ChangeLocation(m_village, "beachLocation"));
    EXPECT_EQ(Backgrounds(), (std::vector<std::string>{"Beach(Clone)"}));
    EXPECT_EQ(m_view->CurrentParallaxPrefab().Path(), "CollectionParallaxPrefabs/Beach");
    ASSERT_TRUE(m_placemat->Model());
    EXPECT_EQ(m_placemat->LocationId(), "beachLocation");
    EXPECT_EQ(BlimksSaveService::Record().CurrentCollectionLocationId, "beachLocation");
    EXPECT_FALSE(IsBlackoutShown());
    EXPECT_EQ(m_zoneChanges, 1);

    // At once, only the background changes, and the zone is the same.
    m_village->ChangeBackground("moonLocation");
    EXPECT_EQ(Backgrounds(), (std::vector<std::string>{"Moon(Clone)"}));
    // The placemat stays at the beach though the moon is behind it; moving it belongs to the
    // routine, not to the immediate swap.
    EXPECT_EQ(m_placemat->LocationId(), "beachLocation");
    // A zone event sent a little late would still be caught within these frames.
    RunFrames(3);
    EXPECT_EQ(m_zoneChanges, 1);
}

// However a second change cuts into the first, the screen opens on the second location, takes taps again and says so.
TEST_F(CollectionViewTest, AChangeThatCutsIntoAnotherStillEndsOnTheNewLocationWithTheScreenOpen) {
    // A fade takes 18 frames as a routine, so 3 and 14 cut into the fade to black, 18 falls where
    // it ends, and 22 and 30 come after it.
    for (const int cutAfter : {3, 14, 18, 22, 30}) {
        SCOPED_TRACE(cutAfter);
        // The rounds share one fixture, so each starts again from the village and from a count of
        // zero.
        m_village->ChangeBackground("villageLocation");
        m_zoneChanges = 0;
        const RoutineHandle first = m_village->StartRoutine(ChangeLocation(m_village, "beachLocation"));
        RunFrames(cutAfter);
        const RoutineHandle second = m_village->StartRoutine(ChangeLocation(m_village, "winterLocation"));
        // Both routines have to end. The one cut into must not be left waiting for a callback that
        // the newer change has displaced.
        ASSERT_TRUE(RunUntil([&] { return !first.IsRunning() && !second.IsRunning(); }, 5));
        EXPECT_EQ(Backgrounds(), (std::vector<std::string>{"Winter(Clone)"}));
        EXPECT_EQ(m_placemat->LocationId(), "winterLocation");
        EXPECT_FALSE(IsBlackoutShown());
        EXPECT_EQ(m_view->BlackoutAlpha(), 0);
        EXPECT_FALSE(m_loading->IsActiveSelf());
        // At least one and not exactly one, since a late cut may come when the first change has
        // already announced its zone.
        EXPECT_GE(m_zoneChanges, 1);
        EXPECT_FALSE(m_view->IsChanging());
    }
}

TEST_F(CollectionViewTest, ALocationThatIsNotThereOrHasNoBackgroundEndsTheChangeAtOnce) {
    AllowError("no background CollectionParallaxPrefabs/Lost");
    m_village->ChangeBackground("villageLocation");

    // An unknown location leaves the old background, and the callback comes all the same.
    EXPECT_LT(Run(m_village->ChangeBackgroundRoutine("marsLocation")), 3);
    EXPECT_EQ(Backgrounds(), (std::vector<std::string>{"Village(Clone)"}));
    // One location has no background configured and the other names a prefab that can't be found.
    // Unlike an unknown location, both are real, so the old background goes and the placemat still
    // moves.
    for (const char* empty : {"bareLocation", "lostLocation"}) {
        m_village->ChangeBackground("villageLocation");
        Run(m_village->ChangeBackgroundRoutine(empty));
        EXPECT_EQ(Backgrounds(), std::vector<std::string>{}) << empty;
        EXPECT_EQ(m_placemat->LocationId(), empty);
    }
    // Of the locations used here lostLocation alone has the jungle variant, so its bundle is asked
    // for once.
    EXPECT_EQ(Logged("cdn_collection_parallax_jungle"), 1);
}

TEST_F(CollectionViewTest, AGradualCleanUpTakesTwoHundredChildrenAndAnImmediateOneTakesThemAll) {
    for (int index = 0; index < 250; ++index) {
        Node::Create("Old", m_background.Get());
    }
    Run(m_village->ChangeBackgroundRoutine("gymLocation"));
    // Of the 250 old children 200 go, 50 stay, and the new background makes 51. It is added last,
    // so it is at the back of the list.
    EXPECT_EQ(m_background->ChildCount(), 51);
    EXPECT_EQ(Backgrounds().back(), "Gym(Clone)");
    // The immediate change has no such limit: all 51 go at once and the new background stands
    // alone.
    m_village->ChangeBackground("jungleLocation");
    EXPECT_EQ(Backgrounds(), (std::vector<std::string>{"Jungle(Clone)"}));
}

TEST_F(CollectionViewTest, BundleNamesFollowTheVariantAndThePlatform) {
    LocationParallaxConfigData forest{.AssetBundleVariant = ParallaxAssetsBundleVariant::forest};
    EXPECT_EQ(CollectionView::GetPlatformSpecificParallaxAssetBundleFileName(forest, "Android", false),
              "cdn_collection_parallax_forest.Android");
    EXPECT_EQ(CollectionView::GetPlatformSpecificParallaxAssetBundleFileName(forest, "Android", true),
              "cdn_collection_parallax_forest");
    LocationParallaxConfigData village{.AssetBundleVariant = ParallaxAssetsBundleVariant::village};
    // The village's path ends without a platform suffix, though the same arguments give the
    // forest's file name one.
    EXPECT_TRUE(CollectionView::GetPlatforSpecificParallaxAssetBundlePath(village, "Android", false)
                    .ends_with("cdn_collection_parallax_village"));
    // Nothing is downloaded here.
    EXPECT_EQ(CollectionView::GetPlatforSpecificParallaxAssetBundlePath(forest, "Android", false), "");
}

} // namespace

} // namespace Vektal
