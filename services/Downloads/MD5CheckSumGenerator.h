#pragma once

#include "engine/Storage/Files.h"

/// MD5 digests, as 32 hexadecimal digits in upper case.
namespace Vektal::MD5CheckSumGenerator {

[[nodiscard]] std::string CreateFromBytes(std::string_view bytes);
/// Of the text in ASCII, with "?" for every other character.
[[nodiscard]] std::string Create(std::string_view text);
/// A file that cannot be read is logged, and gives the digest of a fixed text.
[[nodiscard]] std::string CreateFromFile(const Files::Path& file);

} // namespace Vektal::MD5CheckSumGenerator
