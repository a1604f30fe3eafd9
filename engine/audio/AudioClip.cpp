/*
 * Turns a sound name into a shared clip that holds the file's path and header facts but no
 * samples. The name is reduced to its stem, resolved to a path through the asset index, and only
 * then looked up in a process-wide cache, because the cache is keyed by path. A failed load is not
 * cached, so the next request tries again. The same header reader serves the validation check
 * registered here.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Validation.h"
#include "engine/core/Log.h"

namespace Velmora::Engine {

namespace {
// By file path, so that a test's fixture root shadowing a name gets its own clip.
std::map<std::filesystem::path, std::shared_ptr<const AudioClip>>& Cache() {
  // Nothing here removes entries, so a loaded clip keeps its first header facts even if the file
  // changes later.
  static std::map<std::filesystem::path, std::shared_ptr<const AudioClip>> cache;
  return cache;
}

// Both "coin" and "coin.wav" give "coin". The comparison is case-sensitive, and a bare ".wav" is
// returned whole because nothing would be left of it.
std::string Stem(const std::string& name) {
  constexpr std::string_view ext = ".wav";
  if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
    return name.substr(0, name.size() - ext.size());
  return name;
}

// Every sound file under the asset roots must be one the engine can play.
void CheckSoundFiles(LoadReport& report) {
  for (const auto& asset : AssetDatabase::All()) {
    if (asset.kind != AssetKind::File || asset.path.extension() != ".wav") continue;
    std::string error;
    if (!ReadWavInfo(asset.path, error)) report.Add({asset.path.string(), "", "", "", "sound file " + error});
  }
}
}  // namespace

VELMORA_REGISTER_VALIDATION("sound files", CheckSoundFiles)

std::optional<std::filesystem::path> AudioClip::FindFile(const std::string& name) {
  if (name.empty()) return std::nullopt;
  return AssetDatabase::Find(AssetKind::File, Stem(name) + ".wav");
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& name, std::string& error) {
  const auto path = FindFile(name);
  if (!path) {
    error = "no sound named '" + name + "' (a file " + Stem(name) + ".wav under the assets)";
    return nullptr;
  }
  auto& cache = Cache();
  if (auto it = cache.find(*path); it != cache.end()) return it->second;
  const auto info = ReadWavInfo(*path, error);
  if (!info) {
    // The reader's errors are phrases without a subject, so the path goes in front.
    error = "the sound file " + path->string() + " " + error;
    return nullptr;
  }
  auto clip = std::make_shared<const AudioClip>(Stem(name), *path, *info);
  cache.emplace(*path, clip);
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& name) {
  std::string error;
  auto clip = Load(name, error);
  if (!clip) Log::Error("{}", error);
  return clip;
}

}  // namespace Velmora::Engine
