/*
 * Checks that day placeholders in content text become dates counted from a given moment, with
 * minutes and seconds cut off, and that malformed ones stay as written.
 */
#include "platform/Peers/DatedContent.h"

#include <gtest/gtest.h>

namespace Vektal {
namespace {

TEST(DatedContentTest, WritesDaysFromTodayAtTheWholeHour) {
    const DateTime now = DateTime(2026, 12, 29, 7, 42, 10, DateTimeKind::Utc);
    EXPECT_EQ(DatedContent::Expand(R"({"start": "{{days:-1}}", "end": "{{days:+3}}"})", now),
              R"({"start": "12-28-2026 07:00:00", "end": "01-01-2027 07:00:00"})");
    for (const char* kept : {"{{days:}}", "{{days:x}}", "{{days:+3", "{{other}}"}) {
        EXPECT_EQ(DatedContent::Expand(kept, now), kept);
    }
}

} // namespace
} // namespace Vektal
