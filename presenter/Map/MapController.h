#pragma once

#include "engine/Core/Singleton.h"
#include "presenter/Map/MapBaseController.h"

namespace Vektal {

class IBoosterToggle;
class NamedPopup;

/// Leads from a tap on a map's node to its level: the level-info popup with its boosters, and the refill for a player
/// without hearts. One for each map lives as long as the hub scene.
class MapController : public Component {
public:
    static void Describe(Fields<MapController>& fields);

    /// The number, from 1, of the level last opened on either map.
    [[nodiscard]] static int LevelIndex();

    void OnEnable() override;
    void OnDisable() override;

    void LoadLevelPopup(int levelIndex);
    /// Opens it again for the same level.
    void LoadLevelPopup() { LoadLevelPopup(m_levelIndex); }
    /// Null while it is closed.
    [[nodiscard]] NamedPopup* LevelPopup() const { return m_popup; }

    /// The offer behind the heart counter's plus button.
    void OpenNoHeartsPopup();
    void OpenSettingsPopup();

protected:
    MapController(MapKind map, std::string_view popupName) : m_map(map), m_popupName(popupName) {}

    [[nodiscard]] virtual bool IsOpen() const { return true; }
    [[nodiscard]] virtual bool HasHeartToPlay() const;
    virtual void OpenLevelInfoPopup();

private:
    /// The positions of the level-info popup's buttons.
    enum PopupButton { Cancel, Play, AimLine, Dragonfly, MoreBubbles, WatchAd };

    [[nodiscard]] IBoosterToggle& BoosterToggle(int button) const;
    void HandleMapBaseSelected(MapBaseController* node);
    void OnPopupBoosterClicked(PopupButton button);
    void OnPopupCancelClicked();
    void OnPopupPlayClicked();
    void OnWatchAdClicked();
    void OnWatchAdFinished();
    void SaveBoostersBack();

    void OpenNewNoHeartsPopUp();
    void BuyButtonNoHearts();
    void BuyRefill();
    void OpenStore();

    MapKind m_map;
    std::string_view m_popupName;
    int m_levelIndex = 0;
    Ref<NamedPopup> m_popup;
    Ref<NamedPopup> m_noHeartsPopup;
};

class SagaMapController : public MapController, public Singleton<SagaMapController> {
public:
    static void Describe(Fields<SagaMapController>& fields);

    SagaMapController() : MapController(MapKind::Saga, "LevelInfoPopup") {}

    void Awake() override;

protected:
    [[nodiscard]] bool HasHeartToPlay() const override;
    void OpenLevelInfoPopup() override;
};

class ChallengeMapController : public MapController {
public:
    static void Describe(Fields<ChallengeMapController>& fields);

    ChallengeMapController() : MapController(MapKind::Challenge, "ChallengeLevelInfoPopup") {}

protected:
    [[nodiscard]] bool IsOpen() const override;
};

} // namespace Vektal
