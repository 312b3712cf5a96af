/*
 * Maps a level to the file name of its music, then gives the callback that clip if the file has
 * been downloaded, or an empty one so that the caller can fall back.
 */
#include "Blimks/LevelDressing/GameMusicAudioClips.h"

#include "BubbleShooterFramework/Device/QualitySettingsManager.h"
#include "BubbleShooterFramework/Levels/FlatLevelData.h"
#include "services/Downloads/ContentDownloadManager.h"
#include "services/Downloads/DownloadManager.h"

namespace Vektal::GameMusicAudioClips {

namespace {

// Without a download manager or the file, the callback runs before this function returns. No
// download is started here.
void GetAudioClip(const std::string& fileName, const Callback& callback) {
    const DownloadManager* downloads = DownloadManager::Instance();
    if (downloads != nullptr && downloads->IsDownloaded(fileName)) {
        ContentDownloadManager::GetAudioClip(fileName, callback);
    } else {
        callback({});
    }
}

} // namespace

std::string GetMusicClipFileName(const ILevelData* levelData) {
    if (FlatLevelData::GetIsBossLevel(levelData)) {
        return BossMusicFileName;
    }
    // A null level counts as having no super type and, like a type not named below, ends at the
    // last choice.
    const std::string superType = levelData != nullptr ? levelData->blimksData.SuperType : "";
    if (superType == "Bomb") {
        return BruskMusicFileName;
    }
    if (superType == "Bounce") {
        return TumbelMusicFileName;
    }
    return superType == "V Split" ? QuilloMusicFileName : VelvinaMusicFileName;
}

void GetMusic(const ILevelData* levelData, const Callback& callback) {
    levelData != nullptr ? GetAudioClip(GetMusicClipFileName(levelData), callback) : callback({});
}

void GetMusicForCollectionScene(const Callback& callback) {
    // A low-end device gets the empty clip even if the file is there.
    QualitySettingsManager::IsLowEndDevice() ? callback({}) : GetAudioClip(CollectionMusicFileName, callback);
}

void GetMusicForMinimapScene(const Callback& callback) {
    GetAudioClip(TumbelMusicFileName, callback);
}

} // namespace Vektal::GameMusicAudioClips
