#include "BubbleShooterFramework/Loading/LoadingScreenLoader.h"

#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Popups/LoadingPopup.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Canvas.h"
#include "engine/Render/PictureWaits.h"
#include "engine/Render/Rendering.h"

namespace Vektal {

namespace {
constexpr const char* EmptyScene = "EmptyScene";
constexpr int MostFramesForPictures = LoadingScreen::MostFramesForPictures;

} // namespace

void LoadingScreenLoader::Describe(Fields<LoadingScreenLoader>& fields) {
    fields.Add("m_popup", &LoadingScreenLoader::m_popup);
    fields.Add("m_uiBlocker", &LoadingScreenLoader::m_uiBlocker);
    fields.Add("m_tipsLoader", &LoadingScreenLoader::m_tipsLoader);
}

void LoadingScreenLoader::Awake() {
    if (ClaimPersistentInstance()) {
        SetLoading(false);
    }
}

void LoadingScreenLoader::SetLoading(bool isLoading) {
    m_isLoading = isLoading;
    if (m_uiBlocker) {
        m_uiBlocker->SetBlocksRaycasts(isLoading);
    }
}

void LoadingScreenLoader::LoadLevel(const std::string& sceneName) {
    if (m_isLoading || !m_popup) {
        return;
    }
    if (!Scenes::Exists(sceneName)) {
        Log::Error("There is no scene \"{}\" to load", sceneName);
        return;
    }
    if (m_tipsLoader) {
        m_tipsLoader->ShowRandomTip();
    }
    StartRoutine(Load(sceneName));
}

Routine LoadingScreenLoader::Load(std::string sceneName) {
    m_timer.Restart();
    SetLoading(true);
    m_popup->SetAsDefaultScreen();
    // The cover is shown once its pictures are on the GPU, while the old scene stays in sight.
    co_await AwaitPicturesOf(m_popup->GetNode(), MostFramesForPictures);
    co_await Cover(true);

    // The frames behind the cover draw the new scene, all of it, and bring its pictures in the background, a page at a
    // time, so that its first frame in sight finds them all on the GPU.
    Rendering::SetPatient(true, Rendering::Beneath::Drawn);
    PreLoadLevelEvent.InvokeSafely();
    try {
        co_await Scenes::Load(EmptyScene);
        co_await Scenes::Load(sceneName);
        co_await AwaitPictures(MostFramesForPictures);
    } catch (...) {
        Log::CurrentException("a scene change");
    }
    Rendering::SetPatient(false);

    co_await Cover(false);
    SetLoading(false);
    m_timer.Stop();
    LoadingScreen::LoadEndedEvent.InvokeSafely(sceneName);
}

Routine LoadingScreenLoader::Cover(bool isCovered) {
    m_locked = true;
    (isCovered ? m_popup->IntroEndEvent : m_popup->OutroEndEvent).Add(this, [this](IPopup* /*popup*/) {
        m_locked = false;
    });
    m_popup->SetIsOn(isCovered);
    do {
        co_await EndOfFrame();
    } while (m_locked);
    m_popup->RemoveListener(this);
}

} // namespace Vektal
