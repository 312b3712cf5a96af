#pragma once

#include "Blimks/Challenges/ChallengeLeaderboard.h"
#include "Blimks/Level/LevelPopupContent.h"
#include "engine/Core/Component.h"
#include "engine/Core/Task.h"
#include "engine/Data/Prefab.h"

#include <optional>
#include <string>
#include <vector>

namespace Vektal {

class Animator;
struct LeaderboardData;

/// The area challenge's panel on a won level's tally: the player's place on the leaderboard, and above it the player
/// just below, whom the animation shows being overtaken. Built anew each time the tally opens.
class WinLevelAreaChallengeController : public Component, public IAreaChallengePanel {
public:
    static void Describe(Fields<WinLevelAreaChallengeController>& fields);

    /// The two rows of the panel; without a second row the player's row goes in the top container.
    struct Rows {
        std::optional<ChallengeRowData> player;
        std::optional<ChallengeRowData> below;
    };
    /// The player's row comes from the rank answer; the leading players' answer gives the player just below, when
    /// the player ranks 1 to 199 and is among the leading rows. `rankAmongTop` is the player's rank among them.
    [[nodiscard]] static Rows PickRows(const std::optional<LeaderboardData>& own,
                                       const std::optional<std::vector<LeaderboardData>>& top,
                                       const std::string& playerId, std::optional<int>& rankAmongTop);

    void Init(bool forceInit) override;
    void MakePicturesRow() override;
    void Animate() override;

    [[nodiscard]] bool IsInitialized() const { return m_isInitialized; }
    [[nodiscard]] bool AnimationEnabled() const { return m_animationEnabled; }
    [[nodiscard]] bool HasRows() const { return m_currentPlayerData.has_value(); }

private:
    Task<> Load(std::string challengeId, std::string playerId);
    void ShowRows(const Rows& rows);
    void ClearContainers();

    Ref<Node> m_topPlayerContent;
    Ref<Node> m_bottomPlayerContent;
    Prefab m_playerPrefab;
    Ref<Animator> m_animator;
    std::string m_animationTriggerName;

    /// A row that is never shown: its pictures come with the tally's.
    Ref<Node> m_picturesRow;
    std::optional<ChallengeRowData> m_currentPlayerData;
    bool m_isInitialized = false;
    bool m_animationEnabled = false;
    bool m_readyToAnimate = false;
    bool m_rowsShown = false;
    int m_loadGeneration = 0;
};

} // namespace Vektal
