#pragma once

#include "Blimks/Village/Placemat/IPlacematNpcViewModel.h"
#include "engine/Core/OrderedMap.h"
#include "model/Village/BasePlacematGrid.h"

namespace Vektal {

struct BlimkData;
class PlacematViewModel;

/// Makes the shown location's characters live. Each frame it lets some start a walk along a straight line of free
/// tiles inside the view, some wave instead, moves the walkers and rests the others; it sends a character whose request
/// was fulfilled to stand beside its decoration, hands out the request that is due, and marks who offers a coin gift.
/// It only writes the items' properties; their views make it show. At most ten walk at once.
class PlacematAiManager {
public:
    static constexpr int MaxWalkers = 10;
    /// How many starts are waves instead of walks.
    static constexpr float WaveChance = 0.25f;
    /// How much faster a character walks to the decoration that it asked for.
    static constexpr float DecorationVisitSpeedFactor = 1.2f;
    /// Where it stands beside that decoration, from the decoration's bottom-left tile, unless that is under a side
    /// button of the HUD.
    static constexpr int2 DecorationVisitOffset{-2, -1};

    explicit PlacematAiManager(PlacematViewModel& parent) : m_parentPlacematViewModel(parent) {}

    void RunWalkingAiInData(bool walkingEnabled, const std::vector<IPlacematNpcViewModel*>& placematViewModels,
                            float walkSpeed, float minIdleTime, float maxIdleTime);
    /// Sends one item to the tile at that offset from another's.
    void MakeNpcFollowAnotherNpc(std::string_view followerId, std::string_view targetId, int xOffset, int yOffset);
    /// The end of a new walk from that tile: the last free tile on the straight line to a random free tile in view,
    /// before the first that is under a button of the HUD. From under a button, the nearest free tile in view
    /// that is clear of them, on a way that passes under no other button; none when there is no such tile.
    std::optional<int2> PickWalkDestination(int2 startPosition, int2 npcSize);
    /// Where a character stands beside the decoration that it asked for: at `DecorationVisitOffset`, or, where that
    /// would put it under a HUD button, on the free spot touching the decoration nearest that one that is clear of
    /// them; none when there is no such spot.
    std::optional<int2> PickDecorationVisitSpot(const IPlacematNpcViewModel& npc,
                                                const IPlacematNpcViewModel& decoration);

private:
    void IdleEveryone(const std::vector<IPlacematNpcViewModel*>& npcs, double now, float minIdleTime);
    void Walk(const std::vector<IPlacematNpcViewModel*>& npcs, double now, float walkSpeed, float minIdleTime,
              float maxIdleTime);
    void MoveWalkers(double now, float walkSpeed, float minIdleTime, float maxIdleTime);
    void BeginWalksAndWaves(double now, float minIdleTime, float maxIdleTime);
    void BeginDecorationVisits();
    void HandOutRequest();
    /// Fills `m_blockedPositions` with the tiles of the shown location's items (but the one named, and the characters
    /// when asked) and those where the others' walks end.
    void BlockTilesAround(std::string_view uniqueNpcIdToIgnore, bool ignoreCharacters);
    /// Whether the straight line from a tile under the HUD's buttons to that one is free, passes under no button but
    /// those over the start, and once out from under them stays out.
    [[nodiscard]] bool IsWayOut(int2 start, int2 goal, int2 npcSize);
    /// Whether a step between those tiles would take a character in under a HUD button, from the open or from under
    /// others.
    [[nodiscard]] bool WouldGoUnderAnotherSideButton(int2 from, int2 to, int2 npcSize);
    void OfferCoinGifts(const std::vector<IPlacematNpcViewModel*>& npcs);
    /// A character's record, or null for a decoration or an unknown id.
    [[nodiscard]] static const BlimkData* CharacterOf(const IPlacematNpcViewModel& npc);
    [[nodiscard]] static int2 FootprintOf(const IPlacematNpcViewModel& npc);
    [[nodiscard]] bool IsOwnVillage() const;
    [[nodiscard]] bool StandsClearOfHudButtons(const IPlacematNpcViewModel& npc) const;

    PlacematViewModel& m_parentPlacematViewModel;
    TileSet m_blockedPositions;
    OrderedSet<IPlacematNpcViewModel*> m_walkingNpcs;
    std::vector<IPlacematNpcViewModel*> m_availableToWalkNpcs;
    OrderedSet<IPlacematNpcViewModel*> m_npcsToStartWalking;
    std::vector<IPlacematNpcViewModel*> m_candidateForRequest;
    std::vector<IPlacematNpcViewModel*> m_candidateForGiveCoins;
    std::vector<std::string> m_blimksInLocation;
    int extraNpcCoin = 0;
};

} // namespace Vektal
