#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/OrderedMap.h"

#include <optional>

namespace Vektal {

class Data;
struct LoadContext;

/// Every text that the player reads, by id: the tables "Texts/*.csv", with the columns Key, English and one for each
/// further language. In a cell, "\n" is a line break and "{name}" a parameter.
namespace Terms {

using Parameters = OrderedMap<std::string, std::string>;

inline constexpr std::string_view FallbackLanguage = "English";

/// Raised after the language has changed, or a table has been added.
inline Event<> LanguageChanged;

[[nodiscard]] bool Has(std::string_view id);
/// In the current language, or in English where that has none; null for an unknown id.
[[nodiscard]] const std::string* Find(std::string_view id);
[[nodiscard]] const std::string* Find(std::string_view id, std::string_view language);
/// With its parameters filled in. An unknown id is logged as an error and stands for itself.
[[nodiscard]] std::string Get(std::string_view id, const Parameters& parameters = {});
/// Replaces each "{name}" that has a value, and leaves other braces alone.
[[nodiscard]] std::string Fill(std::string_view text, const Parameters& parameters);
/// Sorted.
[[nodiscard]] std::vector<std::string> Ids();

/// The columns' names, English first.
[[nodiscard]] const std::vector<std::string>& Languages();
[[nodiscard]] const std::string& Language();
/// A language without a column reads as English.
void SetLanguage(std::string language);
/// Joins one more table for this run; its cells win over those already there.
/// With `wanted`, only the rows whose ids it accepts.
void AddTable(std::string_view csv, const std::function<bool(std::string_view)>& wanted = {});
/// Changes whenever any text may have.
[[nodiscard]] int Revision();

} // namespace Terms

/// A field that holds a text's id, which must exist; or nothing.
struct TextId {
    [[nodiscard]] std::string Get(const Terms::Parameters& parameters = {}) const { return Terms::Get(id, parameters); }

    std::string id;
};

void ReadValue(const Data& data, TextId& value, const LoadContext& context);

} // namespace Vektal
