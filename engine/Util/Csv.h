#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vektal::Csv {

using Row = std::vector<std::string>;

/// Splits comma-separated text into rows of cells, blank rows included. White space round the whole text, a byte-order
/// mark and all carriage returns are dropped; cells are not trimmed. A double quote switches quoting on or off anywhere
/// in a cell, and a doubled one inside quoting stands for itself.
std::vector<Row> Parse(std::string_view text);

} // namespace Vektal::Csv
