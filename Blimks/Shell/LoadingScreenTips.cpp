/*
 * Chooses at random among the tips whose required level the player has reached and puts the
 * localized text on the loading screen. An empty tip stands for no choice, and its empty key also
 * hides the text's parent node. The level comes from the save record, so without a save service
 * there is no tip.
 */
#include "Blimks/Shell/LoadingScreenTips.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/Util/Random.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

void Tip::Describe(Fields<Tip>& fields) {
    fields.Add("key", &Tip::key);
    fields.Add("requiredLevel", &Tip::requiredLevel);
}

void LoadingScreenTips::Describe(Fields<LoadingScreenTips>& fields) {
    fields.Add("m_tips", &LoadingScreenTips::m_tips);
    fields.Add("m_tipsText", &LoadingScreenTips::m_tipsText);
}

void LoadingScreenTips::ShowRandomTip() {
    const std::string key = GetRandomTip().key.id;
    m_tipsText->SetText(Localization::GetText(key));
    m_tipsText->GetNode()->Parent()->SetActive(!key.empty());
}

Tip LoadingScreenTips::GetRandomTip() const {
    if (BlimksSaveService::Instance() == nullptr) {
        return {};
    }
    const int nextLevel = BlimksSaveService::Record().NextLevelNumber();
    std::vector<Tip> eligible;
    // With a next level of 12, a tip that requires 12 is eligible and one that requires 13 is not.
    std::ranges::copy_if(m_tips, std::back_inserter(eligible),
                         [&](const Tip& tip) { return !tip.key.id.empty() && tip.requiredLevel <= nextLevel; });
    return eligible.empty() ? Tip() : eligible[Random::Cosmetic().Index(eligible.size())];
}

} // namespace Vektal
