/*
 * Drives the game's clock by hand and checks the berry bush in its two places, the store and the
 * village. The fixture sets both the clock and the last harvest to 08:00, so a bush is ready from
 * 20:00 on, twelve hours later. Store tests build the bush with StoreBush and may then pick it
 * through Harvest, which goes by way of the harvest popup. Tests change the record and the clock
 * before they build a bush, as its first look depends on both.
 */
#include "Blimks/Village/Berries/BerryBushes.h"
#include "Blimks/Village/TutorialPopups/VillageTutorialPopups.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Popups/PopupConfig.h"
#include "engine/Render/Screen.h"
#include "engine/Text/Text.h"
#include "engine/Util/Clock.h"
#include "publisher/Sdk/CoroutineRunner.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

// Every time falls on one fixed day in UTC, so two results differ only by their hours, minutes and
// seconds.
DateTime At(int hour, int minute, int second = 0) {
    return DateTime(2030, 3, 4, hour, minute, second, DateTimeKind::Utc);
}

TEST(BerryBushTest, TheCountdownShowsWholeHoursMinutesAndSecondsOfTwoDigitsAtLeast) {
    // The hours are the whole span and do not roll over into days: 26 hours stay 26, and 120 hours
    // take three digits.
    const std::vector<std::pair<TimeSpan, const char*>> cases{
        {TimeSpan(3, 5, 9), "03:05:09"},
        {TimeSpan::FromHours(26), "26:00:00"},
        {TimeSpan::FromSeconds(30), "00:00:30"},
        {TimeSpan::FromHours(120), "120:00:00"},
    };
    for (const auto& [left, shown] : cases) {
        EXPECT_EQ(BerryBush::CountdownText(left), shown);
    }
}

/// The player's record, harvested at 08:00 UTC on a morning, and the popups.
class BerryBushSceneTest : public UiTest {
protected:
    // The services are created before the first use of Record(), which reads from the save
    // service. The window gets the reference size so that taps land where the layout expects them.
    BerryBushSceneTest() {
        Screen::SetWindowSize(Screen::ReferenceSize);
        BlimksSaveService::CreateInstance();
        NewPopupService::CreateInstance();
        Clock::SetUtcNow(At(8, 0));
        Record().blimkBerriesLastCollectedTime = DateTimeOffset(At(8, 0));
        Record().highestLevelCompletedIndex = 5;
    }

    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }
    // Gives the key from the popup list, or "none" when the service has no config for what is
    // active, which is also the answer when no popup is open.
    static std::string ActivePopup() {
        const NewPopupService& service = *NewPopupService::Instance();
        const PopupConfig* config = service.GetPopupConfig(service.ActivePopup());
        return config != nullptr ? config->key : "none";
    }

    // Has to be called before StoreTimer or Harvest, since both use the bush kept here.
    CollectBlimkBerriesShop& StoreBush() {
        Node* root = BuildUi("Bush: { base: Village/Goals/FreeBlimkberries }");
        m_store = root->Find("Bush")->GetComponent<CollectBlimkBerriesShop>();
        m_store->Init();
        RunFrames(2);
        return *m_store;
    }
    [[nodiscard]] std::string StoreTimer() const {
        return m_store->GetNode()->Find("Timer/Text")->GetComponent<Text>()->GetText();
    }
    /// Taps the bush, and the popup's harvest button once it can be tapped; waits for the picking to end.
    void Harvest() {
        // Read before the taps, because harvesting sets the flag and the hand would then be judged
        // by the new value.
        const bool firstTime = !Record().blimkberryFTUEShown;
        Tap(m_store.Get());
        ASSERT_TRUE(RunUntil([] { return ActivePopup() == "BlimkberryHarvestSequencePopup"; }, 2));
        RunSeconds(1);
        auto* popup =
            NewPopupService::Instance()->GetPopup<BlimkberryHarvestSequencePopup>("BlimkberryHarvestSequencePopup");
        // Only a first-time harvester gets the hand.
        EXPECT_EQ(popup->GetNode()->Find("Panel/Harvest/Hand")->IsActiveSelf(), firstTime);
        Tap(popup->GetNode()->Find("Panel/Harvest"));
        RunSeconds(2.5);
    }

    Ref<CollectBlimkBerriesShop> m_store;
};

TEST_F(BerryBushSceneTest, ABushHarvestedAtEightIsReadyAgainAtEight) {
    CollectBlimkBerriesShop& bush = StoreBush();
    // Thirty seconds before the twelve hours are over.
    Clock::SetUtcNow(At(19, 59, 30));
    EXPECT_FALSE(BerryBush::IsReady(Record(), Clock::UtcNow()));
    bush.CheckIfCollectAvailable();
    EXPECT_TRUE(bush.IsCoolingDown());
    EXPECT_EQ(StoreTimer(), "00:00:30");
    EXPECT_FALSE(bush.GetNode()->Find("Collect")->IsActiveSelf());
    EXPECT_EQ(bush.GetNode()->Find("Range/Text")->GetComponent<Text>()->GetText(), "50 - 100");

    Clock::SetUtcNow(At(20, 0));
    // Nobody calls CheckIfCollectAvailable this time: the bush's own countdown has to notice the
    // hour, and a little over a second gives it one step to do so.
    RunSeconds(1.1);
    EXPECT_TRUE(BerryBush::IsReady(Record(), Clock::UtcNow()));
    EXPECT_FALSE(bush.IsCoolingDown());
    EXPECT_TRUE(bush.GetNode()->Find("Collect")->IsActiveSelf());
    EXPECT_FALSE(bush.GetNode()->Find("Timer")->IsActiveSelf());
}

TEST_F(BerryBushSceneTest, AHarvestGrantsFiftyToNinetyNineBerriesOnceAndRestartsTheTwelveHours) {
    int effects = 0;
    CollectBlimkBerriesShop::OnBerriesFXEnd.Add([&] { ++effects; });
    // One hour after the bush became ready, so the first harvest needs no waiting.
    Clock::SetUtcNow(At(21, 0));
    Record().blimkberryFTUEShown = false;
    StoreBush();
    for (int harvest = 1; harvest <= 4; ++harvest) {
        const int before = BlimkInventory::GetBlimkBerryCount();
        Harvest();
        const int gained = BlimkInventory::GetBlimkBerryCount() - before;
        EXPECT_GE(gained, 50);
        // The label shows 50 - 100, but the upper number is not itself granted; 99 is the most.
        EXPECT_LE(gained, 99);
        EXPECT_EQ(effects, harvest);
        // Measured against the clock now, a few seconds after the tap: the time saved must be that
        // of this harvest, neither in the future nor the old 08:00.
        const TimeSpan since = Clock::UtcNow() - Record().blimkBerriesLastCollectedTime.UtcDateTime();
        EXPECT_GE(since, TimeSpan());
        EXPECT_LT(since, TimeSpan::FromSeconds(3));
        EXPECT_TRUE(Record().blimkberryFTUEShown);
        EXPECT_EQ(ActivePopup(), "none");
        // The timer has lost a few seconds at most since the harvest, so it reads 11:59:5x or
        // still the full twelve hours.
        EXPECT_TRUE(StoreTimer().starts_with("11:59:5") || StoreTimer() == "12:00:00") << StoreTimer();

        // While it grows, a tap does nothing.
        Tap(m_store.Get());
        RunSeconds(1);
        EXPECT_EQ(ActivePopup(), "none");
        // Twelve more hours make the bush ready for the next round, and the wait after it lets the
        // countdown see that.
        Clock::Advance(TimeSpan::FromHours(12));
        RunSeconds(1.1);
    }

    // The harvest and its time were saved together.
    const int berries = BlimkInventory::GetBlimkBerryCount();
    // Kept before the restart, to be compared with what the new save service loads.
    const DateTime harvested = Record().blimkBerriesLastCollectedTime.UtcDateTime();
    Restart();
    BlimksSaveService::CreateInstance();
    EXPECT_EQ(BlimkInventory::GetBlimkBerryCount(), berries);
    EXPECT_EQ(Record().blimkBerriesLastCollectedTime.UtcDateTime(), harvested);
}

TEST_F(BerryBushSceneTest, OneOpeningOfTheHarvestPopupHarvestsOnce) {
    Clock::SetUtcNow(At(21, 0));
    Record().blimkberryFTUEShown = true;
    StoreBush();
    int done = 0;
    // Both the bush and the harvest button are tapped twice, so neither a second opening nor a
    // second harvest may slip through; DoneAction must fire once.
    Tap(m_store.Get());
    Tap(m_store.Get());
    ASSERT_TRUE(RunUntil([] { return ActivePopup() == "BlimkberryHarvestSequencePopup"; }, 2));
    auto* popup =
        NewPopupService::Instance()->GetPopup<BlimkberryHarvestSequencePopup>("BlimkberryHarvestSequencePopup");
    popup->DoneAction.Add([&] { ++done; });
    RunSeconds(1);
    Tap(popup->GetNode()->Find("Panel/Harvest"));
    Tap(popup->GetNode()->Find("Panel/Harvest"));
    RunSeconds(2.5);
    EXPECT_EQ(done, 1);
}

TEST_F(BerryBushSceneTest, TheBushStopsOnlyItsOwnCountdown) {
    int ticks = 0;
    // A routine of the test's own on the shared runner, adding one per frame. If the bush stopped
    // everything on that runner, this count would stand still.
    const auto ticker = [](int& count) -> Routine {
        while (true) {
            ++count;
            co_await NextFrame();
        }
    };
    CoroutineRunner::Instance()->StartRoutine(ticker(ticks));
    CollectBlimkBerriesShop& bush = StoreBush();
    // StoreBush has already called Init once, so this second call makes the bush replace a running
    // countdown; destroying the node then makes it stop one.
    bush.Init();
    Destroy(bush.GetNode());
    RunFrames(3);
    const int before = ticks;
    RunFrames(5);
    // Five frames give exactly five ticks.
    EXPECT_EQ(ticks, before + 5);
}

TEST_F(BerryBushSceneTest, TheVillagesBushShowsFromTheThirdLevelAndCountsDown) {
    // Index 0 means that only level 1 is won, so level 2 comes next and the bush stays hidden.
    Record().highestLevelCompletedIndex = 0;
    Node* hidden = BuildUi("Bush: { base: Village/Goals/BerryBush }")->Find("Bush");
    EXPECT_FALSE(hidden->IsActiveSelf());

    // With index 1 level 2 is won and the third level is next, which is where the bush appears.
    Record().highestLevelCompletedIndex = 1;
    // Leaves 29.5 seconds, and the timer is expected to show 29: parts of a second are cut off,
    // not rounded up.
    Clock::SetUtcNow(At(19, 59, 30) + TimeSpan::FromSeconds(0.5));
    Node* bush = BuildUi("Bush: { base: Village/Goals/BerryBush }")->Find("Bush");
    RunFrames(2);
    EXPECT_TRUE(bush->IsActiveSelf());
    EXPECT_FALSE(bush->Find("Label")->IsActiveSelf());
    EXPECT_EQ(bush->Find("Timer/Text")->GetComponent<Text>()->GetText(), "00:00:29");
    Clock::SetUtcNow(At(20, 0));
    RunSeconds(1.1);
    EXPECT_FALSE(bush->Find("Timer")->IsActiveSelf());

    int clicks = 0;
    CollectBlimkBerries::OnBerriesButtonClick.Add([&] { ++clicks; });
    Tap(bush);
    EXPECT_EQ(clicks, 1);
    // A locked input must swallow the tap, so the count of clicks stays at 1.
    InputLocker::SetAllowedInputs(InputLocker::Inputs::NONE);
    Tap(bush);
    EXPECT_EQ(clicks, 1);
    // The input locker is shared, so its lock is lifted before the test ends.
    InputLocker::Reset();
}

TEST_F(BerryBushSceneTest, TheBerryTutorialGoesThroughTheNoticeForThoseWhoHaveHarvested) {
    Record().highestLevelCompletedIndex = 3;
    Node* bush = BuildUi("Bush: { base: Village/Goals/BerryBush }")->Find("Bush");
    RunFrames(2);
    auto& village = *bush->GetComponent<CollectBlimkBerries>();
    int clicks = 0;
    CollectBlimkBerries::OnBerriesButtonClick.Add([&] { ++clicks; });

    // A player who has never harvested gets the scrim at once, with no popup in between.
    Record().blimkberryFTUEShown = false;
    village.ShowFTUE();
    EXPECT_TRUE(bush->Find("Scrim")->IsActiveSelf());
    Tap(bush->Find("Scrim/Ftue"));
    EXPECT_FALSE(bush->Find("Scrim")->IsActiveSelf());
    EXPECT_EQ(clicks, 1);

    // For one who has harvested, the notice comes first and the scrim appears only when its Ok is
    // tapped.
    Record().blimkberryFTUEShown = true;
    village.ShowFTUE();
    EXPECT_TRUE(RunUntil([] { return ActivePopup() == "BlimkberryNoticePopup"; }, 2));
    EXPECT_FALSE(bush->Find("Scrim")->IsActiveSelf());
    RunSeconds(1);
    Tap(NewPopupService::Instance()->ActivePopup()->GameObject()->Find("Panel/Ok"));
    EXPECT_TRUE(bush->Find("Scrim")->IsActiveSelf());
    RunSeconds(1);
    EXPECT_EQ(ActivePopup(), "none");
}

} // namespace
} // namespace Vektal
