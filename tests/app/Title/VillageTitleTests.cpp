/*
 * Plays through the title screen: the age gate, the consent question, the Play button, sign-in,
 * the version label, links and loading tips. Most tests start the title through the fixture,
 * either with the age still to be given or as an adult with Play already showing, and then tap
 * nodes found by their path. State that must be there from the start, such as the locale or a dead
 * network, is put in the options and followed by a restart. Results are read from the scene, the
 * preferences and the save record.
 */
#include "Blimks/AgeGate/AgeGatePopup.h"
#include "Blimks/AgeGate/TargetedAdsConsent.h"
#include "Blimks/LevelFlow/BlimkGameInitializer.h"
#include "Blimks/LevelFlow/BlimksActualGame.h"
#include "Blimks/Shell/LoadingScreenTips.h"
#include "BubbleShooterFramework/Network/NetworkServiceErrorHandler.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "app/Title/DeepLinks.h"
#include "app/Title/TitleScreenController.h"
#include "engine/Data/Resources.h"
#include "engine/Render/Canvas.h"
#include "engine/Storage/Preferences.h"
#include "engine/System/Application.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/UI/Widgets/InputField.h"
#include "platform/Platform.h"
#include "platform/Social/StandInSocialNetwork.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

class VillageTitleTest : public UiTest {
protected:
    void StartTitle() {
        Boot("BlimksTitle");
        RunSeconds(1);
    }
    void StartAsAdult() {
        // The age has to be known before the title loads, so that Play comes without a stop at the
        // age gate.
        CoppaCompliance::SetAge(30);
        StartTitle();
        // Well within the time-outs, which would show it in any case.
        ASSERT_TRUE(RunUntil(IsPlayShown, 15));
        RunSeconds(1);
    }
    void TapAndWait(std::string_view path) {
        Tap(Scenes::Find(path));
        RunSeconds(1);
    }

    static bool IsPlayShown() { return Scenes::Find("Play") != nullptr; }
    static bool IsOptedIn() { return Preferences::GetInt("TargetedAdsConsentPopupShown") == 1; }
    // Call this only while a popup is open, since the config looked up for it is dereferenced at
    // once.
    static std::string ActivePopup() {
        return NewPopupService::Instance()->GetPopupConfig(NewPopupService::Instance()->ActivePopup())->key;
    }
};

TEST_F(VillageTitleTest, TheKeypadTakesOnlyPlausibleAges) {
    StartTitle();
    auto* gate = Scenes::FindComponent<AgeGatePopup>();
    auto* input = gate->GetComponentInChildren<InputField>();
    const auto* okay = Scenes::Find("Panel/Okay")->GetComponent<Button>();
    // A key that would make an implausible age is ignored: the 7 after 25 is dropped, while 105
    // passes whole. A leading zero never enters the field, so "07" leaves "7".
    for (const auto& [keys, age] : {std::pair{"105", "105"}, {"257", "25"}, {"0", ""}, {"07", "7"}}) {
        input->SetText("");
        for (const char key : std::string_view(keys)) {
            gate->AddNumber(key - '0');
        }
        EXPECT_EQ(input->GetText(), age);
        // An empty expected age means that Okay must be disabled.
        EXPECT_EQ(okay->IsInteractable(), *age != '\0');
    }
    // Text typed into the field does not go through the keypad, and is cut to three digits.
    gate->HandleAgeEndEdit("1234");
    EXPECT_EQ(input->GetText(), "123");
}

// One row of the table: the age entered, the consent button tapped, and the two results expected
// from them.
struct ConsentCase {
    const char* age;
    /// None for a minor, who is not asked.
    const char* button;
    bool isUnderThirteen;
    bool optsIn;
};

class AgeAndConsentTest : public VillageTitleTest, public testing::WithParamInterface<ConsentCase> {};

TEST_P(AgeAndConsentTest, OnlyAnAdultIsAskedAndOnlyTheirYesOptsIn) {
    StartTitle();
    Scenes::FindComponent<AgeGatePopup>()->HandleAgeEndEdit(GetParam().age);
    TapAndWait("Panel/Okay");
    EXPECT_EQ(PlayerDataManager::Instance()->IsMinor, GetParam().isUnderThirteen);
    // Checked before any button is tapped: giving an age, even an adult's, does not opt in by
    // itself.
    EXPECT_FALSE(IsOptedIn());
    if (GetParam().button != nullptr) {
        TapAndWait(std::string("NewConsentPopup(Clone)/Panel/") + GetParam().button);
    } else {
        EXPECT_EQ(NamedPopup::Top(), nullptr);
        // Not being asked still counts as answered, with consent withheld.
        EXPECT_TRUE(TargetedAdsConsent::IsAnswered());
        EXPECT_FALSE(PlayerDataManager::Instance()->AcceptConsent);
    }
    EXPECT_EQ(IsOptedIn(), GetParam().optsIn);
    EXPECT_EQ(BlimksSaveService::Record().hasOptedInForTargetedAds, GetParam().optsIn);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AgeAndConsentTest,
    testing::Values(ConsentCase{"12", nullptr, true, false}, ConsentCase{"13", nullptr, false, false},
                    ConsentCase{"30", "Decline", false, false}, ConsentCase{"30", "Accept", false, true}),
    [](const auto& test) {
        // Test names must be unique within the suite, and two rows have no button, so the age is
        // added: "NotAsked12" and "NotAsked13".
        return std::string(test.param.button != nullptr ? test.param.button : "NotAsked") + test.param.age;
    });

TEST_F(VillageTitleTest, AnAdultInTheEuIsAskedUntilThereIsAnAnswer) {
    m_options.settings["device.locale"] = "de_DE";
    // Whether the question is open is read from its canvas, because the node can still be found
    // after the answer.
    const auto isAsking = [] { return Scenes::FindWithTag("AdvertisementPopup")->GetComponent<Canvas>()->IsEnabled(); };
    CoppaCompliance::SetAge(30);
    GDPRCompliance::SetAge(30);
    Restart();
    StartTitle();
    ASSERT_TRUE(isAsking());
    TapAndWait("AdvertisementPopup/Panel/Decline");
    EXPECT_FALSE(isAsking() || IsOptedIn());
    // A refusal is an answer too, and has to outlast the restart.
    Restart();
    StartTitle();
    EXPECT_FALSE(isAsking());
}

TEST_F(VillageTitleTest, OfflinePlayAppearsAndANetworkFeatureSaysWhyItCannotWork) {
    m_options.settings["standIns.modes"] = "network=down";
    Restart();
    StartAsAdult();
    NetworkServiceErrorHandler::CallGenericNoInternetEvent();
    RunSeconds(1);
    EXPECT_EQ(ActivePopup(), "FbNoInternetPopup");
}

TEST_F(VillageTitleTest, PlayLeadsToTheFirstLevelUntilThatIsWonAndThenToTheVillage) {
    // A progress of -2 means that the first level is still to be won, and -1 that it has been.
    for (const auto& [progress, scene] : {std::pair{-2, "BlimksGameplay"}, {-1, "Collection"}}) {
        Restart();
        // An empty scene takes the destination's place, so the test depends only on which name is
        // loaded.
        Resources::AddText(fmt::format("Scenes/{}.scene.yaml", scene), "children: {}");
        StartAsAdult();
        BlimksSaveService::Record().highestLevelCompletedIndex = progress;
        Tap(Scenes::Find("Play"));
        // Escape straight after Play must not open a popup over a title that is already leaving.
        PressKey(Key::Escape);
        EXPECT_FALSE(NewPopupService::Instance()->ActivePopup());
        EXPECT_TRUE(RunUntil([&] { return Scenes::ActiveName() == scene; }));
        if (progress == -2) {
            EXPECT_EQ(BlimkGameInitializer::GetLevelConfiguration<int>(BlimkGameInitializer::levelIndexKey),
                      BlimksActualGame::IntroLevelIndex);
        }
    }
}

TEST_F(VillageTitleTest, AFailedSignInKeepsTheTitleUsable) {
    StartAsAdult();
    auto* title = Scenes::FindComponent<TitleScreenController>();
    title->OpenSocialPopup();
    RunSeconds(1);
    // Found while the popup is open and kept, so that the same node can be checked after it has
    // closed.
    const Node* social = Scenes::Find("SocialPopup");
    // The cast is to a reference, so it throws if the platform runs with any other social network.
    dynamic_cast<StandInSocialNetwork&>(Platform::SocialNetwork()).SetAnswer("fail");
    TapAndWait("SocialPopup/Panel/Connect");
    RunSeconds(1);
    EXPECT_TRUE(IsPlayShown());
    EXPECT_FALSE(social->IsActiveSelf());

    // The other way to fail is reported straight to the title's handler. It opens an error popup,
    // which Escape must close.
    title->OnAppleFinishEvent(false, "refused");
    RunSeconds(1);
    EXPECT_EQ(ActivePopup(), "LogginErrorPopup");
    PressKey(Key::Escape);
    RunSeconds(1);
    EXPECT_FALSE(NewPopupService::Instance()->ActivePopup());
}

TEST_F(VillageTitleTest, HoldingTheVersionShowsThePlayerIdAndCopiesItOnce) {
    StartAsAdult();
    const auto* label = Scenes::Find("Version")->GetComponent<Text>();
    Press(CenterOf(label->GetNode()));
    // Two holds of 4.8 seconds come to 9.6, yet nothing is shown: the time starts again with each
    // press. Another 0.4 takes the second hold to 5.2, past the mark.
    RunSeconds(4.8);
    Release();
    Press(CenterOf(label->GetNode()));
    RunSeconds(4.8);
    EXPECT_EQ(label->GetText(), Application::Version());
    RunSeconds(0.4);
    EXPECT_EQ(Application::ClipboardText(), BlimksSaveService::Record().playerId);
    EXPECT_EQ(label->GetText(), Application::ClipboardText());
    // The clipboard is changed while the press goes on, so a second copy would overwrite "mine".
    // By the end of the wait the label is back to the version.
    Application::SetClipboardText("mine");
    RunSeconds(5);
    EXPECT_EQ(Application::ClipboardText(), "mine");
    EXPECT_EQ(label->GetText(), Application::Version());
}

TEST_F(VillageTitleTest, ALinkLeadsOnlyToAnAllowedSceneThatExists) {
    Resources::AddText("Scenes/minimap.scene.yaml", "children: {}");
    StartTitle();
    // Only the last link leads on: its scene name stands between the two question marks. The first
    // has the right name but no question mark. The last has to stay last, because it leaves the
    // title that the others are expected to stay on.
    for (const auto& [link, scene] : {std::pair{"blimks://minimap", "BlimksTitle"},
                                      {"blimks://?scene2", "BlimksTitle"},
                                      {"blimks://?PopupBrowser", "BlimksTitle"},
                                      {"blimks://?minimap?more", "minimap"}}) {
        Application::DeepLinkActivatedEvent.Invoke(link);
        RunFrames(2);
        EXPECT_EQ(Scenes::ActiveName(), scene) << link;
        // The link is kept even when it leads nowhere.
        EXPECT_EQ(DeepLinks::Instance()->DeeplinkUrl(), link);
    }
}

TEST_F(VillageTitleTest, TipsWaitForTheirLevel) {
    BlimksSaveService::CreateInstance();
    Node* node = Build(R"(
LoadingScreenTips: { m_tipsText: Box/Text, m_tips: [{ key: Tip_Swap, requiredLevel: 3 }, { key: Tip_Drop, requiredLevel: 4 }] }
children: { Box: { children: { Text: { Text: {} } } } })");
    auto* tips = node->GetComponent<LoadingScreenTips>();
    // Levels count from 1 and the index from 0, so index 0 means that level 2 is next, too early
    // for either tip, and the box is hidden. Index 1 makes level 3 next, which admits `Tip_Swap`
    // but not `Tip_Drop`.
    BlimksSaveService::Record().highestLevelCompletedIndex = 0;
    tips->ShowRandomTip();
    EXPECT_FALSE(node->Find("Box")->IsActiveSelf());
    BlimksSaveService::Record().highestLevelCompletedIndex = 1;
    // The choice is random, so a single draw could be right by luck.
    for (int draw = 0; draw < 10; ++draw) {
        EXPECT_EQ(tips->GetRandomTip().key.id, "Tip_Swap");
    }
}

} // namespace
} // namespace Vektal
