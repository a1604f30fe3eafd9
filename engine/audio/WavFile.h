// The header of a WAV sound file: enough to know its format and length
// without decoding it (the null device keeps time by it, validation checks
// every shipped sound with it).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Velmora::Engine {

struct WavInfo {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::uint32_t dataBytes = 0;
  float Seconds() const;
};

// Reads the header of an uncompressed PCM WAV file; nullopt with `error` set
// when the file is missing, cut short or in another format.
std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& file, std::string& error);

}  // namespace Velmora::Engine
