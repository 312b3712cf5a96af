#include "engine/System/Device.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/Strings.h"
#include "platform/LiveOps/ILiveOps.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/PersonalData/ConsentManager.h"
#include "publisher/PersonalData/DataCollection.h"
#include "publisher/PersonalData/NativeUtils.h"
#include "publisher/Sdk/HalvexLog.h"
#include "publisher/Sdk/HalvexUtility.h"
#include "services/Constants/GameConstants.h"
#include "tests/publisher/PublisherTest.h"

namespace Vektal::Halvex {
namespace {

using StandIns::HttpSpy;
using StartUpTest = PublisherTest;
using PersonalDataTest = PublisherTest;

// Each body is JSON whose "data" field holds two Base64 texts joined by a colon, a character
// Base64 does not use. The second half is the encrypted text, and the first goes to AesDecrypt as
// its last argument. A body that does not parse throws at value(), so a bad post fails the test
// instead of being left out.
std::vector<Json> PostedPayloads(const HttpSpy& http, std::string_view path = "/prod/userdb") {
    std::vector<Json> payloads;
    for (const HttpRequest& request : http.Requests(path)) {
        const auto halves = Strings::Split(ParseJson(request.body).value()["data"].get<std::string>(), ':');
        const auto text = Crypto::AesDecrypt(*Crypto::FromBase64(halves.at(1)), Settings::GetString("keys.gateway"),
                                             *Crypto::FromBase64(halves.at(0)));
        payloads.push_back(ParseJson(text.value()).value());
    }
    return payloads;
}

TEST_F(StartUpTest, AFreshInstallWaitsForTheAgeAndThenReportsItselfOnce) {
    const HttpSpy& http = HttpSpy::Install();
    Launch();
    // Longer than the 30.1 seconds that later suffice for the posts, so the silence is due to the
    // missing age and not to a send that is still to come.
    RunSeconds(35);
    EXPECT_FALSE(Platform::LiveOps().IsInitialized());
    EXPECT_TRUE(http.Requests("/prod/userdb").empty());

    AnswerAgeGate();
    EXPECT_TRUE(GameConstants::ConstantsLoaded());
    const std::string userId = Platform::LiveOps().UserId();
    // A fresh install gets an id of 64 lower-case hex digits, unlike the updated install in the
    // next test, which keeps the device's own id.
    EXPECT_EQ(userId.size(), 64U);
    EXPECT_EQ(userId.find_first_not_of("0123456789abcdef"), std::string::npos);

    RunSeconds(30.1);
    const auto posts = PostedPayloads(http);
    // Checked with ASSERT because the lines below index both posts.
    ASSERT_EQ(posts.size(), 2U);
    EXPECT_EQ(posts[0]["eventName"], "sessionStart");
    EXPECT_EQ(posts[0]["userID"], userId);
    EXPECT_EQ(posts[1]["isMinor"], "False");

    Restart();
    StartSdk();
    // The second start finds the stored traces of the first and counts neither as an install nor
    // as an update.
    EXPECT_EQ(Count("appInstalled"), 1U);
    EXPECT_EQ(Count("appUpdated"), 0U);
}

TEST_F(StartUpTest, AnUpdatedInstallKeepsItsPlainDeviceId) {
    // A version left in the preferences before the first start makes this look like an older
    // install.
    Preferences::SetString("LatestPlayedVersion", "1.2.0");
    // The second run shows that the plain id is kept, and that the update is reported in only one
    // of the two runs.
    for (int run = 0; run < 2; ++run) {
        StartSdk();
        RunSeconds(1);
        EXPECT_EQ(Platform::LiveOps().UserId(), Device::UniqueIdentifier());
        Restart();
    }
    EXPECT_EQ(Count("appUpdated"), 1U);
    EXPECT_EQ(Last("appUpdated")["previousVersion"], "1.2.0");
}

TEST_F(StartUpTest, ItGoesOnWithoutTheConstants) {
    ServiceSwitch::Set(Service::LiveOps, ServiceMode::Down);
    Launch();
    CoppaCompliance::RecordAnswer(30);
    // The constants cannot load with live-ops down, yet start-up must finish within 15 seconds
    // once an age is recorded.
    EXPECT_TRUE(RunUntil(HalvexInitializer::IsInitialized, 15));
    EXPECT_FALSE(GameConstants::ConstantsLoaded());
}

TEST_F(StartUpTest, TheLogFollowsItsLevelAndSwitches) {
    AllowError("loud");
    Launch();
    HalvexLog& log = *HalvexLog::Instance();
    // The two quiet lines are dropped in different settings: this one at the level set at launch,
    // the next at LOG while the analytics switch is still off. An error passes with the switch
    // off, and a plain log passes once it is on, which makes the two loud lines.
    HalvexLog::Log(Analytics::Instance(), "quiet");
    log.logLevel = HalvexLogLevel::LOG;
    HalvexLog::Warning(Analytics::Instance(), "quiet");
    HalvexLog::Error(Analytics::Instance(), "loud");
    log.logAnalytics = true;
    HalvexLog::Log(Analytics::Instance(), "loud");
    EXPECT_EQ(Logged("quiet"), 0);
    EXPECT_EQ(Logged("[Halvex.Analytics]\nloud"), 2);
    // The tag is the speaker's node and type, less the SDK's own node name.
    HalvexLog::Error(GameConstants::Instance(), "loud");
    EXPECT_EQ(Logged("[GameConstants]\nloud"), 1);
    // A class without a switch is named, and let through.
    HalvexLog::Log(HalvexUtility::Instance(), "loud");
    EXPECT_EQ(Logged("Unaccounted for type: Halvex.HalvexUtility"), 1);
    EXPECT_EQ(Logged("[Halvex.HalvexUtility]\nloud"), 1);

    int fingers = 0;
    // Live-ops logging turns on only after the whole run of four, three, two, three and four
    // fingers. The check at the top of each step shows that it is still off before the last one,
    // so four fingers alone are not enough.
    for (const int wanted : {4, 3, 2, 3, 4}) {
        EXPECT_FALSE(log.logLiveOps);
        for (; fingers < wanted; ++fingers) {
            Input::Queue(InputEvents::Finger{.fingerId = fingers});
        }
        // Fingers are lifted from the highest id down: going from 4 to 3 ends finger 3. The ids in
        // use are then always 0 up to one less than the count, and the loop above can put the next
        // one down.
        while (fingers > wanted) {
            Input::Queue(InputEvents::Finger{.fingerId = --fingers, .phase = TouchPhase::Ended});
        }
        RunSeconds(0.5);
    }
    EXPECT_TRUE(log.logLiveOps);
}

TEST_F(PersonalDataTest, TheAdvertisingIdGoesOutOnlyForAnAdultWhoAgreed) {
    const HttpSpy& http = HttpSpy::Install();
    StartSdk();
    // Only the adult who agreed sends the id; refusing consent or being 15 is enough to hold it
    // back. Each pass tracks a new session start, so that back() sees a payload made under that
    // pass's age and consent.
    for (const auto& [age, accepted, sent] : {std::tuple{30, false, false}, {15, true, false}, {30, true, true}}) {
        CoppaCompliance::RecordAnswer(age);
        Player().AcceptConsent = accepted;
        DataCollection::TrackSessionStart();
        RunSeconds(31);
        EXPECT_EQ(PostedPayloads(http).back().contains("android_adid"), sent) << age << ' ' << accepted;
    }
}

TEST_F(PersonalDataTest, AnEventWaitsAcrossARestartUntilItIsAccepted) {
    ServiceSwitch::Set(Service::Gateway, ServiceMode::Down);
    StartSdk();
    DataCollection::TrackFtueProgress(3);
    // The same step is tracked twice on purpose: the count of 1 after the restart shows that the
    // repeat is not posted as a second event.
    DataCollection::TrackFtueProgress(3);
    RunSeconds(31);

    Restart();
    // The spy goes in between the restart and the new start, so it sees the stored event when it
    // is sent at last.
    const HttpSpy& http = HttpSpy::Install();
    StartSdk();
    RunSeconds(65);
    EXPECT_EQ(std::ranges::count_if(PostedPayloads(http), [](const Json& post) { return post.contains("ftueStep"); }),
              1);
    EXPECT_EQ(Preferences::GetString("HLVXG_PII_EVENT_STORE"), "");
}

TEST_F(PersonalDataTest, NoLogHoldsAKeyOrAnythingPersonal) {
    // Logging is turned up before the SDK starts, and two later checks prove that lines were
    // written. Finding no personal text then means it was kept out, not that the log was silent.
    Settings::Override("publisher.logEverything", "true");
    Settings::Override("publisher.logPersonalDataEvents", "true");
    const HttpSpy& http = HttpSpy::Install();
    StartSdk();
    Player().AcceptConsent = true;
    DataCollection::TrackFacebookConnected("zoe@example.org", "Zoë \"Z\"", "Quimby");
    DataCollection::TrackSweepstakesEntry("zoe@example.org", "winter", 1, "", "Quimby");
    RunSeconds(31);

    EXPECT_EQ(PostedPayloads(http).back()["firstName"], "Zoë \"Z\"");
    EXPECT_EQ(PostedPayloads(http, "/prod/sweepstakes").at(0)["sweepsEventID"], "winter");
    // The whole body is compared, so the order of the elements counts, as does the escaping of the
    // name's letter outside ASCII and of its quotes.
    EXPECT_EQ(
        http.Requests("dataelements").at(0).body,
        R"({"dataElements": [{"name":"FirstName","value":"Zo\u00eb \"Z\""},{"name":"LastName","value":"Quimby"}]})");
    EXPECT_EQ(Logged("Pref Center PUT request received"), 1);
    EXPECT_GT(Logged("Payload JSON"), 0);
    for (const std::string& secret : {std::string("zoe@"), std::string("Quimby"), Device::AdvertisingId(),
                                      Device::UniqueIdentifier(), BlimksSaveService::GetHashedDeviceId()}) {
        EXPECT_EQ(Logged(secret), 0) << secret;
    }
    // The key values are read from the settings by name, so no key needs to be written here, and a
    // failure prints only the name.
    for (const std::string key :
         {"gateway", "consentApi", "liveOpsApi", "adsApp", "encryption", "playerStoreSigning"}) {
        EXPECT_EQ(Logged(Settings::GetString("keys." + key)), 0) << key;
    }
}

TEST_F(PersonalDataTest, NeitherAMinorNorAForgedHeaderReachesTheConsentService) {
    const HttpSpy& http = HttpSpy::Install();
    Launch();
    AnswerAgeGate(12);
    DataCollection::TrackFacebookConnected("kid@example.org", "Kid", "");
    // A carriage return and line feed end a header line in HTTP, so this address would add a
    // header of its own if it were copied into one unchanged.
    Await(ConsentManager::CreateDataSubject("a@example.org\r\nAPIKey: x", "", ""));
    RunSeconds(31);
    EXPECT_TRUE(http.Requests("consentmanager").empty());
    // The gateway still hears of a minor; the flag travels as the text "True", not as a JSON
    // boolean.
    EXPECT_EQ(PostedPayloads(http).back()["isMinor"], "True");
}

TEST(OperatingSystemName, IsReadFromItsDescription) {
    using NativeUtils::OperatingSystem;
    using NativeUtils::ParseOperatingSystem;
    // In these cases a version is returned only where OS stands before the number: "Android 9"
    // gives an empty version, and so does "Linux 6.1". An iPhone is reported as IOS.
    EXPECT_EQ(ParseOperatingSystem("Android OS 11 / API-30"), (OperatingSystem{"ANDROID", "11"}));
    EXPECT_EQ(ParseOperatingSystem("Android 9"), (OperatingSystem{"ANDROID", ""}));
    EXPECT_EQ(ParseOperatingSystem("iPhone OS 15.1"), (OperatingSystem{"IOS", "15.1"}));
    EXPECT_EQ(ParseOperatingSystem("Linux 6.1"), (OperatingSystem{"LINUX", ""}));
}

} // namespace
} // namespace Vektal::Halvex
