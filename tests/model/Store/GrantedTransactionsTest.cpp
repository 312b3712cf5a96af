/*
 * Checks that a list of granted transaction ids pays for an id once, using a wallet whose three
 * callbacks hand out coins, save them and take them back. A second test joins two lists and reads
 * one from JSON, where order is kept and blank or repeated ids are dropped.
 */
#include "model/Store/GrantedTransactions.h"
#include "engine/Util/JsonRecord.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {

namespace {

using Outcome = GrantedTransactions::Outcome;

/// A record of coins, and a disk that may be full.
struct Wallet {
    GrantedTransactions granted;
    int coins = 0;
    int saved = 0;
    bool diskIsFull = false;

    Outcome Buy(std::string_view transaction, int price = 100) {
        // Taken before the goods are handed over, so that undo can restore the exact total; save
        // runs after goods and stores the raised one.
        const int before = coins;
        return granted.GrantOnce(transaction, {.goods = [&] { coins += price; },
                                               .save =
                                                   [&] {
                                                       if (!diskIsFull) {
                                                           saved = coins;
                                                       }
                                                       return !diskIsFull;
                                                   },
                                               .undo = [&] { coins = before; }});
    }
};

TEST(GrantedTransactionsTest, ATransactionPaysOnceAndOnlyWithItsSave) {
    Wallet wallet;
    EXPECT_EQ(wallet.Buy("T.1"), Outcome::Granted);
    EXPECT_EQ(wallet.Buy("T.1"), Outcome::GrantedBefore);
    EXPECT_EQ(wallet.Buy("T.2"), Outcome::Granted);
    EXPECT_EQ(wallet.coins, 200);

    wallet.diskIsFull = true;
    // The goods raise coins from 200 to 300, the save returns false and undo brings back 200. T.3
    // stays out of the list, so the same purchase can be granted once the disk has room.
    EXPECT_EQ(wallet.Buy("T.3"), Outcome::NotSaved);
    EXPECT_EQ(wallet.coins, 200);
    EXPECT_FALSE(wallet.granted.Has("T.3"));
    wallet.diskIsFull = false;
    EXPECT_EQ(wallet.Buy("T.3"), Outcome::Granted);
    EXPECT_EQ(wallet.saved, 300);

    // Nothing tells two purchases without an id apart.
    EXPECT_EQ(wallet.Buy(""), Outcome::Granted);
    EXPECT_EQ(wallet.Buy(""), Outcome::Granted);
    EXPECT_EQ(wallet.coins, 500);
}

TEST(GrantedTransactionsTest, TwoCopiesJoinAndTheListIsKeptAsItIs) {
    Wallet phone;
    Wallet tablet;
    phone.Buy("T.1");
    phone.Buy("T.2");
    tablet.Buy("T.2");
    tablet.Buy("T.3");
    // T.2 is in both lists and comes out once.
    const GrantedTransactions both = GrantedTransactions::Union(phone.granted, tablet.granted);
    EXPECT_EQ(ToJson(both), ParseJson(R"(["T.1", "T.2", "T.3"])").value());

    GrantedTransactions read;
    EXPECT_TRUE(FromJson(ParseJson(R"(["T.1", "", "T.1", "T.2"])").value(), read));
    EXPECT_EQ(ToJson(read), ParseJson(R"(["T.1", "T.2"])").value());
    // A null value reads as an empty list and replaces what was there.
    EXPECT_TRUE(FromJson(Json(), read));
    EXPECT_FALSE(read.Has("T.1"));
}

} // namespace

} // namespace Vektal
