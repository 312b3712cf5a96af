#include "Blimks/Quests/QuestManager.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Strings.h"
#include "services/Quests/Quest.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Driver.h"

#include <set>

namespace Vektal {
namespace {

/// What `quests.NAME` reads of the quest manager: `count`, `types` (how many different), `ids`, `progress` (each
/// quest's, with commas), `total` (theirs together), `completed`, `swap` (`yes` or `no`) and `next` (whole minutes
/// until the next offer).
std::string ReadQuests(const std::string& name) {
    const auto& active = QuestManager::GetActiveQuests();
    std::vector<std::string> ids;
    std::vector<std::string> progress;
    std::set<QuestType> types;
    int completed = 0;
    int total = 0;
    for (const auto& quest : active) {
        ids.push_back(quest->GetQuestData().id);
        progress.push_back(std::to_string(quest->Progress()));
        types.insert(quest->GetQuestData().questType);
        completed += quest->IsCompleted() ? 1 : 0;
        total += quest->Progress();
    }
    const std::map<std::string, std::function<std::string()>, std::less<>> readings{
        {"count", [&] { return std::to_string(active.size()); }},
        {"types", [&] { return std::to_string(types.size()); }},
        {"ids", [&] { return ids.empty() ? std::string("none") : Strings::Join(ids, ","); }},
        {"progress", [&] { return progress.empty() ? std::string("none") : Strings::Join(progress, ","); }},
        {"completed", [&] { return std::to_string(completed); }},
        {"total", [&] { return std::to_string(total); }},
        {"swap", [] { return std::string(QuestManager::CanChangeQuest() ? "yes" : "no"); }},
        {"next",
         [] {
             const TimeSpan left = QuestManager::GetNextRefreshTime() - DateTimeOffset(Clock::UtcNow());
             return std::to_string(static_cast<std::int64_t>(left.TotalMinutes()));
         }},
    };
    const auto reading = readings.find(name);
    if (reading == readings.end()) {
        throw DriverError(fmt::format("the quests have no reading '{}'", name));
    }
    return reading->second();
}

/// `quests.active` takes ids with commas: the player's quests become those, unseen and from nothing, as if just
/// offered, and the manager starts again from the record. `quests.progress` sets the first quest's progress.
void SetQuests(Driver& driver, const std::string& name, const std::string& value) {
    driver.Game();
    BlimksPlayerData& record = BlimksSaveService::Record();
    if (name == "active") {
        record.currentQuestStatusList.clear();
        for (const std::string& id : Strings::Split(value, ',', Strings::EmptyParts::Remove)) {
            record.currentQuestStatusList.push_back({.id = id});
            record.AddEncounteredQuest(id);
        }
        record.lastQuestRefreshTime = DateTimeOffset(Clock::UtcNow());
        QuestManager::Initialize(BlimksSaveService::Instance());
    } else if (name == "progress" && !QuestManager::GetActiveQuests().empty()) {
        QuestManager::GetActiveQuests().front()->UpdateProgress(Words::Parse(value).Integer(0));
    } else {
        throw DriverError(fmt::format("quests.{} cannot be set to '{}'", name, value));
    }
    BlimksSaveService::Instance()->Save(false);
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.readings["quests"] = ReadQuests;
    vocabulary.settings["quests"] = SetQuests;
});

} // namespace
} // namespace Vektal
