#include "engine/Render/Sprite.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Clock.h"
#include "engine/Util/JsonRecord.h"
#include "platform/Ads/IAds.h"
#include "platform/LiveOps/ILiveOps.h"
#include "platform/Peers/ContentFolder.h"
#include "platform/StandIns/StandInData.h"
#include "platform/Store/StandInStore.h"
#include "tests/Support/StandIns.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

using Heard = std::vector<std::string>;

class OnScreenTest : public UiTest {
protected:
    /// What the listeners were told since the last call, after a second more.
    Heard News() {
        RunSeconds(1);
        return std::exchange(m_heard, {});
    }

    Heard m_heard;
};

// The fixture is its own store listener. It asks for two products, but the content lists only
// "pouch", so "unlisted" serves as the product that cannot be bought.
class StoreTest : public OnScreenTest, IStoreListener {
protected:
    StoreTest() { StandIns::WriteContent("store/Test.json", R"({"pouch": {"title": "Pouch", "price": 1.99}})"); }

    void Connect() { m_store = Platform::Store().Initialize(*this, {{"pouch"}, {"unlisted"}}); }
    void Buy(const std::string& id, StandInStore::Choice choice) {
        m_store->InitiatePurchase(id);
        // The panel needs time to appear before its button can be found and tapped.
        RunSeconds(1);
        Tap(Scenes::Find(choice == StandInStore::Buy ? "Panel/Buy" : "Panel/Cancel"));
    }

    void OnInitialized(IStoreController& store) override {
        // Products are asked for in the order "pouch", "unlisted"; hearing the price of "pouch"
        // shows that the unlisted one does not take the last place.
        m_heard.push_back(store.Products().back().localizedPriceString);
    }
    void OnInitializeFailed(InitializationFailureReason reason, const std::string&) override {
        m_heard.push_back(EnumName(reason));
    }
    void OnPurchaseFailed(const Product&, PurchaseFailureReason reason) override {
        m_heard.push_back(EnumName(reason));
    }
    PurchaseProcessingResult ProcessPurchase(const Product& product) override {
        m_heard.push_back("paid " + product.id);
        // Pending leaves the purchase open until ConfirmPendingPurchase is called, which is what
        // makes it come again on the next connection.
        return PurchaseProcessingResult::Pending;
    }

    std::shared_ptr<IStoreController> m_store;
};

TEST_F(StoreTest, APaidPurchaseComesAgainUntilItIsConfirmed) {
    Connect();
    EXPECT_EQ(News(), Heard{"$1.99"});
    Buy("pouch", StandInStore::Buy);
    // The first purchase is paid but not confirmed, so a second one of the same product is
    // refused.
    m_store->InitiatePurchase("pouch");
    EXPECT_EQ(News(), (Heard{"paid pouch", "DuplicateTransaction"}));
    Restart();
    Connect();
    EXPECT_EQ(News(), (Heard{"$1.99", "paid pouch"}));
    // Once confirmed, the purchase is not handed out by the next connection, which brings only the
    // price.
    m_store->ConfirmPendingPurchase({"pouch"});
    Connect();
    EXPECT_EQ(News(), Heard{"$1.99"});
}

TEST_F(StoreTest, WhatIsPaidAfterTheListenerLeftGoesToTheNext) {
    Connect();
    News();
    m_store->InitiatePurchase("pouch");
    News();
    // Gives up the fixture's hold on the store while the purchase panel is still open. The payment
    // made there reaches no listener, and is delivered to the next one after its price.
    m_store.reset();
    StandIns::Press("TestPurchase", StandInStore::Buy);
    EXPECT_EQ(News(), Heard{});
    Connect();
    EXPECT_EQ(News(), (Heard{"$1.99", "paid pouch"}));
}

TEST_F(StoreTest, EveryFailureIsReported) {
    Connect();
    News();
    Buy("pouch", StandInStore::Cancel);
    m_store->InitiatePurchase("pouch");
    RunSeconds(1);
    // Escape on the open panel counts as cancelling, hence the second "UserCancelled".
    PressKey(Key::Escape);
    m_store->InitiatePurchase("unlisted");
    ServiceSwitch::Set(Service::Store, ServiceMode::Down);
    m_store->InitiatePurchase("pouch");
    EXPECT_EQ(News(), (Heard{"UserCancelled", "UserCancelled", "ProductUnavailable", "PurchasingUnavailable"}));
    Connect();
    EXPECT_EQ(News(), Heard{"PurchasingUnavailable"});

    // What the store cannot keep is not paid.
    ServiceSwitch::Set(Service::Store, ServiceMode::Ok);
    Connect();
    News();
    // File operations fail while the purchase is being paid, so it cannot be recorded. The
    // listener hears "Unknown" in place of a payment, and nothing is left pending.
    Files::FailOperation(1, 1000);
    Buy("pouch", StandInStore::Buy);
    EXPECT_EQ(News(), Heard{"Unknown"});
    Files::FailOperation(1, 0);
    EXPECT_TRUE(StandInStore::PendingPurchases().empty());
}

// Member initialisers run before the constructor's body, so m_ads is already connected when the
// handlers are added. The order of the words in m_heard is the order of the events.
class AdsTest : public OnScreenTest {
protected:
    AdsTest() {
        m_ads->LoadedEvent.Add([this](AdKind) { m_heard.push_back("loaded"); });
        m_ads->LoadFailedEvent.Add([this](AdKind, const std::string&) { m_heard.push_back("not loaded"); });
        m_ads->OpenedEvent.Add([this](AdKind) { m_heard.push_back("opened"); });
        m_ads->ShowFailedEvent.Add([this](AdKind, const std::string&) { m_heard.push_back("not shown"); });
        m_ads->RewardedEvent.Add([this] { m_heard.push_back("rewarded"); });
        m_ads->ClosedEvent.Add([this](AdKind) { m_heard.push_back("closed"); });
    }

    std::shared_ptr<IAdClient> m_ads = Platform::Ads().Connect("");
};

TEST_F(AdsTest, AVideoPaysOnlyItsOwnClientAndOnlyWhenWatched) {
    m_ads->Show(AdKind::Rewarded);
    // Long enough for the video to end by itself; the reward is heard before the closing.
    RunSeconds(3);
    EXPECT_EQ(News(), (Heard{"opened", "rewarded", "closed"}));

    m_ads->Show(AdKind::Rewarded);
    RunSeconds(1);
    // Skipping after one second closes the video without a reward.
    Tap(Scenes::Find("Skip"));
    EXPECT_EQ(News(), (Heard{"opened", "closed"}));

    const auto other = Platform::Ads().Connect("");
    other->Show(AdKind::Rewarded);
    RunSeconds(3);
    EXPECT_EQ(News(), Heard{});
    // The other client's video has ended, so the empty list is not just a matter of waiting
    // longer.
    EXPECT_FALSE(StandIns::IsShowing("TestAd"));
}

TEST_F(AdsTest, AnInterstitialShowsOnceForEachLoad) {
    m_ads->Load(AdKind::Interstitial);
    EXPECT_EQ(News(), Heard{"loaded"});
    m_ads->Show(AdKind::Interstitial);
    // The one load is spent by the first call, so this one fails while the first advertisement is
    // still open.
    m_ads->Show(AdKind::Interstitial);
    RunSeconds(3);
    EXPECT_EQ(News(), (Heard{"opened", "not shown", "closed"}));

    ServiceSwitch::Set(Service::Ads, ServiceMode::Down);
    m_ads->Load(AdKind::Interstitial);
    RunSeconds(2);
    EXPECT_EQ(News(), Heard{"not loaded"});
    EXPECT_FALSE(m_ads->IsReady(AdKind::Rewarded));
}

struct MessageListener : IMessageListener, IMessageButtonListener {
    explicit MessageListener(Heard& heard) : heard(heard) {}

    void OnShow(const std::shared_ptr<MessageFormat>& format) override {
        shown = format;
        if (suppress) {
            format->Dismiss();
        }
    }
    void OnShowing(const std::shared_ptr<MessageFormat>&) override { heard.push_back("showing"); }
    void OnDismiss(const std::shared_ptr<MessageFormat>&) override { heard.push_back("dismissed"); }
    void OnAction(const std::string& action) override { heard.push_back(action); }

    Heard& heard;
    std::shared_ptr<MessageFormat> shown;
    bool suppress = false;
};

class LiveOpsTest : public OnScreenTest {
protected:
    // Tests call this after each Restart as well, and set their resources or campaigns beforehand
    // so that Init finds them.
    void Start() {
        StandIns::UseOnlyTestContent();
        Platform::LiveOps().Init({});
        Platform::LiveOps().SetMessageListener(m_listener);
        Platform::LiveOps().SetButtonListener(m_listener);
        RunSeconds(1);
    }
    Heard Trigger(const std::string& level = "3") {
        Platform::LiveOps().NamedEvent("won", {{"level", level}});
        return News();
    }

    std::shared_ptr<MessageListener> m_listener = std::make_shared<MessageListener>(m_heard);
};

TEST_F(LiveOpsTest, ResourcesAreTypedOnReadingAndOutlastAnOutage) {
    // Asks for the resources anew on each call, so no reference is held across a Restart. The
    // written return type matters: without it the lambda would return a copy.
    const auto resources = []() -> const UserResources& { return Platform::LiveOps().Resources(); };
    StandIns::SetLiveOpsResources(R"({"R": {"z": " 7 ", "a": "many", "none": null}})");
    EXPECT_THROW(resources().HasResource("R"), std::logic_error);
    Start();
    // The keys keep the order of the JSON text and are not sorted.
    EXPECT_EQ(resources()["R"].attributes.Keys(), (Heard{"z", "a", "none"}));
    EXPECT_EQ(resources()["R"].GetInt("none", 4), 4);
    EXPECT_THROW(resources()["R"].GetInt("a"), std::invalid_argument);

    Restart();
    ServiceSwitch::Set(Service::LiveOps, ServiceMode::Garbage);
    Start();
    // A garbled answer leaves "z" without a readable number.
    EXPECT_THROW(resources()["R"].GetInt("z"), std::invalid_argument);

    Restart();
    ServiceSwitch::Set(Service::LiveOps, ServiceMode::Down);
    Start();
    // The last good value is served, with the blanks around 7 ignored; the garbled run in between
    // has not replaced it.
    EXPECT_EQ(resources()["R"].GetInt("z"), 7);
    StandIns::SetLiveOpsResources(R"({"R": {"z": 8}})");
    ServiceSwitch::Set(Service::LiveOps, ServiceMode::Ok);
    // The new value arrives without a restart once the service answers, after a time that the test
    // does not fix.
    EXPECT_TRUE(RunUntil([&] { return resources()["R"].GetInt("z") == 8; }));
}

TEST_F(LiveOpsTest, DatesWrittenFromNowAreCurrentWhenRead) {
    Clock::SetUtcNow(DateTime(2030, 3, 4, 12, 0, 0, DateTimeKind::Utc));
    StandIns::SetLiveOpsResources(
        R"({"Offer": {"start": "{now-1d}", "end": "{now+90m|MM/dd/yyyy,HH:mm:ss}", "other": "{now+1y}"}})");
    Start();
    const UserResource& offer = Platform::LiveOps().Resources()["Offer"];
    const auto start = DateTime::ParseIso(offer.GetString("start"));
    ASSERT_TRUE(start);
    // The clock may move on between setting and reading, so less than a minute's difference is
    // allowed.
    EXPECT_LT((*start - DateTime(2030, 3, 3, 12, 0, 0, DateTimeKind::Utc)).TotalSeconds(), 60);
    // Sixteen characters reach as far as the minutes: 12:00 plus 90 minutes is 13:30. The next
    // placeholder uses a unit that is not known and stays as written.
    EXPECT_EQ(offer.GetString("end").substr(0, 16), "03/04/2030,13:30");
    EXPECT_EQ(offer.GetString("other"), "{now+1y}");
}

TEST_F(LiveOpsTest, AMessageFollowsItsRulesAndIsAlwaysDismissed) {
    StandIns::SetCampaigns(R"({"hello": {"trigger": "won", "when": {"level": "3"}, "maxViews": 3, "minutesBetween": 5,
        "pages": [{"buttons": [{"label": "More", "type": "NextPage"}]},
                  {"buttons": [{"label": "Take", "type": "Custom", "action": "gift"}]}]}})");
    Start();
    EXPECT_EQ(Trigger("2"), Heard{});
    EXPECT_EQ(Trigger(), Heard{"showing"});
    Tap(Scenes::Find("Buttons/First"));
    // The first tap turned to the second page, so the same path now finds the "Take" button there.
    Tap(Scenes::Find("Buttons/First"));
    // The second tap's news arrives here. The trigger itself shows nothing, since five minutes
    // have not passed since the last view.
    EXPECT_EQ(Trigger(), (Heard{"gift", "dismissed"}));

    Clock::Advance(TimeSpan::FromMinutes(5));
    Trigger();
    m_listener->shown->Dismiss();
    // Dismissing twice is reported once.
    m_listener->shown->Dismiss();
    EXPECT_EQ(News(), Heard{"dismissed"});
    EXPECT_FALSE(StandIns::IsShowing("InAppMessage"));

    Clock::Advance(TimeSpan::FromMinutes(5));
    m_listener->suppress = true;
    // This is the third view, and it counts although the message was suppressed. That is why the
    // trigger after the restart finds maxViews used up, even with the five minutes waited out.
    EXPECT_EQ(Trigger(), Heard{"dismissed"});

    Restart();
    Start();
    Clock::Advance(TimeSpan::FromMinutes(5));
    EXPECT_EQ(Trigger(), Heard{});
}

TEST_F(LiveOpsTest, AMessageIsInTheDevicesLanguageWithEnglishForTheOthers) {
    for (const auto& [locale, title, label] :
         {std::tuple{"fr_FR", "Bravo", "Merci"}, {"de_DE", "Well done", "Thanks"}}) {
        // The locale is set before the Restart so that the new run starts with it. German has no
        // text here and gets the English one.
        m_options.settings["device.locale"] = locale;
        Restart();
        StandIns::SetCampaigns(R"({"hello": {"trigger": "won", "pages": [{"title": {"en": "Well done", "fr": "Bravo"},
            "text": "Have some coins.", "buttons": [{"label": {"fr": "Merci", "en": "Thanks"}}]}]}})");
        Start();
        EXPECT_EQ(Trigger(), Heard{"showing"});
        ASSERT_TRUE(m_listener->shown);
        const MessagePage& page = m_listener->shown->pages.at(0);
        EXPECT_EQ(page.title, title) << locale;
        // A text given as a plain string is used for both locales.
        EXPECT_EQ(page.text, "Have some coins.");
        EXPECT_EQ(page.buttons.at(0).label, label) << locale;
        m_listener->shown->Dismiss();
        EXPECT_EQ(News(), Heard{"dismissed"});
    }
}

using EveryResourceOfTheServices = EngineTest;

TEST_F(EveryResourceOfTheServices, IsWellFormed) {
    const ContentFolder content = StandInData::Content();
    for (const char* section : {"live-ops/resources", "remote-config", "remote-settings", "store", "economy",
                                "leaderboards", "challenge-rivals", "consent-translations"}) {
        content.Joined(section); // Logs an error for a broken file.
    }
    for (const Json& campaign : content.Joined("live-ops/messages")) {
        for (const MessagePage& page : MemberOr(campaign, "pages", std::vector<MessagePage>())) {
            // A page may go without a picture, but one that is named has to exist as a sprite.
            EXPECT_TRUE(page.picture.empty() || Sprite::Find(page.picture)) << page.picture;
            EXPECT_LE(page.buttons.size(), 3U) << page.title;
        }
    }
}

} // namespace
} // namespace Vektal
