/*
 * Drives the download queue and its cache on disk against a scripted HTTP client. Tests publish
 * files, start the downloads and run the clock, then compare three records: the transfers made,
 * the results reported in m_reports, where "!" marks a failure, and the files left in the folder.
 * Requests may come before the table of contents, but are served once it has arrived. Restarting
 * keeps the cached files and their stored time stamps, which is how one test covers several runs.
 * The file also checks level and music downloads, the list of retired names and the rule for plain
 * file names.
 */
#include "BubbleShooterFramework/Audio/PlayMusicFromCdnOnStart.h"
#include "engine/Storage/Preferences.h"
#include "engine/Storage/Settings.h"
#include "engine/System/Application.h"
#include "engine/Util/Json.h"
#include "engine/Util/Version.h"
#include "platform/Http/IHttpClient.h"
#include "platform/LiveOps/UserResources.h"
#include "platform/Platform.h"
#include "services/Constants/GameConstants.h"
#include "services/Downloads/ContentDownloadManager.h"
#include "services/Downloads/ExcludeFilesConstants.h"
#include "services/Downloads/LevelServices.h"
#include "tests/services/Downloads/DownloadsTest.h"

namespace Vektal {
namespace {

using enum DownloadPriority;

class DownloadManagerTest : public DownloadsTest {
protected:
    static void Publish(const Names& names) {
        for (const std::string& name : names) {
            StandIns::Publish(name, "bytes of " + name);
        }
    }
    void Fetch(const Names& names) {
        for (const std::string& name : names) {
            Downloads().Download(name, Normal);
        }
        RunSeconds(2);
    }
    void StartAgain() {
        Restart();
        StartDownloads();
    }
    void ServeToc(std::string body) {
        m_http->Script("TOC.json", HttpResponse::Answer(HttpStatus::Ok, std::move(body)));
    }
};

TEST_F(DownloadManagerTest, ServesByPriorityThenArrivalAndTheLatestRequestWins) {
    Publish({"a", "b", "c", "d", "e"});
    StartDownloads();
    // High goes first and Low last. Asking for b again at the same priority keeps its place ahead
    // of d, while a drops from Blocker to Normal and joins that group at its end, which gives e,
    // b, d, a, c.
    const std::vector<std::pair<std::string, DownloadPriority>> requests{
        {"a", Blocker}, {"b", Normal}, {"c", Low}, {"d", Normal}, {"e", High}, {"b", Normal}, {"a", Normal}};
    for (const auto& [name, priority] : requests) {
        EXPECT_TRUE(Downloads().Download(name, priority).IsDone());
    }
    EXPECT_FALSE(Downloads().IsInManifest("a"));
    // Asking again for a file from within its own result must not start another transfer, or the
    // list of transfers below would grow.
    Downloads().DownloadResultEvent.Add([](const std::string& name, bool) { Downloads().Download(name, Blocker); });

    WaitUntilInitialized();
    EXPECT_EQ(Transfers(), Names{"e"}) << "one at a time";
    Fetch({"e"});
    EXPECT_EQ(Transfers(), (Names{"e", "b", "d", "a", "c"}));
    EXPECT_EQ(m_reports, Transfers());
    EXPECT_EQ(Files::Read(Downloads().GetDownloadedFilePath("c").value()), "bytes of c");
}

TEST_F(DownloadManagerTest, KeepsTheCacheInStepFromRunToRun) {
    Publish({"dropped", "lowered", "raised", "Localization.csv"});
    StartDownloads();
    // Localization.csv is published but neither stored nor reported, while a name that the table
    // lacks is reported without leaving a file.
    Fetch({"dropped", "lowered", "raised", "Localization.csv", "unlisted"});
    EXPECT_EQ(FolderContents(), (Names{"dropped", "lowered", "raised"}));
    EXPECT_EQ(m_reports, (Names{"dropped", "lowered", "raised", "unlisted"}));
    EXPECT_EQ(Preferences::GetString("fileTimestamp_raised"), "1000");

    // The copies are stamped 1000. At 1001 raised is fetched at the next start without being asked
    // for; at 999 lowered no longer counts as up to date, yet a request brings no transfer;
    // dropped has left the table, so its copy is deleted.
    StandIns::Publish("raised", "newer", 1001);
    StandIns::Publish("lowered", "older", 999);
    StandIns::Withdraw("dropped");
    StartAgain();
    EXPECT_TRUE(Downloads().IsDownloaded("lowered"));
    EXPECT_FALSE(Downloads().IsDownloadedAndUpToDate("lowered"));
    Fetch({"lowered"});
    EXPECT_EQ(Transfers(), Names{"raised"});
    EXPECT_EQ(FolderContents(), (Names{"lowered", "raised"}));
    EXPECT_EQ(Downloads().GetTimeFileTimestamp("raised"), "1001");
    EXPECT_FALSE(Downloads().GetDownloadedFilePath("dropped"));
}

TEST_F(DownloadManagerTest, RetriesANetworkFailureWhileOthersGoOnAndGivesUpAMissingObject) {
    Publish({"flaky", "missing", "sound"});
    StartDownloads();
    WaitUntilInitialized();
    // Withdrawn after the table was read, the file is still listed but its object is gone.
    StandIns::Withdraw("missing");
    m_http->Script("flaky", HttpResponse::Failure("no answer"));
    Downloads().Download("flaky", High);
    Downloads().Download("missing", Normal);
    Downloads().Download("sound", Normal);

    // The first retry of flaky comes at about five seconds and still meets the script, which is
    // cleared afterwards. By 9.9 seconds no third result is in, and the later attempt succeeds.
    // The missing object is asked for once and does not hold up sound.
    RunSeconds(4.9);
    EXPECT_EQ(m_reports, (Names{"!flaky", "sound"}));
    RunSeconds(1);
    m_http->ClearScripts();
    RunSeconds(4);
    EXPECT_EQ(m_reports, (Names{"!flaky", "sound", "!flaky"}));
    RunSeconds(30);
    EXPECT_EQ(m_reports, (Names{"!flaky", "sound", "!flaky", "flaky"}));
    EXPECT_EQ(Transfers(), (Names{"flaky", "missing", "sound", "flaky", "flaky"}));
}

TEST_F(DownloadManagerTest, OnlyARealTableOfContentsTouchesTheCache) {
    Files::Write(DownloadCache::PathOf("kept"), "x");
    ServiceSwitch::SetAll(ServiceMode::Down);
    StartDownloads();
    RunSeconds(20);
    EXPECT_FALSE(Downloads().IsInitialized());

    StartAgain();
    for (const char* body : {"", "<html>", "{}", R"({"TOC": null})", R"({"TOC": {}})", "[]"}) {
        ServeToc(body);
        RunSeconds(3);
        EXPECT_FALSE(Downloads().IsInitialized()) << body;
    }
    // The body would be a valid empty table, but the status is an error. If it were accepted, the
    // clean-up would delete the kept file, as the real empty table does below.
    m_http->Script("TOC.json", HttpResponse::Answer(HttpStatus::ServerError, R"({"TOC": []})"));
    RunSeconds(3);
    EXPECT_TRUE(Downloads().GetDownloadedFilePath("kept"));

    ServeToc(R"({"TOC": []})");
    WaitUntilInitialized();
    EXPECT_EQ(FolderContents(), Names{});
}

TEST_F(DownloadManagerTest, SkipsRowsThatAreNoFileNamesOrComeTwice) {
    Files::Write(Files::DataFolder() / "save", "precious");
    StartDownloads();
    // Rows with a path, a backslash, a zero character or no name are skipped, while dots inside a
    // name are fine. Of the two rows for the same name the first wins, so the stamp is 7 and not
    // 8, and it replaces the served VersionedCDNURL.
    ServeToc(R"({"TOC": [{"fileName": "../save"}, {"fileName": "/etc/x"}, {"fileName": ".."}, {"fileName": "a\\b"}, {},
        {"fileName": "a\u0000"}, {"fileName": "a b..c", "lastModifiedOn": 7, "CDNURL": "x", "VersionedCDNURL": "y"},
        {"fileName": "a b..c", "lastModifiedOn": 8}]})");
    Fetch({"../save"});

    EXPECT_TRUE(Files::Exists(Files::DataFolder() / "save"));
    ASSERT_EQ(Downloads().GetManifest().size(), 1U);
    EXPECT_EQ(Downloads().GetManifest().Find("a b..c")->fileName, "/Production/a b..c");
    EXPECT_EQ(Downloads().GetManifest().Find("a b..c")->VersionedCDNURL, "7");
}

TEST_F(DownloadManagerTest, GoesOnAfterFailingListenersAndAFailingDisk) {
    AllowError("listener");
    Publish({"outdated", "Boss.mp3"});
    for (const char* name : {"outdated", "Boss.mp3", "stuck"}) {
        Files::Write(DownloadCache::PathOf(name), "old");
    }
    StartDownloads();
    // The disk failure is set up after the table has been requested, so that it falls on the cache
    // work that follows. There it leaves stuck, which is not in the table, in the folder.
    ASSERT_TRUE(RunUntil([this] { return !m_http->Requests("TOC.json").empty(); }));
    Downloads().InitializedEvent.Add([] { throw std::runtime_error("listener"); });
    Downloads().DownloadResultEvent.Add([](const std::string&, bool) { throw std::runtime_error("listener"); });
    Files::FailOperation(1);

    WaitUntilInitialized();
    EXPECT_FALSE(Downloads().IsDownloaded("outdated")) << "its copy goes before the transfer";
    RunSeconds(1);
    EXPECT_EQ(FolderContents(), (Names{"outdated", "stuck"}));
    EXPECT_TRUE(Downloads().IsUpToDate("outdated"));
    EXPECT_FALSE(Downloads().IsDownloaded("Boss.mp3"));
}

TEST_F(DownloadManagerTest, ATransferThatFailsWithoutAReasonIsTriedAgain) {
    /// Fails every request with something that is no error object.
    struct Silent : IHttpClient {
        struct Nothing {};
        Task<HttpResponse> Send(HttpRequest /*request*/) override {
            throw Nothing{}; // NOLINT(hicpp-exception-baseclass): what is being tested
            // This is not reached, but it makes Send a coroutine, so the exception travels in the
            // task and not out of the call itself.
            co_return {};
        }
        HttpResponse SendBlocking(const HttpRequest& /*request*/) override { throw Nothing{}; } // NOLINT
    };
    Platform::ReplaceHttp(std::make_unique<Silent>());
    std::optional<FbDownloadResult> report;
    Await(FirebaseHelper::DownloadFiles(
        {.CDNURL = "a", .fileName = "/Production/a"}, Normal, DownloadCache::PathOf("a"),
        [&](const FbDownloadResult& result, const std::string&, DownloadPriority) { report = result; }));
    ASSERT_TRUE(report);
    EXPECT_FALSE(report->IsSuccess);
    EXPECT_TRUE(report->isNetworkError);
}

TEST_F(DownloadManagerTest, TakesOverTheStampsOfAnOlderRelease) {
    for (const char* name : {"migrated", "future", "garbled"}) {
        Files::Write(DownloadCache::PathOf(name), "x");
    }
    Preferences::SetString("fileTimestamp_garbled", "soon");
    Preferences::SetString("CdnFileServerTimestamps", R"({"Timestamps": [
        {"Filename": "migrated", "TimestampTicks": 621355968025000000},
        {"Filename": "future", "TimestampTicks": 9000000000000000000}]})");
    StartDownloads();

    // The old ticks are tenths of a microsecond: this value lies 2.5 seconds after the start of
    // 1970 and is cut to 2. The second is thousands of years ahead and becomes -1, and a stamp
    // that is no number becomes 0.
    EXPECT_EQ(Downloads().GetTimeFileTimestamp("migrated"), "2");
    EXPECT_EQ(Downloads().GetTimeFileTimestamp("future"), "-1");
    EXPECT_EQ(Downloads().GetTimeFileTimestamp("garbled"), "0");
    EXPECT_FALSE(Preferences::HasKey("CdnFileServerTimestamps"));
}

TEST_F(DownloadManagerTest, FetchesThisVersionsLevelsOnceTheConstantsAreLoaded) {
    const Version version = Version::Parse(Application::Version()).value();
    const std::string level = fmt::format("level_7A_{}.{}.bytes", version.major, version.minor);
    Publish({level, "level_7A_0.1.bytes"});
    StartDownloads();
    LevelDatabase::Initialize(std::make_shared<LevelServices>(Downloads()));
    RunSeconds(2);
    EXPECT_EQ(Transfers(), Names{});

    // An empty object is enough to load the constants, and that alone lets the level be fetched.
    GameConstants::OnSwrveResourcesUpdated(UserResources::FromJson(Json::object()));
    RunSeconds(2);
    EXPECT_EQ(FolderContents(), Names{level});
}

TEST_F(DownloadManagerTest, TheBucketsListingMakesATableOfItsProductionFiles) {
    StandIns::UseOnlyTestContent();
    Publish({"List.json"});
    const auto listing = FirebaseHelper::GetData(Settings::GetString("services.storageListUrl"));
    const TocResponse table = Await(FirebaseHelper::CreateDataList(listing.value()));

    ASSERT_EQ(table.TOC.size(), 1U);
    EXPECT_EQ(table.TOC[0].CDNURL, "List.json");
    EXPECT_EQ(table.TOC[0].fileName, "/Production/List.json");
    // The table holds ticks, so the published stamp of 1000 seconds has to be converted.
    EXPECT_EQ(table.TOC[0].lastModifiedOn, DateTime::FromUnixSeconds(1000).Ticks());
    EXPECT_FALSE(FirebaseHelper::GetData("http://blimks.invalid/nowhere"));
}

TEST_F(DownloadManagerTest, OnlyDownloadedMusicIsAnsweredAndAlwaysWithNoClip) {
    Files::Write(DownloadCache::PathOf("Tune.mp3"), "music");
    StartDownloads();
    ContentDownloadManager::CreateInstance(Downloads());
    Names answers;
    // The callback holds name by reference, so it must run before the loop moves on. The missing
    // file is not answered at all, not even with an empty clip.
    for (const std::string name : {"Tune.mp3", "Missing.mp3"}) {
        PlayMusicFromCdnOnStart::ClipRequestedEvent.Invoke(
            name, [&](const AudioClip& clip) { answers.push_back(clip ? "a clip" : name); });
    }
    EXPECT_EQ(answers, Names{"Tune.mp3"});
}

TEST(RetiredFiles, AreExactlyTheOldNames) {
    const auto& retired = ExcludeFilesConstants::ExcludedFiles();
    EXPECT_EQ(retired.size(), 3006U);
    for (const char* name : {"level_0CONTROL_2.3.bytes", "level_2270_3.4.bytes", "level_2270C_3.2 - copia.bytes",
                             "Minimap82_Level5.bytes", "cdn-decoration-thumbnails-2.1.iOS", "musicbundle.iOS.sd"}) {
        EXPECT_TRUE(retired.contains(name)) << name;
    }
    // Near misses show that names are compared whole and by case.
    for (const char* name : {"localization.csv", "Minimap29_Level1.bytes", "Minimap64C_Level5.bytes", "musicbundle"}) {
        EXPECT_FALSE(retired.contains(name)) << name;
    }
}

} // namespace
} // namespace Vektal

namespace Vektal {
namespace {

TEST(DownloadNamesTest, ANameThatCouldLeadOutOfTheDownloadsFolderIsNoFileName) {
    // Dots within a name are allowed; an empty name, two dots alone and a separator of either kind
    // are not.
    const std::vector<std::pair<std::string_view, bool>> cases{
        {"SaleAtlas.png", true}, {"sale.atlas.txt", true}, {"", false},   {"../profile.json", false},
        {"a/b.png", false},      {"a\\b.png", false},      {"..", false}, {"/etc/passwd", false},
    };
    for (const auto& [name, plain] : cases) {
        EXPECT_EQ(DownloadManager::IsPlainFileName(name), plain) << name;
    }
}

} // namespace
} // namespace Vektal
