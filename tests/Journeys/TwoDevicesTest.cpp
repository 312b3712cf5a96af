#include "app/GameOptions.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/TemporaryFolder.h"
#include "tests/Driver/Driver.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace Vektal {
namespace {

namespace fs = std::filesystem;

/// Two phones of one player, signed in to the same social account. Each keeps a profile of its own; the cloud's player
/// store is handed from the one to the other between their runs, as the one store that both reach.
class TwoDevices {
public:
    TwoDevices() {
        fs::create_directories(Data("second"));
        std::ofstream(Data("second") / "device-id") << "second0phone0of0the0same0player";
    }

    /// Plays a script on one phone, with the cloud as the other left it: what it printed, and what failed.
    std::string Play(const std::string& phone, const std::string& script) {
        const std::string other = phone == "first" ? "second" : "first";
        if (fs::exists(Store(other))) {
            fs::create_directories(Store(phone).parent_path());
            fs::copy_file(Store(other), Store(phone), fs::copy_options::overwrite_existing);
        }
        std::ostringstream printed;
        Driver::Options options{.scene = GameOptions().scene,
                                .outputFolder = Resources::ShareFolder().parent_path() / "journeys" / "TwoDevices"};
        options.engine.UseProfile(m_folder.Path() / phone);
        try {
            Driver driver(options, printed);
            std::istringstream lines(script);
            driver.RunScript(lines, phone);
            driver.Finish();
        } catch (const DriverError& error) {
            return printed.str() + "failed: " + error.what();
        }
        return printed.str();
    }

private:
    [[nodiscard]] fs::path Data(const std::string& phone) const { return m_folder.Path() / phone / "data"; }
    [[nodiscard]] fs::path Store(const std::string& phone) const { return Data(phone) / "StandIns/Peers.db"; }

    TemporaryFolder m_folder;
};

/// The numbers that a script printed after `key `, in order.
std::vector<int> Printed(const std::string& printed, const std::string& key) {
    std::istringstream lines(printed);
    std::vector<int> values;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(key + " ")) {
            values.push_back(std::stoi(line.substr(key.size() + 1)));
        }
    }
    return values;
}

/// A shared step of the journeys, as a script's line.
std::string Step(const std::string& name) {
    return fmt::format("include {}\n", (Resources::ShareFolder() / "tests/Journeys/Steps" / name).string());
}

/// A phone's first start: the village at level 28, signed in to the social network from its badge. The link pays on
/// the first phone only: the record that the second one takes in has been paid for it.
std::string SignedInVillage(bool first) {
    // The sale button shares the badge's corner, and while it shows the badge gives way.
    return Step("EnterVillageTitle.journey") +
           fmt::format(R"(set tutorial-step 28
set record.level 28
set record.startingMoney given
set minimap.played TrailOfTheMoth,HarvestMoon
service live-ops down
tap Pulse/Play
wait-scene Collection
wait-gone "Loading..."
wait-until collection.state Idle
wait-for FacebookBadge
social ok
tap FacebookBadge
{}wait-until popup none
wait-scene Collection
wait-gone "Loading..."
village-idle
service live-ops ok
)",
                       first ? "wait-until popup FacebookLoginRewardPopup\ntap FacebookLoginRewardPopup/Panel/Ok\n"
                             : "wait-until social.signed-in yes\nwait 8\n");
}

std::string WinTheNextLevel() {
    return Step("WinTheVillagesNextLevel.journey");
}

/// The phone started again, into the village from its title, where it takes in the cloud's record.
constexpr std::string_view IntoTheVillage = R"(scene BlimksTitle
wait-for Pulse/Play
tap Pulse/Play
wait-scene Collection
wait-gone "Loading..."
village-idle
)";

std::string RestartAndSync() {
    return Step("RestartIntoTheVillage.journey") + "wait-until record.syncing off\n";
}

// The same village level won on both phones, the first one offline, pays both wins once both have synced: each phone
// books what it earned as its own, so that neither win stands in for the other in the merge.
TEST(TwoDevices, TheSameLevelWonOnBothPhonesPaysBothWins) {
    TwoDevices phones;
    const std::string first =
        phones.Play("first", SignedInVillage(true) + "print record.coins\nprint record.berries\n");
    ASSERT_THAT(first, testing::Not(testing::HasSubstr("failed: "))) << first;

    const std::string second = phones.Play("second", SignedInVillage(false) + R"(print record.coins
print record.berries
print record.level
)" + WinTheNextLevel() + R"(wait-until record.syncing off
print record.coins
print record.berries
print record.level
)");
    ASSERT_THAT(second, testing::Not(testing::HasSubstr("failed: "))) << second;
    const std::vector<int> secondCoins = Printed(second, "record.coins");
    const std::vector<int> secondBerries = Printed(second, "record.berries");
    ASSERT_EQ(Printed(second, "record.level"), (std::vector{28, 29})) << second;
    ASSERT_EQ(secondCoins.size(), 2U) << second;
    ASSERT_EQ(secondBerries.size(), 2U) << second;
    // The second phone took in the first one's record as it signed in.
    EXPECT_EQ(secondCoins[0], Printed(first, "record.coins").at(0)) << second;
    const int wonCoins = secondCoins[1] - secondCoins[0];
    const int wonBerries = secondBerries[1] - secondBerries[0];
    ASSERT_GT(wonCoins, 0) << second;
    ASSERT_GT(wonBerries, 0) << second;

    const std::string back =
        phones.Play("first", "service network down\n" + std::string(IntoTheVillage) + R"(print record.coins
print record.berries
)" + WinTheNextLevel() + R"(print record.coins
print record.berries
service network ok
)" + RestartAndSync() + R"(print record.level
print record.coins
print record.berries
screenshot first-phone-synced.png
)");
    ASSERT_THAT(back, testing::Not(testing::HasSubstr("failed: "))) << back;
    const std::vector<int> coins = Printed(back, "record.coins");
    const std::vector<int> berries = Printed(back, "record.berries");
    ASSERT_EQ(coins.size(), 3U) << back;
    ASSERT_EQ(berries.size(), 3U) << back;
    // Offline, the first phone knows nothing of the second one's win, and pays its own.
    EXPECT_EQ(coins[0], secondCoins[0]) << back;
    EXPECT_GT(coins[1], coins[0]) << back;
    EXPECT_EQ(Printed(back, "record.level"), std::vector{29}) << back;
    EXPECT_EQ(coins[2], coins[1] + wonCoins) << back;
    EXPECT_EQ(berries[2], berries[1] + wonBerries) << back;
}

/// The village's store, from the coins' plus: the $2.99 pack bought and its popup closed.
constexpr std::string_view BuyThePack = R"(wait-until store.enabled yes
tap Coins/Plus
wait-until popup CoinStoreV2Popup
tap "$2.99"
tap "Buy"
wait-until popup PurchaseCompletePopup
tap PurchaseCompletePopup/Panel/Ok
wait-until popup none
wait-until record.syncing off
print record.coins
)";

// The same coin pack bought on both phones, the first one while it cannot reach the player store, pays both packs
// once both have synced: each purchase counts once, but two purchases of one product are two.
TEST(TwoDevices, TheSamePackBoughtOnBothPhonesPaysBothPacks) {
    TwoDevices phones;
    const std::string first = phones.Play("first", SignedInVillage(true));
    ASSERT_THAT(first, testing::Not(testing::HasSubstr("failed: "))) << first;
    const std::string second =
        phones.Play("second", SignedInVillage(false) + "print record.coins\n" + std::string(BuyThePack));
    ASSERT_THAT(second, testing::Not(testing::HasSubstr("failed: "))) << second;
    const std::vector<int> secondCoins = Printed(second, "record.coins");
    ASSERT_EQ(secondCoins.size(), 2U) << second;
    const int pack = secondCoins[1] - secondCoins[0];
    ASSERT_GT(pack, 0) << second;

    const std::string back = phones.Play(
        "first", "service player-store down\n" + std::string(IntoTheVillage) + "print record.coins\n" +
                     std::string(BuyThePack) + "service player-store ok\n" + RestartAndSync() + R"(print record.coins
print purchases
screenshot first-phone-bought.png
)");
    ASSERT_THAT(back, testing::Not(testing::HasSubstr("failed: "))) << back;
    const std::vector<int> coins = Printed(back, "record.coins");
    ASSERT_EQ(coins.size(), 3U) << back;
    // Out of the player store's reach, the first phone knows nothing of the second one's pack.
    EXPECT_EQ(coins[0], secondCoins[0]) << back;
    EXPECT_EQ(coins[1], coins[0] + pack) << back;
    EXPECT_EQ(coins[2], coins[1] + pack) << back;
}

// Coins spent on the second phone stay spent on the first, however often each has taken in the other's record: a
// device's running total of spending only grows, so the copy that has spent more is the later one.
TEST(TwoDevices, CoinsSpentOnTheOtherPhoneStaySpent) {
    TwoDevices phones;
    const std::string enter = std::string(IntoTheVillage) + "wait-until record.syncing off\nprint record.coins\n";
    const auto spend = [](int left) {
        return fmt::format("set record.coins {}\nwait-until record.syncing off\nprint record.coins\n", left);
    };
    const std::string first = phones.Play("first", SignedInVillage(true) + "print record.coins\n");
    ASSERT_EQ(Printed(first, "record.coins"), std::vector{500}) << first;
    const std::string second = phones.Play("second", SignedInVillage(false) + spend(400));
    ASSERT_EQ(Printed(second, "record.coins"), std::vector{400}) << second;
    const std::string back = phones.Play("first", enter);
    EXPECT_EQ(Printed(back, "record.coins"), std::vector{400}) << back;
    const std::string secondAgain = phones.Play("second", enter + spend(250));
    ASSERT_EQ(Printed(secondAgain, "record.coins"), (std::vector{400, 250})) << secondAgain;
    const std::string backAgain = phones.Play("first", enter + "screenshot first-phone-after-spending.png\n");
    EXPECT_EQ(Printed(backAgain, "record.coins"), std::vector{250}) << backAgain;
}

} // namespace
} // namespace Vektal
