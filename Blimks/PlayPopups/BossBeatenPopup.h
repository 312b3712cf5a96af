#pragma once

#include "BubbleShooterFramework/Popups/ClosePopup.h"

namespace Vektal {

class ILevelData;
class Text;

/// A short notice that the boss has been beaten. It asks to be closed soon after it has appeared.
class BossBeatenPopup : public ClosePopup {
public:
    static constexpr float SecondsShown = 1.3f;

    static void Describe(Fields<BossBeatenPopup>& fields);

    void SetData(const ILevelData& levelData, int levelIndex, bool isInfinityMode, bool isMinimapLevel) const;

protected:
    void OnIntroEnd() override;

private:
    Ref<Text> m_promptText;
};

} // namespace Vektal
