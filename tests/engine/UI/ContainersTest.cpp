/*
 * Checks popups and tabs from the outside, by taps, keys and elapsed time. The fixture registers
 * one popup prefab, and Offer() makes filled copies of it whose buttons append to m_log, so a
 * single string shows both what happened and in which order. Popups are held through Ref because
 * they destroy themselves once hidden, after which the Ref tests false. Content sits inside popups
 * and pages to record the moment of its Start.
 */
#include "engine/Data/Resources.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/UI/Containers/Tab.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

/// Notes what it could see when it started.
struct Content : Component {
    void Start() override {
        started = true;
        // Needs a UIContainer on its node or above it; the result is not checked for null.
        sawItShown = GetComponentInParent<UIContainer>()->IsVisible();
    }
    bool started = false;
    bool sawItShown = false;
};

class ContainersTest : public UiTest {
protected:
    // The prefab has to be registered before a test asks for it. Its button order matters to the
    // tests: 0 is Close, 1 is Buy, and Close alone hides the popup.
    ContainersTest() {
        Register<Content>();
        Resources::AddText("Popups/Offer.prefab.yaml", R"(
anchor: stretch
HitArea: {}
Content: {}
NamedPopup: { panel: Panel, labels: [Panel/Title], buttons: [Panel/Close, Panel/Buy], hideOn: [Panel/Close], backButton: Panel/Close }
children:
  Panel:
    children:
      Title: { Text: {} }
      Close: { at: [-200, 200], size: 150, HitArea: {}, Button: {} }
      Buy: { at: [200, 200], size: 150, HitArea: {}, Button: {} })");
    }

    Ref<NamedPopup> Offer(const std::string& name) {
        NamedPopup* popup = NamedPopup::Get("Offer");
        // There is one label for two texts, so the surplus one has to be ignored.
        popup->SetTexts({name, "one too many"});
        popup->SetButtonActions({Note("close " + name), Note("buy " + name)});
        return popup;
    }
    std::function<void()> Note(const std::string& text) {
        return [this, text] { m_log += text + ", "; };
    }

    std::string m_log;
};

TEST_F(ContainersTest, APopupIsFilledShownAnsweredOnceAndDestroyed) {
    EXPECT_EQ(NamedPopup::Get("Missing"), nullptr);
    const Ref popup = Offer("A");
    EXPECT_EQ(popup->GetNode()->Name(), "Offer(Clone)");
    popup->ShowEvent.Add(Note("show"));
    popup->VisibleEvent.Add(Note("visible"));
    popup->HideEvent.Add(Note("hide"));
    popup->HiddenEvent.Add(Note("hidden"));
    popup->Show();
    // A second Show must not raise the event again; the log holds a single "show".
    popup->Show();
    RunSeconds(0.5);
    EXPECT_TRUE(popup->GetComponent<Content>()->sawItShown);
    EXPECT_EQ(popup->Labels()[0]->GetText(), "A");
    Tap(popup->Buttons()[1]);
    Tap(popup->Buttons()[0]);
    // The popup is already hiding, so this tap must add nothing to the log.
    Tap(popup->Buttons()[1]);
    RunSeconds(0.5);
    EXPECT_EQ(m_log, "show, visible, buy A, hide, close A, hidden, ");
    EXPECT_FALSE(popup);
}

TEST_F(ContainersTest, TheLastShownIsOnTopAndTakesTheBackKey) {
    const Ref first = Offer("A");
    const Ref second = Offer("B");
    second->Show();
    first->Show();
    RunSeconds(0.5);
    // Both popups have their buttons in the same places, and the first was shown last, so a tap
    // aimed at the second reaches the first and logs "buy A".
    Tap(second->Buttons()[1]);
    PressKey(Key::Escape);
    // The popup used up the key, so other code must not see it this frame.
    EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
    EXPECT_EQ(m_log, "buy A, close A, ");
    EXPECT_EQ(NamedPopup::Top(), second);

    // A hit area on a canvas in front covers the popup, so the back key leaves it open and stays
    // available to others.
    Build("Canvas: { order: 200 }\nHitArea: {}");
    PressKey(Key::Escape);
    EXPECT_TRUE(second->IsVisible());
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
}

TEST_F(ContainersTest, AQueueShowsOneAtATimeAndCanBeCleared) {
    const std::array popups{Offer("A"), Offer("B"), Offer("C")};
    for (const auto& popup : popups) {
        popup->AddToQueue();
    }
    RunSeconds(0.5);
    EXPECT_EQ(NamedPopup::VisiblePopups(), std::vector{popups[0].Get()});
    popups[0]->Hide();
    RunSeconds(0.6);
    EXPECT_EQ(NamedPopup::VisiblePopups(), std::vector{popups[1].Get()});
    Tap(popups[1]->Buttons()[1]);
    // Clearing also removes the popup now on screen, not just the one still waiting.
    NamedPopup::ClearQueue();
    RunSeconds(0.5);
    EXPECT_EQ(m_log, "buy B, ");
    EXPECT_FALSE(popups[1] || popups[2] || NamedPopup::FirstInQueue());
}

TEST_F(ContainersTest, TabsSwitchPagesThatHaveAllStarted) {
    Node* ui = BuildUi(R"(
Bar:
  ToggleGroup: {}
  children:
    Shop: { at: [-200, 0], size: 150, HitArea: {}, Tab: { group: .., page: /ShopPage } }
    Map: { at: [200, 0], size: 150, HitArea: {}, Tab: { group: .., page: /MapPage, isOn: true } }
ShopPage: { at: [7, 0], UIContainer: { transition: SlideLeft }, children: { Inner: { Content: {} } } }
MapPage: { UIContainer: { startHidden: true } })");
    Node* shop = ui->Find("ShopPage");
    Node* map = ui->Find("MapPage");
    // The page begins switched off, but its content must have started before that, so that opening
    // it later finds it ready.
    EXPECT_TRUE(shop->Find("Inner")->GetComponent<Content>()->started);
    EXPECT_TRUE(map->IsActiveSelf() && !shop->IsActiveSelf());

    // The taps come with no wait for the transitions, and the last one hits the tab that is
    // already on, which must leave it on.
    for (const char* tab : {"Bar/Shop", "Bar/Map", "Bar/Shop", "Bar/Shop"}) {
        Tap(ui->Find(tab));
    }
    RunSeconds(0.5);
    EXPECT_TRUE(shop->IsActiveSelf() && !map->IsActiveSelf());
    // A slide cut short must still end at the page's own place and not where it was interrupted.
    EXPECT_EQ(shop->AnchoredPosition(), Vec2(7, 0));
    EXPECT_FALSE(ui->Find("Bar/Map")->GetComponent<Tab>()->IsOn());
}

} // namespace
} // namespace Vektal
