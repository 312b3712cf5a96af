/*
 * Opens the popups of the play screen through the popup service, lets simulated time pass and
 * counts what they report. Open hooks the close counter before the popup is shown, then runs one
 * second, so a test starts with a popup that has had time to appear. OpenLoadingBar adds counters
 * for failures and resets on top of that. GoogleTest builds a new fixture for each test, so the
 * counters start from zero.
 */
#include "Blimks/PlayPopups/BossBeatenPopup.h"
#include "Blimks/PlayPopups/GymLevelsPopup.h"
#include "Blimks/PlayPopups/LeaderboardItem.h"
#include "Blimks/PlayPopups/LoadingBarPopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/System/Application.h"
#include "engine/Text/Text.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

class PlayPopupTest : public UiTest {
protected:
    PlayPopupTest() { NewPopupService::CreateInstance(); }

    template <class Popup>
    Popup& Open(std::string_view key) {
        auto* popup = NewPopupService::Instance()->GetPopup<Popup>(std::string(key));
        popup->CloseEvent.Add([this] { ++m_closes; });
        NewPopupService::Instance()->OpenAndCloseOthers(popup);
        RunSeconds(1);
        return *popup;
    }

    // The progress callback stays at 0.5, so the bar can finish only through m_isComplete. The
    // third callback counts resets, which tells a timeout (one failure, one reset) from a lost
    // connection (one failure, no reset).
    void OpenLoadingBar() {
        auto& popup = Open<LoadingBarPopup>("LoadingBarPopup");
        popup.InternetFailure.Add([this] { ++m_failures; });
        popup.Watch({[] { return 0.5f; }, [this] { return m_isComplete; }, [this] { ++m_resets; }});
    }

    bool m_isComplete = false;
    int m_closes = 0;
    int m_failures = 0;
    int m_resets = 0;
};

TEST_F(PlayPopupTest, TheBossNoticeAsksToBeClosedByItself) {
    Open<BossBeatenPopup>("BossBeatenPopup");
    EXPECT_EQ(m_closes, 0);
    RunSeconds(BossBeatenPopup::SecondsShown);
    EXPECT_EQ(m_closes, 1);
}

TEST_F(PlayPopupTest, PracticeRowsDoNotPileUp) {
    auto& popup = Open<GymLevelsPopup>("GymLevelsPopup");
    // Filling a popup that is already open must still leave one child for each level resource, not
    // a second set below the first.
    popup.InitPopup();
    EXPECT_EQ(popup.GetNode()->Find("Panel/List/Content")->ChildCount(),
              std::ssize(Resources::List("LevelData/GymLevels")));
}

TEST_F(PlayPopupTest, TheLoadingBarClosesOnceWhenTheDownloadIsDone) {
    OpenLoadingBar();
    RunSeconds(5);
    EXPECT_EQ(m_closes, 0);
    m_isComplete = true;
    // The long run after completion would expose a second close or a late timeout.
    RunSeconds(70);
    EXPECT_EQ(std::tuple(m_closes, m_failures, m_resets), std::tuple(1, 0, 0));
}

TEST_F(PlayPopupTest, TheLoadingBarTimesOutOnce) {
    OpenLoadingBar();
    RunSeconds(130);
    EXPECT_EQ(std::tuple(m_closes, m_failures, m_resets), std::tuple(0, 1, 1));
}

TEST_F(PlayPopupTest, TheLoadingBarReportsALostConnectionOnce) {
    OpenLoadingBar();
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    RunSeconds(2);
    EXPECT_EQ(std::tuple(m_closes, m_failures, m_resets), std::tuple(0, 1, 0));
}

TEST_F(PlayPopupTest, ALeaderboardRowShortensNamesAndAnswersForFriendsOnly) {
    Node& row = *BuildUi("Row: { base: PlayPopups/LeaderboardItem }")->Find("Row");
    auto& item = *row.GetComponent<LeaderboardItem>();
    // A last name of several letters is cut to its first letter and a dot, while a single letter
    // stays without one. É takes two bytes in UTF-8, so cutting after one byte would break it.
    const std::vector<std::array<std::string, 3>> names{
        {"", "", ""}, {"Ann", "", "Ann"}, {"", "Lee", "Lee"}, {"Ann", "É", "Ann É"}, {"Ann", "Émond", "Ann É."}};
    for (const auto& [first, last, shown] : names) {
        item.HandleFirstLastNameCallback(first, last);
        EXPECT_EQ(row.Find("Name")->GetComponent<Text>()->GetText(), shown);
    }

    std::vector<int> openedLevels;
    item.OpenSecondLeaderBoardPopupEvent.Add([&](const auto& user) { openedLevels.push_back(user.level); });
    item.Init("7", 10, 2, nullptr, false, 0);
    Tap(&row);
    EXPECT_TRUE(row.Find("Rank/Silver")->IsActiveSelf());
    // The same row is filled again, so the silver rank shown for the first user has to be switched
    // off. The second tap must add nothing to the list, which keeps only the 12 of the first.
    item.Init("8", 20, 4, nullptr, true, 3);
    Tap(&row);
    EXPECT_FALSE(row.Find("Rank/Silver")->IsActiveSelf());
    EXPECT_EQ(openedLevels, std::vector{12});
}

} // namespace
} // namespace Vektal
