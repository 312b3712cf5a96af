/*
 * Runs the steps of a grant around a list of transaction ids: records the id, hands over the
 * goods, saves, and takes both back when the save fails. New ids enter through `Add`, also on
 * reading and merging, which keeps the list free of empty and repeated ids.
 */
#include "model/Store/GrantedTransactions.h"

#include "engine/Util/JsonRecord.h"

#include <algorithm>

namespace Vektal {

GrantedTransactions::Outcome GrantedTransactions::GrantOnce(std::string_view transactionId, const Grant& grant) {
    if (Has(transactionId)) {
        return Outcome::GrantedBefore;
    }
    // The id goes in first, so that whatever writes the goods writes it too.
    const bool recorded = Add(transactionId);
    grant.goods();
    if (grant.save()) {
        return Outcome::Granted;
    }
    // An empty id was not recorded, so only the goods are undone.
    if (recorded) {
        std::erase(m_ids, transactionId);
    }
    grant.undo();
    return Outcome::NotSaved;
}

bool GrantedTransactions::Has(std::string_view transactionId) const {
    return !transactionId.empty() && std::ranges::find(m_ids, transactionId) != m_ids.end();
}

bool GrantedTransactions::Add(std::string_view transactionId) {
    if (transactionId.empty() || Has(transactionId)) {
        return false;
    }
    m_ids.emplace_back(transactionId);
    return true;
}

GrantedTransactions GrantedTransactions::Union(GrantedTransactions first, const GrantedTransactions& second) {
    for (const std::string& id : second.m_ids) {
        first.Add(id);
    }
    return first;
}

Json GrantedTransactions::ToJson() const {
    return Vektal::ToJson(m_ids);
}

bool GrantedTransactions::FromJson(const Json& json) {
    // Read into a local, so that a failed read leaves the old list in place.
    std::vector<std::string> ids;
    if (!Vektal::FromJson(json, ids)) {
        return false;
    }
    m_ids.clear();
    for (const std::string& id : ids) {
        Add(id);
    }
    return true;
}

} // namespace Vektal
