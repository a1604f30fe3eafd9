/*
 * Reads a whole file into memory before parsing it, and writes through a neighbouring temporary
 * file, so the target keeps its old content until the rename.
 */
#include "platform/desktop/JsonFile.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace Velmora::Platform {

std::optional<Engine::Json> ReadJsonFile(const std::filesystem::path& path, Engine::LoadReport& report) {
  std::error_code ec;
  // A missing file is an ordinary case and adds nothing to the report. The error code overload
  // keeps a failed lookup from throwing.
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
  // Written beside and moved over it.
  auto temporary = path;
  temporary += ".tmp";
  {
    // The inner scope matters: leaving it flushes and closes the stream, so the rename below does
    // not move a file whose last bytes are still buffered.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      Engine::Log::Warning("cannot write '{}'", temporary.string());
      return false;
    }
    out << json.dump(2) << "\n";
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    Engine::Log::Warning("cannot replace '{}': {}", path.string(), ec.message());
    return false;
  }
  return true;
}

}  // namespace Velmora::Platform
