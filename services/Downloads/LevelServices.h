#pragma once

#include "BubbleShooterFramework/Levels/Catalog/LevelDatabase.h"

namespace Vektal {

class DownloadManager;

/// Gives the level catalogue the downloads, the remote constants and the player's progress, for the run.
class LevelServices : public Object, public ILevelServices {
public:
    explicit LevelServices(DownloadManager& downloadManager);

    [[nodiscard]] bool IsReady() const override;
    [[nodiscard]] std::string StructureGroup() const override;
    [[nodiscard]] int LevelState(int levelNumber) const override;
    [[nodiscard]] std::vector<std::string> ManifestFileNames() const override;
    [[nodiscard]] std::optional<std::filesystem::path>
    GetDownloadedFilePath(const std::string& fileName) const override;
    void RequestDownload(const std::string& fileName) override;

private:
    void OnReadinessChanged() { ReadinessChangedEvent.Invoke(); }

    Ref<DownloadManager> m_downloadManager;
};

} // namespace Vektal
