/*
 * Tests popups as a player and the game's code meet them: through the popup service, which queues
 * requests and runs intros and outros, through taps and keys, and in a few cases directly or
 * through the plain PopupManager. The fixture lists three small popups of its own beside two of
 * the game's. Watched popups write to one shared log, "+" at the end of an intro and "-" at the
 * end of an outro, so a single string shows what happened and in what order. Settle runs frames
 * until the service is at rest, and a test that wants to act in mid-transition runs a few frames
 * instead.
 */
#include "BubbleShooterFramework/Network/NetworkServiceErrorHandler.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "BubbleShooterFramework/Popups/MultiGenericPopupController.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Popups/PopupManager.h"
#include "BubbleShooterFramework/Popups/TapToClosePopup.h"
#include "BubbleShooterFramework/Popups/TweenerPopup.h"
#include "engine/Audio/PlayedSounds.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

// Lies outside the dialog's panel, so a tap here counts as a tap beside the popup.
constexpr Vec2 Corner{20, 20};
// Lies within the dialog's panel.
constexpr Vec2 Middle{540, 960};

// Adds nothing to its base but a type name that the YAML of Hop can use.
class HoppingPopup : public TweenerPopup {};

/// Notes each time it is asked for its parts, and whether it was in sight then.
class PartMakingPopup : public TweenerPopup {
public:
    void MakeParts() override { made += IsGameObjectActive() ? "parts-in-sight " : "parts "; }
    std::string made;
};

class PopupTest : public UiTest {
protected:
    PopupTest() {
        // Types, prefabs and the list are all in place before the service is created, so that it
        // can find Tap, Hop and Parts by key.
        Register<HoppingPopup>();
        Register<PartMakingPopup>();
        Resources::AddText("Parts.prefab.yaml", "{PartMakingPopup: {movementTarget: Panel}, children: {Panel: {}}}");
        Resources::AddText("Scenes/Porch.scene.yaml", "children: {}");
        Resources::AddText("Tap.prefab.yaml", "{base: UI/Dialog, TapToClosePopup: {m_confirmButton: Panel/Close}}");
        Resources::AddText("Hop.prefab.yaml", "{HoppingPopup: {movementTarget: Panel}, children: {Panel: {}}}");
        Resources::AddText("Config/Popups/Test.asset.yaml", R"(
type: PopupList
popups:
  - {Key: Tap, ResourcePath: Tap, DestroyOnHide: true, Cache: true, CacheOnScenes: [Porch]}
  - {Key: Hop, ResourcePath: Hop, HideDim: true}
  - {Key: Parts, ResourcePath: Parts})");
        NewPopupService::CreateInstance();
        m_service = NewPopupService::Instance();
        m_exit = Watch(m_service->GetPopup<ConfirmCancelPopup>("ExitPopup"), "exit");
        m_offline = Watch(m_service->GetPopup<ClosePopup>("FbNoInternetPopup"), "offline");
        m_exit->ConfirmEvent.Add([this] { m_log += "confirm "; });
        m_exit->CancelEvent.Add([this] { m_log += "cancel "; });
    }

    // Hands back the popup it was given, with its own type, so that a lookup can be wrapped in it.
    // The name is captured by value because the handlers outlive the call.
    template <class Popup>
    Popup* Watch(Popup* popup, const std::string& name) {
        popup->IntroEndEvent.Add([this, name](IPopup* /*popup*/) { m_log += "+" + name + " "; });
        popup->OutroEndEvent.Add([this, name](IPopup* /*popup*/) { m_log += "-" + name + " "; });
        return popup;
    }
    // The assertion needs a function that returns nothing. When it fails it leaves only this
    // function, and the calling test goes on with the failure noted.
    void Settle() {
        ASSERT_TRUE(RunUntil([&] { return !m_service->IsTransitioning(); }, 10));
    }
    void Open(IPopup* popup) {
        m_service->OpenAndGoToFrontOfQueue(popup);
        Settle();
    }
    // Empties the log as it reads it, so each check sees only what came after the one before.
    std::string TakeLog() { return std::exchange(m_log, {}); }

    // These are Refs because a test may destroy the popup before the fixture is done.
    Ref<NewPopupService> m_service;
    Ref<ConfirmCancelPopup> m_exit;
    Ref<ClosePopup> m_offline;
    std::string m_log;
};

TEST_F(PopupTest, EveryKeyIsListedOnceAndGivesOnePopup) {
    std::set<std::string> seen;
    for (const std::string& key : m_service->GetKeys()) {
        EXPECT_TRUE(seen.insert(key).second) << key;
    }
    // Asking by a related type gives the same object; a type that does not fit gives null, as an
    // unknown key does.
    EXPECT_EQ(m_service->GetPopup<ConfirmPopup>("ExitPopup"), m_exit.Get());
    EXPECT_FALSE(m_exit->IsGameObjectActive());
    EXPECT_EQ(m_service->GetPopup<ClosePopup>("ExitPopup"), nullptr);
    EXPECT_EQ(m_service->GetPopup("Nothing"), nullptr);
}

TEST_F(PopupTest, APopupOpenedOverAnotherTakesItsPlaceUntilItCloses) {
    Open(m_exit);
    EXPECT_EQ(PlayedSounds::Count("Common/PopupOpen"), 1);
    m_service->OpenAndGoToFrontOfQueue(m_offline);
    EXPECT_EQ(m_service->ActivePopup(), m_offline.Get());
    RunFrames(4);
    // The key comes while the popups are changing places and must have no effect: the log below
    // holds no "cancel".
    PressKey(Key::Escape);
    Settle();
    EXPECT_FALSE(m_exit->IsGameObjectActive());

    m_service->ClosePopup(m_offline);
    // The popup counts as off at once, although its outro has yet to run.
    EXPECT_FALSE(m_offline->IsOn());
    Settle();
    EXPECT_EQ(TakeLog(), "+exit -exit +offline -offline +exit ");
    Tap(m_exit->GetNode()->Find("Panel/Leave"));
    PressKey(Key::Escape);
    EXPECT_EQ(TakeLog(), "confirm cancel ");
}

TEST_F(PopupTest, WhatLiesUnderAPopupTakesNoInputUnlessItHidesTheDim) {
    int clicks = 0;
    // The button fills the screen, so the corner lies on it and a tap there clicks it unless
    // something above takes the input.
    Node* ui = BuildUi("Play: {anchor: stretch, Image: {}, Button: {}}");
    ui->GetComponentInChildren<Button>()->ClickEvent.Add([&] { ++clicks; });
    m_service->OpenAndGoToFrontOfQueue(m_offline);
    RunFrames(2);
    // The first tap falls while the popup is still opening and the second after it has opened; the
    // button must get neither.
    Tap(Corner);
    Settle();
    Tap(Corner);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(m_service->AttachPoint()->Child(0)->GetComponent<Renderer>()->Alpha(), 1) << "the dim is see-through";
    // Hop is listed with HideDim, so with it open the same tap gets through.
    m_service->OpenAndCloseOthers(m_service->GetPopup("Hop"));
    Settle();
    Tap(Corner);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PopupTest, OnlyAPressThatStaysOutsideDismisses) {
    Open(m_exit);
    TakeLog();
    // Three presses that must not dismiss: from inside to outside, from outside to inside, and one
    // that starts and ends outside but crosses the panel on its way.
    for (const auto& path :
         std::vector<std::vector<Vec2>>{{Middle, Corner}, {Corner, Middle}, {Corner, Middle, Corner}}) {
        Press(path.front());
        std::ranges::for_each(path, [&](Vec2 point) { MoveTo(point); });
        Release();
    }
    EXPECT_EQ(TakeLog(), "");
    Tap(Corner);
    EXPECT_EQ(TakeLog(), "cancel ");
}

TEST_F(PopupTest, ClosingAllShowsEachLowerPopupAgainAndDropsLaterRequests) {
    Open(m_exit);
    Open(m_offline);
    TakeLog();
    m_service->CloseAllPopups();
    // This request comes after the call to close all and is dropped, so the log has no "+offline".
    m_service->OpenAndCloseOthers(m_offline);
    Settle();
    EXPECT_EQ(TakeLog(), "-offline +exit -exit ");
    EXPECT_EQ(m_service->ActivePopup(), nullptr);
}

TEST_F(PopupTest, TwoPopupsAskedForInOneFrameBothShow) {
    m_service->OpenAndGoToFrontOfQueue(m_exit);
    m_service->OpenAndGoToFrontOfQueue(m_offline);
    EXPECT_EQ(m_service->ActivePopup(), m_offline.Get());
    Settle();
    // There is no "-exit": as the second request came before a frame had run, the first popup
    // stays open under the second. Opened after the first had settled, the second would have sent
    // it away.
    EXPECT_EQ(TakeLog(), "+exit +offline ");
    EXPECT_TRUE(m_exit->IsOn() && m_exit->IsGameObjectActive());
    EXPECT_TRUE(m_offline->IsOn() && m_offline->IsGameObjectActive());
    EXPECT_EQ(m_service->ActivePopup(), m_offline.Get());
}

TEST_F(PopupTest, ResettingTheQueueStillRunsOneRequestAtATime) {
    m_service->OpenAndCloseOthers(m_exit);
    m_service->ClosePopup(m_exit);
    // The reset comes while the exit popup's request is still running. That popup must finish
    // coming and going before the next one shows, and the two never overlap.
    m_service->ResetQueue();
    m_service->OpenAndCloseOthers(m_offline);
    Settle();
    EXPECT_EQ(TakeLog(), "+exit -exit +offline ");
}

TEST_F(PopupTest, ASceneChangeInMidTransitionLeavesPopupsFitForReuse) {
    Await(Scenes::Load("Porch"));
    EXPECT_NE(m_service->AttachPoint()->Find("Tap(Clone)"), nullptr) << "cached for this scene";
    m_service->OpenAndGoToFrontOfQueue(m_exit);
    // Eight frames are enough to be within the intro but not at its end, so the scene changes in
    // mid-transition.
    RunFrames(8);
    ASSERT_TRUE(m_exit->IsTransitioningIn());
    Await(Scenes::Load("Porch"));
    EXPECT_FALSE(m_exit->IsOn() || m_exit->IsTransitioning() || m_exit->IsGameObjectActive());
    EXPECT_FALSE(m_service->IsTransitioning());
    EXPECT_EQ(m_service->ActivePopup(), nullptr);

    Open(m_exit);
    Tap(m_exit->GetNode()->Find("Panel/Stay"));
    // A single "+exit" belongs to the second opening; the intro that was cut off never reported an
    // end.
    EXPECT_EQ(TakeLog(), "+exit cancel ");
}

TEST_F(PopupTest, ATapClosesAfterTheIntroAndADestroyedPopupIsMadeAgain) {
    const Ref<TapToClosePopup> popup = m_service->GetPopup<TapToClosePopup>("Tap");
    popup->CloseEvent.Add([&] { m_log += "tap "; });
    popup->RegisterOkPressed([&] { m_log += "ok "; });
    m_service->OpenAndGoToFrontOfQueue(popup);
    RunFrames(4);
    // This tap falls within the intro and is ignored.
    Tap(Corner);
    Settle();
    Tap(popup->GetNode()->Find("Panel/Close"));
    Tap(popup->GetNode()->Find("Panel/Close"));
    // The first tap on the button gives "ok tap" and the second only "tap": the registered
    // callback is used up by one call, while the event is sent each time.
    EXPECT_EQ(TakeLog(), "ok tap tap ");

    m_service->ClosePopup(popup);
    Settle();
    // Tap is listed with DestroyOnHide, so the Ref is false after the outro. Asking for the key
    // again makes a new popup.
    EXPECT_FALSE(popup);
    EXPECT_NE(m_service->GetPopup("Tap"), nullptr);
}

TEST_F(PopupTest, APopupThatIsDestroyedInItsIntroDoesNotHoldUpTheOthers) {
    m_service->OpenAndGoToFrontOfQueue(m_exit);
    RunFrames(8);
    // The popup dies before its intro can report an end. The service must not go on waiting for
    // it, or Open would never settle.
    Destroy(m_exit->GetNode());
    Open(m_offline);
    EXPECT_EQ(TakeLog(), "+offline ");
}

TEST_F(PopupTest, APopupMakesItsPartsOutOfSightBeforeEachOpeningSoTheirPicturesAreWaitedFor) {
    auto* popup = dynamic_cast<PartMakingPopup*>(m_service->GetPopup("Parts"));
    ASSERT_NE(popup, nullptr);
    popup->IntroStartEvent.Add([popup](IPopup* /*popup*/) { popup->made += "intro "; });
    for (int opening = 0; opening < 2; ++opening) {
        Open(popup);
        m_service->ClosePopup(popup);
        Settle();
    }
    // "parts" without "in-sight" means that the popup was still inactive when asked, and each time
    // this comes before the intro.
    EXPECT_EQ(popup->made, "parts intro parts intro ");
}

TEST_F(PopupTest, ATweenedPopupHopsAndTurningItRoundCompletesItsIntro) {
    IPopup* popup = Watch(m_service->GetPopup("Hop"), "hop");
    const Node* panel = popup->GameObject()->Find("Panel");
    // The popup is switched on directly, without the service, so the test can turn it round at a
    // chosen frame.
    popup->SetGameObjectActive(true);
    popup->SetIsOn(true);
    RunFrames(30);
    EXPECT_NEAR(panel->Position().y, 3, 0.05f);
    // The log is read with no frame in between, so the end of the intro must be reported within
    // this call, before the outro starts.
    popup->SetIsOn(false);
    EXPECT_EQ(TakeLog(), "+hop ");
    EXPECT_TRUE(popup->IsTransitioningOut());
    RunSeconds(1.1);
    EXPECT_EQ(TakeLog(), "-hop ");
    EXPECT_NEAR(panel->Position().y, 0, 0.05f);
}

TEST_F(PopupTest, ARetryFromTheNoInternetCallbackKeepsItsOwnCallback) {
    // Settles before the tap as well, because the popup has to be fully open for its button to
    // answer.
    const auto dismiss = [&] {
        Settle();
        Tap(m_offline->GetNode()->Find("Panel/Ok"));
        Settle();
    };
    std::string calls;
    // The popup is still open or opening at the next call, which takes over its callback, so
    // "replaced" is never written.
    NetworkServiceErrorHandler::CallGenericNoInternetEvent([&] { calls += "replaced "; });
    NetworkServiceErrorHandler::CallGenericNoInternetEvent([&] {
        calls += "first ";
        // The retry registers a new callback while the old one is running. Clearing the callback
        // after it returned would lose the new one; "retry" in the result shows that it was kept.
        NetworkServiceErrorHandler::CallGenericNoInternetEvent([&] { calls += "retry "; });
    });
    dismiss();
    EXPECT_TRUE(m_offline->IsOn());
    dismiss();
    EXPECT_EQ(calls, "first retry ");
    EXPECT_EQ(m_service->ActivePopup(), nullptr);
}

TEST_F(PopupTest, ThePlainManagerSwapsPopupsOnceAFrame) {
    auto* manager = Node::Create("Manager")->AddComponent<PopupManager>();
    manager->QueuePopup(m_exit);
    RunSeconds(1);
    manager->OpenPopupAndClosePrevious(m_offline);
    // The second request in the same frame is not taken up. Had it been, Tap would still be the
    // active popup at the end, when the offline one has closed.
    manager->OpenPopupAndClosePrevious(m_service->GetPopup("Tap"));
    RunSeconds(1);
    manager->ClosePopup(m_offline);
    RunSeconds(1);
    EXPECT_EQ(TakeLog(), "+exit -exit +offline -offline ");
    EXPECT_EQ(manager->ActivePopup(), nullptr);
    EXPECT_FALSE(manager->IsTransitioning());
}

TEST_F(PopupTest, ThePagerShowsOnlyTheButtonsThatLeadSomewhere) {
    Node* pager = Build(R"(
MultiGenericPopupController: {views: [One, Two], leftButton: Left, rightButton: Right, viewCounter: Count}
children: {One: {}, Two: {}, Left: {}, Right: {}, Count: {Text: {}}})");
    // Puts the counter and the names of the visible nodes into one string, so that a button too
    // many shows up as well as one too few.
    const auto shown = [&] {
        std::string names = pager->Find("Count")->GetComponent<Text>()->GetText();
        for (const char* name : {"One", "Two", "Left", "Right"}) {
            names += pager->Find(name)->IsActiveSelf() ? name : "";
        }
        return names;
    };
    RunFrames();
    EXPECT_EQ(shown(), "1/2OneRight");
    pager->GetComponent<MultiGenericPopupController>()->NextView();
    // With two views the second step has nowhere to go: the pager stays on the last view and does
    // not wrap round to the first.
    pager->GetComponent<MultiGenericPopupController>()->NextView();
    EXPECT_EQ(shown(), "2/2TwoLeft");
}

} // namespace
} // namespace Vektal
