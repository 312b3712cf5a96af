/*
 * Creates the persistent player store and runs the set-up of the cloud clients as one shared task.
 * Create acts only while there is no PlayerDataManager instance, whereas Connect may be called
 * again to repeat the set-up.
 */
#include "services/CloudServices/CoreServices.h"

#include "engine/Core/PerRun.h"
#include "engine/Data/Prefab.h"
#include "services/CloudServices/EconomyController.h"
#include "services/CloudServices/LeaderboardController.h"
#include "services/CloudServices/RemoteConfigController.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal::CoreServices {
namespace {

PerRun<std::optional<Task<>>> connecting;

Task<> InitClients() {
    // This goes first because the other two wait until the remote configuration is ready and then
    // read their switches from it.
    co_await RemoteConfigController::Instance()->Init();
    co_await EconomyController::Instance()->Init();
    co_await LeaderboardController::Instance()->Init();
}

} // namespace

void Create() {
    if (PlayerDataManager::Instance() == nullptr) {
        Instantiate<PlayerDataManager>(Prefab::Load("CoreServices"))->LoadOrCreatePlayer();
    }
}

Task<> Connect() {
    std::optional<Task<>>& task = *connecting;
    // While the task is unfinished, callers get that same task; a finished one is replaced by a
    // fresh set-up.
    if (!task || task->IsDone()) {
        task = InitClients();
    }
    return *task;
}

} // namespace Vektal::CoreServices
