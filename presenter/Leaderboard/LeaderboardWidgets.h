#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Task.h"
#include "engine/Render/Image.h"
#include "platform/Cloud/ILeaderboards.h"

namespace Vektal {

class Text;

/// One line of a leaderboard.
class LeaderboardRow : public Component {
public:
    static void Describe(Fields<LeaderboardRow>& fields);

    /// For players: places count from 1, and the player's own row stands out.
    Task<> Show(LeaderboardEntry entry);
    /// The entry as the service has it. Null changes nothing.
    void Refresh(const LeaderboardEntry* entry) const;

private:
    Ref<Text> m_playerRank;
    Ref<Text> m_playerName;
    Ref<Text> m_playerScore;
    Ref<Image> m_background;
    Ref<Image> m_bgPosition;
    Sprite m_playerSprite;
    Sprite m_playerPositionSprite;
    Color m_playerColor{1, 1, 1};
    Sprite m_normalSprite;
    Sprite m_normalPositionSprite;
    Color m_normalColor{1, 1, 1};
};

/// One of the first three places. Its figure is a character of its own, or the player's look when the place is theirs.
class LeaderboardPodiumItem : public Component {
public:
    static void Describe(Fields<LeaderboardPodiumItem>& fields);

    void Awake() override;

    /// Null changes nothing.
    void Refresh(const LeaderboardEntry* entry);

private:
    Task<> ShowName(LeaderboardEntry entry);

    Ref<Text> m_playerName;
    Ref<Text> m_score;
    Ref<Image> m_figure;
    Sprite m_placeFigure;
};

/// Fetches the first places and shows them, the winner first. Fails with a `ServiceError`.
Task<> RefreshPodiumItems(std::vector<Ref<LeaderboardPodiumItem>> items);

} // namespace Vektal
