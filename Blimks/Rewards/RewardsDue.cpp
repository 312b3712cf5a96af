/*
 * Keeps owed rewards as entries in the player's save record, looked up by id. `Owe` appends an
 * entry with its amounts already settled, `Show` and `Reward` read it without changing it, and
 * `Pay` removes it while granting its contents. The list lives in the record itself, so these
 * functions hold no copy of it, and a change lasts only once the record is saved.
 */
#include "Blimks/Rewards/RewardsDue.h"

#include "Blimks/Rewards/RewardActions.h"
#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "engine/Core/Log.h"
#include "engine/Util/Clock.h"
#include "model/Rewards/RewardData.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>

namespace Vektal {

namespace {

std::vector<RewardDue>* Due() {
    BlimksSaveService* saves = BlimksSaveService::Instance();
    return saves != nullptr ? &saves->GetPlayerData().rewardsDue : nullptr;
}

/// The reward with its amounts as drawn, so that the record keeps what the popup shows.
RewardData Fixed(const RewardData& reward) {
    // Only the pool and the tuples are carried over. A tuple with a range of 2 to 5 that rolled 3
    // is kept with quantity, minimum and maximum all 3, which leaves no other amount to draw
    // later.
    RewardData fixed;
    fixed.pool = reward.pool;
    for (const BoosterTouple& tuple : reward.boosters) {
        BoosterTouple kept = tuple;
        kept.quantity = tuple.GetRolledQuantity();
        kept.isQuantityRandom = false;
        kept.minQuantity = kept.maxQuantity = kept.quantity;
        kept.Roll(RewardDice());
        fixed.boosters.push_back(std::move(kept));
    }
    return fixed;
}

// Gives the end iterator when no entry matches. The result is valid only until the list next grows
// or shrinks.
auto Find(std::vector<RewardDue>& due, std::string_view id) {
    return std::ranges::find(due, id, &RewardDue::id);
}

} // namespace

// The tick count separates ids from different runs, and the counter separates those made within
// the same tick, as it grows with each call.
std::string RewardsDue::NewId(std::string_view giver) {
    static int made = 0;
    return fmt::format("{}:{}:{}", giver, Clock::UtcNow().Ticks(), ++made);
}

void RewardsDue::Owe(const std::string& id, const RewardData& reward, RewardSequenceType occasion, ChestType chest,
                     const std::function<void(BlimksPlayerData&)>& mark, std::optional<RewardSequenceType> shownAs) {
    BlimksSaveService* saves = BlimksSaveService::Instance();
    if (saves == nullptr) {
        Log::Error("The reward {} has no record to be kept in", id);
        return;
    }
    BlimksPlayerData& record = saves->GetPlayerData();
    if (Find(record.rewardsDue, id) != record.rewardsDue.end()) {
        return;
    }
    record.rewardsDue.push_back(
        {.id = id, .occasion = occasion, .shownAs = shownAs, .chest = chest, .reward = Fixed(reward)});
    // Runs after the entry is added and before the save, so that one save carries both.
    if (mark) {
        mark(record);
    }
    saves->Save(true);
}

bool RewardsDue::Pay(const std::string& id, std::string_view placed) {
    std::vector<RewardDue>* due = Due();
    const auto found = due != nullptr ? Find(*due, id) : std::vector<RewardDue>::iterator{};
    // The null test must come first: without a list, `found` is a blank iterator that may not be
    // compared.
    if (due == nullptr || found == due->end()) {
        Log::Warning("The reward {} is not due; it is not paid again", id);
        return false;
    }
    // Moved out before the erase, which destroys the entry that `found` points to.
    const RewardDue paid = std::move(*found);
    due->erase(found);
    if (RewardSystemService* rewards = RewardSystemService::Instance()) {
        rewards->UpdateRewardDataInInventory(paid.reward, paid.occasion);
    }
    // The grant takes the whole reward; only this copy, used for storage, loses the `NPCUnlock`
    // tuples whose id equals `placed`.
    RewardData stored = paid.reward;
    std::erase_if(stored.boosters, [placed](const BoosterTouple& tuple) {
        return !placed.empty() && tuple.booster == BoosterType::NPCUnlock && tuple.NPCID == placed;
    });
    RewardActions::StoreUnlockedItems(stored);
    BlimksSaveService::Instance()->Save(true);
    return true;
}

RewardData RewardsDue::Reward(const std::string& id) {
    std::vector<RewardDue>* due = Due();
    if (due == nullptr) {
        return {};
    }
    const auto found = Find(*due, id);
    return found != due->end() ? found->reward : RewardData{};
}

// Entries are appended and erased in place, so the front one has been due the longest.
std::string RewardsDue::First() {
    std::vector<RewardDue>* due = Due();
    return due != nullptr && !due->empty() ? due->front().id : std::string();
}

RewardSequencePopup* RewardsDue::Show(const std::string& id) {
    std::vector<RewardDue>* due = Due();
    const auto found = due != nullptr ? Find(*due, id) : std::vector<RewardDue>::iterator{};
    if (due == nullptr || found == due->end()) {
        return nullptr;
    }
    // A mission's chest, a daily gift, a chosen prize and the minimap's prize show the characters and decorations that
    // they bring; the others show their goods.
    const bool showCharacters =
        found->occasion == RewardSequenceType::MISSION || found->occasion == RewardSequenceType::BLIMKCOLLECTION ||
        found->occasion == RewardSequenceType::DAILYGIFT || found->occasion == RewardSequenceType::CHOOSEONEEVENT ||
        found->occasion == RewardSequenceType::MINIMAP;
    // `shownAs` changes only the look: the choice above and the grant in `Pay` go by `occasion`.
    return RewardSequencePopup::Open(found->reward, found->shownAs.value_or(found->occasion), found->chest,
                                     showCharacters);
}

} // namespace Vektal
