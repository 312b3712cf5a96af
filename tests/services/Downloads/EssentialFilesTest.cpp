#include "Blimks/PlayPopups/EssentialCDNFilesPopupFlowController.h"
#include "Blimks/PlayPopups/LoadingBarPopup.h"
#include "BubbleShooterFramework/Meters/FillMeters.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Data/Resources.h"
#include "engine/System/Application.h"
#include "engine/Util/Strings.h"
#include "services/Downloads/EssentialCDNFilesManager.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/services/Downloads/DownloadsTest.h"

namespace Vektal {
namespace {

using Essentials = EssentialCDNFilesManager;
using Flow = EssentialCDNFilesPopupFlowController;

class EssentialFilesTest : public DownloadsTest {
protected:
    static int& Progress() { return BlimksSaveService::Record().highestLevelCompletedIndex; }

    // The order matters: the save record must exist before the progress is written into it, and
    // the download manager must exist before Essentials is given a reference to it.
    void StartAt(int highestLevelCompletedIndex) {
        BlimksSaveService::CreateInstance();
        Progress() = highestLevelCompletedIndex;
        StartDownloads();
        NewPopupService::CreateInstance();
        Essentials::CreateInstance(Downloads());
    }
    // The local shared pointer is gone on return, so a flow that still waits must be kept alive by
    // something other than the test. The weak pointer lets a test see when it has been released.
    std::weak_ptr<Flow> StartFlow() {
        const auto flow = std::make_shared<Flow>();
        flow->StartFlow([this] { ++m_finishes; });
        return flow;
    }

    static ClosePopup* Popup(const char* key) { return NewPopupService::Instance()->GetPopup<ClosePopup>(key); }
    static ClosePopup* Prompt() { return Popup("ConnectToInternetPopup"); }
    static ClosePopup* Bar() { return Popup("LoadingBarPopup"); }
    // Waits until the popup is active and its transition has ended. Passing nullptr waits for a
    // screen without an active popup.
    bool Shows(const IPopup* popup, double withinSeconds = 3) {
        const IPopupService* popups = NewPopupService::Instance();
        return RunUntil([&] { return popups->ActivePopup() == popup && !popups->IsTransitioning(); }, withinSeconds);
    }

    int m_finishes = 0;
};

TEST_F(EssentialFilesTest, AFreshInstallFetchesFiveFilesAndARestartNone) {
    // Both queries are static and must answer even before the manager has been created.
    EXPECT_FALSE(Essentials::AreAllFilesDownloaded());
    EXPECT_EQ(Essentials::DownloadRatioModified(), 0);
    StartAt(-1);
    ASSERT_TRUE(RunUntil(Essentials::AreAllFilesDownloaded));
    EXPECT_EQ(FolderContents().size(), 5U);

    Restart();
    StartAt(-1);
    ASSERT_TRUE(RunUntil(Essentials::AreAllFilesDownloaded));
    // The list covers this run alone, so an empty one means that the files on disk were reused.
    EXPECT_EQ(Transfers(), Names{});
}

/// Whatever keeps the table of contents away, a copy that an earlier run brought serves; one that never came does not.
TEST_F(EssentialFilesTest, FilesOnDiskServeWhenTheirVersionCannotBeChecked) {
    StartAt(30);
    ASSERT_TRUE(RunUntil(Essentials::AreAllFilesDownloaded));
    const std::vector<std::pair<Service, ServiceMode>> outages{{Service::Content, ServiceMode::Down},
                                                               {Service::Content, ServiceMode::Garbage},
                                                               {Service::Backend, ServiceMode::Down},
                                                               {Service::Storage, ServiceMode::Garbage}};
    for (const auto& [service, mode] : outages) {
        Restart();
        // Lifts the outage of the previous pass, so that one service at a time is at fault.
        ServiceSwitch::SetAll(ServiceMode::Ok);
        ServiceSwitch::Set(service, mode);
        StartAt(30);
        RunSeconds(2);
        EXPECT_TRUE(Essentials::AreAllFilesDownloaded()) << EnumName(service) << " " << EnumName(mode);
        EXPECT_EQ(Essentials::DownloadRatioModified(), 1);
    }

    Restart();
    ServiceSwitch::SetAll(ServiceMode::Down);
    StartAt(41);
    RunSeconds(2);
    EXPECT_FALSE(Essentials::AreAllFilesDownloaded());
    // Progress 41 needs a sixth file that was never fetched, so five of six are present.
    EXPECT_FLOAT_EQ(Essentials::DownloadRatio(), 5.0f / 6);
}

TEST_F(EssentialFilesTest, ALocationIsFetchedAheadOfItsLevel) {
    StartAt(40);
    RunSeconds(2);
    // Pairs of progress and expected file count, on both sides of a threshold: 40 needs five files
    // and 41 six, 140 still six and 141 seven. The jump to 2241 must bring five more in one
    // request, from 7 to 12.
    const std::vector<std::pair<int, std::size_t>> filesAtProgress{{40, 5}, {41, 6}, {140, 6}, {141, 7}, {2241, 12}};
    for (const auto& [progress, files] : filesAtProgress) {
        Progress() = progress;
        Essentials::RequestDownloadOutdatedFilesIfAny();
        // Checked before time runs: the answer is true at 40 and 140, where nothing new is needed,
        // and false at 41, 141 and 2241.
        EXPECT_EQ(Essentials::AreAllFilesDownloaded(), FolderContents().size() == files) << progress;
        RunSeconds(2);
        EXPECT_EQ(FolderContents().size(), files) << progress;
    }
    EXPECT_EQ(Transfers().at(5), "cdn_collection_parallax_ice.Android");
    EXPECT_EQ(Transfers().at(6), "cdn_collection_parallax_beach.Android");
}

TEST_F(EssentialFilesTest, EachPendingNameCountsOnceEvenIfItIsNotListed) {
    Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    StartAt(0);
    m_http->Script("Prices.csv", HttpResponse::Failure("no answer"));
    RunSeconds(2);
    Essentials::RequestDownloadOutdatedFilesIfAny();
    RunSeconds(1);
    EXPECT_EQ(std::ranges::count(m_reports, "cdn_minimaps.Android.iOS"), 2);
    // One pending name out of five leaves 0.8. Counted once for each of the two requests, it would
    // leave 0.6.
    EXPECT_FLOAT_EQ(Essentials::DownloadRatio(), 0.8f);
    EXPECT_FALSE(Essentials::AreAllFilesDownloaded());

    m_http->ClearScripts();
    // The test asks for nothing here, so the missing file must come from a retry by the services
    // themselves.
    EXPECT_TRUE(RunUntil(Essentials::AreAllFilesDownloaded));
    EXPECT_EQ(Essentials::DownloadRatioModified(), 1);
}

TEST_F(EssentialFilesTest, AStalledDownloadHoldsThePlayerUpUntilItIsDone) {
    ServiceSwitch::Set(Service::Storage, ServiceMode::Down);
    StartAt(25);
    const auto flow = StartFlow();
    ASSERT_TRUE(Shows(Prompt()));
    Prompt()->DispatchCloseEvent();
    ASSERT_TRUE(Shows(Bar()));
    RunSeconds(58);
    // The bar is still up after 58 seconds and the prompt must be back within about five more, so
    // a stalled wait ends after roughly a minute.
    EXPECT_TRUE(Shows(Bar(), 0.1));
    EXPECT_FLOAT_EQ(Bar()->GetNode()->Find("Panel/Bar/Fill")->GetComponent<ImageFillMeter>()->FillAmount(), 0.2f);
    ASSERT_TRUE(Shows(Prompt(), 5));
    EXPECT_EQ(m_finishes, 0);

    ServiceSwitch::Set(Service::Storage, ServiceMode::Ok);
    Prompt()->DispatchCloseEvent();
    ASSERT_TRUE(RunUntil([this] { return m_finishes > 0; }, 10));
    EXPECT_TRUE(Shows(nullptr));
    EXPECT_EQ(FolderContents().size(), 5U);
    EXPECT_EQ(m_finishes, 1);
    // A finished flow must not be held by a callback or popup, or it would live on.
    EXPECT_TRUE(flow.expired());
}

TEST_F(EssentialFilesTest, OfflineThePromptComesBackAfterEveryClose) {
    ServiceSwitch::SetAll(ServiceMode::Down);
    StartAt(25);
    StartFlow();
    for (int closes = 0; closes < 3; ++closes) {
        ASSERT_TRUE(Shows(Prompt()));
        Prompt()->DispatchCloseEvent();
        // Waits for the prompt to go off first; otherwise the next pass could take the same
        // showing for its return.
        ASSERT_TRUE(RunUntil([] { return !Prompt()->IsOn(); }, 3));
    }
    EXPECT_EQ(m_finishes, 0);
}

TEST_F(EssentialFilesTest, AnEarlyPlayerWaitsOnlyForADecorationFromALaterLocation) {
    const char* catalogue = "Catalogues/NpcDatabase.asset.yaml";
    // Adds one decoration that unlocks at iceLocation and keeps the rest of the catalogue. The ice
    // file is not needed at progress 24, so it has not been fetched.
    Resources::AddText(catalogue,
                       Strings::Replace(Resources::ReadText(catalogue).value(), "decorationDataCollection:\n",
                                        "decorationDataCollection:\n"
                                        "  - { id: Igloo, npcUnlockLocation: iceLocation }\n"));
    StartAt(24);
    RunSeconds(2);
    auto& placed = BlimksSaveService::Record().placematPositions.npcs;
    for (const char* id : {"BlimkHouseBlueDecor", "TumbelBlimk", "Unknown"}) {
        placed.emplace_back().npcId = id;
    }
    StartFlow();
    // No frame runs after StartFlow, so a flow with nothing to wait for must call back before it
    // returns. An id missing from the catalogue must not hold it up either.
    EXPECT_EQ(m_finishes, 1);

    placed.emplace_back().npcId = "Igloo";
    StartFlow();
    EXPECT_TRUE(Shows(Prompt()));
    EXPECT_EQ(m_finishes, 1);
}

} // namespace
} // namespace Vektal
