#pragma once

#include "Blimks/Events/ChooseOne/ChooseOneEventData.h"
#include "engine/Core/Component.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vektal {

class RandomSource;

/// Whether a run of the choose-one event is in progress. Only `InActive` and `Active` are ever set.
enum class ChooseOneEventState { InActive = 0, Active = 1, Fail = 2, Completed = 3 };
DESCRIBE_ENUM(ChooseOneEventState, InActive, Active, Fail, Completed);

/// One run of the choose-one event: stages of rolls, each roll one box opened, which holds a reward or a bomb. The
/// first two boxes of a run are always safe; the second character's rolls are always safe and draw from the weighted
/// tiers; a retry after a bomb draws a safe roll. Nothing of a run is saved: a run left without claiming is lost.
///
/// The popup drives it: `StartEvent`; per box it reads `bombRoll` and `rollReward`; then `ThereAreMoreRolls` and
/// `NextRoll`, or after a bomb `GetActualRetryData` and `RetryRoll(true)`; at the end `EndEvent`.
class ChooseOneEventController : public Component {
public:
    /// A box that holds a character the player already owns, when no other character is left to give.
    static constexpr int OwnedCharacterCoins = 900;

    static void Describe(Fields<ChooseOneEventController>& fields);

    /// Takes a (re)loaded definition: no run, no decoys, and the day window of starts is renewed in the record.
    void Init(const ChooseOneEventData& data);
    void StartEvent();
    void NextRoll();
    /// A safe roll after a bomb; `addRetry` counts it toward the retry price.
    void RetryRoll(bool addRetry);
    /// Moves on to the next roll; false (and the run over) after the last roll of the last stage.
    bool ThereAreMoreRolls();
    void EndEvent();
    void CompleteEvent();

    [[nodiscard]] bool IsOrvaneRoll() const;
    /// Draws whether the current ordinary roll is a bomb.
    [[nodiscard]] bool IsBombRoll();
    [[nodiscard]] bool GetBombResult() const { return bombRoll; }
    /// The price of the next retry of this run: the last entry once past the end; none without prices.
    [[nodiscard]] std::optional<ChooseOneEventRetryData> GetActualRetryData() const;
    [[nodiscard]] const ChooseOneEventData* GetCurrentEvent() const;
    /// None past the end of the run.
    [[nodiscard]] const ChooseOneEventStageData* GetCurrentStage() const;
    [[nodiscard]] const ChooseOneEventRollData* GetCurrentStageRoll() const;

    void GenerateRoll(bool bombDefuse);
    void GenerateFakeRoll();
    /// A copy of a random element: its amount multiplied unless it is a character, and a character that the player
    /// owns is exchanged for one not owned (or coins when none is left). Empty for an empty list.
    [[nodiscard]] RewardElementData GenerateRollReward(const std::vector<RewardElementData>& list, int multiplier);
    /// Appends one decoy drawn from the list.
    void GenerateFakeRollRewards(const std::vector<RewardElementData>& list, int multiplier);
    /// The ids of every character and decoration that the player has.
    [[nodiscard]] std::set<std::string> GetOwnedNpcs() const;

    /// The source of the draws; the game's shared one unless a test sets its own.
    void SetRandomSource(RandomSource* random) { m_random = random; }

    int currentStageIndex = 0;
    int currentRollIndex = 0;
    int retriesUsed = 0;
    ChooseOneEventState state = ChooseOneEventState::InActive;
    RewardElementData rollReward;
    std::vector<RewardElementData> fakeRollRewards;
    bool bombRoll = false;
    std::optional<ChooseOneEventData> currentEvent;

private:
    [[nodiscard]] RandomSource& Rng() const;
    [[nodiscard]] const std::vector<RewardElementData>* WeightedTier(const ChooseOneEventRewardData& weights);

    RandomSource* m_random = nullptr;
};

} // namespace Vektal
