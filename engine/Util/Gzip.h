#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vektal::Gzip {

inline constexpr size_t DefaultSizeLimit = size_t{64} << 20;

std::string Compress(std::string_view bytes);
/// None for anything but a whole gzip stream, and for one that unpacks to more than the limit.
std::optional<std::string> Decompress(std::string_view bytes, size_t sizeLimit = DefaultSizeLimit);

} // namespace Vektal::Gzip
