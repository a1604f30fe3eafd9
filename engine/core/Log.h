// Log lines: to standard error, to a file, and to any listener (the event log).
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace Velmora::Engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view message);
  template <class... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Lowest level written to standard error (Warning by default).
  static void SetConsoleLevel(LogLevel level);
  // Debug lines are written only while this is on (the default); off, they go nowhere.
  static void SetDebugEnabled(bool enabled);
  static bool IsDebugEnabled();
  // Appends every line to this file; an empty path stops it. False if it cannot be opened.
  static bool SetFile(const std::string& path);
  static const char* LevelName(LogLevel level);
};

}  // namespace Velmora::Engine
