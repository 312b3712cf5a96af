/*
 * Shows the boss's face and life for the length of a boss level. `SetUp` picks the face, fills the
 * meters and subscribes to the shooter, whose life changes then drive the meters, the level's
 * statistics and the hit event. In other levels it stops after hiding the node, so no life change
 * arrives.
 */
#include "Blimks/Hud/BossHud.h"

#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "BubbleShooterFramework/Levels/GameMode.h"
#include "BubbleShooterFramework/Meters/FillMeters.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "publisher/LevelStats/UserLevelStats.h"

namespace Vektal {

void BossHud::Describe(Fields<BossHud>& fields) {
    fields.Add("m_bossLifeMeters", &BossHud::m_bossLifeMeters);
    fields.Add("m_VorraskImage", &BossHud::m_vorraskImage);
    fields.Add("m_SkarnImage", &BossHud::m_skarnImage);
    fields.Add("m_KravikImage", &BossHud::m_kravikImage);
    fields.Add("onHit", &BossHud::m_onHit);
}

void BossHud::SetUp(BlimksBubbleShooter& shooter) {
    GetNode()->SetActive(shooter.IsBossShooter());
    if (!shooter.IsBossShooter()) {
        return;
    }
    const Image* face = GameModeUtils::ForBoss(GameModeUtils::BossOf(shooter.GetLevelData()->gameMode),
                                               m_vorraskImage.Get(), m_skarnImage.Get(), m_kravikImage.Get());
    for (Image* image : Faces()) {
        image->GetNode()->SetActive(image == face);
    }
    for (ImageFillMeter* meter : m_bossLifeMeters) {
        meter->SetInitialValue(1);
    }
    shooter.BossLifeChanged.Add(this, &BossHud::HandleBossLifeChanged);
}

void BossHud::HandleBossLifeChanged(float life) {
    for (ImageFillMeter* meter : m_bossLifeMeters) {
        meter->SetFillAmount(life);
    }
    // The exchange stores the new life and hands back the old one, so only a drop counts as a hit:
    // 0.8 to 0.6 fires the event, while an equal or higher life doesn't.
    const float before = std::exchange(UserLevelStats::Current().bossLife, life);
    if (life < before) {
        m_onHit.Invoke();
    }
}

void BossHud::Begin() const {
    std::ranges::for_each(m_bossLifeMeters, [](ImageFillMeter* meter) { meter->Begin(); });
    // This enables all three images, yet only the chosen face shows, because `SetUp` left the
    // other two nodes inactive.
    std::ranges::for_each(Faces(), [](Image* face) { face->SetEnabled(true); });
}

void BossHud::Finish() const {
    std::ranges::for_each(m_bossLifeMeters, [](ImageFillMeter* meter) { meter->Finish(); });
    std::ranges::for_each(Faces(), [](Image* face) { face->SetEnabled(false); });
    GetNode()->SetActive(false);
}

} // namespace Vektal
