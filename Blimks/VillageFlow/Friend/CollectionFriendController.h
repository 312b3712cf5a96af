#pragma once

#include "Blimks/PlayPopups/LeaderboardItem.h"
#include "Blimks/Village/Figures/BaseCollectionController.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Task.h"

#include <set>
#include <string>
#include <string_view>

namespace Vektal {

class BlimksPlayerData;
class Button;
class CollectionView;
class PlacematViewModel;
class Text;
struct FriendVillageRecord;
struct LoadPlayerResult;

/// Starts and keeps a friend's village, "CollectionFriend": the friend that the leaderboard chose (kept in the
/// key-value store), their name, rank and level, and their collection record from the cloud player store drawn by the
/// village's own placemat over the background of their current location. The visit only looks: the record is this
/// scene's copy, nothing can be picked up or stored, no request or gift runs on the friend's characters, and nothing
/// is saved. A record that cannot be shown leaves the screen without a village and says so. Back returns to the
/// player's village, which opens the friends leaderboard again.
class CollectionFriendController : public BaseCollectionController {
public:
    static constexpr std::string_view SceneName = "CollectionFriend";
    static constexpr std::string_view OwnVillageSceneName = "Collection";
    /// The text shown in place of a village that cannot be shown.
    static constexpr std::string_view UnavailableTextKey = "FriendVillage_Unavailable";

    static void Describe(Fields<CollectionFriendController>& fields);

    void Start() override;
    void OnDestroy() override;

    /// The cloud store's answer for the friend's record.
    void HandleLoadPlayerCallback(LoadPlayerResult answer);
    void HandleBackButton();
    /// A picture of anyone but the friend is ignored.
    void HandlePictureCallback(std::string_view facebookId, const Sprite& picture) const;

    /// The record's unlocked characters; empty without a record.
    [[nodiscard]] static std::set<std::string> GetUnlockedNpcIds(const BlimksPlayerData* data);
    [[nodiscard]] const LeaderboardUserInfoData& Friend() const { return m_playerData; }

private:
    Task<> LoadFriendVillage(std::string facebookId);
    void ShowUnavailable() const;

    AudioClip m_music;
    Ref<Button> m_backButton;
    Ref<Text> m_userName;
    Ref<Text> m_userRank;
    Ref<Text> m_userLevel;
    Ref<Image> m_userFBSprite;
    Ref<PlacematViewModel> m_placematViewModel;
    Ref<CollectionView> m_collectionView;
    Ref<Node> m_loadingIndicator;
    Ref<Node> m_unavailablePanel;
    Ref<Text> m_unavailableText;
    LeaderboardUserInfoData m_playerData;
};

} // namespace Vektal
