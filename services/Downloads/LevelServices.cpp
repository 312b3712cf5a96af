/*
 * Answers the level catalogue's questions by asking the download manager, the remote constants and
 * the player store afresh on each call, so no answer is cached here. Both halves of readiness lead
 * to one handler that announces a change without checking it. A listener must therefore ask
 * `IsReady`, because the event also comes when only one half is there.
 */
#include "services/Downloads/LevelServices.h"

#include "services/Constants/GameConstants.h"
#include "services/Downloads/DownloadManager.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

LevelServices::LevelServices(DownloadManager& downloadManager) : m_downloadManager(&downloadManager) {
    downloadManager.InitializedEvent.Add(this, &LevelServices::OnReadinessChanged);
    GameConstants::ConstantsLoadedEvent.Add(this, &LevelServices::OnReadinessChanged);
}

bool LevelServices::IsReady() const {
    return m_downloadManager->IsInitialized() && GameConstants::ConstantsLoaded();
}

std::string LevelServices::StructureGroup() const {
    return GameConstants::ConstantsLoaded() ? GameConstants::GetString(ConstantKeys::LevelStructureGroup) : "";
}

// Level numbers start at 1 and the list at 0, so level 1 reads entry 0. Without a player, or for a
// number outside the list, the state is 0.
int LevelServices::LevelState(int levelNumber) const {
    const PlayerDataManager* player = PlayerDataManager::Instance();
    const bool hasEntry = player != nullptr && levelNumber >= 1 && levelNumber <= std::ssize(player->LevelProgress);
    return hasEntry ? player->LevelProgress[levelNumber - 1].LevelState : 0;
}

std::vector<std::string> LevelServices::ManifestFileNames() const {
    std::vector<std::string> names;
    for (const auto& [name, row] : m_downloadManager->GetManifest()) {
        names.push_back(name);
    }
    return names;
}

std::optional<std::filesystem::path> LevelServices::GetDownloadedFilePath(const std::string& fileName) const {
    return m_downloadManager->GetDownloadedFilePath(fileName);
}

void LevelServices::RequestDownload(const std::string& fileName) {
    // A current copy is not fetched again, so a caller may ask without looking first.
    if (!m_downloadManager->IsDownloadedAndUpToDate(fileName)) {
        m_downloadManager->Download(fileName, DownloadPriority::High);
    }
}

} // namespace Vektal
