/*
 * Moves the store's tables between encrypted files and the lists in memory. Two templates, Load
 * and Save, do the work for all row types, and each public method only picks the list, from which
 * the row type is deduced. Reading goes through decryption, parsing and conversion, and a list is
 * touched only after all three succeed.
 */
#include "Blimks/Store/StoreItemDatabase.h"

#include "engine/Core/Log.h"
#include "engine/Storage/Files.h"
#include "engine/Util/JsonRecord.h"
#include "services/Encryption/Encryption.h"

namespace Vektal {

namespace {

/// The rows of an encrypted {"data": [...]} file; none when it cannot be read as one.
template <class Row>
std::optional<std::vector<Row>> ReadRows(const std::filesystem::path& filename) {
    const auto text = Files::Read(filename);
    // A failed read skips decryption and ends in the same empty result, so one check covers both.
    const auto plain = text ? Encryption::TryDecrypt(*text) : std::nullopt;
    if (!plain) {
        Log::Warning("{} cannot be read or decrypted", filename.string());
        return std::nullopt;
    }
    // Parsing with exceptions turned off gives a discarded value for bad JSON, which the is_object
    // test below rejects.
    const Json json = Json::parse(*plain, nullptr, false);
    std::vector<Row> rows;
    // The order matters: "data" is looked up only once the value is known to be an object that has
    // it. Rows converted before a failure are dropped with the local vector.
    if (!json.is_object() || !json.contains("data") || !FromJson(json.at("data"), rows)) {
        Log::Warning("{} holds no table", filename.string());
        return std::nullopt;
    }
    return rows;
}

template <class Row>
bool Load(const std::filesystem::path& filename, std::vector<Row>& list) {
    auto rows = ReadRows<Row>(filename);
    if (rows) {
        // Replaces the old rows, never appends to them.
        list = std::move(*rows);
    }
    // Still true after the move above, since a moved-from optional keeps its has_value state.
    return rows.has_value();
}

template <class Row>
bool Save(const std::filesystem::path& filename, const std::vector<Row>& list) {
    // The inner braces make a key and value pair, so this builds an object with one "data" key,
    // the shape ReadRows expects.
    const Json json{{"data", ToJson(list)}};
    return Files::Write(filename, Encryption::Encrypt(json.dump()));
}

} // namespace

bool StoreItemDatabase::LoadIAPSKUsFromJson(const std::filesystem::path& filename) {
    return Load(filename, SkuList);
}

bool StoreItemDatabase::LoadIAPBundlePacksFromJson(const std::filesystem::path& filename) {
    return Load(filename, BundlePacksDataList);
}

bool StoreItemDatabase::LoadIAPCoinPacksFromJson(const std::filesystem::path& filename) {
    return Load(filename, CoinPacksDataList);
}

bool StoreItemDatabase::LoadCoinToBlimkberryConverterFromJson(const std::filesystem::path& filename) {
    return Load(filename, CoinConversionDataList);
}

bool StoreItemDatabase::SaveIAPSKUsToJson(const std::filesystem::path& filename) const {
    return Save(filename, SkuList);
}

bool StoreItemDatabase::SaveIAPBundlePacksToJson(const std::filesystem::path& filename) const {
    return Save(filename, BundlePacksDataList);
}

bool StoreItemDatabase::SaveIAPCoinPacksToJson(const std::filesystem::path& filename) const {
    return Save(filename, CoinPacksDataList);
}

bool StoreItemDatabase::SaveCoinToBlimkberryConverterToJson(const std::filesystem::path& filename) const {
    return Save(filename, CoinConversionDataList);
}

std::vector<std::string> StoreItemDatabase::GetSkuList() const {
    std::vector<std::string> skus;
    // Copies each id as it stands, with duplicates and empty ones kept.
    for (const NewIAPSKUsData& row : SkuList) {
        skus.push_back(row.sku);
    }
    return skus;
}

} // namespace Vektal
