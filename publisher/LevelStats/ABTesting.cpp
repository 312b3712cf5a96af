/*
 * Finds the number of shots for the player's cohort in a level, from a CSV table that is refreshed
 * by download. `CheckCdnForUpdatedBubbleCounts` loads the file already on the device, then asks
 * for a newer one, at once or when the download manager is initialized. The result comes back
 * through `OnDownloadResult` and is loaded the same way, while `GetBubbles` answers from the rows
 * laid so far. `ABDebugDisplay` is separate and just blanks a label.
 */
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

// Falls back to the default cohort both before the constants are loaded and when they name no
// group.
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

// A cell that is not a number gives no value, just like a missing one.
std::optional<int> ABTesting::GetBubbles(int levelNumber) const {
    const auto cell = m_levels.Find(std::to_string(levelNumber), PlayersCohort(), DefaultCohort);
    return cell ? Strings::ParseInt(*cell) : std::nullopt;
}

// `downloads` must not be null. The old file is loaded first, so its numbers serve until a newer
// one arrives.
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
        // Removing before adding leaves one subscription however often this runs, so a result is
        // not loaded twice.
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

// Text that does not decrypt is read as plain CSV. A first cell that is not a number, such as a
// heading, yields no key.
void ABTesting::Load(std::string_view fileText) {
    // Rows go by the level's number, so that "07" is level 7.
    m_levels.Lay(Csv::Parse(Encryption::TryDecrypt(fileText).value_or(std::string(fileText))),
                 [](const std::string& first) -> std::optional<std::string> {
                     const auto level = Strings::ParseInt(first);
                     return level ? std::optional(std::to_string(*level)) : std::nullopt;
                 });
}

Routine ABDebugDisplay::KeepClearing() {
    constexpr float ShortestSeconds = 5;
    constexpr float LongestSeconds = 10;
    // The label is looked up anew in each round, and the routine ends once there is none.
    while (auto* label = GetComponent<Text>()) {
        label->SetText("");
        co_await Seconds(Random::Cosmetic().Range(ShortestSeconds, LongestSeconds));
    }
}

} // namespace Vektal
