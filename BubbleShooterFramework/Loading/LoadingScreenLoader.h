#pragma once

#include "engine/Core/Singleton.h"
#include "engine/Util/Clock.h"

namespace Vektal {

class CanvasGroup;
class LoadingPopup;

/// What puts a tip on the loading screen.
class ILoadingScreenTips {
public:
    virtual ~ILoadingScreenTips() = default;
    virtual void ShowRandomTip() = 0;
};

/// Carries out `LoadingScreen`'s scene changes behind its popup. There is one, kept across scenes.
class LoadingScreenLoader : public Component, public Singleton<LoadingScreenLoader> {
public:
    static void Describe(Fields<LoadingScreenLoader>& fields);

    void Awake() override;

    void LoadLevel(const std::string& sceneName);
    /// Every touch is swallowed meanwhile.
    [[nodiscard]] bool IsLoading() const { return m_isLoading; }
    /// How long the last change took, or has taken so far.
    [[nodiscard]] TimeSpan LoadTime() const { return m_timer.Elapsed(); }

    Event<> PreLoadLevelEvent;

private:
    Routine Load(std::string sceneName);
    /// Switches the popup on or off, and waits for its animation.
    Routine Cover(bool isCovered);
    void SetLoading(bool isLoading);

    Ref<LoadingPopup> m_popup;
    Ref<CanvasGroup> m_uiBlocker;
    Ref<ILoadingScreenTips> m_tipsLoader;
    Stopwatch m_timer;
    bool m_isLoading = false;
    bool m_locked = false;
};

} // namespace Vektal
