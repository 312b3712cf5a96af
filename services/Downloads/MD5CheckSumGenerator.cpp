/*
 * Makes MD5 digests from bytes, text or a file's contents. Every route ends in the byte version,
 * and only text is altered before it gets there.
 */
#include "services/Downloads/MD5CheckSumGenerator.h"

#include "engine/Core/Log.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/Strings.h"

namespace Vektal::MD5CheckSumGenerator {

std::string CreateFromBytes(std::string_view bytes) {
    return Strings::ToUpper(Crypto::ToHex(Crypto::Md5(bytes)));
}

std::string Create(std::string_view text) {
    constexpr char32_t LastAscii = 0x7f;
    std::string ascii;
    // This goes by characters, not bytes: "é" takes two bytes in UTF-8 but becomes a single "?".
    for (const char32_t character : Strings::ToCodePoints(text)) {
        ascii += character <= LastAscii ? static_cast<char>(character) : '?';
    }
    return CreateFromBytes(ascii);
}

std::string CreateFromFile(const Files::Path& file) {
    if (const auto bytes = Files::Read(file)) {
        return CreateFromBytes(*bytes);
    }
    Log::Error("MD5 - CreateFromFile({}) - has failed.  {}", file.string(),
               Files::Exists(file) ? "File cannot be opened." : "File was not found.");
    // A failed read still gives a digest of the usual form, not an empty string.
    return Create("Error has occured.");
}

} // namespace Vektal::MD5CheckSumGenerator
