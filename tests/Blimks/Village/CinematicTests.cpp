/*
 * Plays short dialogue scenes in the cinematic popup and checks how taps and skips move them
 * along, what is shown for each line and when the scene reports its end; further tests check the
 * scene, thumbnail and map look-ups. The fixture's Play gets the popup, listens to its two events,
 * hands it the scene and only then opens it. The events fill a list of shown line indices and a
 * count of endings, which the tests compare after each tap. Play returns half a second after
 * opening, inside the one-second delay, and the timings in the tests build on that.
 */
#include "Blimks/Village/Cinematics/BlimkMapLocations.h"
#include "Blimks/Village/Cinematics/CinematicPopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Data/Resources.h"
#include "engine/Render/Image.h"
#include "engine/Render/Screen.h"
#include "engine/Text/Text.h"
#include "model/Village/BlimkThumbnailIconDatabase.h"
#include "model/Village/CinematicDatabase.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

// Makes a line without fill-in data; a test that needs some sets it afterwards.
DialogueData Line(std::string npcId, LeftRight side, std::string key) {
    return {std::move(npcId), side, std::move(key), std::nullopt};
}

/// The dialogue in the middle of the screen, and a twin of it whose every line waits its own second.
class CinematicTest : public UiTest {
protected:
    CinematicTest() {
        Screen::SetWindowSize(Screen::ReferenceSize);
        // The slow twin inherits the whole popup and changes one flag. Both texts are added before
        // the popup service is created, so that its list of popups includes the twin.
        Resources::AddText("Popups/SlowCinematic.prefab.yaml",
                           "base: Popups/CinematicPopup\nCinematicPopup: { m_skipDelayForEachStep: true }\n");
        Resources::AddText("Config/Popups/SlowCinematic.asset.yaml",
                           "type: PopupList\npopups: [{ Key: SlowCinematic, ResourcePath: Popups/SlowCinematic }]\n");
        BlimksSaveService::CreateInstance();
        NewPopupService::CreateInstance();
    }

    // The scene is only pointed to, so the one passed in must stay alive for as long as the popup
    // plays it.
    CinematicPopup& Play(const CinematicData& scene, std::string_view key = "CinematicPopup") {
        m_popup = NewPopupService::Instance()->GetPopup<CinematicPopup>(key, true);
        // The same popup can come back on a second Play. Without the removal its events would be
        // counted twice.
        m_popup->DoneEvent.RemoveAll(&m_listener);
        m_popup->NextDialogueEvent.RemoveAll(&m_listener);
        m_popup->DoneEvent.Add(&m_listener, [this] { ++m_done; });
        m_popup->NextDialogueEvent.Add(&m_listener, [this](int index) { m_shown.push_back(index); });
        m_popup->RunCinematic(&scene);
        NewPopupService::Instance()->OpenAndCloseOthers(m_popup);
        // Half a second stays short of the first delay; a further 0.6 in a test makes 1.1 and
        // takes it past.
        RunSeconds(0.5);
        return *m_popup;
    }

    void TapAnywhere() { Tap(Vec2(540, 300)); }
    [[nodiscard]] std::string Shown(std::string_view path) const {
        return m_popup->GetNode()->Find(path)->GetComponent<Text>()->GetText();
    }
    [[nodiscard]] Node& Portrait(std::string_view side) const {
        return *m_popup->GetNode()->Find(fmt::format("Dialogue/{}Portrait", side));
    }

    const CinematicData m_threeLines{"three",
                                     {Line("TovikBlimk", LeftRight::Left, "Dialogue_AreaComplete_3"),
                                      Line("Velvina", LeftRight::Right, "Dialogue_Village_2"),
                                      Line("TovikBlimk", LeftRight::Left, "Dialogue_Gym_1")}};
    // Holds no data of use: its address names the fixture's handlers, so they can be removed
    // without touching others.
    const Object m_listener;
    Ref<CinematicPopup> m_popup;
    int m_done = 0;
    std::vector<int> m_shown;
};

TEST_F(CinematicTest, EachTapShowsTheNextLineOnceTheFirstSecondHasPassed) {
    CinematicPopup& popup = Play(m_threeLines);
    EXPECT_EQ(m_shown, std::vector{0});
    EXPECT_EQ(Shown("Dialogue/LeftName/Text"), "Tovik");
    EXPECT_EQ(Shown("Dialogue/LeftText"), "A finished place is a happy place. And happy Blimks are generous ones!");
    // Only half a second has passed since the opening, so this tap must change nothing.
    TapAnywhere();
    EXPECT_EQ(m_shown, std::vector{0});
    RunSeconds(0.6);
    TapAnywhere();
    EXPECT_EQ(m_shown, (std::vector{0, 1}));
    EXPECT_EQ(popup.PortraitPosition(), LeftRight::Right);
    EXPECT_EQ(Shown("Dialogue/RightName/Text"), "Velvina");
    // No wait before this tap: in the normal popup the delay holds for the first line alone.
    TapAnywhere();
    EXPECT_EQ(m_shown, (std::vector{0, 1, 2}));
    EXPECT_EQ(m_done, 0);
    // A tap on the last line has no next one to show and ends the scene, which also lets go of the
    // scene pointer.
    TapAnywhere();
    EXPECT_EQ(m_done, 1);
    EXPECT_FALSE(popup.IsPlaying());
    EXPECT_EQ(popup.Cinematic(), nullptr);
}

TEST_F(CinematicTest, WithADelayForEachStepEveryLineWaitsItsOwnSecond) {
    Play(m_threeLines, "SlowCinematic");
    RunSeconds(0.6);
    TapAnywhere();
    EXPECT_EQ(m_shown, (std::vector{0, 1}));
    // The second line has just come up and its own second has not passed, so the list stays at two
    // entries.
    TapAnywhere();
    EXPECT_EQ(m_shown, (std::vector{0, 1}));
    RunSeconds(1);
    TapAnywhere();
    EXPECT_EQ(m_shown, (std::vector{0, 1, 2}));
}

TEST_F(CinematicTest, ASkipBeforeTheDelayIsIgnoredAndAfterItEndsTheScene) {
    CinematicPopup& popup = Play(m_threeLines);
    // The skip obeys the same delay as a tap: at half a second it is ignored, at 1.1 seconds it
    // ends the scene.
    popup.SkipCinematicRoutine();
    EXPECT_EQ(m_done, 0);
    RunSeconds(0.6);
    popup.SkipCinematicRoutine();
    EXPECT_EQ(m_done, 1);
    EXPECT_FALSE(popup.IsPlaying());
    RunSeconds(1);
    // A scene that was skipped must not go on to its second line at a later tap.
    TapAnywhere();
    EXPECT_EQ(m_shown, std::vector{0});
}

TEST_F(CinematicTest, AMissingSceneEndsAtOnceAndAnEmptyOneAsSoonAsItShows) {
    auto* popup = NewPopupService::Instance()->GetPopup<CinematicPopup>("CinematicPopup", true);
    popup->DoneEvent.Add(&m_listener, [this] { ++m_done; });
    // DoneEvent fires inside this call, although the popup was never opened, so whoever waits for
    // the scene is not left waiting.
    popup->RunCinematic(nullptr);
    EXPECT_EQ(m_done, 1);
    popup->DoneEvent.RemoveAll(&m_listener);

    Play(CinematicData{"empty", {}});
    // The empty scene adds the second ending within the half second of Play; with no line to show
    // it does not wait for a tap or the delay.
    EXPECT_EQ(m_done, 2);
    EXPECT_TRUE(m_shown.empty());
}

TEST_F(CinematicTest, TheSceneKeptIsTheFirstUntilItHasPlayed) {
    CinematicPopup& popup = Play(m_threeLines);
    const CinematicData other{"other", {Line("Velvina", LeftRight::Right, "Dialogue_Gym_2")}};
    // A scene handed over while another is playing does not replace it.
    popup.RunCinematic(&other);
    EXPECT_EQ(popup.Cinematic()->cinematicId, "three");
}

TEST_F(CinematicTest, ALineIsFilledWithItsDataAndAnUnknownKeyShowsNothing) {
    CinematicData scene{"filled",
                        {Line("TovikBlimk", LeftRight::Left, "Dialogue_AreaComplete_1"),
                         Line("Nobody", LeftRight::Left, "No_Such_Text")}};
    // The value takes the place of the gap in the translated text, as the sentence expected below
    // shows.
    scene.dialogueLines.front().data = std::vector<std::string>{"The Moon Meadow"};
    Play(scene);
    EXPECT_EQ(Shown("Dialogue/LeftText"), "You did it! The Moon Meadow is complete, every landmark in its place!");
    RunSeconds(0.6);
    TapAnywhere();
    EXPECT_EQ(Shown("Dialogue/LeftText"), "");
    // A speaker whom the catalogue does not know leaves the name as it was.
    EXPECT_EQ(Shown("Dialogue/LeftName/Text"), "Tovik");
}

TEST_F(CinematicTest, APortraitIsLoadedForEachNewSpeakerAndAfterThePopupWasHidden) {
    const CinematicData sameSpeaker{"same",
                                    {Line("TovikBlimk", LeftRight::Left, "Dialogue_Village_1"),
                                     Line("TovikBlimk", LeftRight::Left, "Dialogue_Village_2")}};
    Play(sameSpeaker);
    Image& left = *Portrait("Left").GetComponent<Image>();
    EXPECT_TRUE(Portrait("Left").IsActiveSelf());
    EXPECT_EQ(left.GetSprite(), BlimkThumbnailIconDatabase::Instance()->GetSprite("TovikBlimk"));
    EXPECT_FALSE(Portrait("Right").IsActiveSelf());
    // The sprite is taken away to reveal a reload: the next line has the same speaker, so the
    // popup must not load the portrait again and the image stays without one.
    left.SetSprite({});
    RunSeconds(0.6);
    TapAnywhere();
    EXPECT_FALSE(left.GetSprite());

    // Hidden and opened again, the same speaker shows again.
    TapAnywhere();
    NewPopupService::Instance()->ClosePopup(m_popup);
    RunSeconds(1);
    EXPECT_FALSE(Portrait("Left").IsActiveSelf());
    // Hiding the popup forgets the last speaker, so the portrait is loaded again even though the
    // scene starts with the same one.
    Play(sameSpeaker);
    EXPECT_TRUE(Portrait("Left").IsActiveSelf());
    EXPECT_TRUE(left.GetSprite());
}

class VillageCataloguesTest : public EngineTest {};

TEST_F(VillageCataloguesTest, ScenesAndThumbnailsAreFoundByTheirExactIds) {
    Resources::AddText("Catalogues/CinematicDatabase.asset.yaml", R"(
type: CinematicDatabase
cinematicData:
  - { cinematicId: Intro, dialogueLines: [{ npcId: TovikBlimk, dialogue: First }] }
  - { cinematicId: Intro, dialogueLines: [] }
)");
    const CinematicDatabase& scenes = *CinematicDatabase::Instance();
    ASSERT_NE(scenes.GetCinematicData("Intro"), nullptr);
    // Two scenes share the id Intro; the size of 1 shows that the first is the one found, for the
    // second has no lines.
    EXPECT_EQ(scenes.GetCinematicData("Intro")->dialogueLines.size(), 1U);
    // The id is compared with its case, so intro is not Intro.
    EXPECT_EQ(scenes.GetCinematicData("intro"), nullptr);

    const BlimkThumbnailIconDatabase& thumbnails = *BlimkThumbnailIconDatabase::Instance();
    EXPECT_EQ(thumbnails.GetSprite("Velvina").Id(), "Characters/Portraits/Velvina");
    EXPECT_FALSE(thumbnails.GetSprite(""));
    // A thumbnail is found by the bare id of its character; part of the path to its picture does
    // not match.
    EXPECT_FALSE(thumbnails.GetSprite("Portraits/Velvina"));
}

TEST_F(VillageCataloguesTest, AnEmptySceneCatalogueSaysSoAtEachLookUp) {
    AllowError("CinematicDatabase is missing CinematicData.");
    Resources::AddText("Catalogues/CinematicDatabase.asset.yaml", "type: CinematicDatabase\n");
    EXPECT_EQ(CinematicDatabase::Instance()->GetCinematicData("Intro"), nullptr);
    EXPECT_EQ(CinematicDatabase::Instance()->GetCinematicData("Intro"), nullptr);
    // One message for each of the two look-ups: the error is not kept back after the first time.
    EXPECT_EQ(Logged("CinematicDatabase is missing CinematicData."), 2);
}

TEST_F(VillageCataloguesTest, TheMapFindsItsPlacesAndNamesTheLairsAsTheCastle) {
    Node* map = Build(R"(
BlimkMapLocations:
  bannerText: Banner
  m_blimkVillageLocation: Village
  m_vorraskCastleLocation: Castle
  m_murkyMarshLocation: Marsh
children: { Banner: { Text: {} }, Village: {}, Castle: {}, Marsh: {} }
)");
    auto& places = *map->GetComponent<BlimkMapLocations>();
    EXPECT_EQ(places.GetLocationTransform(""), nullptr);
    // A lair has no place of its own on the map and leads to the castle.
    EXPECT_EQ(places.GetLocationTransform("Kravik's Lair"), map->Find("Castle"));
    EXPECT_EQ(places.GetLocationTransform("Murky Marsh"), map->Find("Marsh"));
    // A name that the map does not know falls back to the village.
    EXPECT_EQ(places.GetLocationTransform("Nowhere"), map->Find("Village"));
    places.DisplayLocationName("Skarn's Lair");
    EXPECT_EQ(map->Find("Banner")->GetComponent<Text>()->GetText(), "Vorrask's Castle");
    // The banner has no such fallback: an unknown name leaves the text of the last known place
    // standing.
    places.DisplayLocationName("Nowhere");
    EXPECT_EQ(map->Find("Banner")->GetComponent<Text>()->GetText(), "Vorrask's Castle");
}

} // namespace
} // namespace Vektal
