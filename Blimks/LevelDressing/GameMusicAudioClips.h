#pragma once

#include "engine/Audio/AudioClip.h"

#include <functional>

namespace Vektal {
class ILevelData;
}

/// The music that may be downloaded in place of the built-in tunes. A callback gets no clip if there is none.
namespace Vektal::GameMusicAudioClips {

using Callback = std::function<void(AudioClip)>;

inline constexpr const char* BossMusicFileName = "Boss.mp3";
inline constexpr const char* QuilloMusicFileName = "Quillo.mp3";
inline constexpr const char* TumbelMusicFileName = "Tumbel.mp3";
inline constexpr const char* VelvinaMusicFileName = "Velvina.mp3";
inline constexpr const char* BruskMusicFileName = "Brusk.mp3";
inline constexpr const char* CollectionMusicFileName = "CollectionThemeMusic.mp3";

/// The boss's, or that of the Blimk whose super the level has.
[[nodiscard]] std::string GetMusicClipFileName(const ILevelData* levelData);
void GetMusic(const ILevelData* levelData, const Callback& callback);
void GetMusicForCollectionScene(const Callback& callback);
void GetMusicForMinimapScene(const Callback& callback);

} // namespace Vektal::GameMusicAudioClips
