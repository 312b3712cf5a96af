/*
 * Two components set up by scene data: one starts a clip when its scene starts, the other loads a
 * named scene when a signal arrives.
 */
#include "presenter/Hub/SceneComponents.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "engine/Data/Fields.h"
#include "engine/UI/Signals.h"

namespace Vektal {

void SceneMusic::Describe(Fields<SceneMusic>& fields) {
    fields.Add("clip", &SceneMusic::m_clip);
}

void SceneMusic::Start() {
    AudioManager::Instance()->PlayBackgroundMusic(m_clip);
}

void SceneSignal::Describe(Fields<SceneSignal>& fields) {
    fields.Add("category", &SceneSignal::m_category);
    fields.Add("name", &SceneSignal::m_name);
    fields.Add("scene", &SceneSignal::m_scene);
}

void SceneSignal::Awake() {
    // The scene's name is read when the signal comes, not when the listener is added.
    Signals::Listen(this, m_category, m_name, [this](const Signal&) { LoadingScreen::LoadLevel(m_scene); });
}

} // namespace Vektal
