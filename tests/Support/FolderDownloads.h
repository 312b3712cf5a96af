/*
 * Answers download queries from the data folder alone: a name counts as downloaded, and as up to
 * date, once a file of that name exists there. A request fetches nothing and is only noted.
 */
#pragma once

#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "engine/Core/Component.h"
#include "engine/Storage/Files.h"

namespace Vektal {

/// A download manager whose downloads are whatever a test has written to the data folder.
class FolderDownloads : public Component, public IDownloadManager {
public:
    // Stays false throughout, yet the lookups below answer all the same.
    [[nodiscard]] bool IsInitialized() const override { return false; }
    [[nodiscard]] bool IsDownloaded(const std::string& name) const override { return Files::Exists(PathOf(name)); }
    [[nodiscard]] bool IsDownloadedAndUpToDate(const std::string& name) const override { return IsDownloaded(name); }
    [[nodiscard]] std::optional<Files::Path> GetDownloadedFilePath(const std::string& name) const override {
        return IsDownloaded(name) ? std::optional(PathOf(name)) : std::nullopt;
    }
    void RequestDownload(const std::string& name, DownloadPriority /*priority*/) override { requests.push_back(name); }

    static Files::Path PathOf(const std::string& name) { return Files::DataFolder() / name; }

    // In order of asking, with repeats kept.
    std::vector<std::string> requests;
};

} // namespace Vektal
