/*
 * Keeps a quest's progress in step between the object, the saved record and its listeners. Events
 * from the bus arrive in HandleEvent, are filtered by the subclass's Counts and end in
 * UpdateProgress, which writes to the record and then reports the change. Begin and End must be
 * paired, as the bus is handed a pointer to the quest.
 */
#include "services/Quests/Quest.h"

#include "engine/Util/Rounding.h"
#include "model/Quests/QuestEventBus.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

Quest::Quest(QuestData questData, BlimksSaveService* saveService)
    : m_questData(std::move(questData)), m_saveService(saveService) {
    if (const QuestStatus* status = GetQuestStatus()) {
        m_progress = status->progress;
    }
}

void Quest::Begin() {
    QuestEventBus::Subscribe(m_questData.questType, this, &Quest::HandleEvent);
}

void Quest::End() {
    QuestEventBus::Unsubscribe(m_questData.questType, this, &Quest::HandleEvent);
}

QuestStatus* Quest::GetQuestStatus() const {
    if (!m_saveService) {
        return nullptr;
    }
    // Looked up anew on each call, since the result points into a vector and dies when the list is
    // reallocated.
    auto& statuses = m_saveService->GetPlayerData().currentQuestStatusList;
    const auto found = std::ranges::find(statuses, m_questData.id, &QuestStatus::id);
    return found != statuses.end() ? &*found : nullptr;
}

void Quest::UpdateProgress(int newValue) {
    // With a goal of 5 and progress 4, a new value of 7 becomes 5, and listeners get 4 and 5.
    const int progress = std::max(0, std::min(newValue, m_questData.goalAmount));
    if (progress == m_progress) {
        return;
    }
    if (QuestStatus* status = GetQuestStatus()) {
        status->progress = progress;
    }
    // The exchange stores the new progress before the event runs, so listeners that ask Progress()
    // see it.
    ProgressChangeEvent.Invoke(this, std::exchange(m_progress, progress), progress);
}

void Quest::HandleEvent(QuestType /*eventId*/, int delta, const std::string& decorationId) {
    if (Counts(decorationId)) {
        // Added as double, so that a large delta cannot overflow int in the sum.
        UpdateProgress(TruncateToInt(static_cast<double>(m_progress) + delta));
    }
}

void PlaceDecorationQuest::Begin() {
    if (BlimksSaveService* saveService = SaveService()) {
        const auto placed = std::ranges::count_if(
            saveService->GetPlayerData().placematPositions.npcs, [this](const NpcPlacematData& item) {
                return Counts(item.npcId) && item.location != LocationIds::Inventory;
            });
        // The count replaces the saved progress, and comes before subscribing so that events add
        // to a fresh total.
        UpdateProgress(static_cast<int>(placed));
    }
    Quest::Begin();
}

std::unique_ptr<Quest> QuestFactory::GetQuest(const QuestData& questData, BlimksSaveService* saveService) {
    if (questData.questType == QuestType::placeDecoration) {
        return std::make_unique<PlaceDecorationQuest>(questData, saveService);
    }
    return std::make_unique<GenericQuest>(questData, saveService);
}

} // namespace Vektal
