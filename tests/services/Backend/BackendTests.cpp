/*
 * Tests the backend modules and the manager that signs in through them. Modules are fetched by
 * type and shared, while the manager is a single component whose sign-in others can wait for. The
 * tests cover success, a missing manager and a service that is down.
 */
#include "services/Backend/FbStorage.h"
#include "services/Backend/FirebaseManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/StandIns.h"

namespace Vektal {
namespace {

using BackendTest = EngineTest;

// Adds a logout counter, and serves as a second type derived from FbAuth to look modules up by.
struct CountingAuth : FbAuth {
    void OnLogout() override { ++logouts; }
    int logouts = 0;
};

TEST_F(BackendTest, ThereIsOneModuleForEachExactType) {
    auto& derived = FbModule::Get<CountingAuth>();
    EXPECT_NE(&FbModule::Get<FbAuth>(), &derived);
    FbModule::LogoutProcess();
    // Fetching the module again reaches the same object that was created above, and the logout has
    // reached it too.
    EXPECT_EQ(FbModule::Get<CountingAuth>().logouts, 1);

    Await(derived.FirebaseLogin());
    EXPECT_EQ(derived.GetDependencyStatus(), DependencyStatus::Available);
}

TEST_F(BackendTest, OnlyTheFirstManagerSignsIn) {
    FirebaseManager::CreateInstance();
    int logins = 0;
    // The listener is added after the manager exists and still hears the sign-in, so that does not
    // finish inside CreateInstance.
    FirebaseManager::Instance()->OnLoggedIn.Add([&](const FbLoginResult&) { ++logins; });
    FirebaseManager::CreateInstance();
    EXPECT_TRUE(Await(FirebaseManager::WaitForLogin()));
    // Gives a second sign-in time to show itself, if the later CreateInstance had begun one.
    RunSeconds(1);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(Scenes::FindComponents<FirebaseManager>().size(), 1);
}

TEST_F(BackendTest, NobodyWaitsForEverOnASignInThatDoesNotCome) {
    // With no manager the wait ends with false; below, a manager whose service is down must end it
    // within a second.
    EXPECT_FALSE(Await(FirebaseManager::WaitForLogin()));

    ServiceSwitch::Set(Service::Backend, ServiceMode::Down);
    FirebaseManager::CreateInstance();
    const auto wait = FirebaseManager::WaitForLogin();
    ASSERT_TRUE(RunUntil([&] { return wait.IsDone(); }, 1));
    EXPECT_FALSE(wait.Result());
}

TEST_F(BackendTest, TheStorageModuleReportsBothOutcomes) {
    FbScriptable::Get<CloudStorageReference>().urlRef = "/Production/Notes.txt";
    EXPECT_FALSE(Await(FbModule::Get<FbStorage>().GetStoreData()).IsSuccess);
    // The published name matches the end of the reference's path, so the same call that failed now
    // finds its file.
    StandIns::Publish("Notes.txt", "text");
    EXPECT_TRUE(Await(FbModule::Get<FbStorage>().GetStoreData()).IsSuccess);
}

} // namespace
} // namespace Vektal
