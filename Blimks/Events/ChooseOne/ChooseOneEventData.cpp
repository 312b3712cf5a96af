/*
 * Turns the text of an event definition into a checked ChooseOneEventData, or into nothing.
 * FromEncrypted decrypts and hands over to FromPlainJson, so both forms take the same path: parse,
 * read the fields, then check the ranges in Fault. A definition is accepted whole or not at all.
 * The controller multiplies amounts and adds weights without checking for overflow, so it depends
 * on the limits kept here.
 */
#include "Blimks/Events/ChooseOne/ChooseOneEventData.h"

#include "Blimks/Rewards/RewardSystemService.h"
#include "engine/Core/Log.h"
#include "engine/Util/JsonRecord.h"
#include "services/Encryption/Encryption.h"

#include <algorithm>

namespace Vektal {

namespace {

/// Bounds that keep a multiplied amount and a sum of weights within an int.
constexpr int MaxAmount = 1'000'000;
// Together with MaxAmount this allows at most 1,000,000 times 1000, which is 1,000,000,000 and
// below the 2,147,483,647 that a 32-bit int can hold. Raising either limit means doing this sum
// again.
constexpr int MaxMultiplier = 1000;
// Three tiers at this weight add up to 3,000,000, far within an int.
constexpr int MaxWeight = 1'000'000;
constexpr int MaxDecoys = 100;

template <NamedEnum E>
bool IsNamed(E value) {
    // An enum variable can hold a number that none of its names has, so the value is looked up
    // among the described ones.
    const auto& values = EnumTableOf(value).Values();
    return std::ranges::find(values, static_cast<long long>(value)) != values.end();
}

// A cost of 0 is accepted.
bool IsKnownPrice(const ChooseOneEventRetryData& price) {
    return IsNamed(price.type) && price.cost >= 0 && price.cost <= MaxAmount;
}

/// A prize the reward service would refuse is shown in its box and then lost at the claim, so it is no prize.
bool IsKnownReward(const RewardElementData& reward) {
    return IsNamed(reward.type) && RewardSystemService::Grants(reward.type) && reward.amount >= 0 &&
           reward.amount <= MaxAmount;
}

bool IsWeight(int weight) {
    return weight >= 0 && weight <= MaxWeight;
}

/// Why the definition cannot be played; empty when it can.
std::string Fault(const ChooseOneEventData& data) {
    // Returns at the first fault, stages before prices before rewards, so the log names one even
    // when there are several. A definition without any stages passes;
    // ChooseOneEventManager::IsEventActiveAndEnable then reports the event as off.
    for (const ChooseOneEventStageData& stage : data.stages) {
        // Without rolls the stage would have no current roll, and GenerateRoll could only give an
        // empty box.
        if (stage.rolls.empty()) {
            return "a stage without rolls";
        }
        const ChooseOneEventRewardData& weights = stage.rewardConfiguration;
        if (!IsWeight(weights.commonPercentage) || !IsWeight(weights.uncommonPercentage) ||
            !IsWeight(weights.rarePercentage)) {
            return "a tier weight below 0 or above a million";
        }
        if (weights.multiplier < 0 || weights.multiplier > MaxMultiplier) {
            return "a multiplier below 0 or above 1000";
        }
        // Each box shows one decoy; a few more do no harm, thousands would only take time.
        for (const int decoys : {stage.commonRewardsAmount, stage.nonCommonRewardAmount, stage.rareRewardAmount}) {
            if (decoys < 0 || decoys > MaxDecoys) {
                return "a number of decoys below 0 or above 100";
            }
        }
        if (std::ranges::any_of(stage.rolls, [](const ChooseOneEventRollData& roll) {
                return roll.bombPercentage < 0 || roll.bombPercentage > 100;
            })) {
            return "a bomb chance outside 0 to 100";
        }
    }
    if (!std::ranges::all_of(data.tryCostList, IsKnownPrice) ||
        !std::ranges::all_of(data.continueCostList, IsKnownPrice)) {
        return "an unknown price type, or a price below 0 or above a million";
    }
    for (const auto* table : {&data.commonRewardTable, &data.uncommonRewardTable, &data.rareRewardTable}) {
        if (!std::ranges::all_of(table->rewards, IsKnownReward)) {
            return "a reward type that the village does not give, or an amount below 0 or above a million";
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
    JsonReader reader;
    // A single skipped field rejects the whole text, so a half-read event cannot replace the one
    // in use.
    if (!reader.Read(*json, data) || !reader.Skipped().empty()) {
        Log::Warning("The choose-one event has fields of the wrong kind ({}); the one in use stays.",
                     fmt::join(reader.Skipped(), ", "));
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
    // With four prices, 0 starts give the first, 2 give the third, and 7 are held to index 3, the
    // last. A negative number gives the first.
    return tryCostList[static_cast<size_t>(std::clamp(startsToday, 0, last))];
}

} // namespace Vektal
