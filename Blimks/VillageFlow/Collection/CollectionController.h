#pragma once

#include "Blimks/Village/Collection/VillageController.h"
#include "engine/Audio/AudioClip.h"

#include <string_view>

namespace Vektal {

class BlimksSaveService;
class CollectionHudManager;
class StateGraph;

/// Starts and keeps the village scene, "Collection". Its state graph, "FSM", stays off until the start-up below has
/// run: the music, the in-app message of the screen, the play or all-levels button, the funnel step. Then the graph
/// orders everything else. The scene reloads after the app was away for more than half an hour.
class CollectionController : public VillageController {
public:
    static constexpr int MAXBLIMKSONLOCATION = 60;
    static constexpr std::string_view LASTTIMEPAUSEGAME = "LASTTIMEPAUSE";
    static constexpr int MINUTESTORELOAD = 30;
    /// The graph's event when the player picks another location.
    static constexpr std::string_view LocationBackgroundChangeEvent = "LocationBackgroundChange";
    /// The graph's variable that makes it show the all-levels-completed popup.
    static constexpr std::string_view ShowAllLevelsCompletedPopupVariable = "ShowAllLevelsCompletedPopup";

    static void Describe(Fields<CollectionController>& fields);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void InitializeChallengesMode() override;
    void InitializeAreaChallengesMode() override;
    void CheckPlayButtonStatus();

    [[nodiscard]] static BlimksSaveService* SaveService();
    [[nodiscard]] StateGraph* CollectionFSM() const override { return m_collectionFSM; }
    [[nodiscard]] CollectionHudManager* Hud() const { return m_hud; }

    /// Whether the level after `highestLevelCompletedIndex` can still be played.
    [[nodiscard]] static bool HasLevelsLeft(int highestLevelCompletedIndex);
    /// Whether an absence from `pausedTicks` until `nowTicks` (UTC ticks) is long enough to reload the scene.
    [[nodiscard]] static bool IsLongAbsence(long long pausedTicks, long long nowTicks);

private:
    void ReportLocationStats() const;
    void StampPause();
    void CheckResume();

    AudioClip m_defaultMusic;
    Ref<CollectionHudManager> m_hud;
    Ref<StateGraph> m_collectionFSM;
};

} // namespace Vektal
