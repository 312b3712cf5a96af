/*
 * Checks the village's content tables against one another and against the terms, sprites and
 * prefabs that they name. The tests walk the tables as the engine loads them, so a new decoration
 * is covered without a new test, while a new location also has to enter the list of expected ids.
 * One test reads the pixels of a background's far layer to see that clipping the sky and the hills
 * hides nothing visible. The last compares the served configuration with the built-in one, record
 * by record and in order.
 */
#include "Blimks/VillageFlow/Collection/CollectionView.h"
#include "engine/Data/Prefab.h"
#include "engine/Render/Bitmap.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Storage/Files.h"
#include "engine/Text/Terms.h"
#include "engine/Util/JsonRecord.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "services/Catalogues/LocationConfigDatabase.h"
#include "services/Encryption/Encryption.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {

namespace {

using VillageContent = EngineTest;

/// Reference pixels of a tile in the world, as the decorations are drawn.
constexpr float TilePixels = 50;
// A lower bound, not an exact count. It is a size_t so that the comparison with a container's size
// stays unsigned on both sides.
constexpr std::size_t LeastLandmarks = 5;

// The configuration among the game's resources, as opposed to the served table that the last test
// reads from the share folder.
const LocationConfigDatabase& BuiltInConfiguration() {
    return *Resources::Load<LocationConfigDatabase>("Catalogues/LocationConfigDatabase");
}

// The look goes between the folder and the id with nothing added, so it must bring its own slash:
// "Pictures/" for a decoration "bench" of beachLocation gives
// "Decorations/beachLocation/Pictures/bench".
std::string ArtOf(const DecorationData& decoration, std::string_view look) {
    return fmt::format("Decorations/{}/{}{}", decoration.npcUnlockLocation, look, decoration.id);
}

TEST_F(VillageContent, EveryLocationHasItsBackgroundThumbnailNameAndLandmarks) {
    const CollectionLocationDatabase& locations = *CollectionLocationDatabase::Instance();
    const BlimkDatabase& catalogue = *BlimkDatabase::Instance();
    std::set<std::string> expected{"villageLocation", "gymLocation",     "winterLocation", "beachLocation",
                                   "jungleLocation",  "theatreLocation", "moonLocation"};
    for (const CollectionLocationData& location : locations.GetAllLocations()) {
        SCOPED_TRACE(location.Id);
        // Erasing returns how many ids went. A location that is not expected, or that the table
        // lists twice, gives 0 here, and one that the table lacks is still in the set after the
        // loop.
        EXPECT_EQ(expected.erase(location.Id), 1);
        EXPECT_TRUE(Terms::Has(location.NameLocalizationId));
        EXPECT_TRUE(Sprite::Find(fmt::format("CollectionBackgrounds_Thumbs/{}", location.ThumbnailFilename)));
        EXPECT_FALSE(locations.GetThemeByLocationId(location.Id).empty());
        // The reward is optional, but one that is named must belong to the location that gives it.
        if (!location.RewardedDecorationId.empty()) {
            EXPECT_EQ(catalogue.TryGetDecorationData(location.RewardedDecorationId)->npcUnlockLocation, location.Id);
        }

        const Prefab background = Prefab::Load(fmt::format("{}{}", CollectionView::COLLECTION_PARALLAX_RES_PATH_PREFIX,
                                                           location.ParallaxConfigData.PrefabResPath));
        // An assertion rather than an expectation, because the next line goes through the prefab.
        // It ends the whole test, so the locations after this one are not looked at.
        ASSERT_TRUE(background);
        const auto layers = background.Template()->GetComponentsInChildren<SpriteRenderer>(true);
        EXPECT_EQ(layers.size(), 3U);
        for (const SpriteRenderer* layer : layers) {
            EXPECT_TRUE(layer->GetSprite()) << layer->GetNode()->Name();
        }
        EXPECT_TRUE(Sprite::Find(location.ParallaxConfigData.MainTextureFilename));

        const auto config = BuiltInConfiguration().GetLocationConfigData(location.Id);
        ASSERT_NE(config, nullptr);
        // The three parts are pointers, and the checks below go through the decoration set, so a
        // missing part has to stop the test here.
        ASSERT_TRUE(config->decorationSet && config->keyBlimk && config->rewardConfig);
        EXPECT_GE(config->decorationSet->mandatoryDecorations.size(), LeastLandmarks);
        for (const std::string& id : config->decorationSet->mandatoryDecorations) {
            EXPECT_EQ(catalogue.TryGetDecorationData(id)->npcUnlockLocation, location.Id) << id;
        }
        // Counts the location's decorations that its mandatory list leaves out, each adding 0 or
        // 1. With nine decorations and six of them mandatory the count is 3, which just passes.
        int optional = 0;
        for (const DecorationData& decoration : catalogue.GetAllDecorations()) {
            optional += decoration.npcUnlockLocation == location.Id &&
                        std::ranges::count(config->decorationSet->mandatoryDecorations, decoration.id) == 0;
        }
        EXPECT_GE(optional, 3);
    }
    EXPECT_TRUE(expected.empty());
    EXPECT_EQ(BuiltInConfiguration().FindUnknownId(), std::nullopt);
}

/// Where the window that `Shown` clips its layer to begins and ends, in rows of the far layer's picture from its top,
/// and whether the layer's picture stands at the layer's origin.
struct LayerWindow {
    // Row 0 is the top edge of the picture. A window that begins above the picture has a negative
    // topRow, and one that ends below it has a bottomRow greater than the picture's height.
    float topRow = 0;
    float bottomRow = 0;
    bool pictureAtOrigin = false;
};

// Measures either layer's window in rows of the far picture. World y grows upwards and rows grow
// downwards, hence the subtraction from the top. For 200 rows between y = -1 and y = 1 a row is
// 0.01 high, so a window from 0.5 down to -1.2 has topRow 50 and bottomRow 220.
LayerWindow WindowOf(Node& layer, const Sprite& far) {
    Node& shown = *layer.Find("Shown");
    Node& picture = *layer.Find("Shown/Picture");
    const Rect window{shown.LocalRect().min + shown.LocalPosition(), shown.LocalRect().max + shown.LocalPosition()};
    // The picture's pixels are a hundredth of a unit in the world.
    const Rect bounds{far.Bounds().min / Screen::PixelsPerUnit, far.Bounds().max / Screen::PixelsPerUnit};
    const float rowHeight = bounds.Size().y / static_cast<float>(far.ToBitmap().height);
    // Moving Shown places the window and carries its child Picture along. Picture has to be moved
    // back by the same amount, so the two positions must cancel out, within the rounding of
    // floats.
    return {.topRow = (bounds.max.y - window.max.y) / rowHeight,
            .bottomRow = (bounds.max.y - window.min.y) / rowHeight,
            .pictureAtOrigin = glm::length(shown.LocalPosition() + picture.LocalPosition()) < 1e-4f};
}

TEST_F(VillageContent, EachLocationDrawsItsSkyAndFarLayerOnlyWhereTheyCanBeSeen) {
    // A pixel takes in this many rows of the full picture on either side, through its smaller levels and the scissor's
    // rounding.
    constexpr float Reach = 8;
    for (const CollectionLocationData& location : CollectionLocationDatabase::Instance()->GetAllLocations()) {
        SCOPED_TRACE(location.Id);
        const Prefab background = Prefab::Load(fmt::format("{}{}", CollectionView::COLLECTION_PARALLAX_RES_PATH_PREFIX,
                                                           location.ParallaxConfigData.PrefabResPath));
        ASSERT_TRUE(background);
        Node& root = *background.Template();
        ASSERT_NE(root.Find("Sky/Shown/Picture"), nullptr);
        ASSERT_NE(root.Find("Far/Shown/Picture"), nullptr);
        // Both windows are measured against the far picture, which makes sense only while the two
        // layers share one origin.
        EXPECT_EQ(root.Find("Sky")->LocalPosition(), root.Find("Far")->LocalPosition());
        const Sprite far = root.Find("Far/Shown/Picture")->GetComponent<SpriteRenderer>()->GetSprite();
        const Bitmap pixels = far.ToBitmap();
        // Tells whether the test holds for the alpha of each pixel in a row, which must lie within
        // the picture. Alpha is the fourth channel, hence the 3. The test is a plain function
        // pointer, so only lambdas without captures can be passed.
        const auto alphaOfRow = [&](int row, bool (*test)(std::uint8_t)) {
            for (int x = 0; x < pixels.width; ++x) {
                if (!test(pixels.pixels[(static_cast<std::size_t>(row) * pixels.width + x) * Bitmap::Channels + 3])) {
                    return false;
                }
            }
            return true;
        };
        const LayerWindow sky = WindowOf(*root.Find("Sky"), far);
        const LayerWindow hills = WindowOf(*root.Find("Far"), far);
        EXPECT_TRUE(sky.pictureAtOrigin);
        EXPECT_TRUE(hills.pictureAtOrigin);
        // What the sky's window leaves out lies under rows of the far layer that are opaque all the way across.
        for (int row = std::max(0, static_cast<int>(sky.bottomRow - Reach)); row < pixels.height; ++row) {
            // The rows begin Reach above the window's lower edge, so a bottomRow of 300.5 starts
            // the check at row 292. If the window ends far enough below the picture, there is no
            // row to check.
            EXPECT_TRUE(alphaOfRow(row, [](std::uint8_t alpha) { return alpha == 255; })) << "row " << row;
        }
        // What the far layer's window leaves out of it is clear, and so is what lies near enough for a pixel inside
        // to take it in.
        for (int row = 0; row < std::min(pixels.height, static_cast<int>(hills.topRow + Reach) + 1); ++row) {
            // Goes Reach rows into the window: a topRow of 120.4 checks rows 0 to 128.
            EXPECT_TRUE(alphaOfRow(row, [](std::uint8_t alpha) { return alpha == 0; })) << "row " << row;
        }
        // Neither window may cut its layer at the outer end: the sky goes on above the far
        // picture, and the far layer is shown past its own last row.
        EXPECT_LT(sky.topRow, 0);
        EXPECT_GT(hills.bottomRow, static_cast<float>(pixels.height));
    }
}

TEST_F(VillageContent, EveryDecorationHasItsThreePicturesItsNameAndItsLocationsTheme) {
    const CollectionLocationDatabase& locations = *CollectionLocationDatabase::Instance();
    for (const DecorationData& decoration : BlimkDatabase::Instance()->GetAllDecorations()) {
        SCOPED_TRACE(decoration.id);
        // The level check below goes through this location, so it has to exist.
        ASSERT_NE(locations.GetLocationData(decoration.npcUnlockLocation), nullptr);
        EXPECT_EQ(decoration.npcThemeType, locations.GetThemeByLocationId(decoration.npcUnlockLocation));
        EXPECT_TRUE(Terms::Has(decoration.nameLocalizationId));
        if (decoration.isPurchaseable) {
            EXPECT_GT(decoration.price, 0);
            // A decoration cannot be on sale at a lower level than the one its location requires.
            EXPECT_GE(decoration.levelUnlock,
                      locations.GetLocationData(decoration.npcUnlockLocation)->RequiredLevelNumber);
        }

        // Standing, it is about as wide as its footprint, and its pivot is the footprint's middle, well inside it.
        const Sprite world = Sprite::Find(ArtOf(decoration, ""));
        ASSERT_TRUE(world);
        // A footprint two tiles wide is 100 pixels, so its sprite must be wider than 60 and
        // narrower than 190.
        const float footprint = decoration.tileSize.x * TilePixels;
        EXPECT_GT(world.Size().x, footprint * 0.6f);
        EXPECT_LT(world.Size().x, footprint * 1.9f);
        // The bounds are measured from the pivot, so the negated lower edge is how far the picture
        // reaches below it. Two tiles deep, that must be more than 30 pixels.
        EXPECT_GT(-world.Bounds().min.y, decoration.tileSize.y * TilePixels * 0.3f);
        for (const char* look : {"Pictures/", "Thumbnails/"}) {
            const Sprite still = Sprite::Find(ArtOf(decoration, look));
            ASSERT_TRUE(still) << look;
            EXPECT_EQ(still.Size().x, still.Size().y) << look;
        }
    }
}

TEST_F(VillageContent, TheServedLocationConfigurationIsTheBuiltInOne) {
    LocationConfigDatabase served;
    // The loader takes the table in its encrypted form, so the plain file is encrypted before it
    // is handed over.
    ASSERT_TRUE(served.LoadFromJsonString(Encryption::Encrypt(
        Files::Read(Resources::ShareFolder() / "content/tables/LocationConfigDatabase.json").value())));
    const std::vector<LocationConfigData>& builtIn = BuiltInConfiguration().data;
    // The loop indexes both tables by the same number, so their sizes have to agree first.
    ASSERT_EQ(served.data.size(), builtIn.size());
    for (std::size_t index = 0; index < builtIn.size(); ++index) {
        // Records are compared by position, so the same records in another order fail as well.
        // Comparing their JSON shows the differing field in the failure.
        EXPECT_EQ(ToJson(served.data[index]), ToJson(builtIn[index])) << builtIn[index].locationId;
    }
}

} // namespace

} // namespace Vektal
