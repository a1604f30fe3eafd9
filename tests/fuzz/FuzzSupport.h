// What the fuzz targets share: a scratch folder for the files they feed the
// game (on a memory file system when there is one, so that the store's
// flushes cost nothing), a quiet log, and a check that stops the run with a
// message libFuzzer keeps as a finding.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"

namespace Velmora::Fuzz {

// A fresh folder for this process, removed when it exits.
inline const std::filesystem::path& ScratchFolder(const char* target) {
  static const std::filesystem::path folder = [target] {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                               : std::filesystem::temp_directory_path();
    auto path = base / (std::string("velmora-fuzz-") + target + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path, ec);
    std::filesystem::create_directories(path);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    });
    return path;
  }();
  return folder;
}

// Problems with the input are the point of fuzzing: only errors reach the console.
inline void QuietLog() { Engine::Log::SetConsoleLevel(Engine::LogLevel::Error); }

[[noreturn]] inline void CheckFailed(const char* file, int line, const char* what) {
  std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, what);
  std::abort();
}

}  // namespace Velmora::Fuzz

#define FUZZ_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : ::Velmora::Fuzz::CheckFailed(__FILE__, __LINE__, #condition))
