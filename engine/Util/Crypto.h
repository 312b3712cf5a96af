#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Ciphers, digests and encodings. Bytes travel in strings, here and throughout the engine.
namespace Vektal::Crypto {

inline constexpr size_t AesBlockSize = 16;

/// AES in CBC mode with PKCS#7 padding. The key has 16 or 32 bytes and the vector 16, else std::invalid_argument.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view vector);
/// None when the length or the padding is wrong.
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector);

/// A whole message: a fresh vector, then the cipher text.
std::string AesSeal(std::string_view plain, std::string_view key);
std::optional<std::string> AesOpen(std::string_view message, std::string_view key);

/// Raw digests; see `ToHex` and `ToBase64`.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string Sha512(std::string_view bytes);

/// In lower case.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
/// White space is ignored; padding is required.
std::optional<std::string> FromBase64(std::string_view text);

/// Unpredictable, whatever the run's seed.
std::string RandomBytes(size_t count);
/// Takes the same time wherever the two differ: for checking signatures and keys.
bool SecretsEqual(std::string_view a, std::string_view b);

} // namespace Vektal::Crypto
