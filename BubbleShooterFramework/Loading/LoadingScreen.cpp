/*
 * Forwards scene changes to one shared loader, made from a prefab when `Loader()` finds none.
 * `LoadLevel` goes through `Loader()` and so may create it. `IsLoading` only looks at the
 * instance, so asking creates nothing and gives false while there is none.
 */
#include "BubbleShooterFramework/Loading/LoadingScreen.h"

#include "BubbleShooterFramework/Loading/LoadingScreenLoader.h"
#include "engine/Data/Prefab.h"
#include "engine/Render/PictureWaits.h"

namespace Vektal {

namespace {
constexpr std::string_view LoaderPath = "Loading/LoadingScreen";
}

LoadingScreenLoader* LoadingScreen::Loader() {
    if (LoadingScreenLoader::Instance() == nullptr) {
        if (const Prefab prefab = Prefab::Load(LoaderPath); prefab.GetComponent<LoadingScreenLoader>() != nullptr) {
            // Inside the lambda the name means this class's static event, not the loader's member
            // of the same name, so the loader's signal reaches listeners that hold no instance.
            Instantiate<LoadingScreenLoader>(prefab)->PreLoadLevelEvent.Add([] { PreLoadLevelEvent.InvokeSafely(); });
        } else {
            Log::Error("Cannot find Loader object from the scene. Cannot find Loader from Resources folder: {}",
                       LoaderPath);
        }
    }
    return LoadingScreenLoader::Instance();
}

void LoadingScreen::LoadLevel(const std::string& sceneName) {
    if (LoadingScreenLoader* loader = Loader()) {
        loader->LoadLevel(sceneName);
    }
}

Routine LoadingScreen::BringPicturesOf(Ref<const Node> node) {
    return AwaitPicturesOf(std::move(node), MostFramesForPictures);
}

bool LoadingScreen::IsLoading() {
    return LoadingScreenLoader::Instance() != nullptr && LoadingScreenLoader::Instance()->IsLoading();
}

} // namespace Vektal
