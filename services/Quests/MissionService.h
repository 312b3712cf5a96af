#pragma once

#include "engine/Core/Singleton.h"
#include "engine/Render/Sprite.h"

#include <set>

namespace Vektal {

class BlimkDatabase;
class BlimksSaveService;
struct BlimkData;
class IconDatabase;
class RandomSource;

/// Knows which level is the next mission, and whom winning it rescues. It lives for the run.
class MissionService : public Component, public Singleton<MissionService> {
public:
    static constexpr const char* velvinaNpcId = "Velvina";
    static constexpr const char* bruskBlimkNpcId = "BruskBlimk";
    static constexpr const char* quilloBlimkNpcId = "QuilloBlimk";
    static constexpr const char* tumbelBlimkNpcId = "TumbelBlimk";
    static constexpr const char* beachTovikBlimkId = "BeachTovikBlimk";
    static constexpr const char* winterVelvinaId = "WinterVelvina";
    static constexpr const char* jungleBruskBlimkId = "JungleBruskBlimk";
    static constexpr const char* theatreTumbelBlimkId = "TheatreTumbelBlimk";
    static constexpr const char* moonAlienBlimkId = "MoonAlienBlimk";

    static constexpr int VelvinaUnlockLevelIndex = 1;
    static constexpr int BruskUnlockLevelIndex = 9;
    static constexpr int QuilloUnlockLevelIndex = 19;
    static constexpr int TumbelUnlockLevelIndex = 24;

    using Ids = std::set<std::string>;

    /// How a captive is drawn: a chest stands for no character, and for those without a Blimk's body.
    enum class CaptiveLook { Chest, Velvina, Girl, Blimk };
    static CaptiveLook LookOf(const BlimkData* character);

    static void Describe(Fields<MissionService>& fields);
    static void CreateInstance(BlimksSaveService* saveService);

    [[nodiscard]] bool IsMissionLevel(int levelIndex) const;
    /// The first playable mission whose reward has not been collected.
    [[nodiscard]] std::optional<int> GetNextMissionLevelIndex() const;
    [[nodiscard]] bool HasNextMission() const { return GetNextMissionLevelIndex().has_value(); }
    [[nodiscard]] bool HasCollectedLastMissionReward() const;
    /// The caller saves.
    void SetMissionRewardCollected(int levelIndex);

    /// Empty when it gives a rainbow chest. A drawn character holds for its level, also across restarts; it is drawn
    /// from the missions' own stream.
    std::string GetNpcRewardForMission(int levelIndex);
    /// Empty when no character is due. Drawn from the stream of the feature that asks.
    [[nodiscard]] std::string RollForRandomNpc(RandomSource& random, const Ids& ownedNpcs = {}) const;
    [[nodiscard]] std::vector<std::string> GetPossibleBlimkRewards(const Ids& ownedNpcs = {}) const;
    /// The character of a later location is kept back until the player nears it, and while that location is on sale.
    [[nodiscard]] bool IsBlimkAllowedToBeRewarded(std::string_view id) const;
    /// None: a mission may give a character that the player has.
    [[nodiscard]] Ids GetOwnedNpcs() const { return {}; }
    [[nodiscard]] Ids GetUnlockedLocations() const;

    /// Empty when no mission is left.
    std::string GetMissionRewardIconId();
    /// The icon id of that character in its bubble, or of the rainbow chest for one without a Blimk's body.
    [[nodiscard]] std::string GetTrappedIconId(std::string_view npcId) const;
    Sprite GetMissionRewardIcon();
    /// The captive that a level holds, whose reward it is; the popups and the HUD show it as the board does.
    CaptiveLook GetCaptiveLook(int levelIndex);
    Sprite GetCaptiveIcon(int levelIndex);

private:
    Ref<IconDatabase> m_iconDatabase;
    Ref<BlimkDatabase> m_npcDatabase;
    Ref<BlimksSaveService> m_saveService;
};

} // namespace Vektal
