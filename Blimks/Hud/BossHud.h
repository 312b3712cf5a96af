#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class BlimksBubbleShooter;
class Image;
class ImageFillMeter;

/// The boss's face and life. It hides its node in any other level.
class BossHud : public Component {
public:
    static void Describe(Fields<BossHud>& fields);

    void SetUp(BlimksBubbleShooter& shooter);
    void HandleBossLifeChanged(float life);
    void Begin() const;
    void Finish() const;

private:
    [[nodiscard]] std::array<Image*, 3> Faces() const { return {m_vorraskImage, m_skarnImage, m_kravikImage}; }

    std::vector<Ref<ImageFillMeter>> m_bossLifeMeters;
    Ref<Image> m_vorraskImage;
    Ref<Image> m_skarnImage;
    Ref<Image> m_kravikImage;
    Event<> m_onHit;
};

} // namespace Vektal
