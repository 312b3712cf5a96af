/*
 * Finds the unlimited-hearts event that is on now, first in the downloaded table and then as a
 * single hour made on the spot for a new player. The download fills the database, and
 * `GetCurrentEvent` reads it by cohort and device time. Making the new player's hour also writes a
 * preference, so that call is not a plain query: its answer has to be kept by whoever asked.
 */
#include "Blimks/Events/UnlimitedHeartsEvents.h"

#include "engine/Core/Scenes.h"
#include "engine/Storage/Preferences.h"
#include "engine/Util/Clock.h"
#include "model/Events/EventTime.h"
#include "services/Catalogues/EncryptedTable.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

// `fixedStart` wins over the text, and as `Members` does not visit it, it is not written out with
// the table.
std::optional<DateTime> UnlimitedHeartsEventData::ParsedStartDate() const {
    return fixedStart ? fixedStart : EventTime::ParseTableDate(startDate);
}

const UnlimitedHeartsEventData* UnlimitedHeartsEventDatabase::GetEventByDate(DateTime date,
                                                                             std::string_view cohort) const {
    for (const UnlimitedHeartsCohortDataPair& pair : m_cohortDataList) {
        if (pair.cohort != cohort) {
            continue;
        }
        for (const UnlimitedHeartsEventData& event : pair.events) {
            const auto start = event.ParsedStartDate();
            if (start && EventTime::IsInWindow(*start, event.hourDuration, date)) {
                return &event;
            }
        }
    }
    return nullptr;
}

bool UnlimitedHeartsEventDatabase::LoadFromJsonString(std::string_view encrypted) {
    auto rows = EncryptedTable::Read<UnlimitedHeartsCohortDataPair>(encrypted);
    // Leaving before `UpdateData` also keeps `IsLoaded` as it was, so a failed first read does not
    // count as a table.
    if (!rows) {
        return false;
    }
    UpdateData(std::move(*rows));
    return true;
}

bool UnlimitedHeartsEventDatabase::SaveToJson(const std::string& fileName) const {
    return EncryptedTable::Write(fileName + ".json", m_cohortDataList);
}

void UnlimitedHeartsEventManager::CreateInstance(IDownloadManager* downloadManager) {
    auto* manager = Scenes::CreatePersistent<UnlimitedHeartsEventManager>("UnlimitedHeartsEventManager");
    SetInstance(manager);
    manager->Init(downloadManager);
}

void UnlimitedHeartsEventManager::Init(IDownloadManager* downloadManager) {
    m_download = std::make_unique<EventTableDownload>(
        FileName, [this](std::string_view encrypted) { return m_database.LoadFromJsonString(encrypted); });
    m_download->Start(downloadManager);
}

std::optional<UnlimitedHeartsEventData> UnlimitedHeartsEventManager::GetCurrentEvent() {
    const UnlimitedHeartsEventManager* self = Instance();
    // Without a table the new player's hour is not given either, and its one use stays unspent.
    if (self == nullptr || !self->m_database.IsLoaded()) {
        return std::nullopt;
    }
    // This clock is the device's, as the hearts' own timer is.
    const DateTime now = Clock::UtcNow();
    // A table event is answered first, so the single hour is not used up while the whole cohort
    // already has one.
    if (const UnlimitedHeartsEventData* event =
            self->m_database.GetEventByDate(now, EventCohort(ConstantKeys::UnlimitedHeartsEventGroup, "CONTROL"))) {
        return *event;
    }
    BlimksSaveService* save = BlimksSaveService::Instance();
    // An index of -1 means that no level has been won; without a save service the player does not
    // count as new.
    const bool newPlayer = save != nullptr && save->GetPlayerData().highestLevelCompletedIndex == -1;
    if (GameConstants::TryGetString(ConstantKeys::ABInfinteLives).value_or("") != NewPlayerEventGroup ||
        Preferences::GetInt(NewPlayerEventKey, 0) != 0 || !newPlayer) {
        return std::nullopt;
    }
    UnlimitedHeartsEventData event;
    // The time in the id tells this hour apart from one made at another second.
    event.id = std::string(ConstantKeys::ABInfinteLives) + now.ToString("MM/dd/yyyy HH:mm:ss");
    event.startDate = now.ToString("MM/dd/yyyy HH:mm:ss");
    event.fixedStart = now;
    event.hourDuration = 1;
    event.messageLocalizationId = DefaultMessageKey;
    // The flag is stored before the event is returned, so a second call ten minutes later gives
    // none although the hour is still running.
    Preferences::SetInt(NewPlayerEventKey, 1);
    Preferences::Save();
    return event;
}

} // namespace Vektal
