#pragma once

#include "Blimks/Village/PlacematView/IPlacematPanes.h"
#include "engine/Core/Node.h"

#include <functional>
#include <string_view>

namespace Vektal {

class BlimkDatabase;
class IconDatabase;
class LocationGoal;
class PlacematViewModel;
class PlayButtonHud;

/// The village screen's heads-up display as the features see it: its slots, its play gate and the widgets that the
/// scene's flow shows. The village's flow composes it (`CollectionHudManager`); features find it in the scene, or are
/// handed it in their fields, and reach the HUD only through this.
class VillageHud : public Component, public IPlacematHud {
public:
    static constexpr std::string_view gameplaySceneName = "BlimksGameplay";
    static constexpr std::string_view mapHubSceneName = "NewCollection";
    static constexpr std::string_view titleSceneName = "BlimksTitle";
    static constexpr std::string_view collectionSceneName = "Collection";

    // The play gate
    /// Starts the village's next level unless something holds it: a placement under way, the last level passed, an
    /// in-app message on screen, no hearts.
    virtual void HandleGameplayRequested(bool checkAreaChallenges) = 0;
    void HandleGameplayRequested() { HandleGameplayRequested(false); }
    virtual void HandleBrusksChallengeGameplayRequested() = 0;
    virtual void OpenFTUEPlayButtonPopup() = 0;
    /// While a level is being started.
    [[nodiscard]] virtual bool IsGameLaunching() const = 0;

    // Widgets the scene's flow shows
    virtual void UpdateMissionGoalHud() = 0;
    virtual void ShowMissionCompleteHud(std::function<void()> callback) = 0;
    virtual void HideMissionCompleteHud() = 0;
    /// From a berry harvest until the coin store has come back.
    [[nodiscard]] virtual bool IsShopComingBack() const = 0;
    [[nodiscard]] virtual bool IsScrollEnabled() const = 0;

    // Slots
    [[nodiscard]] virtual PlayButtonHud* PlayButton() const = 0;
    [[nodiscard]] virtual PlacematViewModel* GetPlacematViewModel() const = 0;
    [[nodiscard]] virtual LocationGoal* LocationGoalRef() const = 0;
    /// The node where the streak event's button stands, when the scene has one.
    [[nodiscard]] virtual Node* StreakEventSlot() const = 0;
    [[nodiscard]] virtual const IconDatabase* IconDB() const = 0;
    [[nodiscard]] virtual const BlimkDatabase* BlimkDB() const = 0;
};

/// The hearts beside the village's HUD, as the screens over the village see them. The village's flow composes them
/// (`CollectionHudHearts`).
class VillageHearts : public Component {
public:
    /// The play gate's popup when no heart is left, with its refill for coins and a video for a free heart.
    virtual void OpenNoHeartsPopup() = 0;
};

} // namespace Vektal
