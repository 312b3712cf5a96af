/*
 * Encrypts and decrypts messages, and wraps hashing and gzip, which use no key. Encrypting seals
 * the bytes and then writes them as Base64; decrypting undoes the Base64, splits off the vector
 * and runs the cipher. The crypto calls report failure as an empty optional, which `Require` turns
 * into a `DecryptionError`. `TryDecrypt` goes round `Require` and so keeps the empty optional.
 */
#include "services/Encryption/Encryption.h"

#include "engine/Storage/Settings.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/Gzip.h"

namespace Vektal {
namespace {

constexpr size_t KeySize = 32;

std::string Key() {
    // The cipher would take a 16-byte key too, and quietly write saves that no other build can read.
    return Settings::GetBase64("keys.encryption", KeySize).substr(0, KeySize);
}

// Taken by value, so the bytes can be moved out instead of copied.
std::string Require(std::optional<std::string> bytes, const char* failure) {
    if (!bytes) {
        throw DecryptionError(failure);
    }
    return std::move(*bytes);
}

} // namespace

std::string Encryption::Encrypt(std::string_view unencrypted) {
    return Crypto::ToBase64(EncryptStringToBytes(unencrypted));
}

std::string Encryption::Decrypt(std::string_view encrypted) {
    return DecryptBytesToString(Require(Crypto::FromBase64(encrypted), "Not a valid Base64 string"));
}

std::optional<std::string> Encryption::TryDecrypt(std::string_view encrypted) {
    const auto message = Crypto::FromBase64(encrypted);
    return message ? Crypto::AesOpen(*message, Key()) : std::nullopt;
}

std::string Encryption::EncryptStringToBytes(std::string_view unencrypted) {
    return Crypto::AesSeal(unencrypted, Key());
}

std::string Encryption::DecryptBytesToString(std::string_view encrypted) {
    // A message of exactly 16 bytes would be a vector without cipher text, so it is refused too.
    // For a shorter one, `substr` below would throw `std::out_of_range` instead of a
    // `DecryptionError`.
    if (encrypted.size() <= Crypto::AesBlockSize) {
        throw DecryptionError("Not a valid encrypted string");
    }
    // The arguments come in the opposite order to the message: of 48 bytes, 16 to 47 are the
    // cipher text and 0 to 15 the vector.
    return Decrypt(encrypted.substr(Crypto::AesBlockSize), encrypted.substr(0, Crypto::AesBlockSize));
}

std::string Encryption::Encrypt(std::string_view buffer, std::string_view vector) {
    return Crypto::AesEncrypt(buffer, Key(), vector);
}

std::string Encryption::Decrypt(std::string_view buffer, std::string_view vector) {
    return Require(Crypto::AesDecrypt(buffer, Key(), vector), "The data is damaged, or was written under another key");
}

std::string Hasher::Hash(std::string_view thingToHash) {
    return Crypto::ToBase64(Crypto::Sha512(thingToHash));
}

std::string StringCompression::Zip(std::string_view text) {
    return Gzip::Compress(text);
}

std::optional<std::string> StringCompression::Unzip(std::string_view bytes) {
    return Gzip::Decompress(bytes);
}

} // namespace Vektal
