#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class Animator;
class Button;
class Image;
class Sprite;
class Text;
class BlimksPlayerData;

/// A friend of the leaderboard, as their info popup and a visit to their village know them.
struct LeaderboardUserInfoData {
    std::string facebookId;
    std::string userName;
    int rank = 0;
    int level = 0;

    /// Kept for the friend's village, which reads it when it opens.
    static void SaveDataToPref(const LeaderboardUserInfoData& data);
    /// Empty and 0 where nothing was kept.
    [[nodiscard]] static LeaderboardUserInfoData LoadDataFromPref();
    /// Asks the village to open the friends leaderboard again when it is next shown.
    static void SavePrefForSceneChange();
    [[nodiscard]] static bool PrefSetForSceneChange();
    static void ClearPrefForSceneChange();
};

/// One friend's row in the leaderboard. The leaderboard makes, fills, sorts and clears them.
class LeaderboardItem : public Component {
public:
    static void Describe(Fields<LeaderboardItem>& fields);

    void Start() override;

    /// `playerLevel` is the index of the highest level that the friend has completed.
    void Init(std::string facebookId, int playerLevel, int playerRank,
              std::shared_ptr<const BlimksPlayerData> playerData, bool isActivePlayer, int numberOfCrowns);
    void UpdateRank(int playerRank);
    /// A picture of anyone else is ignored.
    void HandlePictureCallback(std::string_view facebookId, const Sprite& picture) const;
    void HandleUsernameCallback(std::string_view name) const;
    /// Shortens the last name to its initial, unless that is all there is.
    void HandleFirstLastNameCallback(const std::string& firstName, const std::string& lastName) const;
    void HandleNameButtonClicked();
    /// By ascending rank, after a missing row.
    [[nodiscard]] int CompareTo(const LeaderboardItem* other) const;

    [[nodiscard]] const std::string& FacebookId() const { return m_facebookId; }
    /// The number of the level that the friend is on.
    [[nodiscard]] int PlayerLevel() const { return m_playerLevel; }
    [[nodiscard]] int PlayerRank() const { return m_playerRank; }
    [[nodiscard]] const BlimksPlayerData* PlayerData() const { return m_playerData.get(); }
    [[nodiscard]] bool IsActivePlayer() const { return m_isActivePlayer; }

    /// A tap on a friend's row.
    Event<LeaderboardUserInfoData> OpenSecondLeaderBoardPopupEvent;

private:
    Ref<Text> m_rankText;
    Ref<Text> m_nameText;
    Ref<Text> m_levelText;
    Ref<Image> m_playerImage;
    Ref<Button> m_nameButton;
    /// For the first three ranks.
    std::vector<Ref<Node>> m_medals;
    Ref<Node> m_crown;
    Ref<Text> m_crownCountText;
    Ref<Animator> m_rankAnimator;
    Ref<Node> m_shareButton;

    std::string m_facebookId;
    int m_playerLevel = 0;
    int m_playerRank = 0;
    std::shared_ptr<const BlimksPlayerData> m_playerData;
    bool m_isActivePlayer = false;
};

} // namespace Vektal
