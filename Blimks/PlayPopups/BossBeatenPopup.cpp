#include "Blimks/PlayPopups/BossBeatenPopup.h"

#include "BubbleShooterFramework/Levels/GameMode.h"
#include "BubbleShooterFramework/Levels/ILevelData.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"

namespace Vektal {

void BossBeatenPopup::Describe(Fields<BossBeatenPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_promptText", &BossBeatenPopup::m_promptText);
}

void BossBeatenPopup::SetData(const ILevelData& levelData, int /*levelIndex*/, bool /*isInfinityMode*/,
                              bool /*isMinimapLevel*/) const {
    if (!GameModeUtils::IsBossGameMode(levelData.gameMode)) {
        m_promptText->SetId("BOSS_BEATEN_DESCRIPTION");
        return;
    }
    // The boss whom the level fought, as its art and its HUD show it, whatever the level's mission.
    m_promptText->SetId(GameModeUtils::ForBoss<std::string>(GameModeUtils::BossOf(levelData.gameMode),
                                                            "Vorrask_Defeated", "Skarn_Defeated", "Kravik_Defeated"));
}

void BossBeatenPopup::OnIntroEnd() {
    ClosePopup::OnIntroEnd();
    CallAfter(SecondsShown, [this] { DispatchCloseEvent(); });
}

} // namespace Vektal
