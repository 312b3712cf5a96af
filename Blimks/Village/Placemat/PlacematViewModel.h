#pragma once

#include "Blimks/Village/Placemat/IPlacematViewModel.h"
#include "Blimks/Village/Placemat/PlacematNpcViewModel.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/OrderedMap.h"
#include "model/Village/BasePlacematGrid.h"

namespace Vektal {

class PlacematAiManager;
class ScrollView;

/// Owns the shown location's items: one item view-model for each of its placements, kept in step with the model. It
/// places new items on free tiles, moves them between locations and storage, handles picking up, dropping and storing,
/// and lets the characters walk each frame. It changes the record in memory and never saves it.
class PlacematViewModel : public BasePlacematGrid, public IPlacematViewModel {
public:
    static void Describe(Fields<PlacematViewModel>& fields);

    PlacematViewModel();
    ~PlacematViewModel() override;

    void Update() override;

    // The view's side
    [[nodiscard]] int2 GridSize() const override { return BasePlacematGrid::GridSize(); }
    [[nodiscard]] const std::shared_ptr<IPlacematModel>& Model() const override { return m_model; }
    void SetModel(std::shared_ptr<IPlacematModel> model) override;
    [[nodiscard]] const std::vector<IPlacematNpcViewModel*>& NpcViewModels() const override { return m_npcList; }
    [[nodiscard]] std::string LocationId() const override;
    void SetLocationId(std::string locationId) override;

    // Queries
    /// Null when there is none.
    [[nodiscard]] IPlacematNpcViewModel* GetUniqueNpc(std::string_view uniqueNpcId) const;
    /// The last one made of that catalogue id, or null.
    [[nodiscard]] IPlacematNpcViewModel* GetNpcOfType(std::string_view typeId) const;
    /// The model's placements in the shown location.
    [[nodiscard]] int GetNpcsCountOnGrid() const;
    [[nodiscard]] int GetBlimksCountOnGrid() const;
    /// A copy of the last placement with that unique id.
    [[nodiscard]] std::optional<NpcPlacematData> GetPlacematData(std::string_view uniqueNpcId) const;
    [[nodiscard]] int2 GetCenterTile() const { return {GridSize().x / 2, GridSize().y / 2}; }
    /// How large an item is drawn on that row: `maxScale` on the bottom row, `minScale` at the top.
    [[nodiscard]] float DepthScaleAtRow(int row, float minScale, float maxScale) const;
    /// Lower rows draw in front of higher ones, and within a row the item further right in front.
    [[nodiscard]] int SortingOrderOf(int2 tile) const { return (GridSize().y - tile.y) * GridSize().x + tile.x; }
    /// Whether the footprint overlaps none of the shown location's items, characters included.
    [[nodiscard]] bool IsVacant(int2 tilePosition, int2 tileSize, std::string_view uniqueNpcIdToIgnore = {}) const;
    /// The free tiles for a footprint whose centres are well inside the camera's view, column by column, where a
    /// character standing on them would be clear of the HUD's buttons.
    void EvaluateVisibleTiles(int2 npcSize);
    [[nodiscard]] const std::vector<int2>& visibleTiles() const { return m_visibleTiles; }
    /// Whether a character standing at that point of the world, with the coin or the request bubble over its head,
    /// lies clear of every button down the sides of the screen, so that it can be seen and tapped there.
    [[nodiscard]] bool IsClearOfHudButtons(Vec2 worldPosition);
    /// `IsClearOfHudButtons` for a footprint on that tile.
    [[nodiscard]] bool IsTileClearOfHudButtons(int2 tile, int2 npcSize) {
        return IsClearOfHudButtons(GetWorldCenterPosition(tile, npcSize));
    }
    /// Whether a character with that footprint on the tile is under no HUD button that it is not under on `from`.
    [[nodiscard]] bool IsTileUnderNoOtherHudButton(int2 tile, int2 from, int2 npcSize);

    // Placements
    /// Shows a placement of the shown location on the nearest free tile, or stores it when there is none or the
    /// location is full. `npcAnimController` is a figure that exists already, such as one flown in.
    void CreateNpc(const NpcPlacematData& npcPlacematData, CollectNpcAnimController* npcAnimController,
                   bool isNewElement);
    /// Adds a placement to the model, or moves the one that has its unique id, so that nothing is owned twice; then
    /// shows it if it is in the shown location. A stored one goes to tile (0, 0).
    void PlaceNpc(NpcPlacematData npcPlacematData, CollectNpcAnimController* npcAnimController, bool isNewElement);
    /// Moves an item to another location or tile, or to storage, where its tile is (0, 0).
    void SetNpcLocationInData(std::string_view uniqueNpcId, std::string_view location, int2 tilePosition);
    void SetNpcIsRefunded(std::string_view uniqueNpcId, bool isRefunded);

    // Commands on one item
    void SetNpcRequestDecorationId(std::string_view uniqueNpcId, std::string decorNpcId);
    void SetNpcRequestFulfilled(std::string_view uniqueNpcId);
    void SetNpcClearRequest(std::string_view uniqueNpcId);
    void SetNpcCoinGiving(std::string_view uniqueNpcId, bool active);
    void ForceWaveNpc(std::string_view uniqueNpcId) { ForceAnimation(uniqueNpcId, "Wave"); }
    void ForceHappyNpc(std::string_view uniqueNpcId) { ForceAnimation(uniqueNpcId, "Happy"); }
    void FtueStopBlimkMovement(std::string_view uniqueNpcId);
    void FtueStartBlimkMovement(std::string_view uniqueNpcId);
    /// Where its figure stands; (0, 0) without one.
    [[nodiscard]] Vec2 GetNpcWorldPos(std::string_view uniqueNpcId) const;

    // The camera
    /// Scrolls the village so that a world point comes to the middle of the screen.
    void PanTo(Vec2 targetPosition);
    void CenterOnBlimk(std::string_view blimkNpcId);
    void CenterOnDecoration(std::string_view uniqueNpcId);
    /// Turns the village at once to what is built in the shown location: the middle of its decorations' footprints
    /// (the characters walk about) comes to the middle of the screen, as far as the village reaches, so that the
    /// player's houses stand clear of the HUD's side columns. With nothing built, the village's middle.
    void OpenOnDecorations();

    /// Gives tiles to the placements of a record written before there were tiles, once.
    void UpdatePlayerDataToTileSpacesIfNeeded(BlimksPlayerData* playerData);

    // Settings
    [[nodiscard]] bool WalkingEnabled() const { return m_walkingEnabled; }
    [[nodiscard]] float WalkingSpeed() const { return m_walkingSpeed; }
    [[nodiscard]] float MinIdleTime() const { return m_minIdleTime; }
    [[nodiscard]] float MaxIdleTime() const { return m_maxIdleTime; }
    /// How many storing flights are under way.
    [[nodiscard]] int NpcsGettingStored() const { return m_npcsGettingStored; }

private:
    void SyncNpcViewModels();
    void RemoveUnneededNpcViewModels();
    void AddMissingNpcViewModels();
    void DestroyNpcViewModel(std::string_view uniqueNpcId);
    void OnNpcPropertyChanged(PropertyNotifier* sender, const std::string& propertyName);
    void OnPickedUpChanged(IPlacematNpcViewModel& npc);
    void OnStorageFinished(const std::string& uniqueNpcId);
    void ForceAnimation(std::string_view uniqueNpcId, const char* animationName);
    void CenterOn(IPlacematNpcViewModel* npc);
    void SetScrolling(bool enabled);
    /// Writes the record when the model is the player's own village: where an item was dropped, or that it was stored.
    void SaveOwnVillage() const;
    [[nodiscard]] NpcPlacematData* FindPlacement(std::string_view uniqueNpcId) const;
    [[nodiscard]] int2 FootprintOf(std::string_view npcId) const;
    /// What the HUD's buttons cover this frame, in world units.
    const std::vector<Rect>& HudButtonsInTheWorld();

    // Set in the scene
    Ref<Node> m_scaler;
    AudioClip m_npcDroppedSfx;
    Ref<ScrollView> m_scrollRect;
    bool m_walkingEnabled = true;
    float m_walkingSpeed = 150;
    float m_minIdleTime = 5;
    float m_maxIdleTime = 7;

    std::shared_ptr<IPlacematModel> m_model;
    OrderedMap<std::string, std::unique_ptr<PlacematNpcViewModel>> m_npcViewModels;
    std::vector<IPlacematNpcViewModel*> m_npcList;
    /// This frame's items, as the walking sees them.
    std::vector<IPlacematNpcViewModel*> m_frameNpcs;
    /// Dropped items live until the next frame, since one may be dropped from inside its own notice.
    std::vector<std::unique_ptr<PlacematNpcViewModel>> m_droppedNpcViewModels;
    std::unique_ptr<PlacematAiManager> m_aiManager;
    std::vector<int2> m_visibleTiles;
    /// What the HUD's buttons cover, in world units, as of `m_hudButtonsFrame`.
    std::vector<Rect> m_hudButtons;
    std::int64_t m_hudButtonsFrame = -1;
    int m_npcsGettingStored = 0;
    TileSet m_cachedPositions;
    std::vector<std::string> m_uniqueIdsOfNpcViewModelsToRemove;
};

} // namespace Vektal
