#pragma once

#include "engine/Core/Event.h"
#include "engine/Graph/GraphAction.h"

#include <string>
#include <string_view>

namespace Vektal {

class Animator;
class BlimkDatabase;
class BlimksSaveService;
class BoosterDatabase;
class CinematicDatabase;
class CoinShopFtueManager;
class CollectBlimkBerries;
class VillageController;
class VillageHud;
class CollectionPanesController;
class CollectionViewModel;
class HeartService;
class IamLocationSaleButton;
class IconDatabase;
class IPopupService;
class MissionService;
class MinimapEventManager;
class PlacematViewModel;

/// The parts of the village scene that its flow's actions work on, set in the scene on the node of the flow's graph.
class CollectionFsmReferences : public Component {
public:
    static void Describe(Fields<CollectionFsmReferences>& fields);

    [[nodiscard]] VillageHud* hud() const;
    [[nodiscard]] const CinematicDatabase* cinematicDatabase() const;
    [[nodiscard]] const BlimkDatabase* blimkDatabase() const;
    [[nodiscard]] VillageController* collectionController() const;
    [[nodiscard]] HeartService* heartService() const;
    [[nodiscard]] const BoosterDatabase* boosterDatabase() const;
    [[nodiscard]] const IconDatabase* iconDatabase() const;
    [[nodiscard]] CollectionViewModel* collectionViewModel() const;
    [[nodiscard]] CollectionPanesController* panesController() const;
    [[nodiscard]] PlacematViewModel* placematGrid() const;
    [[nodiscard]] IamLocationSaleButton* iamLocationSaleButton() const;
    [[nodiscard]] CollectBlimkBerries* collectBlimkBerryButton() const;
    [[nodiscard]] CoinShopFtueManager* coinShopFtueManager() const;

    [[nodiscard]] static BlimksSaveService* saveService();
    [[nodiscard]] static IPopupService* popupService();
    [[nodiscard]] static MissionService* missionService();

private:
    Ref<VillageHud> m_hud;
    Ref<const CinematicDatabase> m_cinematicDatabase;
    Ref<const BlimkDatabase> m_blimkDatabase;
    Ref<VillageController> m_collectionController;
    Ref<HeartService> m_heartService;
    Ref<const BoosterDatabase> m_boosterDatabase;
    Ref<const IconDatabase> _mIconDatabase;
    Ref<CollectionViewModel> m_collectionViewModel;
    Ref<CollectionPanesController> m_collectionPanesController;
    Ref<PlacematViewModel> m_placematGrid;
    Ref<IamLocationSaleButton> m_iamLocationSaleButtonObject;
    Ref<CollectBlimkBerries> m_collectBlimkBerryButtonObject;
    Ref<CoinShopFtueManager> m_coinShopFtueManager;
};

/// The base of the village flow's own actions: it finds the references on the graph's node when the graph wakes, and
/// hands its subclasses the services, catalogues and parts of the screen that they work on. A part that the scene
/// does not set is null.
class CollectionAction : public GraphAction {
public:
    void Awake() override;

protected:
    [[nodiscard]] CollectionFsmReferences* References() const { return m_fsmReferences; }
    [[nodiscard]] static BlimksSaveService* saveService() { return CollectionFsmReferences::saveService(); }
    [[nodiscard]] static IPopupService* popupService() { return CollectionFsmReferences::popupService(); }
    [[nodiscard]] static MissionService* missionService() { return CollectionFsmReferences::missionService(); }
    [[nodiscard]] static MinimapEventManager* minimapEventManager();
    [[nodiscard]] const CinematicDatabase* cinematicDatabase() const;
    [[nodiscard]] CollectionPanesController* PanesController() const;
    [[nodiscard]] CoinShopFtueManager* CoinShopFtueManagerOf() const;
    [[nodiscard]] VillageHud* hud() const;
    [[nodiscard]] const BlimkDatabase* blimkDatabase() const;
    [[nodiscard]] VillageController* collectionController() const;
    [[nodiscard]] HeartService* heartService() const;
    [[nodiscard]] const BoosterDatabase* boosterDatabase() const;
    [[nodiscard]] const IconDatabase* IconDatabaseOf() const;
    [[nodiscard]] CollectionViewModel* CollectionViewModelOf() const;
    [[nodiscard]] PlacematViewModel* PlacematViewModelOf() const;
    [[nodiscard]] CollectBlimkBerries* CollectBlimkberryButton() const;
    [[nodiscard]] IamLocationSaleButton* LocationSaleButton() const;

private:
    Ref<CollectionFsmReferences> m_fsmReferences;
};

/// The village's play button pulses while a flow asks it to: `Pulse` sets the "on" trigger of every enabled one's
/// animator, and a button that goes away sets its "off" trigger.
class PulsePlayButton : public Component {
public:
    static void Describe(Fields<PulsePlayButton>& fields);

    static void Pulse() { PulseEvent.Invoke(); }
    static inline Event<> PulseEvent;

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetTrigger(std::string_view name) const;

    Ref<Animator> m_pulseAnimation;
    std::string m_animationOnName = "PulseOn";
    std::string m_animationOffName = "PulseOff";
};

} // namespace Vektal
