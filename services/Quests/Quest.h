#pragma once

#include "engine/Core/Event.h"
#include "model/Quests/QuestData.h"

namespace Vektal {

class BlimksSaveService;

/// An active quest, which counts events of the `QuestEventBus` between `Begin` and `End`. It keeps its progress in the
/// collection record, but leaves the saving to others. Its owner is whoever keeps the list of active quests.
class Quest : public Object {
public:
    /// Takes up the progress that the record holds for it.
    Quest(QuestData questData, BlimksSaveService* saveService);

    virtual void Begin();
    virtual void End();

    [[nodiscard]] const QuestData& GetQuestData() const { return m_questData; }
    [[nodiscard]] int Progress() const { return m_progress; }
    [[nodiscard]] bool IsCompleted() const { return m_progress >= m_questData.goalAmount; }
    /// Its entry in the record, or null.
    [[nodiscard]] QuestStatus* GetQuestStatus() const;

    /// Kept between 0 and the goal. A completed quest can fall back.
    void UpdateProgress(int newValue);

    /// With the old and the new progress.
    Event<Quest*, int, int> ProgressChangeEvent;

protected:
    [[nodiscard]] virtual bool Counts(const std::string& decorationId) const = 0;
    [[nodiscard]] BlimksSaveService* SaveService() const { return m_saveService; }

private:
    void HandleEvent(QuestType eventId, int delta, const std::string& decorationId);

    QuestData m_questData;
    Ref<BlimksSaveService> m_saveService;
    int m_progress = 0;
};

/// Counts every event of its type.
class GenericQuest : public Quest {
public:
    using Quest::Quest;

protected:
    [[nodiscard]] bool Counts(const std::string& /*decorationId*/) const override { return true; }
};

/// Counts the copies of one decoration that stand in a location.
class PlaceDecorationQuest : public Quest {
public:
    using Quest::Quest;

    void Begin() override;

protected:
    [[nodiscard]] bool Counts(const std::string& decorationId) const override {
        return decorationId == GetQuestData().decorationId;
    }
};

namespace QuestFactory {

/// The caller begins it.
std::unique_ptr<Quest> GetQuest(const QuestData& questData, BlimksSaveService* saveService);

} // namespace QuestFactory

} // namespace Vektal
