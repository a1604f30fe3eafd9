// The SDL_mixer device on SDL's dummy driver (no sound card needed): voices
// start, stop, change volume and never come back once ended; a machine with
// no usable driver at all gets no device, so the world keeps the null one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/audio/sdl/MixerAudioDevice.h"
#include "engine/core/Log.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;
namespace fs = std::filesystem;

// A mono 16-bit tone of the given length.
void WriteTone(const fs::path& path, float seconds) {
  const std::uint32_t rate = 22050;
  const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
  std::ofstream out(path, std::ios::binary);
  // Writes the number in the machine's own byte order, which is the WAV order on little-endian
  // machines.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + samples * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(samples * 2);
  // A square wave that changes sign every 25 samples, so one period is 50 samples and the tone is
  // 22050 / 50 = 441 Hz. The cast turns -4000 into 61536, which has the same 16 bits.
  for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i / 25) % 2 == 0 ? 4000 : -4000));
}

class MixerAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's folders.
    dir = fs::temp_directory_path() / ("velmora-mixer-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    WriteTone(dir / "long.wav", 5.0F);
    device = MixerAudioDevice::Open({"dummy"});
    ASSERT_NE(device, nullptr);
  }
  void TearDown() override {
    // The device goes first, so nothing it loaded is still in use when the files are removed.
    device.reset();
    fs::remove_all(dir);
  }
  fs::path dir;
  std::shared_ptr<MixerAudioDevice> device;
};

TEST_F(MixerAudioDeviceTest, VoicesPlayStopAndStayEnded) {
  EXPECT_EQ(device->DriverName(), "dummy");
  const auto clip = device->LoadClip(dir / "long.wav");
  ASSERT_TRUE(clip);
  const auto first = device->Play(*clip, 0.5F, false);
  const auto second = device->Play(*clip, 1.0F, true);
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  EXPECT_TRUE(device->IsPlaying(*first));
  EXPECT_TRUE(device->IsPlaying(*second));
  // The voice is still playing here, so this reaches a live sound and not the path for unknown
  // voices.
  device->SetVolume(*first, 2.0F);  // clamped, not an error
  device->Stop(*first);
  EXPECT_FALSE(device->IsPlaying(*first));
  EXPECT_TRUE(device->IsPlaying(*second));
  // The freed channel plays a new voice; the stopped one stays ended.
  const auto third = device->Play(*clip, 1.0F, false);
  ASSERT_TRUE(third);
  // A voice's id is not its channel: the new voice may take over the freed channel, but the old id
  // must not come back to life with it.
  EXPECT_FALSE(device->IsPlaying(*first));
  EXPECT_TRUE(device->IsPlaying(*third));
  // Unknown voices are ignored.
  device->Stop(9999);
  device->SetVolume(9999, 0.1F);
  EXPECT_FALSE(device->IsPlaying(9999));
}

TEST_F(MixerAudioDeviceTest, MoreVoicesThanChannelsStillPlay) {
  const auto clip = device->LoadClip(dir / "long.wav");
  ASSERT_TRUE(clip);
  std::vector<VoiceId> voices;
  // The voices loop, so none of them makes room by ending. All 40 must still be playing at the
  // end, so the device has to find more channels and may not cut off an older voice.
  for (int i = 0; i < 40; ++i) {
    const auto voice = device->Play(*clip, 0.1F, true);
    ASSERT_TRUE(voice) << "voice " << i;
    voices.push_back(*voice);
  }
  for (VoiceId voice : voices) EXPECT_TRUE(device->IsPlaying(voice));
}

TEST_F(MixerAudioDeviceTest, UnreadableClipsAndBadHandlesAreRefused) {
  std::ofstream(dir / "noise.wav") << "not a sound";
  EXPECT_FALSE(device->LoadClip(dir / "noise.wav"));
  EXPECT_FALSE(device->LoadClip(dir / "missing.wav"));
  // Neither number was handed out by LoadClip: one is past the loaded clips, the other negative.
  // Play answers with no voice instead of failing.
  EXPECT_FALSE(device->Play(42, 1.0F, false));
  EXPECT_FALSE(device->Play(-1, 1.0F, false));
}

TEST(MixerAudioDeviceOpenTest, FallsBackDownTheDriversAndLogsOnce) {
  std::vector<std::string> lines;
  // The sink writes into the local `lines`, so it has to be removed before the test ends.
  const int sink = Log::AddSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  {
    // The first driver cannot be opened, so the next in the list is tried. The block closes this
    // device before the failing attempts below.
    auto device = MixerAudioDevice::Open({"no-such-driver", "dummy"});
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->DriverName(), "dummy");
  }
  EXPECT_EQ(MixerAudioDevice::Open({"no-such-driver", "none-either"}), nullptr);
  // The same failure a second time: it must answer null again but add no second line to the log,
  // which the count of one below checks.
  EXPECT_EQ(MixerAudioDevice::Open({"no-such-driver", "none-either"}), nullptr);
  Log::RemoveSink(sink);
  int fallbackLines = 0;
  int silentLines = 0;
  for (const auto& line : lines) {
    fallbackLines += line.find("playing through 'dummy'") != std::string::npos ? 1 : 0;
    silentLines += line.find("sounds are silent") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(fallbackLines, 1);
  EXPECT_EQ(silentLines, 1);
}

}  // namespace
}  // namespace Velmora::Tests
