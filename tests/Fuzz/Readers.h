#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Vektal {

/// One way in for bytes that the game did not write itself. Whatever it is given, it may refuse it, but it may not
/// crash, hang or let an exception escape. All need a running engine.
struct OutsideReader {
    std::string name;
    /// Well-formed inputs, for a fuzzer to start from.
    std::vector<std::string> (*samples)();
    void (*read)(std::string_view bytes);
};

const std::vector<OutsideReader>& OutsideReaders();

} // namespace Vektal
