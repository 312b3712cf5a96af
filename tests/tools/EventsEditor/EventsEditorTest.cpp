/*
 * Tests the events editor against scripted HTTP answers, so that no server is needed. The fixture
 * installs a spy that supplies the answers and records the requests; a test scripts an answer
 * first, then lets the tool ask, then runs frames until the callbacks have come. The edit form,
 * the themes, the sorting and the date picker are tested directly, with the emphasis on refused
 * input leaving the data as it was.
 */
#include "Blimks/Minimap/MinimapEventData.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/Strings.h"
#include "tools/EventsEditor/CDNEventsEditorTool.h"
#include "tools/EventsEditor/EventsEditorParts.h"
#include "tools/EventsEditor/MinimapEventsPane.h"

#include "tests/Support/EngineTest.h"
#include "tests/Support/StandIns.h"

namespace Vektal {
namespace {

class EventsEditorTest : public EngineTest {
protected:
    /// A tool whose first table of contents has come, with these rows.
    CDNEventsEditorTool& Tool(const std::string& rows) {
        // The answer has to be scripted before the tool is built, because the tool asks for its
        // table of contents by itself and the wait below depends on that answer.
        m_spy.Script("TOC.json", HttpResponse::Answer(HttpStatus::Ok, R"({"TOC": [)" + rows + "]}"));
        auto* tool = Build("CDNEventsEditorTool: {}")->GetComponent<CDNEventsEditorTool>();
        EXPECT_TRUE(RunUntil([tool] { return tool->Table().has_value(); }));
        return *tool;
    }
    static std::string Row(const std::string& name, const std::string& url) {
        return fmt::format(R"({{"CDNURL": "", "fileName": "{}", "lastModifiedOn": 1, "VersionedCDNURL": "{}"}})", name,
                           url);
    }
    /// Every answer that a request for the file gives, once they have come.
    std::vector<std::pair<bool, std::string>> Answers(CDNEventsEditorTool& tool, const std::string& fileName) {
        // The callback shares ownership of the list, so an answer that comes after this method has
        // returned still has somewhere to go. The caller gets a copy of what came within ten
        // frames.
        auto answers = std::make_shared<std::vector<std::pair<bool, std::string>>>();
        tool.GetTextFromFile(fileName, [answers](bool ok, std::string text) { answers->emplace_back(ok, text); });
        RunFrames(10);
        return *answers;
    }

    // Installed while the fixture is constructed, and so before any test can build a tool that
    // sends requests.
    StandIns::HttpSpy& m_spy = StandIns::HttpSpy::Install();
};

TEST_F(EventsEditorTest, OnlyListedFilesOnTheWebAreFetchedAndEveryRequestIsAnswered) {
    m_spy.Script("/table.json", HttpResponse::Answer(HttpStatus::Ok, "the table"));
    // Two rows share one name and differ in scheme and host, while the third points at a local
    // file.
    CDNEventsEditorTool& tool =
        Tool(Row("Table.json", "http://blimks.invalid/table.json") + "," + Row("Table.json", "https://x/table.json") +
             "," + Row("Secret.json", "file:///etc/passwd"));
    // Both rows of that name are fetched, so the one request is answered twice.
    EXPECT_EQ(Answers(tool, "Table.json"),
              (std::vector<std::pair<bool, std::string>>{{true, "the table"}, {true, "the table"}}));
    // The address with the file scheme is answered as a failure, and the spy confirms that no
    // request went out for it.
    EXPECT_EQ(Answers(tool, "Secret.json"), (std::vector<std::pair<bool, std::string>>{{false, ""}}));
    EXPECT_TRUE(m_spy.Requests("passwd").empty());
    // A name that no row lists is answered at once, so that no caller waits for ever.
    const auto unlisted = Answers(tool, "Elsewhere.json");
    ASSERT_EQ(unlisted.size(), 1U);
    EXPECT_FALSE(unlisted[0].first);
}

TEST_F(EventsEditorTest, AnUploadCarriesItsPathAsOneQueryValueAndAFailureIsLogged) {
    CDNEventsEditorTool& tool = Tool(Row("Table.json", "http://blimks.invalid/table.json"));
    // Unescaped, the & and = in this name would start a second field, and the # would cut the
    // query short. The space needs escaping too.
    const std::filesystem::path file = Profile() / "a&uploadedFiles=b#c d.json";
    ASSERT_TRUE(Files::Write(file, "{}"));
    std::vector<bool> results;
    tool.UploadFinished.Add(&tool, [&](const std::string& /*path*/, bool ok) { results.push_back(ok); });

    // The order matters below: uploads[0] is the production request and uploads[1] the staging
    // one.
    for (const CDNEnvironment environment : {CDNEnvironment::Production, CDNEnvironment::Staging}) {
        tool.SetCurrentCdnEnvironment(environment);
        m_spy.Script("/upload", HttpResponse::Answer(HttpStatus::Ok, "{}"));
        tool.UploadFileToCDN(file.string());
        RunFrames(10);
    }
    const std::vector<HttpRequest> uploads = m_spy.Requests("/upload");
    ASSERT_EQ(uploads.size(), 2U);
    const std::string query = uploads[0].url.substr(uploads[0].url.find('?') + 1);
    // Decoding has to give back exactly one field, whose value is the whole path with its special
    // characters.
    EXPECT_EQ(DecodeFields(query), (HttpFields{{"uploadedFiles", file.string()}}));
    // Basic authentication joins user and password with a colon and encodes the result as Base64.
    const std::string credential =
        Settings::GetString("eventsEditor.uploadUser") + ":" + Settings::GetString("eventsEditor.uploadPassword");
    EXPECT_EQ(FindField(uploads[0].headers, "Authorization"), "Basic " + Crypto::ToBase64(credential));
    // Production is marked by the absence of this header, not by a value of its own.
    EXPECT_EQ(FindField(uploads[0].headers, "GameType"), std::nullopt);
    EXPECT_EQ(FindField(uploads[1].headers, "GameType"), "blimks-staging");

    AllowError("Upload of");
    m_spy.Script("/upload", HttpResponse::Answer(HttpStatus::Unauthorized, "Not authorised"));
    tool.UploadFileToCDN(file.string());
    RunFrames(10);
    // The listener hears of failures as well: two accepted uploads, then the one that was answered
    // with Unauthorized.
    EXPECT_EQ(results, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Logged("Upload of " + file.string() + " failed"), 1);
}

TEST_F(EventsEditorTest, ASaveWithAFieldThatDoesNotReadChangesNothing) {
    struct Case {
        std::string level, hours, start, end;
        bool saves;
    };
    // Each refused case has a single bad field: a letter after the level, empty hours, 30
    // February, and a word for the end date. The last case shows that spaces around a number are
    // allowed, as " 7 " is read as 7.
    const std::vector<Case> cases{
        {"5x", "12", "01/02/2027 10:00:00", "01/05/2027 10:00:00", false},
        {"5", "", "01/02/2027 10:00:00", "01/05/2027 10:00:00", false},
        {"5", "12", "02/30/2027 10:00:00", "01/05/2027 10:00:00", false},
        {"5", "12", "01/02/2027 10:00:00", "soon", false},
        {" 7 ", "3", "01/02/2027 10:00:00", "01/05/2027 10:00:00", true},
    };
    for (const Case& test : cases) {
        MinimapEventData event;
        event.ID = "Old";
        event.requiredLevel = 1;
        int saved = 0;
        // The callback just counts, so a refused form must leave the count at 0 and an accepted
        // one must bring it to exactly 1.
        MinimapEventEditViewModel model(event, [] {}, [&](MinimapEventData& /*edited*/) { ++saved; });
        const auto problem = model.ValidateAndSaveData("New", "4.2", test.level, test.hours, test.start, test.end);
        EXPECT_EQ(!problem.has_value(), test.saves) << test.level << " " << test.hours << " " << test.start;
        // The name and version passed in are good in each case. That they stay unset after a
        // refusal shows that all the fields are read before the first one is written.
        EXPECT_EQ(event.ID, test.saves ? "New" : "Old");
        EXPECT_EQ(event.minVersion, test.saves ? "4.2" : "");
        EXPECT_EQ(event.requiredLevel, test.saves ? 7 : 1);
        EXPECT_EQ(saved, test.saves ? 1 : 0);
    }
}

TEST_F(EventsEditorTest, AThemeShortOfSevenFilesIsRefusedAndEventsThatDoNotReadSortLast) {
    AllowError("seems incorrect");
    auto* themes = Build(R"(MinimapEventThemes:
  m_minimapThemes:
  - { name: Short, filesToDownload: [a, b, c], facebookWinImageId: S }
  - { name: Whole, filesToDownload: [a, b, c, d, e, f, g], facebookWinImageId: W, loadFilesBeforeSceneLoad: [e] })")
                       ->GetComponent<MinimapEventThemes>();
    MinimapEventData event;
    // An entry from before, so that a refusal that had already emptied or partly filled the map
    // would be noticed.
    event.filesToDownload = {{"ContentAtlas", "old"}};
    EXPECT_FALSE(themes->ModifyEventDataBasedOnTheme("Short", event));
    EXPECT_EQ(event.filesToDownload, (std::map<std::string, std::string>{{"ContentAtlas", "old"}}));
    EXPECT_EQ(Logged("The number of files to download for minimap theme : Short seems incorrect"), 1);
    ASSERT_TRUE(themes->ModifyEventDataBasedOnTheme("Whole", event));
    // The seventh file of the theme, "g", is stored under this name, so the position in the
    // theme's list decides what a file is used for.
    EXPECT_EQ(event.filesToDownload.at("PostCard_Boosters.png"), "g");
    // The way back: the theme's name is found again from the event's data alone.
    EXPECT_EQ(themes->GetThemeNameBasedOnEventData(event), "Whole");

    // The unreadable date is put first and the earlier event before the later one, so the sort has
    // to move entries to pass. The newest start comes first, and a date that cannot be read goes
    // last.
    std::vector<MinimapEventData> events(3);
    events[0].ID = "unreadable";
    events[0].startDateTime = "mm/dd/yyyy hh:mm:ss";
    events[1].ID = "earlier";
    events[1].startDateTime = "01/02/2027 10:00:00";
    events[2].ID = "later";
    events[2].startDateTime = "03/02/2027 10:00:00";
    MinimapEventsPaneViewModel::SortByStart(events);
    EXPECT_EQ(events[0].ID + " " + events[1].ID + " " + events[2].ID, "later earlier unreadable");
}

} // namespace
} // namespace Vektal

namespace Vektal {
namespace {

TEST_F(EventsEditorTest, ThePickersStepsCarryIntoNoOtherPartAndRefuseADateThatIsNone) {
    // A step that would give an invalid date logs an error, which is expected here.
    AllowError("failed");
    auto* picker = Build("{ DatePickerHelper: {} }")->GetComponent<DatePickerHelper>();
    using Press = void (DatePickerHelper::*)();
    // A step past the end of its own part is refused: December does not become January, and minute
    // 0 does not borrow from the hour. Month and year steps may shorten the day instead, as from
    // 31 January to 28 February, or from 29 February 2024 to 28 February 2025. From 31 March, the
    // first press lowers the day to 30 and the second reaches 30 April.
    const struct {
        DateTime from;
        std::vector<Press> presses;
        DateTime to;
    } cases[] = {
        {DateTime(2027, 3, 31, 10, 0, 0), {&DatePickerHelper::IncreaseDay}, DateTime(2027, 3, 31, 10, 0, 0)},
        {DateTime(2027, 1, 31, 10, 0, 0), {&DatePickerHelper::IncreaseMonth}, DateTime(2027, 2, 28, 10, 0, 0)},
        {DateTime(2027, 3, 31, 10, 0, 0), {&DatePickerHelper::IncreaseMonth}, DateTime(2027, 3, 30, 10, 0, 0)},
        {DateTime(2027, 3, 31, 10, 0, 0),
         {&DatePickerHelper::IncreaseMonth, &DatePickerHelper::IncreaseMonth},
         DateTime(2027, 4, 30, 10, 0, 0)},
        {DateTime(2027, 12, 15, 10, 0, 0), {&DatePickerHelper::IncreaseMonth}, DateTime(2027, 12, 15, 10, 0, 0)},
        {DateTime(2027, 3, 30, 10, 0, 0), {&DatePickerHelper::DecreaseMonth}, DateTime(2027, 2, 28, 10, 0, 0)},
        {DateTime(2024, 2, 29, 10, 0, 0), {&DatePickerHelper::IncreaseYear}, DateTime(2025, 2, 28, 10, 0, 0)},
        {DateTime(2027, 5, 6, 23, 59, 59), {&DatePickerHelper::IncreaseHour}, DateTime(2027, 5, 6, 23, 59, 59)},
        {DateTime(2027, 5, 6, 23, 59, 59), {&DatePickerHelper::IncreaseSeconds}, DateTime(2027, 5, 6, 23, 59, 59)},
        {DateTime(2027, 5, 6, 23, 0, 0), {&DatePickerHelper::DecreaseMinute}, DateTime(2027, 5, 6, 23, 0, 0)},
    };
    for (const auto& step : cases) {
        // One picker serves all the cases, so each sets its own starting date before the presses,
        // which then build on one another.
        picker->UpdateDateTime(step.from);
        for (const Press press : step.presses) {
            (picker->*press)();
        }
        EXPECT_EQ(picker->CurrentDate(), step.to) << step.from.ToString() << " -> " << picker->CurrentDate().ToString();
    }
}

} // namespace
} // namespace Vektal
