/*
 * Brings up the village scene and decides when it must be loaded afresh. The state graph is
 * switched off in `Awake` and on again near the end of `Start`, so quests, booster callback and
 * play button are set up before the graph runs. Leaving and returning to the app share one
 * timestamp in the preferences: the way out writes it, the way back reads and clears it. The
 * player's record from the save service decides which button shows, whether the all-levels popup
 * is due and what the location statistics report.
 */
#include "Blimks/VillageFlow/Collection/CollectionController.h"
#include "Blimks/Challenges/ChallengeManager.h"
#include "Blimks/Challenges/ChallengeModeHUD.h"
#include "Blimks/LevelDressing/GameMusicAudioClips.h"
#include "Blimks/Quests/QuestManager.h"
#include "Blimks/Quests/QuestProgressToolTip.h"
#include "Blimks/Village/Collection/EntryPopups.h"
#include "Blimks/VillageFlow/Hud/CollectionHudManager.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "BubbleShooterFramework/Util/MaxPlayableLevel.h"
#include "engine/Core/Log.h"
#include "engine/Data/Fields.h"
#include "engine/Graph/StateGraph.h"
#include "engine/Input/Input.h"
#include "engine/Storage/Preferences.h"
#include "engine/Util/Clock.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Messages/IAM.h"
#include "services/Quests/Quest.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>
#include <charconv>

namespace Vektal {

using Halvex::Analytics;

// The registered names are plain strings, so renaming a member leaves its registered name as it
// was. The two methods are registered as well, which makes them reachable by name.
void CollectionController::Describe(Fields<CollectionController>& fields) {
    fields.Add("m_defaultMusic", &CollectionController::m_defaultMusic);
    fields.Add("m_hud", &CollectionController::m_hud);
    fields.Add("m_collectionFSM", &CollectionController::m_collectionFSM);
    fields.Method("InitializeChallengesMode", &CollectionController::InitializeChallengesMode);
    fields.Method("InitializeAreaChallengesMode", &CollectionController::InitializeAreaChallengesMode);
}

BlimksSaveService* CollectionController::SaveService() {
    return BlimksSaveService::Instance();
}

// The next level must lie strictly below the maximum. With a maximum of 100, index 98 gives 99 <
// 100 and levels are left; index 99 gives 100 < 100 and none are.
bool CollectionController::HasLevelsLeft(int highestLevelCompletedIndex) {
    return highestLevelCompletedIndex + 1 < MaxPlayableLevel::MaxLevelNumber;
}

// The comparison is strict: paused at 10:00, a return at exactly 10:30 does not count as long, but
// one tick later does. A clock set back while away yields false.
bool CollectionController::IsLongAbsence(long long pausedTicks, long long nowTicks) {
    return pausedTicks + TimeSpan::FromMinutes(MINUTESTORELOAD).Ticks() < nowTicks;
}

void CollectionController::Awake() {
    // The graph waits for the start-up below.
    if (m_collectionFSM) {
        m_collectionFSM->SetEnabled(false);
    }
}

void CollectionController::OnEnable() {
    // The village tells only of progress; a decoration put back into storage goes by without a word.
    QuestManager::QuestProgressChangeEvent.Add(this, [](Quest* quest, int oldProgress, int newProgress) {
        // A step from 3 to 4 shows the tooltip; 4 to 3, or an event with equal values, shows
        // nothing.
        if (newProgress > oldProgress) {
            QuestProgressToolTip::Show(oldProgress, newProgress, quest->GetQuestData().goalAmount,
                                       quest->GetQuestData().titleLocalizationId);
        }
    });
}

void CollectionController::OnDisable() {
    // The handler was added with `this` as its owner, which is how it is found here. Without the
    // removal, enabling again would add a second one and each step would be announced twice.
    QuestManager::QuestProgressChangeEvent.RemoveAll(this);
}

void CollectionController::Start() {
    EntryPopups::Begin();
    // The map hub's village tab comes here without the village's title, which otherwise starts the quests.
    if (!QuestManager::IsInitialized()) {
        QuestManager::Initialize(BlimksSaveService::Instance(), Scenes::FindComponent<IDownloadManager>());
    }
    // The flow's challenge step shows the challenge buttons that apply.
    if (ChallengeModeHUD* levelCap = ChallengeModeHUD::Find(ChallengeScreenKind::LevelCap)) {
        levelCap->HideHUD();
    }
    // The clip comes through a callback that holds `this`, so `WhileAlive` ties it to the
    // controller's lifetime. An empty clip falls back to `m_defaultMusic`.
    GameMusicAudioClips::GetMusicForCollectionScene(WhileAlive(
        this, [this](AudioClip clip) { AudioManager::Instance()->PlayBackgroundMusic(clip ? clip : m_defaultMusic); }));

    if (BlimksSaveService* saveService = SaveService()) {
        BlimksPlayerData& record = saveService->GetPlayerData();
        // Assigned rather than added, so a reload of the scene replaces the handler instead of
        // stacking another. It captures nothing and looks the service up on each call, so it does
        // not depend on this controller still existing.
        record.boosterInventory.onInventoryUpdated = [] {
            if (BlimksSaveService* service = BlimksSaveService::Instance()) {
                const auto seconds = (Clock::UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
                service->GetPlayerData().boosterInventoryUpdatedOn = static_cast<int>(seconds);
            }
            Analytics::UpdateBoosterInventory();
        };
    }

    // The graph is enabled further down, so an exception escaping from here would leave it off.
    // The failure is only logged and the start-up goes on.
    try {
        Halvex::IAM::Request("iam.screen.collectionOpened");
    } catch (const std::exception& error) {
        Log::Warning("The village's in-app message could not be asked for: {}", error.what());
    }

    CheckPlayButtonStatus();
    // The flow shows the HUD's buttons for challenges and events only once the cover has lifted.
    if (m_hud) {
        StartRoutine(LoadingScreen::BringPicturesOf(m_hud->GetNode()));
    }
    Analytics::Funnel_event(FunnelEvents::COLLECTION_SCREEN_LOADED);
    if (m_collectionFSM) {
        m_collectionFSM->SetEnabled(true);
    }
    ReportLocationStats();
    Analytics::SetUserAge();
}

void CollectionController::Update() {
    if (Input::GetKeyUp(Key::R)) {
        LoadingScreen::LoadLevel(std::string(CollectionHudManager::collectionSceneName));
    }
}

void CollectionController::OnApplicationPause(bool paused) {
    // Pause and focus changes lead to the same two steps, and both may arrive for one absence. A
    // second stamp overwrites the first, and a second check finds the stamp already cleared.
    paused ? StampPause() : CheckResume();
}

void CollectionController::OnApplicationFocus(bool focused) {
    focused ? CheckResume() : StampPause();
}

void CollectionController::StampPause() {
    Preferences::SetString(LASTTIMEPAUSEGAME, std::to_string(Clock::UtcNow().Ticks()));
}

void CollectionController::CheckResume() {
    const std::string stamp = Preferences::GetString(LASTTIMEPAUSEGAME);
    if (stamp.empty()) {
        return;
    }
    long long pausedTicks = 0;
    const auto [end, error] = std::from_chars(stamp.data(), stamp.data() + stamp.size(), pausedTicks);
    // The whole text must be a number: "123x" parses as 123 but stops before the end, so it is
    // ignored and causes no reload.
    if (error == std::errc() && end == stamp.data() + stamp.size() &&
        IsLongAbsence(pausedTicks, Clock::UtcNow().Ticks())) {
        LoadingScreen::LoadLevel(std::string(CollectionHudManager::collectionSceneName));
    }
    // Cleared whether or not the scene reloads, so one absence is judged once.
    Preferences::SetString(LASTTIMEPAUSEGAME, "");
}

void CollectionController::CheckPlayButtonStatus() {
    if (!m_hud) {
        return;
    }
    const int highest = BlimksSaveService::Record().highestLevelCompletedIndex;
    HasLevelsLeft(highest) ? m_hud->ShowPlayMissionButton() : m_hud->ShowAllLevelsCompletedButton();
}

void CollectionController::InitializeChallengesMode() {
    BlimksSaveService* saveService = SaveService();
    if (saveService == nullptr) {
        return;
    }
    BlimksPlayerData& record = saveService->GetPlayerData();
    // The flag makes the popup appear once each time the player runs out of levels. If the maximum
    // later rises, say from 100 to 120, levels are left again, the flag resets, and finishing the
    // new ones raises the popup anew.
    if (HasLevelsLeft(record.highestLevelCompletedIndex)) {
        record.allLevelsCompletedPopupShown = false;
    } else if (!record.allLevelsCompletedPopupShown) {
        record.allLevelsCompletedPopupShown = true;
        if (m_collectionFSM) {
            m_collectionFSM->SetVariable(ShowAllLevelsCompletedPopupVariable, true);
        }
    }
    if (ChallengeManager* challenges = ChallengeManager::Instance()) {
        challenges->CheckWhichChallengeIsActive();
    }
}

void CollectionController::InitializeAreaChallengesMode() {
    // The record itself is not used here; a save service is just the condition for asking the
    // challenge manager.
    if (SaveService() == nullptr) {
        return;
    }
    if (AreaChallengeManager* challenges = AreaChallengeManager::Instance()) {
        challenges->CheckWhichChallengeIsActive();
    }
}

void CollectionController::ReportLocationStats() const {
    BlimksSaveService* saveService = SaveService();
    if (saveService == nullptr) {
        return;
    }
    const BlimksPlayerData& record = saveService->GetPlayerData();
    const auto& placements = record.placematPositions.npcs;
    // Sends one event per unlocked location, including those without characters. Three placements
    // in one location and none in another give two events, with amounts 3 and 0.
    for (const std::string& locationId :
         CollectionLocationDatabase::Instance()->GetAllUnlockedLocationIds(record.highestLevelCompletedIndex)) {
        const auto count =
            std::ranges::count_if(placements, [&](const auto& npc) { return npc.location == locationId; });
        Analytics::Custom_Event("locationStats", {{"amount", static_cast<int64_t>(count)}, {"itemName", locationId}});
    }
}

} // namespace Vektal
