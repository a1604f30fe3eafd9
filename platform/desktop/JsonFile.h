// The desktop stand-ins' own files in the data directory (settings, the
// notification schedule): read as JSON with problems named by file, written
// whole so that a crash never leaves half a file.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/assets/Fields.h"
#include "engine/assets/LoadReport.h"

namespace Velmora::Platform {

// Null when there is no such file, or (with the problem in `report`) when it cannot be read or is not JSON.
std::optional<Engine::Json> ReadJsonFile(const std::filesystem::path& path, Engine::LoadReport& report);
// False (after logging a warning) when it cannot be written.
bool WriteJsonFile(const std::filesystem::path& path, const Engine::Json& json);

}  // namespace Velmora::Platform
