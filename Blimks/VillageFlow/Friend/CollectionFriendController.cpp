/*
 * Fills the screen of a friend's village in two steps. Start shows what the stored leaderboard
 * entry already holds and then asks the cloud for the friend's record without waiting for it.
 * HandleLoadPlayerCallback is the single place where the answer arrives, and it either sets the
 * background and gives the placemat a read-only model, or shows the panel that says the village is
 * unavailable. The scene references are checked before use, so a scene may leave widgets out.
 */
#include "Blimks/VillageFlow/Friend/CollectionFriendController.h"

#include "Blimks/Village/Friend/FriendVillageRecord.h"
#include "Blimks/Village/Placemat/IPlacematModel.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "Blimks/VillageFlow/Collection/CollectionView.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Core/Log.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"

namespace Vektal {

void CollectionFriendController::Describe(Fields<CollectionFriendController>& fields) {
    fields.Add("m_music", &CollectionFriendController::m_music);
    fields.Add("m_backButton", &CollectionFriendController::m_backButton);
    fields.Add("m_userName", &CollectionFriendController::m_userName);
    fields.Add("m_userRank", &CollectionFriendController::m_userRank);
    fields.Add("m_userLevel", &CollectionFriendController::m_userLevel);
    fields.Add("m_userFBSprite", &CollectionFriendController::m_userFBSprite);
    fields.Add("m_placematViewModel", &CollectionFriendController::m_placematViewModel);
    fields.Add("m_collectionView", &CollectionFriendController::m_collectionView);
    fields.Add("m_loadingIndicator", &CollectionFriendController::m_loadingIndicator);
    fields.Add("m_unavailablePanel", &CollectionFriendController::m_unavailablePanel);
    fields.Add("m_unavailableText", &CollectionFriendController::m_unavailableText);
    fields.Method("HandleBackButton", &CollectionFriendController::HandleBackButton);
}

void CollectionFriendController::Start() {
    if (m_backButton) {
        m_backButton->ClickEvent.Add(this, &CollectionFriendController::HandleBackButton);
    }
    if (m_music) {
        AudioManager::Instance()->PlayBackgroundMusic(m_music);
    }
    // Read before the labels are filled and before the request goes out, since both take their
    // values from it. HandlePictureCallback later compares ids with the same data.
    m_playerData = LeaderboardUserInfoData::LoadDataFromPref();
    if (m_userName) {
        m_userName->SetText(m_playerData.userName);
    }
    if (m_userRank) {
        m_userRank->SetText(std::to_string(m_playerData.rank));
    }
    if (m_userLevel) {
        m_userLevel->SetText(std::to_string(m_playerData.level));
    }
    if (m_unavailablePanel) {
        m_unavailablePanel->SetActive(false);
    }
    StartRoutine(CacheSkeletonDataRoutine());
    // The task is not awaited: Start returns while the answer is still on its way, and the labels
    // show meanwhile.
    LoadFriendVillage(m_playerData.facebookId);
}

void CollectionFriendController::OnDestroy() {
    if (m_backButton) {
        // The button must not keep a handler that points at a destroyed controller.
        m_backButton->ClickEvent.RemoveAll(this);
    }
}

// The id is taken by value, because the coroutine can still be running after the caller's string
// is gone.
Task<> CollectionFriendController::LoadFriendVillage(std::string facebookId) {
    BlimksDynamoDB* cloud = BlimksDynamoDB::Instance();
    if (cloud == nullptr) {
        // Without a cloud store an empty answer takes the same way as a real one, so that the
        // loading indicator goes in this case too.
        HandleLoadPlayerCallback({});
        co_return;
    }
    HandleLoadPlayerCallback(co_await cloud->LoadPlayerById(std::move(facebookId), true, false));
}

void CollectionFriendController::HandleLoadPlayerCallback(LoadPlayerResult answer) {
    // Hidden before the answer is looked at, so that it goes for a good record and for a failed
    // one.
    if (m_loadingIndicator) {
        m_loadingIndicator->SetActive(false);
    }
    const FriendVillageRecord friendVillage = FriendVillageRecord::Read(std::move(answer));
    if (!friendVillage.record) {
        ShowUnavailable();
        return;
    }
    const std::string& locationId = friendVillage.record->CurrentCollectionLocationId;
    // A location that the catalogue does not know only leaves the background as it is; the
    // placemat below still gets the friend's characters.
    if (m_collectionView && CollectionLocationDatabase::Instance()->GetLocationData(locationId) != nullptr) {
        m_collectionView->ChangeParallax(locationId);
    }
    if (m_placematViewModel) {
        // Picking up and storing are not allowed: the placemat then runs no request or gift on these characters and
        // never saves what it shows.
        m_placematViewModel->SetModel(std::make_shared<CachedPlacematModel>(friendVillage.record, false));
        // Comes after SetModel, so that the placemat opens on the friend's decorations.
        m_placematViewModel->OpenOnDecorations();
    }
}

void CollectionFriendController::ShowUnavailable() const {
    // The text is set before the panel is activated, so the panel does not appear with an older
    // text.
    if (m_unavailableText) {
        m_unavailableText->SetText(Localization::GetText(UnavailableTextKey));
    }
    if (m_unavailablePanel) {
        m_unavailablePanel->SetActive(true);
    }
}

void CollectionFriendController::HandleBackButton() {
    // Saved before the scene changes, because this controller and its data go with the scene.
    LeaderboardUserInfoData::SavePrefForSceneChange();
    LoadingScreen::LoadLevel(std::string(OwnVillageSceneName));
    Halvex::Analytics::BeginTrackLoadTime(LoadTimeTrackType::FRIEND_COLLECTION);
}

void CollectionFriendController::HandlePictureCallback(std::string_view facebookId, const Sprite& picture) const {
    // The empty id is refused first: if the friend has no id either, two empty ids would compare
    // equal and let the picture through.
    if (facebookId.empty() || facebookId != m_playerData.facebookId || !m_userFBSprite) {
        return;
    }
    m_userFBSprite->SetSprite(picture);
}

// The set sorts the ids and drops repeats: "b", "a", "b" becomes "a", "b".
std::set<std::string> CollectionFriendController::GetUnlockedNpcIds(const BlimksPlayerData* data) {
    if (data == nullptr) {
        return {};
    }
    return {data->unlockedNPCs.begin(), data->unlockedNPCs.end()};
}

} // namespace Vektal
