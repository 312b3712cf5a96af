/*
 * Builds the coins, hearts and name panels over an empty scene and compares their texts with the
 * player's data as coins, time, language and names change. The scene's name matters, because the
 * hearts panel lays itself out differently on the map than elsewhere. Time is moved by the test's
 * clock, followed by a few frames in which the panels can catch up.
 */
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Resources.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Signals.h"
#include "engine/UI/Widgets/InputField.h"
#include "engine/UI/Widgets/Toggle.h"
#include "engine/Util/Clock.h"
#include "presenter/Panels/HeartsPanelController.h"
#include "presenter/Panels/PlayerName.h"
#include "services/CloudServices/CoreServices.h"
#include "tests/Driver/ReadyPlayer.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

class Panels : public UiTest {
protected:
    void SetUp() override { m_player = &ReadyPlayer(); }

    void Show(const std::string& scene = "NewCollection") {
        // An empty scene is registered under the wanted name before it is loaded, so the panels
        // find themselves in that scene without its content. They are built after the load for the
        // same reason.
        Resources::AddText("Scenes/" + scene + ".scene.yaml", "children: {}");
        Await(Scenes::Load(scene));
        m_ui = BuildUi(R"(
Shop: { base: UI/Tab }
Coins: { base: Panels/CoinsPanel, at: [250, 800], shopTab: ../Shop }
Hearts: { base: Panels/HeartsPanel, at: [-250, 800] }
Name: { base: Panels/PlayerNameField, at: [0, 550] })");
    }
    template <class T>
    [[nodiscard]] T* At(std::string_view path) const {
        return m_ui->Find(path)->GetComponent<T>();
    }
    [[nodiscard]] std::string Shown(std::string_view path) const {
        // A hidden text is told apart from one that is shown but empty, as the hearts' count is
        // during unlimited hearts on the map.
        return At<Text>(path)->IsActiveAndEnabled() ? At<Text>(path)->GetText() : "(hidden)";
    }

    Ref<PlayerDataManager> m_player;
    Ref<Node> m_ui;
};

TEST_F(Panels, ALevelsCoinsAreHeldBackFromViewUntilTheAvatarAppears) {
    m_player->PlayerInventory.resources[InventoryKeys::Coins] = 1000;
    m_player->earnedCoinsLastLevel = true;
    m_player->amountCoinsPending = 120;
    Show();
    // Switching the panel off and on must neither drop the held amount nor take it off twice: 1000
    // - 120 stays 880.
    m_ui->SetActive(false);
    m_ui->SetActive(true);
    EXPECT_EQ(Shown("Coins/Value"), "880");
    EXPECT_EQ(m_player->CoinsAmount(), 1000);

    Signals::Send("Map", "AvatarShown");
    // The coins do not arrive with the signal itself. The old figure still stands after 0.2
    // seconds and the full one after 1.2.
    RunSeconds(0.2);
    EXPECT_EQ(Shown("Coins/Value"), "880");
    RunSeconds(1);
    EXPECT_EQ(Shown("Coins/Value"), "1,000");
    EXPECT_EQ(m_player->amountCoinsPending, 0);

    m_player->RemoveCoins(300);
    EXPECT_EQ(Shown("Coins/Value"), "700");
    Localization::SetLanguage(Localization::Language::German);
    m_player->AddCoins(12'300);
    m_player->RemoveCoins(0);
    // 700 + 12,300 makes 13,000, with the thousands grouped as German does.
    EXPECT_EQ(Shown("Coins/Value"), "13.000");
    Tap(m_ui->Find("Coins"));
    EXPECT_TRUE(At<Toggle>("Shop")->IsOn());
}

TEST_F(Panels, HeartsCountDownOnTheMapAndOfferMoreWhileSomeAreMissing) {
    Show();
    int clicks = 0;
    int sounds = 0;
    At<HeartsPanelController>("Hearts")->OnPlusClickEvent.Add([&] { ++clicks; });
    Signals::Listen(m_ui, "Audio", "HeartsSound", [&](const Signal&) { ++sounds; });
    // With full hearts a tap makes its sound but offers nothing, so the two taps of this test give
    // two sounds and one click.
    Tap(m_ui->Find("Hearts"));
    EXPECT_EQ(Shown("Hearts/Timer/Time"), "(hidden)");

    m_player->ModifyHeartCount(-4);
    // One heart is left of five. 95 minutes bring back three at 30 minutes each, and the remaining
    // 5 leave 25:00 until the next.
    Clock::Advance(TimeSpan::FromMinutes(95));
    RunFrames(2);
    EXPECT_EQ(Shown("Hearts/Value"), "4");
    EXPECT_EQ(Shown("Hearts/Timer/Time"), "25:00");
    Tap(m_ui->Find("Hearts"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 2);
}

TEST_F(Panels, UnlimitedHeartsShowTheirTimeInPlaceOfTheCount) {
    m_player->PlayerInventory.boosters[InventoryKeys::UnlimitedLivesBooster] = 60;
    // Away from the map the time stands where the count would be. On the map the count is empty
    // and the timer shows it.
    Show("Elsewhere");
    EXPECT_EQ(Shown("Hearts/Value"), "1:00:00");

    Show();
    EXPECT_EQ(Shown("Hearts/Value"), "");
    EXPECT_EQ(Shown("Hearts/Timer/Time"), "1:00:00");
    const Sprite unlimited = At<Image>("Hearts/Icon")->ShownSprite();

    Clock::Advance(TimeSpan::FromMinutes(60));
    RunSeconds(1);
    EXPECT_EQ(Shown("Hearts/Value"), "5");
    EXPECT_EQ(Shown("Hearts/Timer/Time"), "(hidden)");
    EXPECT_FALSE(At<Image>("Hearts/Icon")->ShownSprite() == unlimited);
}

TEST_F(Panels, TheNameStartsAsTheLeaderboardsAndIsCutAtTwentyCharacters) {
    Await(CoreServices::Connect());
    // The name field takes the name that the services gave, so connecting and sending the score
    // have to come before the panels are built.
    Await(m_player->UpdateStarScore());
    Show();
    const std::string listed = At<InputField>("Name")->GetText();
    EXPECT_TRUE(listed.starts_with("Player#"));

    Tap(m_ui->Find("Name"));
    Type("!");
    PressKey(Key::Return);
    EXPECT_EQ(m_player->ServicesPlayerName, listed + "!");

    // The letter é takes two bytes in UTF-8, so a cut by bytes would leave ten of them instead of
    // twenty. The player is loaded again to see that the short name is also what was saved.
    At<PlayerName>("Name")->UpdatePlayerName("ééééééééééééééééééééxyz");
    m_player->LoadPlayerData();
    EXPECT_EQ(m_player->ServicesPlayerName, "éééééééééééééééééééé");
}

} // namespace
} // namespace Vektal
