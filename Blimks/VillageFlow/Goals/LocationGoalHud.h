#pragma once

#include "Blimks/Village/Goals/LocationGoal.h"
#include "engine/Core/Node.h"
#include "engine/Core/Routine.h"
#include "model/Rewards/RewardData.h"

#include <optional>
#include <string_view>

namespace Vektal {

class Animator;
class CinematicDatabase;
class CinematicPopup;
class ClosePopup;
class CoinFlowPopup;
class Image;
class LocationCompletedPopup;
class RewardSequencePopup;
class StateGraph;
class Text;
struct CollectionLocationData;

/// The goal of the location on show: its name, how many of its mandatory decorations stand in it (a bar and "3/5",
/// or "Completed"), and arrows to the previous and next unlocked locations. Placing the last of them completes the
/// location: the village celebrates, the location-completed popup follows, the location is marked rewarded, and the
/// first time ever two dialogues and the coin-flow popup explain what a completed location gives.
///
/// The completion keeps to the location that was completed, even if the player moves on meanwhile, and runs once:
/// the record remembers it from the moment the popup is closed.
class LocationGoalHud : public LocationGoal {
public:
    static constexpr std::string_view EventName = "LocationBackgroundChange";
    static constexpr std::string_view FILLTRIGGER = "Filling";
    static constexpr std::string_view COMPLETETRIGGER = "Complete";
    /// Seconds from a placement to the refresh that counts it.
    static constexpr double RefreshDelay = 1.5;
    /// Seconds of celebration before the location-completed popup.
    static constexpr double PartySeconds = 4;

    static void Describe(Fields<LocationGoalHud>& fields);

    void OnEnable() override;
    void OnDisable() override;

    void SetElement(bool ftue) override;
    /// A placement from the drawer: a mandatory decoration of this location is counted 1.5 s later.
    void OnDecorationPlaced(const std::string& npcId, bool ftue);
    void AnimateBar();
    /// The goal button.
    void CollectRewardButton();
    /// The arrows: `foreground` goes to the previous location in level order, otherwise to the next, round the ends.
    void ChangeLocation(bool foreground);
    void PreviousLocation() { ChangeLocation(true); }
    void NextLocation() { ChangeLocation(false); }
    /// The village has faded back from black.
    void ResetChangeZone();

    /// How many of `decorationsInLocation` the mandatory list holds.
    [[nodiscard]] static int
    GetMandatoryDecorationsInLocation(const std::vector<std::string>& decorationSetMandatoryDecorations,
                                      const std::vector<std::string>& decorationsInLocation);
    /// The unlocked ids in the catalogue's order of required levels; empty for none.
    [[nodiscard]] static std::vector<std::string>
    OrderLocationByLevel(const std::vector<std::string>* unlockedLocations);
    [[nodiscard]] static int LocationSorter(const CollectionLocationData& x, const CollectionLocationData& y);
    /// The scene's state graph named "FSM", or null.
    [[nodiscard]] static StateGraph* GetFSM();

    [[nodiscard]] bool IsCompleted() const { return isCompleted; }
    [[nodiscard]] bool IsChangingZone() const { return isChangingZone; }
    [[nodiscard]] const std::string& CurrentLocation() const { return currentLocation; }
    /// The location whose completion is under way, or empty.
    [[nodiscard]] const std::string& CompletingLocation() const { return m_completedLocation; }

private:
    Routine RefreshAfterPlacement();
    Routine CompletionSequence();
    void OpenDecorationsRewards();
    void OnRewardSequenceDone();
    void CloseRewardSequencePopup();
    using Handler = void (LocationGoalHud::*)();
    void ShowDialog(std::string_view dialogueId, Handler cinematicDoneEvent, bool isBottom);
    void ShowDialogCoins(std::string_view dialogueId, Handler cinematicDoneEvent);
    /// Opens a dialogue on the popup of that key; a dialogue or popup that is missing is skipped.
    void OpenDialog(std::string_view popupKey, std::string_view dialogueId, Handler cinematicDoneEvent,
                    std::optional<std::string> locationName);
    void CloseDialog();
    void HandleCinematicDoneEvent();
    void HandleCinematic2DoneEvent();
    void MCoinFlowPopupOnCloseEvent();
    /// The completion's tutorial is over: the HUD may slide away again.
    void EndCompletion();
    void ShowArrows(bool shown) const;
    [[nodiscard]] static std::string LocalizedName(std::string_view locationId);

    // Set in the scene
    Ref<Node> m_button;
    Ref<Text> m_locationTitle;
    Ref<Text> m_locationProgression;
    Ref<Image> m_fillImage;
    Ref<Node> m_buttonLeft;
    Ref<Node> m_buttonRight;
    Ref<const CinematicDatabase> cinematicDatabase;
    Ref<Node> completeGreenElement;
    Ref<Animator> animator;

    // Working state
    bool isCompleted = false;
    std::string currentLocation;
    bool ftueShown = false;
    Ref<CinematicPopup> m_dialoguePopup;
    Ref<CoinFlowPopup> m_coinFlowPopup;
    Ref<LocationCompletedPopup> _locationPopup;
    bool isChangingZone = false;
    bool justRewarded = false;
    /// The location whose completion runs, kept from its start.
    std::string m_completedLocation;
    /// Its celebration runs, and the popup has not been asked for yet.
    bool m_celebrating = false;
    /// The completion's reward while its popup shows; it is granted with the completion, in one save.
    /// The completion reward due while its chest shows.
    std::string m_completionId;
    Ref<RewardSequencePopup> m_rewardPopup;
};

} // namespace Vektal
