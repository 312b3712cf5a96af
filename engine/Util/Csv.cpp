#include "engine/Util/Csv.h"

#include "engine/Util/Strings.h"

namespace Vektal::Csv {

std::vector<Row> Parse(std::string_view text) {
    text = Strings::TrimView(Strings::WithoutByteOrderMark(text));
    if (text.empty()) {
        return {};
    }
    std::vector<Row> rows{Row(1)};
    bool quoted = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (quoted && text.substr(at, 2) == "\"\"") {
            rows.back().back() += text[++at];
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            rows.back().emplace_back();
        } else if (c == '\n' && !quoted) {
            rows.emplace_back(1);
        } else if (c != '\r') {
            rows.back().back() += c;
        }
    }
    return rows;
}

} // namespace Vektal::Csv
