/*
 * Draws what the boxes of a choose-one run hold and tracks how far the run has come. The stage and
 * roll indices pick an entry of the loaded definition; GenerateRoll turns it into bombRoll and
 * rollReward, and GenerateFakeRoll adds the stage's decoys. ThereAreMoreRolls only moves the
 * position, so NextRoll has to follow it to draw the new box. Init must come before StartEvent, or
 * there is no stage to draw from. The getters return pointers into currentEvent, which must not be
 * kept across another Init.
 */
#include "Blimks/Events/ChooseOne/ChooseOneEventController.h"

#include "engine/Core/Log.h"
#include "engine/Data/Fields.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Random.h"
#include "services/Quests/MissionService.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>

namespace Vektal {

// Covers the position, the retries and the bomb flag; the state, the drawn rewards and the
// definition are left out.
void ChooseOneEventController::Describe(Fields<ChooseOneEventController>& fields) {
    fields.Add("currentStageIndex", &ChooseOneEventController::currentStageIndex);
    fields.Add("currentRollIndex", &ChooseOneEventController::currentRollIndex);
    fields.Add("retriesUsed", &ChooseOneEventController::retriesUsed);
    fields.Add("bombRoll", &ChooseOneEventController::bombRoll);
}

// The set source is held as a bare pointer and not owned here, so it must outlive its use by the
// controller.
RandomSource& ChooseOneEventController::Rng() const {
    return m_random != nullptr ? *m_random : Random::Of("events");
}

// Ends a run by its state alone: the indices and the retry count keep their values until
// StartEvent sets them to 0. Without a player record the definition is still taken, and only the
// upkeep of the day window is skipped.
void ChooseOneEventController::Init(const ChooseOneEventData& data) {
    currentEvent = data;
    state = ChooseOneEventState::InActive;
    fakeRollRewards.clear();
    BlimksPlayerData* record = BlimksSaveService::RecordIfAny();
    if (record == nullptr) {
        return;
    }
    // The stored start is the device's local date; the window closes a day later on the UTC clock, as it always has.
    if (record->lastTimeChooseOneEventPlayer == -1) {
        // No start is stored, so the count of starts goes back to 0 with it.
        record->retryTimesChooseOneEvent = 0;
    } else if (record->lastTimeChooseOneEventPlayer + TimeSpan::TicksPerDay < Clock::UtcNow().Ticks()) {
        record->lastTimeChooseOneEventPlayer = -1;
        record->retryTimesChooseOneEvent = 0;
    }
    BlimksSaveService::Instance()->Save(false);
}

void ChooseOneEventController::StartEvent() {
    currentStageIndex = 0;
    currentRollIndex = 0;
    retriesUsed = 0;
    state = ChooseOneEventState::Active;
    NextRoll();
}

void ChooseOneEventController::NextRoll() {
    // GenerateFakeRoll only appends and avoids what is already in the list, so the last box's
    // decoys have to go first.
    fakeRollRewards.clear();
    rollReward = {};
    GenerateRoll(false);
    GenerateFakeRoll();
    Log::Info("Choose-one stage {} roll {}{}: {}", currentStageIndex, currentRollIndex, IsOrvaneRoll() ? " (free)" : "",
              bombRoll ? std::string("bomb") : fmt::format("{} x{}", EnumName(rollReward.type), rollReward.amount));
}

void ChooseOneEventController::RetryRoll(bool addRetry) {
    if (addRetry) {
        ++retriesUsed;
    }
    // True skips the bomb draw and takes the weighted tiers, so even a roll with a bomb chance of
    // 100 comes out without a bomb.
    GenerateRoll(true);
    GenerateFakeRoll();
}

bool ChooseOneEventController::ThereAreMoreRolls() {
    const ChooseOneEventStageData* stage = GetCurrentStage();
    if (stage == nullptr) {
        return true;
    }
    // With stages of 3 and 2 rolls, stage 0 roll 2 is a last roll and leads to stage 1 roll 0;
    // stage 1 roll 1 ends the run and leaves the position where it is.
    const bool lastRoll = currentRollIndex + 1 >= static_cast<int>(stage->rolls.size());
    if (lastRoll && currentStageIndex + 1 >= static_cast<int>(currentEvent->stages.size())) {
        state = ChooseOneEventState::InActive;
        return false;
    }
    if (lastRoll) {
        ++currentStageIndex;
        currentRollIndex = 0;
    } else {
        ++currentRollIndex;
    }
    return true;
}

void ChooseOneEventController::EndEvent() {
    state = ChooseOneEventState::InActive;
}

void ChooseOneEventController::CompleteEvent() {
    state = ChooseOneEventState::InActive;
}

bool ChooseOneEventController::IsOrvaneRoll() const {
    const ChooseOneEventRollData* roll = GetCurrentStageRoll();
    return roll != nullptr && roll->freeBombRoll;
}

// Draws anew on each call, so two calls for the same box can disagree. GenerateRoll keeps its one
// draw in bombRoll, which is the value to read afterwards.
bool ChooseOneEventController::IsBombRoll() {
    // Comes before the draw, so rolls 0 and 1 of the first stage ignore their bomb chance and use
    // up no random number.
    if (currentStageIndex == 0 && currentRollIndex < 2) {
        return false;
    }
    const ChooseOneEventRollData* roll = GetCurrentStageRoll();
    return roll != nullptr && Rng().Range(0, 100) < roll->bombPercentage;
}

std::optional<ChooseOneEventRetryData> ChooseOneEventController::GetActualRetryData() const {
    if (!currentEvent || currentEvent->continueCostList.empty()) {
        return std::nullopt;
    }
    // With three prices, retriesUsed 0 gives the first and 5 is held to index 2, the last. The
    // check for an empty list above keeps this from becoming -1.
    const auto last = static_cast<int>(currentEvent->continueCostList.size()) - 1;
    return currentEvent->continueCostList[static_cast<size_t>(std::clamp(retriesUsed, 0, last))];
}

const ChooseOneEventData* ChooseOneEventController::GetCurrentEvent() const {
    return currentEvent ? &*currentEvent : nullptr;
}

const ChooseOneEventStageData* ChooseOneEventController::GetCurrentStage() const {
    if (!currentEvent || currentStageIndex < 0 || currentStageIndex >= static_cast<int>(currentEvent->stages.size())) {
        return nullptr;
    }
    return &currentEvent->stages[static_cast<size_t>(currentStageIndex)];
}

const ChooseOneEventRollData* ChooseOneEventController::GetCurrentStageRoll() const {
    const ChooseOneEventStageData* stage = GetCurrentStage();
    if (stage == nullptr || currentRollIndex < 0 || currentRollIndex >= static_cast<int>(stage->rolls.size())) {
        return nullptr;
    }
    return &stage->rolls[static_cast<size_t>(currentRollIndex)];
}

// Picks a tier by its share of the summed weights. With weights 70, 25 and 5, a draw of 80 is not
// below 70 but is below 95, so the uncommon list is returned. The list belongs to currentEvent.
const std::vector<RewardElementData>* ChooseOneEventController::WeightedTier(const ChooseOneEventRewardData& weights) {
    const std::array<std::pair<const std::vector<RewardElementData>*, int>, 3> tiers{{
        {&currentEvent->commonRewardTable.rewards, weights.commonPercentage},
        {&currentEvent->uncommonRewardTable.rewards, weights.uncommonPercentage},
        {&currentEvent->rareRewardTable.rewards, weights.rarePercentage},
    }};
    int total = 0;
    for (const auto& tier : tiers) {
        total += std::max(tier.second, 0);
    }
    // With no weight above zero there is nothing to draw; GenerateRoll then leaves the reward
    // empty.
    if (total <= 0) {
        return nullptr;
    }
    const int drawn = Rng().Range(0, total);
    int running = 0;
    for (const auto& [list, weight] : tiers) {
        running += std::max(weight, 0);
        if (drawn < running) {
            return list;
        }
    }
    return nullptr;
}

void ChooseOneEventController::GenerateRoll(bool bombDefuse) {
    const ChooseOneEventStageData* stage = GetCurrentStage();
    const ChooseOneEventRollData* roll = GetCurrentStageRoll();
    // Both results are cleared before the position is checked, so a position outside the
    // definition leaves an empty box and not the last one's content.
    bombRoll = false;
    rollReward = {};
    if (stage == nullptr || roll == nullptr) {
        return;
    }
    const std::vector<RewardElementData>* list = nullptr;
    if (roll->freeBombRoll || bombDefuse) {
        list = WeightedTier(stage->rewardConfiguration);
    } else {
        bombRoll = IsBombRoll();
        // An ordinary roll draws from the common table alone; the stage's tier weights count only
        // for free rolls and retries.
        list = &currentEvent->commonRewardTable.rewards;
    }
    if (list != nullptr) {
        // Drawn on a bomb too, where it is not won.
        rollReward = GenerateRollReward(*list, stage->rewardConfiguration.multiplier);
    }
}

void ChooseOneEventController::GenerateFakeRoll() {
    const ChooseOneEventStageData* stage = GetCurrentStage();
    if (stage == nullptr) {
        return;
    }
    const int multiplier = stage->rewardConfiguration.multiplier;
    const std::array<std::pair<const std::vector<RewardElementData>*, int>, 3> draws{{
        {&currentEvent->commonRewardTable.rewards, stage->commonRewardsAmount},
        {&currentEvent->uncommonRewardTable.rewards, stage->nonCommonRewardAmount},
        {&currentEvent->rareRewardTable.rewards, stage->rareRewardAmount},
    }};
    // Amounts of 2, 1 and 0 add two common decoys and one uncommon. They are compared with each
    // other but not with rollReward, so a decoy can look like the prize.
    for (const auto& [list, count] : draws) {
        for (int i = 0; i < count; ++i) {
            GenerateFakeRollRewards(*list, multiplier);
        }
    }
}

RewardElementData ChooseOneEventController::GenerateRollReward(const std::vector<RewardElementData>& list,
                                                               int multiplier) {
    if (list.empty()) {
        return {};
    }
    // A copy, so that multiplying the amount does not change the definition that later rolls draw
    // from.
    RewardElementData reward = list[Rng().Index(list.size())];
    if (reward.npcId.empty()) {
        reward.amount *= multiplier;
        return reward;
    }
    const std::set<std::string> owned = GetOwnedNpcs();
    if (!owned.contains(reward.npcId)) {
        return reward;
    }
    const MissionService* missions = MissionService::Instance();
    // The owned ids are passed along so that the exchange can leave them out. Only the id is
    // replaced below; type and amount stay those of the drawn element.
    std::string other = missions != nullptr ? missions->RollForRandomNpc(Rng(), owned) : std::string();
    if (other.empty()) {
        // This amount is fixed: the stage's multiplier is not applied to it.
        return {BoosterType::CoinsSingle, OwnedCharacterCoins, {}};
    }
    reward.npcId = std::move(other);
    return reward;
}

void ChooseOneEventController::GenerateFakeRollRewards(const std::vector<RewardElementData>& list, int multiplier) {
    if (list.empty()) {
        return;
    }
    // The boxes look better with different decoys: from a random start, the first that is not shown yet (or the start
    // when every one is).
    const size_t start = Rng().Index(list.size());
    // The index wraps round: in a list of 3 with start 2, the steps try elements 2, 0 and 1.
    auto decoy = [&](size_t index) {
        RewardElementData reward = list[index % list.size()];
        if (reward.npcId.empty()) {
            reward.amount *= multiplier;
        }
        return reward;
    };
    for (size_t step = 0; step < list.size(); ++step) {
        RewardElementData candidate = decoy(start + step);
        // Compared after multiplying, as the list holds multiplied amounts. Type, amount and id
        // must all match, so the same type with another amount counts as different.
        if (std::ranges::find(fakeRollRewards, candidate) == fakeRollRewards.end()) {
            fakeRollRewards.push_back(std::move(candidate));
            return;
        }
    }
    fakeRollRewards.push_back(decoy(start));
}

// Reads the record afresh for each draw, so a character gained since the last box counts as owned.
// Without a record no character does.
std::set<std::string> ChooseOneEventController::GetOwnedNpcs() const {
    const BlimksPlayerData* record = BlimksSaveService::RecordIfAny();
    if (record == nullptr) {
        return {};
    }
    const std::vector<std::string> owned = record->GetOwnedNpcs();
    return {owned.begin(), owned.end()};
}

} // namespace Vektal
