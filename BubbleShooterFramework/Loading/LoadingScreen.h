#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Object.h"
#include "engine/Core/Routine.h"

namespace Vektal {

class LoadingScreenLoader;
class Node;

/// The one way to change scenes.
class LoadingScreen {
public:
    /// Covers the screen, passes through an empty scene so that the old one is gone before the new one comes, and
    /// uncovers it. Ignored while a change is under way; a scene that does not exist is logged and changes nothing.
    static void LoadLevel(const std::string& sceneName);
    [[nodiscard]] static bool IsLoading();
    /// Made from "Loading/LoadingScreen" unless a scene has brought one. Null, with an error, if that is missing.
    static LoadingScreenLoader* Loader();
    /// Brings the pictures of what is below `node`, shown or hidden, to the GPU while the screen is covered: the
    /// cover waits for them as for the new scene's own, so that what comes into sight only as it lifts (an intro, or
    /// a part made a frame after the scene) is not decoded in a frame in sight. It waits at most as long as the cover.
    static Routine BringPicturesOf(Ref<const Node> node);

    /// The longest wait for the cover's pictures, and then for the new scene's behind it, should they be slow to come.
    static constexpr int MostFramesForPictures = 180;

    /// The screen is covered, and the old scene is about to go.
    static inline Event<> PreLoadLevelEvent;
    /// The screen is uncovered again, on the scene of that name.
    static inline Event<std::string> LoadEndedEvent;
};

} // namespace Vektal
