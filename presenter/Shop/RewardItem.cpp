/*
 * Draws what a bundle holds: coins go to an item of their own, the rest is spread over a row, and
 * each item finds its picture by the reward's key. The row shows everything or nothing, so that
 * part of a bundle does not pass for the whole.
 */
#include "presenter/Shop/RewardItem.h"

#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/Util/Strings.h"

namespace Vektal {

void RewardItem::Describe(Fields<RewardItem>& fields) {
    fields.Add("icon", &RewardItem::m_icon);
    fields.Add("amountText", &RewardItem::m_amountText);
}

void RewardItem::Setup(std::string_view key, Vec2 range) {
    const auto* kind = HubScriptableObject::Get<MissionRewardList>()->LoadMissionRewardDataById(key);
    if (kind == nullptr) {
        Log::Warning("RewardItem: {} not found", key);
        return;
    }
    m_icon->SetSprite(kind->Icon);
    // A pack's amount has a form of its own, written plainly in every language ("14000"), unlike balances and scores.
    m_amountText->SetText(Strings::FromFloat(range.y));
}

void RewardController::Describe(Fields<RewardController>& fields) {
    fields.Add("rewardItems", &RewardController::rewardItems);
}

void SetupBundleRewards(RewardItem* coins, const RewardController* boosters,
                        const std::vector<RewardVector2List>& rewards) {
    // Without a coin item the whole setup is skipped, boosters included.
    if (coins == nullptr) {
        return;
    }
    std::vector<RewardVector2List> others;
    for (const RewardVector2List& reward : rewards) {
        if (reward.Key->IsCoins()) {
            coins->Setup(reward.Key->dataName, reward.Value);
        } else {
            others.push_back(reward);
        }
    }
    if (boosters == nullptr) {
        return;
    }
    // Three rewards in a row of four fill three items and hide the fourth; five in a row of four
    // give 0, which hides them all.
    const std::size_t shown = others.size() <= boosters->rewardItems.size() ? others.size() : 0;
    for (std::size_t i = 0; i < boosters->rewardItems.size(); ++i) {
        RewardItem& item = *boosters->rewardItems[i];
        // A spare item would promise something that the bundle does not hold.
        item.GetNode()->SetActive(i < shown);
        if (i < shown) {
            item.Setup(others[i].Key->dataName, others[i].Value);
        }
    }
}

} // namespace Vektal
