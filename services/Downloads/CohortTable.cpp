/*
 * Keeps cells by row key and cohort name, so that Find needs no column numbers. Successive calls
 * of Lay build up one table, and rows absent from a later text keep their cells under the cohort
 * names of their own header.
 */
#include "services/Downloads/CohortTable.h"

namespace Vektal {

void CohortTable::Lay(const std::vector<Csv::Row>& lines, const RowKey& keyOf) {
    if (lines.empty()) {
        return;
    }
    m_header = lines.front();
    for (const Csv::Row& line : std::span(lines).subspan(1)) {
        // Without a keyOf function, the first cell itself is the key.
        const std::optional<std::string> key = line.empty() ? std::nullopt
                                               : keyOf      ? keyOf(line.front())
                                                            : std::optional(line.front());
        if (!key) {
            continue;
        }
        // Emptied first, so cells of the replaced row do not linger.
        auto& cells = m_rows[*key] = {};
        for (std::size_t column = 1; column < std::min(line.size(), m_header.size()); ++column) {
            if (!line[column].empty() && !m_header[column].empty()) {
                cells[m_header[column]] = line[column];
            }
        }
    }
}

std::optional<std::string> CohortTable::Find(const std::string& rowKey, const std::string& cohort,
                                             const std::string& fallbackCohort) const {
    const auto row = m_rows.find(rowKey);
    if (row == m_rows.end()) {
        return std::nullopt;
    }
    // An empty cell was never stored, so it too leads to the fallback cohort.
    for (const std::string& column : {cohort, fallbackCohort}) {
        if (const auto cell = row->second.find(column); cell != row->second.end()) {
            return cell->second;
        }
    }
    return std::nullopt;
}

} // namespace Vektal
