#pragma once

#include "engine/Core/Routine.h"

#include <functional>
#include <memory>

namespace Vektal {

// The village's play button starts this flow, and so does a visit to a friend whose village needs the downloaded
// decorations. (Its "MissionTallyPopup" asks for outdated files.)

/// Holds the player up until the essential files are there: a prompt to connect, then a loading bar, and the prompt
/// again whenever the connection goes or the download stalls. It never gives up. Make one with `std::make_shared` for
/// each use; the popup that it waits for keeps it alive.
class EssentialCDNFilesPopupFlowController : public std::enable_shared_from_this<EssentialCDNFilesPopupFlowController> {
public:
    /// Whether the player has come far enough, or placed a decoration from far enough, to need the bundles.
    [[nodiscard]] static bool AreDecorationAssetBundlesRequired();

    /// The callback, if any, runs when the loading bar closes, or at once if there is nothing to wait for.
    void StartFlow(std::function<void()> finishCallback = {});
    [[nodiscard]] bool IsActive() const { return m_isActive; }

    /// Passed on to the loading bar.
    bool isDismissableBeforeFinishing = false;

private:
    using Self = std::shared_ptr<EssentialCDNFilesPopupFlowController>;

    void OpenConnectToInternetPopup();
    void CloseConnectToInternetPopup();
    void PromptAgain();
    static Routine DelayOpenConnectToInternetPopup(Self flow);
    void OpenLoadingBarPopup();
    void EndFlow();

    std::function<void()> m_finishCallback;
    bool m_isActive = false;
};

} // namespace Vektal
