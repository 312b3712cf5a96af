/*
 * Names that the game uses for clips, skins and atlas pages are compared with the character art as
 * it loads. One test looks up each name in the skeleton data, and the other walks through the
 * pictures of each skin and checks which texture they come from. The lists are written out by
 * hand, so a clip the game newly asks for is only covered once it is added here.
 */
#include "Blimks/Bubbles/Board/BlimkBoard.h"
#include "engine/Render/Texture.h"
#include "engine/Skeleton/SkeletonData.h"
#include "model/Hub/WardrobeTables.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

using CharacterArtTest = EngineTest;

// The game asks for clips and skins by name and quietly does without one that is missing, so a name that the art
// lost or misspelt would only show as a character standing still.
TEST_F(CharacterArtTest, EveryCharacterHasTheClipsAndSkinsThatTheGameNames) {
    // Eight characters share this list, so a name added to it is required of all eight.
    const std::vector<std::string> hero{"Idle",  "Idle2", "Idle3", "SuperIdle", "Hit", "Miss",
                                        "Super", "Win",   "Lose",  "Wave",      "Walk"};
    const std::vector<std::string> boss{"Intro", "Idle", "LowHealth", "GetHit", "Cast", "RaiseBubbles", "Death"};
    const std::vector<std::pair<std::string, std::vector<std::string>>> clips{
        {"Velvina", hero},
        {"Brusk", hero},
        {"Quillo", hero},
        {"Tumbel", hero},
        {"Tovik", hero},
        {"Thessa", hero},
        {"Sprig", hero},
        {"Alien", hero},
        {"Vorrask", boss},
        {"Skarn", boss},
        {"Kravik", boss},
        {"Droffle", {"idle1", "idle2", "idle3", "free"}},
        {"Dragonfly", {"DragonFly_North", "DragonFly_Hop"}},
        {"RainbowChest", {"idle1", "idle2"}},
    };
    for (const auto& [character, names] : clips) {
        const auto* data = Resources::Load<SkeletonData>(fmt::format("Characters/{}_SkeletonData", character));
        for (const std::string& name : names) {
            // An expectation and not an assertion, so one run reports each missing clip instead of
            // stopping at the first.
            EXPECT_NE(data->FindClip(name), nullptr) << character << " has no clip " << name;
        }
    }

    const auto* dragonfly = Resources::Load<SkeletonData>("Characters/Dragonfly_SkeletonData");
    for (const char* skin : {"white", "red", "orange", "yellow", "green", "blue", "purple"}) {
        EXPECT_NE(dragonfly->FindSkin(skin), nullptr) << "the dragonfly has no skin " << skin;
    }

    const auto& costumes = HubScriptableObject::Get<BlimksCostumeList>()->Items;
    // Four heroes with three looks each make 12; a new costume needs this number raised.
    EXPECT_EQ(costumes.size(), 12U) << "each of the four heroes has its own look and two costumes";
    for (const auto& costume : costumes) {
        // The skin's name comes from the game's own function, so the test follows a change in how
        // names are built.
        const std::string skin = BlimkBoard::GetBlimkSkin(costume->npcId, costume->costumeName);
        EXPECT_NE(costume->skeletonAsset->FindSkin(skin), nullptr) << costume->costumeName;
    }
}

// Each change of page between a figure's pictures is a draw call of its own, which a frame on the phone pays for.
TEST_F(CharacterArtTest, EveryBlimkDrawsFromItsOwnPageInEverySkin) {
    for (const char* character : {"Velvina", "Brusk", "Quillo", "Tumbel", "Tovik", "Thessa", "Sprig", "Alien"}) {
        const auto* data = Resources::Load<SkeletonData>(fmt::format("Characters/{}_SkeletonData", character));
        const std::string own = fmt::format("Characters-{}", character);
        for (const SkeletonData::Skin& skin : data->Skins()) {
            for (const auto& slot : skin.pictures) {
                for (const SkeletonData::Picture& picture : slot) {
                    const std::string& id = picture.sprite.Id();
                    // An empty picture has no texture to check, and the aura and sparkles are
                    // allowed to come from another page.
                    if (!picture.sprite || id == "Characters/Blimk/Aura" || id == "Characters/Blimk/Sparkles") {
                        continue;
                    }
                    // For Brusk, for example, the page has to be Atlases/Characters-Brusk.png.
                    EXPECT_EQ(picture.sprite.GetTexture()->resource, fmt::format("Atlases/{}.png", own))
                        << character << "'s skin " << skin.name << " draws " << id << " from another page";
                }
            }
        }
    }
}

} // namespace
} // namespace Vektal
