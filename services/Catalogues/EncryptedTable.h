#pragma once

#include "engine/Storage/Files.h"
#include "engine/Util/JsonRecord.h"
#include "services/Encryption/Encryption.h"

namespace Vektal {

/// The form in which tables are downloaded: a JSON array of rows, encrypted. For source files only.
namespace EncryptedTable {

/// None if the plain text is not an array. Throws `DecryptionError`.
template <class Row>
std::optional<std::vector<Row>> Read(std::string_view encrypted) {
    const auto json = ParseJson(Encryption::Decrypt(encrypted));
    std::vector<Row> rows;
    return json && json->is_array() && FromJson(*json, rows) ? std::optional(std::move(rows)) : std::nullopt;
}

/// None for any kind of damage.
template <class Row>
std::optional<std::vector<Row>> TryRead(std::string_view encrypted) {
    try {
        return Read<Row>(encrypted);
    } catch (const DecryptionError&) {
        return std::nullopt;
    }
}

template <class Row>
bool Write(const Files::Path& file, const std::vector<Row>& rows) {
    return Files::Write(file, Encryption::Encrypt(ToJsonText(ToJson(rows))));
}

} // namespace EncryptedTable

} // namespace Vektal
