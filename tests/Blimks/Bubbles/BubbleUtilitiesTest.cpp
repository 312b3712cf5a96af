/*
 * Checks two lookups: a localized clip falls back when the language has no entry, and the
 * background database returns an empty entry for an unknown id but rejects duplicate ids.
 */
#include "Blimks/Bubbles/LevelBackgroundDatabase.h"
#include "Blimks/Bubbles/LocalizedAudio.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Resources.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

using BubbleUtilities = EngineTest;

TEST_F(BubbleUtilities, ASoundInAnotherLanguageFallsBackToTheFirst) {
    LocalizedAudio audio;
    audio.locationClips = {{"Spanish", AudioClip::Load("Hero/Win")}, {"German", AudioClip::Load("Hero/Super")}};
    Localization::SetLanguage("German");
    EXPECT_EQ(audio.Audio().Id(), "Hero/Super");
    // No clip is listed for English, so the first in the list, the Spanish one, is used.
    Localization::SetLanguage("English");
    EXPECT_EQ(audio.Audio().Id(), "Hero/Win");
}

TEST_F(BubbleUtilities, ABackgroundIsFoundByItsIdAndAnUnknownOneIsEmpty) {
    const auto* backgrounds = Resources::Load<LevelBackgroundDatabase>("Gameplay/LevelBackgrounds");
    ASSERT_NE(backgrounds, nullptr);
    EXPECT_EQ(backgrounds->GetData("Skarn's Lair").resourcePath, "Backgrounds/SkarnLair");
    EXPECT_FALSE(backgrounds->HasData("Nowhere"));
    EXPECT_EQ(backgrounds->GetData("Nowhere").resourcePath, "");

    Resources::AddText("Gameplay/Twice.asset.yaml",
                       "type: LevelBackgroundDatabase\nm_dataList: [{ id: Hills }, { id: Hills }]");
    // Loading and lookup sit in one expression, so the error may come from either step.
    EXPECT_THROW((void)Resources::Load<LevelBackgroundDatabase>("Gameplay/Twice")->HasData("Hills"), DataError);
}

} // namespace
} // namespace Vektal
