/*
 * Reads just enough of a WAV file to describe its sound: the format and the data size, not the
 * samples. ReadWavInfo checks the 12-byte file header, then walks the chunks until it meets the
 * sound data, which must come after the format. A failure returns nullopt and leaves in the error
 * a phrase worded to follow a file name. Seconds turns the result into a playing time.
 */
#include "engine/audio/WavFile.h"

#include <array>
#include <cstring>
#include <fstream>

namespace Velmora::Engine {

namespace {
// Each byte is widened before its shift, because a promoted int shifted left by 24 could reach its
// sign bit.
std::uint32_t Le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8U) |
         (static_cast<std::uint32_t>(p[2]) << 16U) | (static_cast<std::uint32_t>(p[3]) << 24U);
}
std::uint16_t Le16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | (static_cast<unsigned>(p[1]) << 8U));
}
constexpr std::uint16_t kPcm = 1;
}  // namespace

float WavInfo::Seconds() const {
  const int bytesPerSample = (bitsPerSample + 7) / 8;
  // For 44100 Hz, 2 channels and 16 bits this is 176400 bytes a second, so 88200 bytes last 0.5
  // seconds.
  const double bytesPerSecond = static_cast<double>(sampleRate) * channels * bytesPerSample;
  return bytesPerSecond > 0.0 ? static_cast<float>(dataBytes / bytesPerSecond) : 0.0F;
}

std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
      std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
    error = "is not a WAV file (no RIFF/WAVE header)";
    return std::nullopt;
  }
  WavInfo info;
  bool haveFormat = false;
  std::array<unsigned char, 8> chunk{};
  while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
    const std::uint32_t size = Le32(chunk.data() + 4);
    if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
      std::array<unsigned char, 16> fmt{};
      if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) {
        error = "has a format chunk that is cut short";
        return std::nullopt;
      }
      if (Le16(fmt.data()) != kPcm) {
        error = "is not uncompressed PCM";
        return std::nullopt;
      }
      info.channels = Le16(fmt.data() + 2);
      info.sampleRate = static_cast<int>(Le32(fmt.data() + 4));
      info.bitsPerSample = Le16(fmt.data() + 14);
      if (info.channels < 1 || info.channels > 2 || info.sampleRate <= 0 ||
          (info.bitsPerSample != 8 && info.bitsPerSample != 16)) {
        error = "has an unsupported format (1 or 2 channels of 8 or 16 bits expected)";
        return std::nullopt;
      }
      haveFormat = true;
      // Skips what follows the 16 bytes read, plus the pad byte after an odd-sized chunk: size 18
      // skips 2, size 17 skips 1 + 1. The size check above keeps the subtraction from wrapping.
      in.seekg(static_cast<std::streamoff>(size - fmt.size() + (size & 1U)), std::ios::cur);
    } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
      if (!haveFormat) {
        error = "has its sound data before its format";
        return std::nullopt;
      }
      const auto start = in.tellg();
      in.seekg(0, std::ios::end);
      // Counts from the chunk's body to the end of the file, so a header promising more bytes than
      // exist is rejected.
      const auto available = static_cast<std::uint64_t>(in.tellg() - start);
      if (available < size) {
        error = "is cut short (" + std::to_string(available) + " of " + std::to_string(size) + " bytes of sound)";
        return std::nullopt;
      }
      info.dataBytes = size;
      return info;
    } else {
      // Widened before the pad byte is added: a chunk of 0xFFFFFFFF bytes must not wrap round to none.
      in.seekg(static_cast<std::streamoff>(size) + (size & 1U), std::ios::cur);
    }
  }
  // Reached when no complete 8-byte chunk header is left to read.
  error = haveFormat ? "has no sound data" : "has no format chunk";
  return std::nullopt;
}

}  // namespace Velmora::Engine
