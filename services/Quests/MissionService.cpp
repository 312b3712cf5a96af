/*
 * Finds the next mission in the level metadata and decides whom it rescues, then turns that answer
 * into icons and captive looks. A few early levels have fixed story characters; other levels get a
 * random draw, cached in Preferences with its level index so that repeated questions about one
 * level agree. The getters that take a level go through GetNpcRewardForMission, so asking for a
 * picture can make the draw. Progress comes from the save service's record, so CreateInstance must
 * run before the mission queries.
 */
#include "services/Quests/MissionService.h"

#include "BubbleShooterFramework/Levels/Catalog/LevelMetaDatabase.h"
#include "BubbleShooterFramework/Util/MaxPlayableLevel.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Preferences.h"
#include "engine/Util/Random.h"
#include "model/Rewards/IconDatabase.h"
#include "model/Village/BlimkDatabase.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

constexpr std::string_view CachedRewardKey = "missionService_cachedNpcReward";
constexpr std::string_view RolledLevelKey = "missionService_rolledNpcRewardLevelIndex";
// No index that reaches the comparison equals -2, as indexes up to 1 are answered by the story
// missions first.
constexpr int NeverRolled = -2;
/// After this level, characters and chests take turns.
constexpr int LastIndexWithoutChests = 328;

const OrderedMap<int, std::string> StoryMissions{
    {MissionService::VelvinaUnlockLevelIndex, MissionService::velvinaNpcId},
    {MissionService::BruskUnlockLevelIndex, MissionService::bruskBlimkNpcId},
    {MissionService::QuilloUnlockLevelIndex, MissionService::quilloBlimkNpcId},
    {MissionService::TumbelUnlockLevelIndex, MissionService::tumbelBlimkNpcId},
};

struct LocationCharacter {
    std::string_view id;
    std::string_view locationId;
    // Compared with a level number, which is the index plus 1; the limit itself still holds the
    // character back.
    int keptBackThroughLevel = 0;
};
constexpr std::array<LocationCharacter, 5> LocationCharacters{{
    {MissionService::winterVelvinaId, "winterLocation", 35},
    {MissionService::beachTovikBlimkId, "beachLocation", 100},
    {MissionService::jungleBruskBlimkId, "jungleLocation", 200},
    {MissionService::theatreTumbelBlimkId, "theatreLocation", 300},
    {MissionService::moonAlienBlimkId, "moonLocation", 400},
}};

/// These do not look like a Blimk, so the chest stands for them.
constexpr std::array<std::string_view, 4> Creatures{"DragonflyBlimk", "BabyDragonfly", "LumohareNpc", "Snapwhistle"};

std::string CachedReward() {
    return Preferences::GetString(CachedRewardKey, "uninitialized");
}

bool IsStoryCharacter(const std::string& id) {
    return std::ranges::any_of(StoryMissions, [&](const auto& mission) { return mission.second == id; });
}

} // namespace

void MissionService::Describe(Fields<MissionService>& fields) {
    fields.Add("m_iconDatabase", &MissionService::m_iconDatabase);
    fields.Add("m_npcDatabase", &MissionService::m_npcDatabase);
}

void MissionService::CreateInstance(BlimksSaveService* saveService) {
    auto* service = Instantiate<MissionService>(Prefab::Load("MissionService"));
    // Set by hand, since Describe does not list this field, and before SetInstance, so that the
    // shared instance already has its record.
    service->m_saveService = saveService;
    Scenes::KeepAcrossScenes(service->GetNode());
    SetInstance(service);
}

bool MissionService::IsMissionLevel(int levelIndex) const {
    return LevelMetaDatabase::IsMissionLevel(levelIndex);
}

std::optional<int> MissionService::GetNextMissionLevelIndex() const {
    const int lastCollected = m_saveService->GetPlayerData().levelIndexOfLastCollectedMissionReward;
    for (const LevelMetaData& level : LevelMetaDatabase::GetAllLevelMetaData()) {
        // Stopping here instead of skipping relies on the metadata being sorted by level, as does
        // returning the first match.
        if (level.levelIndex >= MaxPlayableLevel::MaxLevelNumber) {
            break;
        }
        if (level.isMissionLevel && level.levelIndex > lastCollected) {
            return level.levelIndex;
        }
    }
    return std::nullopt;
}

bool MissionService::HasCollectedLastMissionReward() const {
    const BlimksPlayerData& record = m_saveService->GetPlayerData();
    return record.levelIndexOfLastCollectedMissionReward >= record.highestLevelCompletedIndex;
}

void MissionService::SetMissionRewardCollected(int levelIndex) {
    // Overwrites without a comparison, so passing a lower index makes the missions after it due
    // again.
    m_saveService->GetPlayerData().levelIndexOfLastCollectedMissionReward = levelIndex;
}

std::string MissionService::GetNpcRewardForMission(int levelIndex) {
    // Indexes below 1 count as 1 and give Velvina. A story level returns here without touching the
    // cached draw.
    if (const std::string* character = StoryMissions.Find(std::max(levelIndex, VelvinaUnlockLevelIndex))) {
        return *character;
    }
    if (levelIndex != Preferences::GetInt(RolledLevelKey, NeverRolled)) {
        // The roll reads the previous cached reward to see whose turn it is, so it must finish
        // before the new one is stored. The level goes in last and marks the draw as made.
        Preferences::SetString(CachedRewardKey, RollForRandomNpc(Random::Of("missions")));
        Preferences::SetInt(RolledLevelKey, levelIndex);
    }
    return CachedReward();
}

std::string MissionService::RollForRandomNpc(RandomSource& random, const Ids& ownedNpcs) const {
    const auto candidates = GetPossibleBlimkRewards(ownedNpcs);
    // Past index 328, a chest follows a mission reward that was a known character. The turn is
    // read from the missions' cache even when another feature rolls.
    const bool isChestsTurn = m_saveService->GetPlayerData().highestLevelCompletedIndex > LastIndexWithoutChests &&
                              m_npcDatabase->HasBlimkData(CachedReward());
    return candidates.empty() || isChestsTurn ? std::string() : random.Pick(candidates);
}

std::vector<std::string> MissionService::GetPossibleBlimkRewards(const Ids& ownedNpcs) const {
    std::vector<std::string> ids;
    for (const BlimkData& blimk : m_npcDatabase->GetAllBlimks()) {
        if (blimk.isRainbowChestable && !IsStoryCharacter(blimk.id) && IsBlimkAllowedToBeRewarded(blimk.id) &&
            !ownedNpcs.contains(blimk.id)) {
            ids.push_back(blimk.id);
        }
    }
    return ids;
}

bool MissionService::IsBlimkAllowedToBeRewarded(std::string_view id) const {
    const BlimksPlayerData& record = m_saveService->GetPlayerData();
    const int highestLevelNumber = record.highestLevelCompletedIndex + 1;
    // An id that is not in the table is never held back. For JungleBruskBlimk, index 199 gives 200
    // <= 200 and holds it; index 200 lets it through, unless jungleLocation is on sale.
    return std::ranges::none_of(LocationCharacters, [&](const LocationCharacter& character) {
        return character.id == id && (highestLevelNumber <= character.keptBackThroughLevel ||
                                      record.NewLocationIdForSale == character.locationId);
    });
}

MissionService::Ids MissionService::GetUnlockedLocations() const {
    const auto& locations = m_saveService->GetPlayerData().UnlockedCollectionLocations;
    return {locations.begin(), locations.end()};
}

// The null test must come first, as the rest read the character. One of gender OTHER that is not
// among the creatures ends as Blimk.
MissionService::CaptiveLook MissionService::LookOf(const BlimkData* character) {
    if (character == nullptr ||
        (character->modelData.gender == NpcGender::OTHER && std::ranges::count(Creatures, character->id) > 0)) {
        return CaptiveLook::Chest;
    }
    if (character->modelData.gender == NpcGender::FEMALE) {
        return character->id == velvinaNpcId ? CaptiveLook::Velvina : CaptiveLook::Girl;
    }
    return CaptiveLook::Blimk;
}

std::string MissionService::GetMissionRewardIconId() {
    const auto levelIndex = GetNextMissionLevelIndex();
    if (!levelIndex) {
        return {};
    }
    return GetTrappedIconId(GetNpcRewardForMission(*levelIndex));
}

std::string MissionService::GetTrappedIconId(std::string_view npcId) const {
    // Indexed by CaptiveLook, so the order must follow the enum: Girl is 2 and gives
    // TrappedBlimkGirl.
    constexpr std::array ids{"RainbowChest", "TrappedVelvina", "TrappedBlimkGirl", "TrappedBlimk"};
    return ids.at(static_cast<std::size_t>(LookOf(m_npcDatabase->TryGetBlimkData(npcId))));
}

MissionService::CaptiveLook MissionService::GetCaptiveLook(int levelIndex) {
    return LookOf(m_npcDatabase->TryGetBlimkData(GetNpcRewardForMission(levelIndex)));
}

Sprite MissionService::GetCaptiveIcon(int levelIndex) {
    const BlimkData* character = m_npcDatabase->TryGetBlimkData(GetNpcRewardForMission(levelIndex));
    const CaptiveLook look = LookOf(character);
    // A character that the board draws in its own likeness is shown so here too.
    if (look != CaptiveLook::Chest) {
        // Not null here, because LookOf turns null into Chest.
        const std::string& atlas = character->modelData.spineAnimationData.textureAtlasName;
        // Without an atlas name or a portrait of that name, the bubble icon below is used.
        if (const Sprite portrait = Sprite::Find("Characters/Portraits/" + atlas); !atlas.empty() && portrait) {
            return portrait;
        }
    }
    // The chest of a reward is a bigger one than the captive.
    constexpr std::array ids{"TrappedChest", "TrappedVelvina", "TrappedBlimkGirl", "TrappedBlimk"};
    return m_iconDatabase->GetIcon(ids.at(static_cast<std::size_t>(look)));
}

Sprite MissionService::GetMissionRewardIcon() {
    return m_iconDatabase->GetIcon(GetMissionRewardIconId());
}

} // namespace Vektal
