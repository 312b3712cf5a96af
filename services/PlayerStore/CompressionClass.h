#pragma once

#include "engine/Util/Gzip.h"
#include "engine/Util/JsonRecord.h"

/// Records as gzip-compressed JSON.
namespace Vektal::CompressionClass {

template <class T>
std::string CompressToJson(const T& data) {
    return Gzip::Compress(ToJsonText(ToJson(data)));
}

/// None unless all of it converts: a record with a hole in it must not pass for a whole one.
template <class T>
std::optional<T> DecompressFromJson(std::string_view compressedData) {
    const auto json = ParseJson(Gzip::Decompress(compressedData).value_or(""));
    JsonReader reader;
    T data{};
    const bool whole = json && reader.Read(*json, data) && reader.Skipped().empty();
    return whole ? std::optional<T>(std::move(data)) : std::nullopt;
}

} // namespace Vektal::CompressionClass
