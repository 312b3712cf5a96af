#pragma once

#include "engine/Util/JsonFwd.h"

#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vektal {

/// What the local services hand out: the authored content folder, overlaid by one in their data folder. It is read anew
/// for every question, so an edit shows without a restart.
class ContentFolder {
public:
    /// A file for download.
    struct Published {
        std::filesystem::path path;
        bool encrypted = false;
        /// Seconds since 1970.
        int64_t stamp = 0;
    };

    /// A later root overrides an earlier one.
    explicit ContentFolder(std::vector<std::filesystem::path> roots) : m_roots(std::move(roots)) {}

    /// The folder of the settings, then `dataFolder`/content.
    static ContentFolder Standard(const std::filesystem::path& dataFolder);

    /// Everything under "files" and "tables" by its bare name. Sub-folders only keep order.
    std::map<std::string, Published> Downloads() const;
    /// The bytes that a download of that name gives: a table's are encrypted.
    std::optional<std::string> ReadDownload(const std::string& name) const;
    /// The same, found in what `Downloads` gave, for whoever reads several at once: listing them takes longer than
    /// reading one.
    std::optional<std::string> ReadDownload(const std::string& name,
                                            const std::map<std::string, Published>& downloads) const;

    /// What one environment of the content network serves ("prod", "staging" or "test"): this content, overlaid by
    /// what was uploaded to that environment alone.
    [[nodiscard]] ContentFolder Environment(std::string_view environment) const;

    /// Where what is published at run time goes: the last root.
    [[nodiscard]] const std::filesystem::path& WritableRoot() const { return m_roots.back(); }

    /// The files of one section by their paths within it.
    std::map<std::string, std::filesystem::path> List(std::string_view section) const;
    /// The objects in a section's JSON files merged into one, so that each feature can keep a file of its own.
    Json Joined(std::string_view section) const;

    /// Differs whenever a file in those sections of any root has been added, removed or changed since, however soon
    /// after the last write: it reads the files, but is far cheaper than parsing them, for whoever keeps what it made
    /// of them.
    [[nodiscard]] std::string Stamp(std::initializer_list<std::string_view> sections) const;

private:
    std::vector<std::filesystem::path> m_roots;
};

} // namespace Vektal
