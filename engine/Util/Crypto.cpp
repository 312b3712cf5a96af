/*
 * Wraps OpenSSL's AES-CBC, digests and random bytes, and converts bytes to and from text. Binary
 * data travels in `std::string`, so keys, vectors and digests are raw bytes, not hex. Malformed
 * input to a decoder gives an empty optional, while a wrong key or vector size, or a failing
 * library, throws. `AesSeal` and `AesOpen` are a pair that carries the vector in front of the
 * message.
 */
#include "engine/Util/Crypto.h"

#include "engine/Util/Strings.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace Vektal::Crypto {
namespace {

constexpr size_t Aes128KeySize = 16;
constexpr size_t Aes256KeySize = 32;
constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

enum class Direction { Decrypt, Encrypt };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// OpenSSL takes these lengths as `int`, so a buffer has to stay within `INT_MAX` bytes.
int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

// Both directions share this. The key's length picks AES-128 or AES-256. A wrong size is a
// caller's mistake and throws; a failure inside OpenSSL, such as bad padding or a cut-off block
// when decrypting, returns nothing.
std::optional<std::string> RunAes(Direction direction, std::string_view input, std::string_view key,
                                  std::string_view vector) {
    if ((key.size() != Aes128KeySize && key.size() != Aes256KeySize) || vector.size() != AesBlockSize) {
        throw std::invalid_argument("AES needs a key of 16 or 32 bytes and a vector of 16");
    }
    // The deleter frees the context on each way out, including the early return.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const EVP_CIPHER* cipher = key.size() == Aes128KeySize ? EVP_aes_128_cbc() : EVP_aes_256_cbc();
    // Padding adds 1 to 16 bytes, so there is room for one more block: 5 bytes encrypt to 16, and
    // 16 to 32.
    std::string output(input.size() + AesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(vector), direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        return std::nullopt;
    }
    // `body` and `tail` are what the update and final steps wrote; the rest of the buffer is cut
    // off.
    output.resize(static_cast<size_t>(body) + static_cast<size_t>(tail));
    return output;
}

std::string Digest(std::string_view bytes, const EVP_MD* algorithm) {
    std::string digest(static_cast<size_t>(EVP_MD_get_size(algorithm)), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, algorithm, nullptr)) {
        throw std::runtime_error("The digest is not available");
    }
    return digest;
}

} // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view vector) {
    // `value()` throws if the cipher fails, so a caller never gets an empty result in place of an
    // encrypted one.
    return RunAes(Direction::Encrypt, plain, key, vector).value();
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector) {
    return RunAes(Direction::Decrypt, cipher, key, vector);
}

std::string AesSeal(std::string_view plain, std::string_view key) {
    // A fresh vector for each message makes equal texts under one key come out different. It is
    // needed again to decrypt, so it goes in front: 5 bytes of text become 16 + 16.
    const std::string vector = RandomBytes(AesBlockSize);
    return vector + AesEncrypt(plain, key, vector);
}

std::optional<std::string> AesOpen(std::string_view message, std::string_view key) {
    // Even an empty text seals to 32 bytes, because padding fills a block, so a message with
    // nothing after the vector cannot be whole.
    if (message.size() <= AesBlockSize) {
        return std::nullopt;
    }
    return AesDecrypt(message.substr(AesBlockSize), key, message.substr(0, AesBlockSize));
}

std::string Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}

std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

std::string Sha512(std::string_view bytes) {
    return Digest(bytes, EVP_sha512());
}

std::string ToHex(std::string_view bytes) {
    // `In` makes the bytes unsigned, so FF prints as "ff" and not as a negative number. Each byte
    // takes two digits: 0A is "0a".
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::string ToBase64(std::string_view bytes) {
    // Every 3 bytes, or part of them, become 4 digits, and `EVP_EncodeBlock` also writes a closing
    // zero. For 4 bytes that is 8 + 1; the resize then drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<size_t>(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes))));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return Strings::Blanks.find(c) != std::string_view::npos; });
    const std::string digits = Strings::TrimEnd(packed, "=");
    const size_t padding = packed.size() - digits.size();
    // What passes is whole groups of four, with at most two "=" and those at the end. An "="
    // further in stays in `digits` and fails the alphabet check.
    if (packed.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(Base64Digits) != std::string::npos) {
        return std::nullopt;
    }
    std::string bytes(packed.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Out(bytes), In(packed), Length(packed));
    // `EVP_DecodeBlock` writes a zero byte for each "=". "QQ==" decodes to 3 bytes, and removing 2
    // leaves "A".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // Compared with 1, because `RAND_bytes` can report failure as -1 as well as 0.
    if (RAND_bytes(Out(bytes), Length(bytes)) != 1) {
        throw std::runtime_error("The system gives no random bytes");
    }
    return bytes;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // The sizes have to match first, since `CRYPTO_memcmp` reads that many bytes from both. Its
    // time does not depend on where the contents differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace Vektal::Crypto
