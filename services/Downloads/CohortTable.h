#pragma once

#include "engine/Util/Csv.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Vektal {

/// A downloaded table of numbers that differ by player cohort: a header that names a cohort above each column after
/// the first, and a row for each thing that the first column names.
class CohortTable {
public:
    /// The key of a row, from its first cell; none to skip the row.
    using RowKey = std::function<std::optional<std::string>(const std::string&)>;

    /// Lays the rows over those that the table has, each replacing the row of its key. A cell is kept when both it and
    /// its header are not empty; cells past the header are left out. The header becomes the text's.
    void Lay(const std::vector<Csv::Row>& lines, const RowKey& keyOf = {});

    /// The row's cell of the cohort, or else of `fallbackCohort`; none when the row has neither.
    [[nodiscard]] std::optional<std::string> Find(const std::string& rowKey, const std::string& cohort,
                                                  const std::string& fallbackCohort) const;
    [[nodiscard]] const Csv::Row& Header() const { return m_header; }
    [[nodiscard]] bool IsEmpty() const { return m_rows.empty(); }

private:
    Csv::Row m_header;
    std::map<std::string, std::map<std::string, std::string>> m_rows;
};

} // namespace Vektal
