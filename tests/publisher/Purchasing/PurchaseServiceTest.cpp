#include "publisher/Purchasing/PurchaseService.h"
#include "engine/Core/Scenes.h"
#include "engine/Storage/Preferences.h"
#include "platform/Store/StandInStore.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Messages/Deeplinks.h"
#include "publisher/Purchasing/BasePurchaseServiceInitializer.h"
#include "tests/Support/StandIns.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

constexpr std::string_view Pouch = "com.test.pouch";
constexpr std::string_view Chest = "com.test.chest";

// One recorded answer to a purchase. A refusal carries an empty fulfil action, while a paid answer
// carries one that the caller has to run once its goods are granted.
struct Answer {
    std::string sku;
    std::optional<Product> product;
    bool wasSuccessful = false;
    FulfillAction fulfil;
};

class PurchaseServiceTest : public UiTest {
protected:
    PurchaseServiceTest() {
        // Written in the constructor so that the store's catalogue exists before any test
        // connects. The keys must match the two constants above.
        StandIns::WriteContent("store/Test.json",
                               R"({"com.test.pouch": {"title": "Pouch", "price": 1.99},
                                   "com.test.chest": {"title": "Chest", "price": 9.99}})");
        // The personal-data service is not started here.
        AllowError("Required parameter(s) null or empty");
    }

    // Replaces the shared service, registers both products and waits a second for the store's
    // reply, which lands in m_started. The empty third id has to be tolerated and must not fail
    // the start.
    PurchaseService& Connect() {
        PurchaseService& service = PurchaseService::ResetInstance(Platform::Store());
        service.InitService(
            {std::string(Pouch), std::string(Chest), ""}, false, [this](bool success) { m_started.push_back(success); },
            nullptr);
        RunSeconds(1);
        return service;
    }

    /// Starts a purchase whose answer lands in the returned list.
    std::shared_ptr<std::vector<Answer>> Buy(IPurchaseService& service, std::string_view sku) {
        // The callback holds its own share of the list, so an answer that comes after the test has
        // dropped its share still has somewhere to go.
        auto answers = std::make_shared<std::vector<Answer>>();
        service.PurchaseProduct(std::string(sku),
                                [answers](const std::string& asked, const std::optional<Product>& product,
                                          bool wasSuccessful, FulfillAction fulfil) {
                                    // Moving the action into the list keeps it alive as long as
                                    // the entry. Dropping it unrun has a meaning of its own,
                                    // tested further down.
                                    answers->push_back({asked, product, wasSuccessful, std::move(fulfil)});
                                });
        return answers;
    }

    // One entry for each answer to InitService, so a test can see both the result and that it came
    // once.
    std::vector<bool> m_started;
};

TEST_F(PurchaseServiceTest, EveryStoreReasonHasItsError) {
    using enum PurchaseFailureReason;
    const std::vector<std::pair<PurchaseFailureReason, IapError>> cases{
        {PurchasingUnavailable, IapError::PurchasingUnavailable},
        {ExistingPurchasePending, IapError::ExistingPurchasePending},
        {ProductUnavailable, IapError::ProductUnavailable},
        {SignatureInvalid, IapError::SignatureInvalid},
        {UserCancelled, IapError::UserCancelled},
        {PaymentDeclined, IapError::PaymentDeclined},
        {DuplicateTransaction, IapError::DuplicateTransaction},
        {Unknown, IapError::Unknown},
        {static_cast<PurchaseFailureReason>(42), IapError::Unknown}};
    for (const auto& [reason, error] : cases) {
        EXPECT_EQ(ToIapError(reason), error) << static_cast<int>(reason);
    }
}

TEST_F(PurchaseServiceTest, TheCatalogueIsRegisteredAndPriced) {
    PurchaseService& service = Connect();
    EXPECT_EQ(m_started, std::vector<bool>{true});
    EXPECT_TRUE(service.PurchaseEnabled());
    // The number 9.99 from the catalogue comes back as formatted text. An empty id has no price,
    // which is reported as an empty result.
    EXPECT_EQ(service.GetProductPrice(Chest), "$9.99");
    EXPECT_FALSE(service.HasProductDataFor("com.test.unlisted"));
    EXPECT_EQ(service.GetProductPrice(""), std::nullopt);
}

TEST_F(PurchaseServiceTest, APaidPurchaseHoldsOffOthersUntilItIsFulfilled) {
    PurchaseService& service = Connect();
    StandInStore::SetAnswer("success");
    std::vector<std::string> fulfilled;
    service.ProductFulfilled.Add([&](const Product& product) { fulfilled.push_back(product.id); });

    const auto first = Buy(service, Pouch);
    RunSeconds(1);
    ASSERT_EQ(first->size(), 1U);
    EXPECT_TRUE(first->front().wasSuccessful);
    EXPECT_FALSE(first->front().product->transactionId.empty());
    // No time runs between this request and its check: while the first purchase is unfulfilled,
    // the second is refused on the spot, without a product and without reaching the store's
    // pending list.
    const auto second = Buy(service, Chest);
    ASSERT_EQ(second->size(), 1U);
    EXPECT_FALSE(second->front().wasSuccessful);
    EXPECT_FALSE(second->front().product);
    EXPECT_EQ(StandInStore::PendingPurchases().size(), 1U);

    // Running the action raises ProductFulfilled, confirms the purchase to the store and frees the
    // service, all within the call.
    first->front().fulfil();
    EXPECT_EQ(fulfilled, std::vector<std::string>{std::string(Pouch)});
    EXPECT_TRUE(StandInStore::PendingPurchases().empty());
    EXPECT_FALSE(service.SkuInProgress());
    const auto third = Buy(service, Chest);
    RunSeconds(1);
    EXPECT_TRUE(third->front().wasSuccessful);
}

TEST_F(PurchaseServiceTest, APaidAnswerThatNobodyFulfilsIsHandedOverAndHoldsOffNothing) {
    PurchaseService& service = Connect();
    StandInStore::SetAnswer("success");
    int fulfilled = 0;
    service.ProductFulfilled.Add([&](const Product&) { ++fulfilled; });
    // Ways in which a paid answer goes without its fulfilment.
    const std::vector<std::pair<std::string_view, std::function<PurchaseResultCallback()>>> cases{
        {"whoever asked is gone before the answer",
         [&] {
             Node* owner = Node::Create("Screen");
             // The wrapper ties the callback to the node, which is destroyed before the purchase
             // starts. The answer must not reach the lambda, yet the paid product must not be lost
             // either.
             auto callback = WhileAlive(owner, [](auto&&...) { ADD_FAILURE() << "a screen that is gone was called"; });
             DestroyImmediate(owner);
             return callback;
         }},
        {"the answer is kept and dropped unrun", [] { return [](auto&&...) {}; }},
        {"the answer throws", [] { return [](auto&&...) { throw std::runtime_error("no goods"); }; }},
    };
    AllowError("no goods");
    for (const auto& [way, makeCallback] : cases) {
        service.PurchaseProduct(std::string(Pouch), makeCallback());
        RunSeconds(1);
        EXPECT_FALSE(service.SkuInProgress()) << way;
        const std::vector<Product> leftovers = service.GetUnfulfilledProducts();
        ASSERT_EQ(leftovers.size(), 1U) << way;
        // The leftover carries the same transaction that the store still holds, so confirming it
        // later settles the right purchase.
        EXPECT_EQ(leftovers.front().transactionId, StandInStore::PendingPurchases()[std::string(Pouch)]) << way;

        // A leftover must not block the shop: another product can be bought while it waits.
        const auto next = Buy(service, Chest);
        RunSeconds(1);
        ASSERT_EQ(next->size(), 1U) << way;
        EXPECT_TRUE(next->front().wasSuccessful) << way;
        next->front().fulfil();
        // The second run must have no effect. The total at the end would otherwise exceed six.
        next->front().fulfil();
        // Destroys an action that has already run. That must not list the product as a leftover,
        // so the count stays at the one from before.
        next->clear();
        EXPECT_EQ(service.GetUnfulfilledProducts().size(), 1U) << way << ": a fulfilment run is not handed over";

        service.FulfillUnfulfilled(leftovers.front());
        EXPECT_TRUE(service.GetUnfulfilledProducts().empty()) << way;
        EXPECT_TRUE(StandInStore::PendingPurchases().empty()) << way;
    }
    // Each of the three cases confirms one bought product and one leftover, 2 * 3 = 6.
    EXPECT_EQ(fulfilled, 2 * static_cast<int>(cases.size())) << "each confirmed once";
}

TEST_F(PurchaseServiceTest, EachRefusalEndsTheAttemptAndTheStoreStaysUsable) {
    PurchaseService& service = Connect();
    for (const char* answer :
         {"cancel", "decline", "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",
          "SignatureInvalid", "UserCancelled", "PaymentDeclined", "DuplicateTransaction", "Unknown"}) {
        // Returns false for a word the store does not know, as "maybe" shows below, so a misspelt
        // answer stops the test here.
        ASSERT_TRUE(StandInStore::SetAnswer(answer));
        const auto answers = Buy(service, Pouch);
        RunSeconds(1);
        ASSERT_EQ(answers->size(), 1U) << answer;
        EXPECT_FALSE(answers->front().wasSuccessful) << answer;
        // Nothing was paid, so there is no action to run and the service is free for the next
        // round at once.
        EXPECT_FALSE(answers->front().fulfil) << answer;
        EXPECT_FALSE(service.SkuInProgress()) << answer;
    }
    EXPECT_FALSE(StandInStore::SetAnswer("maybe"));
    EXPECT_TRUE(StandInStore::PendingPurchases().empty());
}

TEST_F(PurchaseServiceTest, ASilentStoreEndsTheAttemptAfterNinetySeconds) {
    PurchaseService& service = Connect();
    StandInStore::SetAnswer("silence");
    const auto answers = Buy(service, Pouch);
    // The limit is 90 seconds: at 89 the caller is still waiting, and at 91 it has its one failed
    // answer.
    RunSeconds(89);
    EXPECT_TRUE(answers->empty());
    RunSeconds(2);
    ASSERT_EQ(answers->size(), 1U);
    EXPECT_FALSE(answers->front().wasSuccessful);
    EXPECT_FALSE(answers->front().product);
    EXPECT_FALSE(service.SkuInProgress());
}

TEST_F(PurchaseServiceTest, ALateSuccessWaitsAsALeftoverAndIsConfirmedOnce) {
    PurchaseService& service = Connect();
    StandInStore::SetAnswer("pending");
    const auto answers = Buy(service, Pouch);
    // The attempt has timed out by now and its caller was told it failed. The store's success
    // arrives within the next ten seconds and can no longer go to that caller, so it is kept as a
    // leftover.
    RunSeconds(91);
    ASSERT_EQ(answers->size(), 1U);
    EXPECT_FALSE(answers->front().wasSuccessful);
    EXPECT_TRUE(service.GetUnfulfilledProducts().empty());
    RunSeconds(10);
    const std::vector<Product> leftovers = service.GetUnfulfilledProducts();
    ASSERT_EQ(leftovers.size(), 1U);
    EXPECT_EQ(leftovers.front().id, Pouch);

    service.FulfillUnfulfilled(leftovers.front());
    EXPECT_TRUE(service.GetUnfulfilledProducts().empty());
    EXPECT_TRUE(StandInStore::PendingPurchases().empty());
}

TEST_F(PurchaseServiceTest, ALeftoverOfAnEarlierRunComesAtStartAndLeavesAPurchaseInFlightAlone) {
    // Called for its effect alone, so that the store exists before a pending purchase is placed in
    // it.
    static_cast<void>(Platform::Store());
    // Placed before the service connects, as if an earlier run had paid and ended without
    // confirming.
    StandInStore::HoldPending(std::string(Chest), "TEST.earlier");
    PurchaseService& service = Connect();
    ASSERT_EQ(service.GetUnfulfilledProducts().size(), 1U);
    EXPECT_EQ(service.GetUnfulfilledProducts().front().transactionId, "TEST.earlier");

    StandInStore::SetAnswer("success");
    const auto answers = Buy(service, Pouch);
    // Confirmed while the other purchase is still under way. The product in progress must stay the
    // same, or the answer to come would find no attempt to belong to.
    service.FulfillUnfulfilled(service.GetUnfulfilledProducts().front());
    EXPECT_EQ(service.SkuInProgress(), std::string(Pouch));
    RunSeconds(1);
    ASSERT_EQ(answers->size(), 1U);
    EXPECT_TRUE(answers->front().wasSuccessful);
    answers->front().fulfil();
    EXPECT_TRUE(StandInStore::PendingPurchases().empty());
}

TEST_F(PurchaseServiceTest, WithoutAStoreEveryPurchaseIsRefusedAtOnce) {
    // InitService is not called, so the service is not enabled and refuses without waiting for the
    // store.
    IPurchaseService& service = PurchaseService::ResetInstance(Platform::Store());
    EXPECT_FALSE(service.PurchaseEnabled());
    const auto answers = Buy(service, Pouch);
    ASSERT_EQ(answers->size(), 1U);
    EXPECT_FALSE(answers->front().wasSuccessful);
    // A connected service refuses an empty product id just as directly.
    const auto unnamed = Buy(Connect(), "");
    EXPECT_FALSE(unnamed->front().wasSuccessful);
}

TEST_F(PurchaseServiceTest, AMessagesSavedRewardIsKeptUntilItsGoodsAreGranted) {
    AllowError("Unable to find store item data");
    // A saved reward has two forms: a plain number, which gives one entry of that quantity, and a
    // JSON text, where each amount gives its own entry, here two.
    Preferences::SetInt("deepRewards_com.test.pouch", 500);
    Preferences::SetString("deepRewards_com.test.chest",
                           R"({"sku": "chest", "coinsAmount": 40, "colorClearAmount": 2})");
    // Reading twice shows that a reading does not use the reward up. It stays until it is cleared
    // explicitly, and clearing one product leaves the other's alone.
    for (int reading = 0; reading < 2; ++reading) {
        const RewardData pouch = Halvex::Analytics::GetRewardDataForIAP("com.test.pouch");
        ASSERT_EQ(pouch.boosters.size(), 1U);
        EXPECT_EQ(pouch.boosters.front().quantity, 500);
        EXPECT_EQ(Halvex::Analytics::GetRewardDataForIAP("com.test.chest").boosters.size(), 2U);
    }
    Deeplinks::ClearRewardAmount("com.test.pouch");
    EXPECT_FALSE(Preferences::HasKey("deepRewards_com.test.pouch"));
    EXPECT_TRUE(Preferences::HasKey("deepRewards_com.test.chest"));
}

// Supplies just the product list. Starting the service and trying again come from the base class.
class TestInitializer : public BasePurchaseServiceInitializer {
public:
    [[nodiscard]] std::vector<std::string> Skus() const override { return {std::string(Pouch)}; }
};

TEST_F(PurchaseServiceTest, AFailedStartIsTriedAgainLaterAndLaterUpToAQuarterOfAnHour) {
    Register<TestInitializer>();
    PurchaseService::ResetInstance(Platform::Store());
    // Set before the initializer is built, so that its first attempt already fails.
    ServiceSwitch::Set(Service::Store, ServiceMode::Down);
    auto* initializer = Build("TestInitializer: {}")->GetComponent<TestInitializer>();
    RunSeconds(1);
    EXPECT_EQ(initializer->secondsToWait(), 60);
    RunSeconds(60);
    EXPECT_EQ(initializer->secondsToWait(), 120);
    // Waits out the reported delay each time, which gives it ample rounds to grow from 120 to its
    // ceiling of 900 seconds and shows that it stays there.
    for (int attempt = 0; attempt < 20; ++attempt) {
        RunSeconds(initializer->secondsToWait());
    }
    EXPECT_EQ(initializer->secondsToWait(), 900);

    ServiceSwitch::Set(Service::Store, ServiceMode::Ok);
    // One second more than the longest delay, so the next attempt falls within this span and finds
    // the store working.
    RunSeconds(901);
    EXPECT_TRUE(PurchaseService::Instance().PurchaseEnabled());
}

} // namespace
} // namespace Vektal
