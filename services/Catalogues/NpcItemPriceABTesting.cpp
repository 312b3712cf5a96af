/*
 * Prices village items by the player's cohort, from a table with a line for each item and a column
 * for each cohort. Start lays the built-in table first and a downloaded copy over it, then asks
 * for a newer file as soon as the download manager is ready. Each text goes through Load, which
 * decrypts it if it can, has FaultOf check all its lines and only then touches the prices.
 * GetNpcPrice asks for the cohort at every call, so a changed constant takes effect without a
 * reload.
 */
#include "services/Catalogues/NpcItemPriceABTesting.h"

#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Strings.h"
#include "model/Village/BlimkDatabase.h"
#include "services/Constants/GameConstants.h"
#include "services/Encryption/Encryption.h"

namespace Vektal {

namespace {

/// Why the table's lines are not a whole price table that the catalogue can use, or none when they are.
std::optional<std::string> FaultOf(const std::vector<Csv::Row>& lines) {
    // The first cell of the heading stands over the item ids, so a table with even one cohort
    // needs two cells.
    if (lines.empty() || lines.front().size() < 2) {
        return "it has no cohorts";
    }
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const Csv::Row& line = lines[index];
        // An empty line arrives as one empty cell and is passed over.
        if (line.size() == 1 && line.front().empty()) {
            continue;
        }
        if (line.size() < lines.front().size()) {
            return fmt::format("line {} stops after {} of its {} cells", index + 1, line.size(), lines.front().size());
        }
        if (catalogue == nullptr || catalogue->TryGetBasePlaceableData(line.front()) == nullptr) {
            return fmt::format("line {} names \"{}\", which is no item of the village", index + 1, line.front());
        }
    }
    return std::nullopt;
}

} // namespace

void NpcItemPriceABTesting::CreateInstance(IDownloadManager& downloadManager) {
    // Set before the component is made, because Start reads it.
    s_downloadManager = &downloadManager;
    SetInstance(Scenes::CreatePersistent<NpcItemPriceABTesting>("NpcItemPriceABTesting"));
}

std::string NpcItemPriceABTesting::group() {
    return GameConstants::TryGetString(ConstantKeys::NpcItemPriceGroup).value_or(DefaultCohort);
}

std::optional<int> NpcItemPriceABTesting::GetNpcPrice(std::string_view blimkId) const {
    const auto cell = m_prices.Find(std::string(blimkId), group(), DefaultCohort);
    return cell ? Strings::ParseInt(*cell) : std::nullopt;
}

bool NpcItemPriceABTesting::Load(std::string_view fileText, std::string_view source) {
    // Text that cannot be decrypted is taken to be plain and parsed as it stands.
    const std::vector<Csv::Row> lines = Csv::Parse(Encryption::TryDecrypt(fileText).value_or(std::string(fileText)));
    if (const auto fault = FaultOf(lines)) {
        Log::Warning("The prices in {} were refused: {}", source, *fault);
        return false;
    }
    m_prices.Lay(lines);
    return true;
}

void NpcItemPriceABTesting::Start() {
    // A missing asset is read as empty text, which FaultOf refuses, so the prices simply stay
    // empty.
    Load(Resources::ReadText(BuiltInTable).value_or(""), BuiltInTable);
    ReadLocalCopy();
    if (!s_downloadManager) {
        return;
    }
    if (s_downloadManager->IsInitialized()) {
        Fetch();
    } else {
        s_downloadManager->InitializedEvent.Add(this, &NpcItemPriceABTesting::Fetch);
    }
}

void NpcItemPriceABTesting::ReadLocalCopy() {
    if (!s_downloadManager || !s_downloadManager->IsDownloaded(csvFileName)) {
        return;
    }
    const auto path = s_downloadManager->GetDownloadedFilePath(csvFileName);
    const auto text = path ? Files::Read(*path) : std::nullopt;
    if (!text) {
        Log::Warning("There was an error while parsing {}.", csvFileName);
        return;
    }
    Load(*text, csvFileName);
}

void NpcItemPriceABTesting::Fetch() {
    // Fetch may have been called by this very event; leaving it keeps a repeated event from
    // starting another fetch.
    s_downloadManager->InitializedEvent.RemoveAll(this);
    if (s_downloadManager->IsDownloadedAndUpToDate(csvFileName)) {
        return;
    }
    // Removing the handler before adding it leaves exactly one, however often Fetch runs. It is in
    // place before the request, so the result finds it.
    s_downloadManager->DownloadResultEvent.Remove(this, &NpcItemPriceABTesting::HandleDownloadResult);
    s_downloadManager->DownloadResultEvent.Add(this, &NpcItemPriceABTesting::HandleDownloadResult);
    s_downloadManager->RequestDownload(csvFileName, DownloadPriority::Normal);
}

void NpcItemPriceABTesting::HandleDownloadResult(const std::string& fileName, bool isSuccessful) {
    // After a failed download the prices in use stay.
    if (isSuccessful && fileName == csvFileName) {
        ReadLocalCopy();
    }
}

} // namespace Vektal
