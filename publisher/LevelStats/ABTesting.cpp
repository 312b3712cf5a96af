#include "publisher/LevelStats/ABTesting.h"

#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "engine/Core/PerRun.h"
#include "engine/Storage/Files.h"
#include "engine/Text/Text.h"
#include "engine/Util/Csv.h"
#include "engine/Util/Random.h"
#include "engine/Util/Strings.h"
#include "services/Constants/GameConstants.h"
#include "services/Encryption/Encryption.h"

namespace Vektal {
namespace {

std::string PlayersCohort() {
    const auto cohort =
        GameConstants::ConstantsLoaded() ? GameConstants::TryGetString(ConstantKeys::LevelDataGroup) : std::nullopt;
    return cohort.value_or(ABTesting::DefaultCohort);
}

} // namespace

ABTesting* ABTesting::Instance() {
    static PerRun<ABTesting> table;
    return &*table;
}

std::optional<int> ABTesting::GetBubbles(int levelNumber) const {
    const auto row = m_levels.find(levelNumber);
    if (row == m_levels.end()) {
        return std::nullopt;
    }
    for (const std::string& cohort : {PlayersCohort(), std::string(DefaultCohort)}) {
        if (const auto cell = row->second.find(cohort); cell != row->second.end()) {
            return Strings::ParseInt(cell->second);
        }
    }
    return std::nullopt;
}

void ABTesting::CheckCdnForUpdatedBubbleCounts(IDownloadManager* downloads) {
    m_downloads = downloads;
    LoadDownloadedFile();
    if (downloads->IsInitialized()) {
        FetchIfOutdated();
    } else {
        downloads->InitializedEvent.Add(this, &ABTesting::FetchIfOutdated);
    }
}

void ABTesting::FetchIfOutdated() {
    m_downloads->InitializedEvent.RemoveAll(this);
    if (!m_downloads->IsDownloadedAndUpToDate(CSV_FILENAME)) {
        m_downloads->DownloadResultEvent.RemoveAll(this);
        m_downloads->DownloadResultEvent.Add(this, &ABTesting::OnDownloadResult);
        m_downloads->RequestDownload(CSV_FILENAME);
    }
}

void ABTesting::OnDownloadResult(const std::string& fileName, bool success) {
    if (success && fileName == CSV_FILENAME) {
        LoadDownloadedFile();
    }
}

void ABTesting::LoadDownloadedFile() {
    if (const auto file = m_downloads->GetDownloadedFilePath(CSV_FILENAME)) {
        Load(Files::Read(*file).value_or(""));
    }
}

void ABTesting::Load(std::string_view fileText) {
    const auto lines = Csv::Parse(Encryption::TryDecrypt(fileText).value_or(std::string(fileText)));
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const Csv::Row& header = lines.front();
        const Csv::Row& line = lines[index];
        const auto level = line.empty() ? std::nullopt : Strings::ParseInt(line.front());
        if (!level) {
            continue;
        }
        auto& cells = m_levels[*level] = {};
        for (std::size_t column = 1; column < std::min(line.size(), header.size()); ++column) {
            if (!line[column].empty() && !header[column].empty()) {
                cells[header[column]] = line[column];
            }
        }
    }
}

Routine ABDebugDisplay::KeepClearing() {
    constexpr float ShortestSeconds = 5;
    constexpr float LongestSeconds = 10;
    while (auto* label = GetComponent<Text>()) {
        label->SetText("");
        co_await Seconds(Random::Cosmetic().Range(ShortestSeconds, LongestSeconds));
    }
}

} // namespace Vektal
