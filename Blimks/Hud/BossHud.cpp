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
    fields.Add("onHit", &BossHud::m_onHit);
}

void BossHud::SetUp(BlimksBubbleShooter& shooter) {
    GetNode()->SetActive(shooter.IsBossShooter());
    if (!shooter.IsBossShooter()) {
        return;
    }
    const bool isVorrask = shooter.GetLevelData()->gameMode == EnumName(GameMode::BossVorrask);
    m_vorraskImage->GetNode()->SetActive(isVorrask);
    m_skarnImage->GetNode()->SetActive(!isVorrask);
    for (ImageFillMeter* meter : m_bossLifeMeters) {
        meter->SetInitialValue(1);
    }
    shooter.BossLifeChanged.Add(this, &BossHud::HandleBossLifeChanged);
}

void BossHud::HandleBossLifeChanged(float life) {
    for (ImageFillMeter* meter : m_bossLifeMeters) {
        meter->SetFillAmount(life);
    }
    const float before = std::exchange(UserLevelStats::Current().bossLife, life);
    if (life < before) {
        m_onHit.Invoke();
    }
}

void BossHud::Begin() const {
    std::ranges::for_each(m_bossLifeMeters, [](ImageFillMeter* meter) { meter->Begin(); });
    m_vorraskImage->SetEnabled(true);
    m_skarnImage->SetEnabled(true);
}

void BossHud::Finish() const {
    std::ranges::for_each(m_bossLifeMeters, [](ImageFillMeter* meter) { meter->Finish(); });
    m_vorraskImage->SetEnabled(false);
    m_skarnImage->SetEnabled(false);
    GetNode()->SetActive(false);
}

} // namespace Vektal
