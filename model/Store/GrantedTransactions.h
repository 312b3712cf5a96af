#pragma once

#include "engine/Util/JsonFwd.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vektal {

/// The store transactions whose goods a player record holds. It lives in the record, so the id of a transaction is
/// written in the same save as its goods; a purchase that the store hands over again (after a crash before it was
/// confirmed, or on the player's other device) then pays nothing. docs/saves.md has the rule.
class GrantedTransactions {
public:
    enum class Outcome {
        /// The goods are in the record, and the record is saved with them.
        Granted,
        /// The record had them already, and is unchanged.
        GrantedBefore,
        /// The record could not be saved, and is as it was before.
        NotSaved
    };

    /// The steps of handing a paid purchase over to the record that keeps this list.
    struct Grant {
        /// Puts the goods into the record, in memory only: nothing in it may save.
        std::function<void()> goods;
        /// Writes the record whole, this list with it; false when the save keeps what it held.
        std::function<bool()> save;
        /// Puts the record back as it was before `goods`.
        std::function<void()> undo;
    };

    /// Hands the goods of a transaction over at most once. Confirm the purchase to the store unless the outcome is
    /// `NotSaved`: then it comes again, and is granted when a save works. A purchase without an id is granted each
    /// time.
    Outcome GrantOnce(std::string_view transactionId, const Grant& grant);

    [[nodiscard]] bool Has(std::string_view transactionId) const;
    /// Those of both copies of one player's record.
    [[nodiscard]] static GrantedTransactions Union(GrantedTransactions first, const GrantedTransactions& second);

    /// A list of ids, in the order of their grants.
    [[nodiscard]] Json ToJson() const;
    bool FromJson(const Json& json);

    bool operator==(const GrantedTransactions&) const = default;

private:
    /// False when it is there already.
    bool Add(std::string_view transactionId);

    std::vector<std::string> m_ids;
};

} // namespace Vektal
