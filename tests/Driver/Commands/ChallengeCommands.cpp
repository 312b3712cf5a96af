#include "Blimks/Challenges/ChallengeManager.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "services/Record/BlimksPlayerData.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Driver.h"
#include "tests/Support/ChallengeNotices.h"

namespace Vektal {
namespace {

/// `area` or `cap`, the level-cap challenge.
ChallengeManagerBase& Manager(std::string_view which) {
    ChallengeManagerBase* manager = nullptr;
    if (which == "area") {
        manager = AreaChallengeManager::Instance();
    } else if (which == "cap") {
        manager = ChallengeManager::Instance();
    }
    if (manager == nullptr) {
        throw DriverError(fmt::format("there is no challenge '{}'", which));
    }
    return *manager;
}

std::pair<std::string, std::string> Split(const std::string& name) {
    const auto dot = name.find('.');
    if (dot == std::string::npos) {
        throw DriverError(fmt::format("challenge.{} names no challenge and reading", name));
    }
    return {name.substr(0, dot), name.substr(dot + 1)};
}

/// What `challenge.WHICH.NAME` reads: the saved `id` (or `none`), its `progress`, whether its reward is `collected`
/// (`yes` or `no`), `running` or `due` (the reward), the `rank` last known, and the `crowns` of the record;
/// `challenge.boosters`, the boosters of the kinds that chests draw from, in all, that the collection record holds.
std::string ReadChallenge(const std::string& name) {
    if (name == "boosters") {
        int total = 0;
        for (const BoosterType type : RewardSystemService::BoosterTypePool) {
            total += BlimksSaveService::Record().boosterInventory.GetQuantity(type);
        }
        return std::to_string(total);
    }
    const auto [which, reading] = Split(name);
    ChallengeManagerBase& manager = Manager(which);
    const BlimksPlayerData& record = BlimksSaveService::Record();
    const ChallengeKind& kind = manager.Kind();
    const auto yes = [](bool value) { return std::string(value ? "yes" : "no"); };
    if (reading == "id") {
        return (record.*kind.activeId).empty() ? "none" : record.*kind.activeId;
    }
    if (reading == "progress") {
        return std::to_string(record.*kind.progress);
    }
    if (reading == "collected") {
        return yes(record.*kind.rewardCollected);
    }
    if (reading == "running") {
        return yes(manager.challengeIsInProgress());
    }
    if (reading == "due") {
        return yes(manager.ShouldRewardPlayerIfChallengeComplete());
    }
    if (reading == "rank") {
        return std::to_string(manager.playerRank);
    }
    if (reading == "crowns") {
        return std::to_string(record.*kind.crownsAcquired);
    }
    throw DriverError(fmt::format("the challenges have no reading '{}'", reading));
}

/// `challenge.WHICH.progress N`: the saved challenge's progress, saved and sent to its leaderboard as a won level
/// sends it. `challenge.WHICH.id ID`: that challenge of the table becomes the saved one, with no progress and its
/// reward not collected. `challenge.notices seen` (or `unseen`): the first-time screens of every challenge of both
/// tables count as shown on this device, so that a village journey meets none.
void SetChallenge(Driver& driver, const std::string& name, const std::string& value) {
    driver.Game();
    if (name == "notices" && (value == "seen" || value == "unseen")) {
        MarkChallengeNoticesSeen(value == "seen");
        return;
    }
    const auto [which, setting] = Split(name);
    ChallengeManagerBase& manager = Manager(which);
    if (setting == "id") {
        const ChallengeModeData* challenge = manager.GetChallengeModeData(value);
        if (challenge == nullptr) {
            throw DriverError(fmt::format("the {} challenges have no '{}'", which, value));
        }
        manager.SetNewChallengeData(*challenge);
        return;
    }
    auto state = manager.GetCurrentChallengeState();
    if (setting != "progress" || !state) {
        throw DriverError(fmt::format("challenge.{} cannot be set to '{}'", name, value));
    }
    state->progress = Words::Parse(value).Integer(0);
    manager.SaveChallengeProgress(*state);
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.readings["challenge"] = ReadChallenge;
    vocabulary.settings["challenge"] = SetChallenge;
});

} // namespace
} // namespace Vektal
