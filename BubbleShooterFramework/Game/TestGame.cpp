/*
 * Runs a trial level in a narrow view and asks by popup what to do at its end. A win leads to the
 * world map; a loss goes through the second-chance popup to a choice between replay and the map.
 * Ask attaches the handlers to a popup before it opens, and an answer detaches them before it
 * acts.
 */
#include "BubbleShooterFramework/Game/TestGame.h"

#include "BubbleShooterFramework/Board/Layers.h"
#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "BubbleShooterFramework/Popups/IPopupService.h"
#include "BubbleShooterFramework/Views/SortingComponents.h"
#include "engine/Render/Camera.h"

namespace Vektal {

namespace {
/// The editor's window is wide; the trial keeps a phone's shape inside it.
constexpr float TrialAspect = 0.625f;
} // namespace

void TestGame::Init(const LevelDataPtr& levelData, IPopupService* popupService, BaseGameplayHUD* hud) {
    Game::Init(levelData, popupService, hud);
    // The loading screen's camera is left out, so its cover keeps the full window.
    for (const Camera* camera : Camera::All()) {
        if (camera->GetNode()->Layer() != ObjectLayer::LoadingScreen) {
            camera->GetNode()->GetOrAddComponent<ForceAspectRatio>()->SetTargetAspect(TrialAspect);
        }
    }
}

BubbleShooter* TestGame::InitializeBubbleShooter(const LevelDataPtr& levelData) {
    BubbleShooter* shooter = CreateBubbleShooter(m_bubbleShooterPrefab, levelData, 0, true);
    shooter->GetBoard()->SpawnRowNumbers();
    return shooter;
}

void TestGame::Win() {
    Ask("WinPopup", [this] { GoToWorldMap(); });
}

void TestGame::Lose() {
    // The empty confirm handler means that accepting a second chance does nothing here; cancelling
    // moves on to the lose popup.
    Ask("SecondChancePopup", {},
        [this] { Ask("BlimkMinimapLosePopup", [this] { Replay(); }, [this] { GoToWorldMap(); }); });
}

void TestGame::Ask(std::string_view popupKey, std::function<void()> onConfirm, std::function<void()> onCancel) {
    const Ref<ConfirmPopup> popup = m_popupService->GetPopup<ConfirmPopup>(popupKey);
    if (!popup) {
        Log::Error("The test play has no popup \"{}\"", popupKey);
        // Without the popup no answer could ever come, so the trial leaves instead of standing
        // still.
        GoToWorldMap();
        return;
    }
    const auto stopListening = [this, popup] {
        popup->ConfirmEvent.RemoveAll(this);
        if (auto* cancellable = popup.As<ConfirmCancelPopup>()) {
            cancellable->CancelEvent.RemoveAll(this);
        }
    };
    const auto listen = [&](Event<>& event, std::function<void()> answer) {
        event.Add(this, [this, popup, stopListening, answer = std::move(answer)] {
            stopListening();
            m_popupService->ClosePopup(popup);
            answer();
        });
    };
    // Drops handlers left from an earlier showing that was never answered; otherwise one click
    // would run both the old and the new answer.
    stopListening();
    if (onConfirm) {
        listen(popup->ConfirmEvent, std::move(onConfirm));
    }
    // A popup without a cancel event ignores onCancel.
    if (auto* cancellable = popup.As<ConfirmCancelPopup>(); cancellable != nullptr && onCancel) {
        listen(cancellable->CancelEvent, std::move(onCancel));
    }
    m_popupService->OpenAndCloseOthers(popup);
}

} // namespace Vektal
