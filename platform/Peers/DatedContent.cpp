/*
 * Replaces the day markers in a text by dates counted from the given time, in one pass from left
 * to right.
 */
#include "platform/Peers/DatedContent.h"

#include <charconv>

namespace Vektal::DatedContent {

std::string Expand(std::string_view text, DateTime utcNow) {
    constexpr std::string_view Open = "{{days:";
    constexpr std::string_view Close = "}}";
    // Cut to the hour before any days are added: at 14:37 on 10 May, "{{days:0.5}}" gives 02:00:00
    // on 11 May.
    const DateTime hour = utcNow.Date().AddHours(utcNow.Hour());
    std::string expanded;
    size_t from = 0;
    while (true) {
        const size_t start = text.find(Open, from);
        const size_t end = start == std::string_view::npos ? start : text.find(Close, start);
        // With no further complete marker, the rest is copied as it stands.
        if (end == std::string_view::npos) {
            expanded.append(text.substr(from));
            return expanded;
        }
        expanded.append(text.substr(from, start - from));
        std::string_view number = text.substr(start + Open.size(), end - start - Open.size());
        // from_chars accepts a minus but no leading plus.
        if (!number.empty() && number.front() == '+') {
            number.remove_prefix(1);
        }
        double days = 0;
        const auto [rest, error] = std::from_chars(number.data(), number.data() + number.size(), days);
        // A number must fill the marker: "{{days:3x}}" is copied unchanged.
        if (error != std::errc() || rest != number.data() + number.size()) {
            expanded.append(text.substr(start, end + Close.size() - start));
        } else {
            expanded.append(hour.AddDays(days).ToString("MM-dd-yyyy HH:mm:ss"));
        }
        from = end + Close.size();
    }
}

} // namespace Vektal::DatedContent
