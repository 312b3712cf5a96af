#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Vektal {

class Object;

/// `Exception` is an error that nobody handled; tests and the driver never let one pass.
enum class LogLevel { Debug, Info, Warning, Error, Exception };

/// The game's log: a file in the log folder, and the console for warnings and worse.
namespace Log {

void Write(LogLevel level, std::string_view message);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception being handled; call it in a `catch` block.
void CurrentException(std::string_view where);

using Listener = std::function<void(LogLevel, std::string_view)>;
/// Sees every line, across restarts, and takes the console's place. Returns the listener it replaces.
Listener SetListener(Listener listener);

void OpenFile(const std::filesystem::path& folder);
void CloseFile();

} // namespace Log
} // namespace Vektal
