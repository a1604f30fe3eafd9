/*
 * Writes each line to standard error, to an optional file and then to the registered sinks. All
 * settings sit in one shared state behind a mutex; the console and file are written under the
 * lock, the sinks called outside it.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Velmora::Engine {

namespace {
struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
  LogLevel consoleLevel = LogLevel::Warning;
  bool debugEnabled = true;
  std::unique_ptr<std::ofstream> file;
  bool writing = false;
};
// Built on first use, so logging already works while other static objects are being initialised.
LogState& State() {
  static LogState state;
  return state;
}
}  // namespace

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view message) {
  auto& state = State();
  std::vector<std::pair<int, Sink>> sinks;
  {
    std::lock_guard lock(state.mutex);
    if (level == LogLevel::Debug && !state.debugEnabled) return;
    // The console level limits standard error alone: at the default Warning, an Info line still
    // reaches the file and the sinks.
    if (level >= state.consoleLevel) std::cerr << "[" << LevelName(level) << "] " << message << "\n";
    if (state.file) {
      *state.file << "[" << LevelName(level) << "] " << message << "\n";
      // Flushing each line keeps the file current if the process dies.
      state.file->flush();
    }
    if (state.writing) return;  // a sink that logs does not recurse
    // Sinks are called from a copy after the lock is released, because a sink that logs or removes
    // itself takes this non-recursive mutex again.
    sinks = state.sinks;
    state.writing = true;
  }
  for (auto& [id, sink] : sinks) sink(level, message);
  std::lock_guard lock(state.mutex);
  state.writing = false;
}

int Log::AddSink(Sink sink) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.sinks.emplace_back(state.nextId, std::move(sink));
  return state.nextId++;
}

void Log::RemoveSink(int id) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetConsoleLevel(LogLevel level) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.consoleLevel = level;
}

void Log::SetDebugEnabled(bool enabled) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.debugEnabled = enabled;
}

bool Log::IsDebugEnabled() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  return state.debugEnabled;
}

bool Log::SetFile(const std::string& path) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // The old file is closed first, so a failed open leaves file logging off.
  state.file.reset();
  if (path.empty()) return true;
  auto file = std::make_unique<std::ofstream>(path, std::ios::app);
  if (!*file) return false;
  state.file = std::move(file);
  return true;
}

}  // namespace Velmora::Engine
