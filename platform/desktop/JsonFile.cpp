/*
 * Reads and replaces whole JSON files. Reading keeps a missing file, which is silent, apart from a
 * broken one, which is reported. Writing finishes a temporary file before touching the real one,
 * so a failed write leaves the previous contents in place.
 */
#include "platform/desktop/JsonFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace Velmora::Platform {

std::optional<Engine::Json> ReadJsonFile(const std::filesystem::path& path, Engine::LoadReport& report) {
  std::error_code ec;
  // An error while checking also counts as no file, since only `ec` receives it.
  if (!std::filesystem::exists(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    report.Add({path.string(), "", "", "", "cannot be read"});
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    return Engine::Json::parse(text.str());
  } catch (const Engine::Json::exception& e) {  // a syntax error, or a number past every double
    report.Add({path.string(), "", "", "", std::string("is not valid JSON (") + e.what() + ")"});
    return std::nullopt;
  }
}

bool WriteJsonFile(const std::filesystem::path& path, const Engine::Json& json) {
  // Written beside, flushed to the disk, moved over it, and the move made durable too.
  auto temporary = path;
  // Same folder, hence normally the same file system, which the rename below needs.
  temporary += ".tmp";
  const std::string text = json.dump(2) + "\n";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Engine::Log::Warning("cannot write '{}': {}", temporary.string(), std::strerror(errno));
    return false;
  }
  size_t written = 0;
  bool ok = true;
  // One write may take only part of the text, so the loop resumes at `written`. An interrupted
  // call is retried; a zero count ends the loop as a failure instead of spinning.
  while (ok && written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      ok = false;
    else
      written += static_cast<size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  // Close stands first so that the descriptor is released even after an earlier failure.
  ok = ::close(fd) == 0 && ok;
  std::error_code ec;
  if (!ok) {
    Engine::Log::Warning("cannot write '{}': {}", temporary.string(), std::strerror(errno));
    std::filesystem::remove(temporary, ec);
    return false;
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    Engine::Log::Warning("cannot replace '{}': {}", path.string(), ec.message());
    return false;
  }
  // A bare file name has an empty parent, so "." is synced instead. Failing here does not change
  // the result.
  const auto folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace Velmora::Platform
