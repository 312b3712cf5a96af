#pragma once

#include "engine/Core/Event.h"

namespace Vektal {

class LoadingScreenLoader;

/// The one way to change scenes.
class LoadingScreen {
public:
    /// Covers the screen, passes through an empty scene so that the old one is gone before the new one comes, and
    /// uncovers it. Ignored while a change is under way; a scene that does not exist is logged and changes nothing.
    static void LoadLevel(const std::string& sceneName);
    [[nodiscard]] static bool IsLoading();
    /// Made from "Loading/LoadingScreen" unless a scene has brought one. Null, with an error, if that is missing.
    static LoadingScreenLoader* Loader();

    /// The screen is covered, and the old scene is about to go.
    static inline Event<> PreLoadLevelEvent;
    /// The screen is uncovered again, on the scene of that name.
    static inline Event<std::string> LoadEndedEvent;
};

} // namespace Vektal
