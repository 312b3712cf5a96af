#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Singleton.h"

namespace Vektal {

class IDownloadManager;

/// Where the game asks for downloaded music; it lasts for the run. All music ships with the game, so the answer is
/// always "no clip", on which callers play their built-in tune.
class ContentDownloadManager : public Component, public Singleton<ContentDownloadManager> {
public:
    using Callback = std::function<void(AudioClip)>;

    static void CreateInstance(IDownloadManager& downloadManager);
    /// Answers once, before it returns, with or without an instance.
    static void GetAudioClip(const std::string& fileName, const Callback& callback);

private:
    void OnClipRequested(const std::string& fileName, const Callback& callback);

    Ref<IDownloadManager> m_downloadManager;
};

} // namespace Vektal
