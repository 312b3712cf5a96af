#include "Blimks/Events/ChooseOne/ChooseOneEventData.h"

#include "engine/Core/Log.h"
#include "engine/Util/JsonRecord.h"
#include "services/Encryption/Encryption.h"

#include <algorithm>

namespace Vektal {

namespace {

template <NamedEnum E>
bool IsNamed(E value) {
    const auto& values = EnumTableOf(value).Values();
    return std::ranges::find(values, static_cast<long long>(value)) != values.end();
}

bool IsKnownPrice(const ChooseOneEventRetryData& price) {
    return IsNamed(price.type) && price.cost >= 0;
}

bool IsKnownReward(const RewardElementData& reward) {
    return IsNamed(reward.type) && reward.amount >= 0;
}

/// Why the definition cannot be played; empty when it can.
std::string Fault(const ChooseOneEventData& data) {
    for (const ChooseOneEventStageData& stage : data.stages) {
        if (stage.rolls.empty()) {
            return "a stage without rolls";
        }
        const ChooseOneEventRewardData& weights = stage.rewardConfiguration;
        if (weights.commonPercentage < 0 || weights.uncommonPercentage < 0 || weights.rarePercentage < 0) {
            return "a negative tier weight";
        }
        if (stage.commonRewardsAmount < 0 || stage.nonCommonRewardAmount < 0 || stage.rareRewardAmount < 0) {
            return "a negative number of decoys";
        }
        if (std::ranges::any_of(stage.rolls, [](const ChooseOneEventRollData& roll) {
                return roll.bombPercentage < 0 || roll.bombPercentage > 100;
            })) {
            return "a bomb chance outside 0 to 100";
        }
    }
    if (!std::ranges::all_of(data.tryCostList, IsKnownPrice) || !std::ranges::all_of(data.continueCostList, IsKnownPrice)) {
        return "an unknown price type or a negative price";
    }
    for (const auto* table : {&data.commonRewardTable, &data.uncommonRewardTable, &data.rareRewardTable}) {
        if (!std::ranges::all_of(table->rewards, IsKnownReward)) {
            return "an unknown reward type or a negative amount";
        }
    }
    return {};
}

} // namespace

std::optional<ChooseOneEventData> ChooseOneEventData::FromPlainJson(std::string_view text) {
    const auto json = ParseJson(text);
    if (!json || !json->is_object()) {
        Log::Warning("The choose-one event is not a JSON object; the one in use stays.");
        return std::nullopt;
    }
    ChooseOneEventData data;
    if (!FromJson(*json, data)) {
        Log::Warning("The choose-one event has fields of the wrong kind; the one in use stays.");
        return std::nullopt;
    }
    if (const std::string fault = Fault(data); !fault.empty()) {
        Log::Warning("The choose-one event has {}; the one in use stays.", fault);
        return std::nullopt;
    }
    return data;
}

std::optional<ChooseOneEventData> ChooseOneEventData::FromEncrypted(std::string_view encrypted) {
    return FromPlainJson(Encryption::Decrypt(encrypted));
}

std::optional<ChooseOneEventRetryData> ChooseOneEventData::TryCost(int startsToday) const {
    if (tryCostList.empty()) {
        return std::nullopt;
    }
    const auto last = static_cast<int>(tryCostList.size()) - 1;
    return tryCostList[static_cast<size_t>(std::clamp(startsToday, 0, last))];
}

} // namespace Vektal
