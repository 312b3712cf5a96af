/*
 * Sends each line to the log file, if one is open, then to the listener or, without one, to stderr
 * for warnings and worse. The formatting helpers and CurrentException end in Write, so a failed
 * OpenFile can still report itself. Nothing here takes a lock, so calls must not overlap.
 */
#include "engine/Core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace Vektal::Log {

namespace {

constexpr std::size_t MaxFileBytes = 2'000'000;
constexpr std::size_t OldFilesKept = 2;
// Indexed by the value of LogLevel, so the order must follow that enum: Exception, value 4, is
// logged as critical.
constexpr std::array FileLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                spdlog::level::critical};

[[clang::no_destroy]] Listener listener;
[[clang::no_destroy]] std::unique_ptr<spdlog::logger> file;

} // namespace

void Write(LogLevel level, std::string_view message) {
    if (file) {
        file->log(FileLevels.at(static_cast<std::size_t>(level)), message);
    }
    if (listener) {
        listener(level, message);
    } else if (level >= LogLevel::Warning) {
        fmt::print(stderr, "{}: {}\n", level == LogLevel::Warning ? "warning" : "error", message);
    }
}

void CurrentException(std::string_view where) {
    try {
        // Rethrows to recover the exception's type; with none being handled, this ends the
        // program.
        throw;
    } catch (const std::exception& error) {
        Write(LogLevel::Exception, fmt::format("Exception in {}: {}", where, error.what()));
    } catch (...) {
        Write(LogLevel::Exception, fmt::format("Unknown exception in {}", where));
    }
}

Listener SetListener(Listener replacement) {
    return std::exchange(listener, std::move(replacement));
}

void OpenFile(const std::filesystem::path& folder) {
    try {
        file = std::make_unique<spdlog::logger>("blimks", std::make_shared<spdlog::sinks::rotating_file_sink_st>(
                                                              folder / "blimks.log", MaxFileBytes, OldFilesKept));
        // The logger's default level, info, would drop debug lines.
        file->set_level(spdlog::level::debug);
        file->flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& error) {
        Warning("Playing without a log file: {}", error.what());
    }
}

void CloseFile() {
    file.reset();
}

} // namespace Vektal::Log
