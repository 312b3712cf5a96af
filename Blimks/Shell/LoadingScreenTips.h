#pragma once

#include "BubbleShooterFramework/Loading/LoadingScreenLoader.h"
#include "engine/Text/Terms.h"

namespace Vektal {

class Text;

struct Tip {
    static void Describe(Fields<Tip>& fields);

    TextId key;
    int requiredLevel = -1;
};

/// Puts one of the tips that the player is ready for on the loading screen, or hides the box around its text.
class LoadingScreenTips : public Component, public ILoadingScreenTips {
public:
    static void Describe(Fields<LoadingScreenTips>& fields);

    void ShowRandomTip() override;
    /// Without a key if none is eligible.
    [[nodiscard]] Tip GetRandomTip() const;

private:
    std::vector<Tip> m_tips;
    Ref<Text> m_tipsText;
};

} // namespace Vektal
