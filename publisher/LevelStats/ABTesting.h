#pragma once

#include "engine/Core/Component.h"
#include "services/Downloads/CohortTable.h"

#include <map>
#include <optional>

namespace Vektal {

class IDownloadManager;

/// The downloaded table that gives cohorts of players other numbers of shots than the level files do. One for the run.
class ABTesting : public Object {
public:
    static constexpr const char* CSV_FILENAME = "LevelTesting.csv";
    static constexpr const char* DefaultCohort = "CONTROL";

    /// Never null.
    static ABTesting* Instance();

    /// The shots for the player's cohort in that level (from 1), if the table has a number for it.
    [[nodiscard]] std::optional<int> GetBubbles(int levelNumber) const;
    /// Reads the table that is there, and fetches a newer one as soon as the manager knows of one.
    void CheckCdnForUpdatedBubbleCounts(IDownloadManager* downloads);
    /// Lays the rows of a table, encrypted or plain, over those that it has.
    void Load(std::string_view fileText);

private:
    void LoadDownloadedFile();
    void FetchIfOutdated();
    void OnDownloadResult(const std::string& fileName, bool success);

    Ref<IDownloadManager> m_downloads;
    /// Cells by level number and cohort.
    CohortTable m_levels;
};

/// A developer's label for A/B notes, which it wipes every few seconds.
class ABDebugDisplay : public Component {
public:
    void OnEnable() override { StartRoutine(KeepClearing()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine KeepClearing();
};

} // namespace Vektal
