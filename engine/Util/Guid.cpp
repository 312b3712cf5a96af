/*
 * Makes ids by laying out a name's MD5 digest as groups of 8, 4, 4, 4 and 12 hex digits; a fresh
 * id hashes random bytes or, in a simulated run, a text that can be repeated.
 */
#include "engine/Util/Guid.h"

#include "engine/Core/Engine.h"
#include "engine/Core/PerRun.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/SimulationRecord.h"

#include <fmt/format.h>

namespace Vektal::Guid {
namespace {

constexpr size_t ByteCount = 16;
PerRun<int> s_simulatedCount;

std::string NextName() {
    const auto& options = Engine::Options();
    if (!options.simulated) {
        return Crypto::RandomBytes(ByteCount);
    }
    // The spaces keep the numbers apart: "1 12" and "11 2" would otherwise both read "112".
    return fmt::format("{} {} {}", options.seed.value_or(0), SimulationRecord::Current().EarlierRuns(),
                       ++*s_simulatedCount);
}

} // namespace

std::string New() {
    return FromName(NextName());
}

std::string FromName(std::string_view name) {
    const std::string hex = Crypto::ToHex(Crypto::Md5(name));
    // The fixed "4" and "a" mark it as a random id (RFC 4122).
    return fmt::format("{}-{}-4{}-a{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(13, 3), hex.substr(17, 3),
                       hex.substr(20));
}

} // namespace Vektal::Guid
