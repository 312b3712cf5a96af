/*
 * Runs each outside reader over shortened copies of its own samples and over its stored findings,
 * failing on a throw or a logged exception.
 */
#include "tests/Fuzz/Readers.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

using OutsideBytes = EngineTest;

TEST_F(OutsideBytes, CutShortOrOnceFoundByAFuzzerDoNoHarm) {
    constexpr std::size_t cuts = 16;
    AllowError("");
    for (const OutsideReader& reader : OutsideReaders()) {
        SCOPED_TRACE(reader.name);
        const auto samples = reader.samples();
        EXPECT_FALSE(samples.empty() || samples.front().empty()) << "a fuzzer would start from nothing";
        for (const std::string& sample : samples) {
            for (std::size_t cut = 0; cut <= cuts; ++cut) {
                // Multiplying before dividing spreads the cuts evenly: 100 bytes give prefixes of
                // 0, 6, 12 and so on up to the whole 100.
                EXPECT_NO_THROW(reader.read(std::string_view(sample).substr(0, sample.size() * cut / cuts)));
            }
        }
        // With an error code, a reader that has no findings folder gets an empty loop, not an
        // exception.
        std::error_code noFindings;
        const auto findings = Resources::ShareFolder() / "tests/Fuzz/Findings" / reader.name;
        for (const auto& file : std::filesystem::directory_iterator(findings, noFindings)) {
            EXPECT_NO_THROW(reader.read(Files::Read(file).value())) << file;
        }
    }
    // Checked after the loop, outside the trace, so a failure here names no reader.
    EXPECT_EQ(Logged("Exception in"), 0);
}

} // namespace
} // namespace Vektal
