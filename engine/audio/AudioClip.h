// A sound by name: "coin" is the file coin.wav under the asset roots
// (assets/sounds/ by custom). Read once and cached.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/WavFile.h"

namespace Velmora::Engine {

class AudioClip {
 public:
  AudioClip(std::string name, std::filesystem::path path, WavInfo info)
      : m_name(std::move(name)), m_path(std::move(path)), m_info(info) {}

  const std::string& Name() const { return m_name; }
  const std::filesystem::path& Path() const { return m_path; }
  const WavInfo& Info() const { return m_info; }
  float Length() const { return m_info.Seconds(); }

  // The clip of that name ("coin" or "coin.wav"); null with `error` saying why.
  static std::shared_ptr<const AudioClip> Load(const std::string& name, std::string& error);
  // The same, logging the problem.
  static std::shared_ptr<const AudioClip> Load(const std::string& name);
  // The file a name stands for, if there is one.
  static std::optional<std::filesystem::path> FindFile(const std::string& name);

 private:
  std::string m_name;
  std::filesystem::path m_path;
  WavInfo m_info;
};

}  // namespace Velmora::Engine
