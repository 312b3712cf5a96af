/*
 * Tests the decoration prices that depend on the player's cohort. A price comes from the cohort's
 * column or the CONTROL column of a CSV table, which is either built in or downloaded and
 * encrypted. PriceDownloads stands in for the download manager: a test sets its flags and file,
 * creates the price service through Start, and raises events to make it read again. Tables the
 * service cannot use must leave the earlier prices in force.
 */
#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Csv.h"
#include "engine/Util/Json.h"
#include "model/Village/BlimkDatabase.h"
#include "platform/LiveOps/ILiveOps.h"
#include "services/Catalogues/NpcItemPriceABTesting.h"
#include "services/Constants/GameConstants.h"
#include "services/Encryption/Encryption.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {

namespace {

/// Holds the price table in the profile, initialised or not, and counts the requests for it.
struct PriceDownloads : Object, IDownloadManager {
    bool IsInitialized() const override { return initialized; }
    bool IsDownloaded(const std::string& name) const override {
        return name == NpcItemPriceABTesting::csvFileName && Files::Exists(file);
    }
    // Needs the file to exist as well as the flag, so a test that sets upToDate must also publish
    // a table.
    bool IsDownloadedAndUpToDate(const std::string& name) const override { return IsDownloaded(name) && upToDate; }
    std::optional<std::filesystem::path> GetDownloadedFilePath(const std::string& /*name*/) const override {
        return file;
    }
    void RequestDownload(const std::string& /*name*/, DownloadPriority /*priority*/) override { ++requests; }

    std::filesystem::path file;
    bool initialized = false;
    bool upToDate = false;
    int requests = 0;
};

class Prices : public EngineTest {
protected:
    // The path is set in the constructor, so a test can publish a table before it starts the
    // service.
    Prices() { m_downloads.file = Profile() / "prices.csv"; }

    // The download manager's flags and file must be set before this call if the service is to find
    // them at its start.
    NpcItemPriceABTesting& Start() {
        NpcItemPriceABTesting::CreateInstance(m_downloads);
        RunFrames();
        return *NpcItemPriceABTesting::Instance();
    }
    // Goes through the same update that live-ops resources take. The resource and its one
    // attribute share a name, and the braces are doubled for fmt.
    static void SetCohort(std::string_view cohort) {
        GameConstants::OnSwrveResourcesUpdated(UserResources::FromJson(
            ParseJson(fmt::format(R"({{"NPCITEM_PRICE_GROUP": {{"NPCITEM_PRICE_GROUP": "{}"}}}})", cohort)).value()));
    }
    void Publish(std::string_view table) { Files::Write(m_downloads.file, Encryption::Encrypt(table)); }

    PriceDownloads m_downloads;
};

constexpr const char* Well = "VillageWellDecor";

int CataloguePrice(std::string_view id) {
    // The result is used without a check, so the id must be one that the catalogue holds.
    return BlimkDatabase::Instance()->TryGetDecorationData(id)->price;
}

TEST_F(Prices, TheCohortsCellOrElseControlsGivesThePrice) {
    NpcItemPriceABTesting& prices = Start();
    struct Case {
        std::string row;
        std::string cohort;
        std::optional<int> price;
    };
    // B's own cell gives 80. C has no column and falls back to the 100 of CONTROL, as B does when
    // its cell is empty. A cell that is not a number gives no price at all, with no fall back.
    for (const Case& test :
         {Case{"80", "B", 80}, {"80", "C", 100}, {"80", "CONTROL", 100}, {"", "B", 100}, {"x", "B", std::nullopt}}) {
        // Even the row with "x" loads: that cell matters only when a price is asked for.
        ASSERT_TRUE(prices.Load(fmt::format("id,CONTROL,B\n{},100,{}\n", Well, test.row), "a test"));
        SetCohort(test.cohort);
        EXPECT_EQ(prices.GetNpcPrice(Well), test.price) << test.row << " for " << test.cohort;
    }
    EXPECT_EQ(prices.GetNpcPrice("NoSuchDecor"), std::nullopt);
}

TEST_F(Prices, TheBuiltInTableServesUntilADownloadedOneIsReadAndAnUnsoundOneIsRefused) {
    NpcItemPriceABTesting& prices = Start();
    // Before a cohort is set, the built-in table gives the catalogue price; cohort A is cheaper,
    // which makes the two easy to tell apart below.
    EXPECT_EQ(prices.GetNpcPrice(Well), CataloguePrice(Well));
    SetCohort("A");
    const std::optional<int> builtIn = prices.GetNpcPrice(Well);
    EXPECT_LT(builtIn, CataloguePrice(Well));

    struct Bad {
        std::string text;
        std::string reason;
    };
    for (const Bad& bad : {Bad{"", "no cohorts"},
                           {"id\nVillageWellDecor", "no cohorts"},
                           {"id,CONTROL,A\nVillageWellDecor,1,2\nVillageBenchDecor,1", "line 3 stops"},
                           {"id,CONTROL,A\nVillageWellDecor,1,2\nSomeoneElsesDecor,1,2", "SomeoneElsesDecor"},
                           {"\x01\x02 not a table at all", "no cohorts"}}) {
        const int before = Logged(bad.reason);
        EXPECT_FALSE(prices.Load(bad.text, "a test"));
        EXPECT_EQ(Logged(bad.reason), before + 1) << bad.text;
        EXPECT_EQ(prices.GetNpcPrice(Well), builtIn) << bad.text;
    }
}

TEST_F(Prices, ADownloadedTableIsReadAtTheStartAndAfterEachDownloadOfIt) {
    Publish(fmt::format("id,CONTROL,A\n{},11,12\n", Well));
    NpcItemPriceABTesting& prices = Start();
    // No cohort is set in this test, so the CONTROL column gives the 11. The file is read without
    // waiting for the download manager, but nothing is requested until it is initialised.
    EXPECT_EQ(prices.GetNpcPrice(Well), 11);
    EXPECT_EQ(m_downloads.requests, 0);
    m_downloads.initialized = true;
    m_downloads.InitializedEvent.Invoke();
    EXPECT_EQ(m_downloads.requests, 1);

    Publish(fmt::format("id,CONTROL,A\n{},21,22\n", Well));
    // The new table is already on the disk, yet the price stays at 11: neither a result for
    // another file nor a failed one makes the service read it. Only success under its own name
    // does, giving 21.
    m_downloads.DownloadResultEvent.Invoke("Other.csv", true);
    m_downloads.DownloadResultEvent.Invoke(NpcItemPriceABTesting::csvFileName, false);
    EXPECT_EQ(prices.GetNpcPrice(Well), 11);
    m_downloads.DownloadResultEvent.Invoke(NpcItemPriceABTesting::csvFileName, true);
    EXPECT_EQ(prices.GetNpcPrice(Well), 21);

    // A damaged download leaves the prices as they were, and the rows that a newer table lacks keep theirs.
    Files::Write(m_downloads.file, "garbage");
    m_downloads.DownloadResultEvent.Invoke(NpcItemPriceABTesting::csvFileName, true);
    EXPECT_EQ(prices.GetNpcPrice(Well), 21);
    EXPECT_EQ(prices.GetNpcPrice("VillageBenchDecor"), CataloguePrice("VillageBenchDecor"));
}

TEST_F(Prices, AnUpToDateCopyIsNotFetchedAgain) {
    Publish(fmt::format("id,CONTROL\n{},5\n", Well));
    // Both flags must be set before Start, where the service decides whether to request the file.
    // The table has only a CONTROL column, and that is enough.
    m_downloads.initialized = m_downloads.upToDate = true;
    EXPECT_EQ(Start().GetNpcPrice(Well), 5);
    EXPECT_EQ(m_downloads.requests, 0);
}

std::string ServedTable() {
    return Files::Read(Resources::ShareFolder() / "content/tables" / NpcItemPriceABTesting::csvFileName).value_or("");
}

// The download is the built-in copy until live-ops changes it, and both price every decoration as the catalogue does
// for the control group, with cheaper and dearer cohorts beside it.
TEST_F(Prices, TheServedTableIsTheBuiltInOneAndPricesEveryDecoration) {
    const std::string builtIn = Resources::ReadText(NpcItemPriceABTesting::BuiltInTable).value_or("");
    EXPECT_EQ(ServedTable(), builtIn);
    const std::vector<Csv::Row> rows = Csv::Parse(builtIn);
    // Stops here if the table is missing or empty, since front() and the span from the second row
    // on need a header.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), (Csv::Row{"id", "CONTROL", "A", "B"}));
    std::map<std::string, Csv::Row> byId;
    for (const Csv::Row& row : std::span(rows).subspan(1)) {
        byId[row.front()] = row;
    }
    for (const DecorationData& decoration : BlimkDatabase::Instance()->GetAllDecorations()) {
        ASSERT_TRUE(byId.contains(decoration.id)) << decoration.id;
        // Column 1 is CONTROL, as the header check has shown. The price is compared as text, so it
        // must be written exactly as to_string would.
        EXPECT_EQ(byId[decoration.id].at(1), std::to_string(decoration.price)) << decoration.id;
    }
    // Each decoration was found above, so equal sizes mean that the table has no id beyond the
    // catalogue's.
    EXPECT_EQ(byId.size(), BlimkDatabase::Instance()->GetAllDecorations().size());
}

} // namespace

} // namespace Vektal
