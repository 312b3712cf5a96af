#pragma once

#include "BubbleShooterFramework/Levels/GameMode.h"
#include "engine/Core/Node.h"

namespace Vektal {

class BossAnimationController;

/// The place in a gameplay scene where the boss appears. Only boss levels pay for loading one.
class BossAnimationLoader : public Component {
public:
    using Boss = GameModeUtils::Boss;
    using LoadedCallback = std::function<void(BossAnimationController*)>;

    static void Describe(Fields<BossAnimationLoader>& fields);

    /// The callback gets null if there is no such boss, and at once if another load is under way.
    void LoadBossAnimation(LoadedCallback finished, Boss boss);
    /// Null until one has loaded.
    [[nodiscard]] BossAnimationController* BossAnim() const;

    void OnDisable() override;

private:
    Routine LoadBossAnimationRoutine(LoadedCallback finished, Boss boss);
    [[nodiscard]] const std::string& PathOf(Boss boss) const;

    std::string m_vorraskResourcesPath = "BossAnims/Vorrask";
    std::string m_skarnResourcesPath = "BossAnims/Skarn";
    std::string m_kravikResourcesPath = "BossAnims/Kravik";

    bool m_currentlyLoading = false;
    Ref<BossAnimationController> m_bossAnimationController;
};

} // namespace Vektal
