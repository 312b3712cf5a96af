#pragma once

#include "engine/Core/Enum.h"
#include "engine/Text/Terms.h"

#include <filesystem>

namespace Vektal {

class IDownloadManager;

/// Chooses the language, keeps the engine's `Terms` up to date with downloaded tables, and writes numbers as the
/// language does. The built-in texts are there from the start, in English until `CreateInstance` has run.
class Localization {
public:
    enum class Language { English, French, Italian, German, Spanish, Dutch, LATAM, Portuguese, Meow, UNDEFINED };
    friend DESCRIBE_ENUM(Language, English, French, Italian, German, Spanish, Dutch, LATAM, Portuguese, Meow,
                         UNDEFINED);

    /// Without a download manager, only the built-in texts are used.
    static void CreateInstance(IDownloadManager* downloadManager);

    /// In the current language unless another is named. An unknown id gives a space and the id; an empty one, nothing.
    [[nodiscard]] static std::string GetText(std::string_view id, std::string_view selectedLanguage = {});
    [[nodiscard]] static bool HasTextId(std::string_view id) { return !id.empty() && Terms::Has(id); }

    /// "1,234,567". Every count of coins, stars or score that the player reads is written by this, unless its place
    /// has a form of its own.
    [[nodiscard]] static std::string ConvertInt(int amount);
    /// A price in coins, after the coin's picture: "<sprite name=Coin>1,100".
    [[nodiscard]] static std::string ConvertCoinPrice(int coins) { return "<sprite name=Coin>" + ConvertInt(coins); }
    /// In a numeric format such as "N2".
    [[nodiscard]] static std::string ConvertFloat(float amount, std::string_view format);
    /// From 100,000 on, a short form: "150.00K", "1,234.5K", "123.46M".
    [[nodiscard]] static std::string ConvertLargeInt(int amount);

    [[nodiscard]] static const std::string& GetLanguage() { return Terms::Language(); }
    /// `English` for a language that is no member.
    [[nodiscard]] static Language GetLanguageEnum();
    /// "Spanish" becomes "LATAM" on a Latin American device. The choice is not stored.
    static void SetLanguage(std::string newLanguage);
    static void SetLanguage(Language language) { SetLanguage(EnumName(language)); }
    [[nodiscard]] static const std::vector<std::string>& GetActiveLanguages() { return Terms::Languages(); }

    /// Lays a table over the texts. False if the file is missing or empty.
    static bool AddKeysFromLocalFile(const std::filesystem::path& fullFilePath);

    /// Raised when the language changes and when a table has been added.
    static inline Event<>& LanguageChangeEvent = Terms::LanguageChanged;
};

} // namespace Vektal
