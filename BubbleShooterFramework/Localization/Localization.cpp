/*
 * Picks the language at startup, lays text tables over `Terms` and writes numbers in the style of
 * the language. `CreateInstance` first sets the system language, then adds the cinematic table of
 * an earlier run, and last requests fresh tables, at once or when the manager reports that it is
 * initialized. A finished download goes through `AddKeysFromLocalFile` into `Terms`, where
 * `GetText` looks ids up. The number style is a term as well, so the formatting keeps no state of
 * its own.
 */
#include "BubbleShooterFramework/Localization/Localization.h"

#include "BubbleShooterFramework/Localization/LocaleGetter.h"
#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Csv.h"
#include "engine/Util/Format.h"
#include "engine/Util/Strings.h"

namespace Vektal {

namespace {

constexpr const char* GameFilename = "Localization.csv";
constexpr const char* CinemaFilename = "ApprovalLocalization.csv";
constexpr std::string_view BuiltInCinemaTable = "Texts/ApprovalLocalization.csv";
constexpr std::string_view CultureId = "Numerical";

// The locale is lowercased before both tests, so "es-MX" becomes "es-mx" and its remainder "mx" is
// found, while "es-ES" leaves "es", which is not in the list.
bool IsLatinAmerican(const std::string& locale) {
    static constexpr std::array<std::string_view, 20> countries{"ar", "bo", "cl", "co", "cr", "cu", "do",
                                                                "ec", "gt", "hn", "mx", "ni", "pa", "pe",
                                                                "pr", "py", "sv", "us", "uy", "ve"};
    constexpr std::string_view prefix = "es-";
    const std::string code = Strings::ToLower(locale);
    return code.starts_with(prefix) && std::ranges::count(countries, code.substr(prefix.size())) > 0;
}

// The culture's name is itself a text of the current language. If the term is missing, or
// `ForCulture` gives nothing for it, the default style is used.
NumberStyle CurrentNumberStyle() {
    const std::string* culture = Terms::Find(CultureId);
    return (culture != nullptr ? NumberStyle::ForCulture(*culture) : std::nullopt).value_or(NumberStyle{});
}

/// The cinematic texts of an earlier run's download take the place of the built-in ones, but not of the game's own.
void AddEarlierCinemaDownload(const IDownloadManager& downloads) {
    const auto path = downloads.GetDownloadedFilePath(CinemaFilename);
    const auto table = path ? Files::Read(*path) : std::nullopt;
    if (!table) {
        return;
    }
    std::set<std::string, std::less<>> cinemaIds;
    for (const Csv::Row& row : Csv::Parse(Resources::ReadText(BuiltInCinemaTable).value_or(""))) {
        // An empty row has no first cell, so `front()` must not be called on it.
        if (!row.empty()) {
            cinemaIds.insert(row.front());
        }
    }
    // An id passes if the built-in cinematic table lists it or if no text has it yet. An id that
    // is already there and not cinematic keeps its present text.
    Terms::AddTable(*table, [&](std::string_view id) { return cinemaIds.contains(id) || !Terms::Has(id); });
}

void TryDownloadFromCDN(IDownloadManager* downloads) {
    // The handler is added before the requests below, so that a result raised during
    // `RequestDownload` would not be missed.
    downloads->DownloadResultEvent.Add([downloads](const std::string& fileName, bool isSuccessful) {
        if (isSuccessful && (fileName == GameFilename || fileName == CinemaFilename)) {
            Localization::AddKeysFromLocalFile(downloads->GetDownloadedFilePath(fileName).value_or(""));
        }
    });
    for (const char* fileName : {GameFilename, CinemaFilename}) {
        if (!downloads->IsDownloadedAndUpToDate(fileName)) {
            downloads->RequestDownload(fileName);
        }
    }
}

} // namespace

void Localization::CreateInstance(IDownloadManager* downloadManager) {
    SetLanguage(LocaleGetter::SystemLanguage());
    if (downloadManager != nullptr) {
        AddEarlierCinemaDownload(*downloadManager);
    }
    // Tests the language as `SetLanguage` left it, so on a Latin American device it is "LATAM",
    // not "Spanish", that must be among the active ones.
    if (std::ranges::count(GetActiveLanguages(), GetLanguage()) == 0) {
        SetLanguage(Language::English);
    }
    if (downloadManager == nullptr) {
        return;
    }
    if (downloadManager->IsInitialized()) {
        TryDownloadFromCDN(downloadManager);
    } else {
        downloadManager->InitializedEvent.Add([downloadManager] { TryDownloadFromCDN(downloadManager); });
    }
}

std::string Localization::GetText(std::string_view id, std::string_view selectedLanguage) {
    if (id.empty()) {
        return {};
    }
    const std::string* text = selectedLanguage.empty() ? Terms::Find(id) : Terms::Find(id, selectedLanguage);
    return text != nullptr ? *text : fmt::format(" {}", id);
}

std::string Localization::ConvertInt(int amount) {
    return FormatNumber(amount, "N0", CurrentNumberStyle());
}

std::string Localization::ConvertFloat(float amount, std::string_view format) {
    return FormatNumber(amount, format, CurrentNumberStyle());
}

std::string Localization::ConvertLargeInt(int amount) {
    constexpr float thousand = 1000;
    constexpr float tenThousand = 10'000;
    constexpr int shortenedFrom = 100'000;
    if (amount < shortenedFrom) {
        return ConvertInt(amount);
    }
    float value = static_cast<float>(amount) / thousand;
    char suffix = 'K';
    // `value` is already in thousands here, so millions begin at 100,000,000: 123,456,789 becomes
    // 123,456.789 and then 123.456789, written "123.46M".
    if (value >= shortenedFrom) {
        value /= thousand;
        suffix = 'M';
    }
    // Longer numbers lose their last decimal, and then the other one with its separator.
    std::string text = ConvertFloat(value, "N2");
    // Both terms apply from 10,000 on. With English separators, 1234.5 gives "1,234.50" and loses
    // one character, "1,234.5"; 12345.67 gives "12,345.67" and loses three, "12,345". Cutting by
    // count relies on "N2" ending in a separator of one character and two decimals.
    text.resize(text.size() - (value >= thousand ? 1 : 0) - (value >= tenThousand ? 2 : 0));
    return text + suffix;
}

Localization::Language Localization::GetLanguageEnum() {
    return ParseEnum<Language>(GetLanguage()).value_or(Language::English);
}

void Localization::SetLanguage(std::string newLanguage) {
    if (newLanguage == GetLanguage()) {
        return;
    }
    // The replacement comes after the comparison above, so asking for "Spanish" while "LATAM" is
    // current still goes through to `Terms`.
    if (newLanguage == EnumName(Language::Spanish) && IsLatinAmerican(LocaleGetter::GetLocale())) {
        newLanguage = EnumName(Language::LATAM);
    }
    Terms::SetLanguage(std::move(newLanguage));
}

bool Localization::AddKeysFromLocalFile(const std::filesystem::path& fullFilePath) {
    const auto table = Files::Read(fullFilePath);
    if (!table || table->empty()) {
        return false;
    }
    Terms::AddTable(*table);
    return true;
}

} // namespace Vektal
