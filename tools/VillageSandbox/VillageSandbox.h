#pragma once

#include "Blimks/Village/Figures/BaseCollectionController.h"
#include "Blimks/Village/Figures/CollectionNpcAnimationLoader.h"
#include "Blimks/Village/PlacematView/IPlacematPanes.h"
#include "engine/Data/Prefab.h"

#include <string>
#include <utility>
#include <vector>

namespace Vektal {

class CollectionView;
class PlaceNpcToPlacematSequence;
class PlacematView;
class PlacematViewModel;
class ScrollView;
class Text;

/// For developers, until the village's own scene: one location's placemat with the collection record's items, which
/// walk, wave, ask, give and celebrate, and can be dragged, stored and placed again. A drawer along the bottom lists
/// what is stored, by kind, and places it; a reward button flies in the next item that the player has not got; the
/// arrows change the location through black. What the player moves is saved when it comes to rest.
class VillageSandbox : public BaseCollectionController, public IPlacematPanes, public IPlacematHud {
public:
    static void Describe(Fields<VillageSandbox>& fields);

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // The drawer
    [[nodiscard]] Node* DecorationsTab() const override { return m_decorationsTab; }
    [[nodiscard]] Node* BlimksTab() const override { return m_blimksTab; }
    void RefreshTabBadges() override;
    void RefreshMissionsBadge() override {}
    void ShowDecoration(const std::string& decorationId) override;
    void ModifyScrollInput(bool enabled) override;

    void OpenDecorations() { OpenDrawer(NpcType::DECORATION); }
    void OpenBlimks() { OpenDrawer(NpcType::BLIMK); }
    void CloseDrawer();
    /// Takes a stored item out onto the free tile nearest the middle of the screen, building it if it is a
    /// decoration, and fulfils the request of a character of this location that asks for it.
    void PlaceFromStorage(const std::string& npcId);
    /// Flies in the first catalogue item of this location that the player does not own, or `npcId`.
    void GrantReward();
    void Grant(const std::string& npcId);
    void PreviousLocation() { ChangeLocation(-1); }
    void NextLocation() { ChangeLocation(1); }
    void ChangeLocation(int step);

    [[nodiscard]] bool IsReady() const { return m_ready; }
    [[nodiscard]] bool IsChangingLocation() const { return m_locationChange.IsRunning(); }

private:
    Routine Begin();
    Routine ChangeLocationRoutine(std::string locationId);
    void OpenDrawer(NpcType type);
    void FillDrawer();
    void FollowScroll(Vec2 position);
    void SaveWhenAtRest();
    void ShowCounters();

    // Set in the scene
    Ref<PlacematViewModel> m_placematViewModel;
    Ref<PlacematView> m_placematView;
    Ref<CollectionView> m_collectionView;
    Ref<PlaceNpcToPlacematSequence> m_sequence;
    Ref<ScrollView> m_scroll;
    Ref<Node> m_camera;
    Ref<Node> m_decorationsTab;
    Ref<Node> m_blimksTab;
    Ref<Node> m_drawer;
    Ref<Node> m_drawerContent;
    Ref<Text> m_drawerTitle;
    Prefab m_drawerRow;
    Ref<Text> m_coins;
    Ref<Text> m_berries;
    Ref<Node> m_blackout;
    Ref<Node> m_rewardStage;
    /// How far the camera goes either way of the grid's middle.
    float m_cameraReach = 4.6f;

    NpcType m_drawerType = NpcType::OTHER;
    std::string m_drawerFocus;
    /// What the drawer's rows show, by kind, with their counts, once it has been filled.
    bool m_drawerFilled = false;
    NpcType m_drawerFilledType = NpcType::OTHER;
    std::vector<std::pair<std::string, int>> m_drawerRows;
    std::unique_ptr<CollectionNpcAnimationLoader> m_loader;
    RoutineHandle m_locationChange;
    bool m_ready = false;
    bool m_wasMoving = false;
};

} // namespace Vektal
