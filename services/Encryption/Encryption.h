#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vektal {

/// A message that is not Base64, is too short, is damaged, or was written under another key.
class DecryptionError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// AES-256-CBC under the setting "keys.encryption", for saves and downloaded tables. A message is a fresh 16-byte
/// vector followed by the cipher text. What is encrypted may be text or any bytes.
namespace Encryption {

/// The message in Base64.
std::string Encrypt(std::string_view unencrypted);
/// Throws `DecryptionError`.
std::string Decrypt(std::string_view encrypted);
/// None where `Decrypt` throws.
std::optional<std::string> TryDecrypt(std::string_view encrypted);

/// The message as raw bytes.
std::string EncryptStringToBytes(std::string_view unencrypted);
std::string DecryptBytesToString(std::string_view encrypted);

/// The bare cipher text, under a vector that the caller keeps.
std::string Encrypt(std::string_view buffer, std::string_view vector);
std::string Decrypt(std::string_view buffer, std::string_view vector);

} // namespace Encryption

namespace Hasher {

/// The SHA-512 digest in Base64.
std::string Hash(std::string_view thingToHash);

} // namespace Hasher

namespace StringCompression {

std::string Zip(std::string_view text);
/// None for anything but a whole gzip stream.
std::optional<std::string> Unzip(std::string_view bytes);

} // namespace StringCompression
} // namespace Vektal
