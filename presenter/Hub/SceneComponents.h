#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Component.h"

namespace Vektal {

/// Plays its scene's music.
class SceneMusic : public Component {
public:
    static void Describe(Fields<SceneMusic>& fields);

    void Start() override;

private:
    AudioClip m_clip;
};

/// Answers a signal by going to another scene.
class SceneSignal : public Component {
public:
    static void Describe(Fields<SceneSignal>& fields);

    void Awake() override;

private:
    std::string m_category;
    std::string m_name;
    std::string m_scene;
};

} // namespace Vektal
