// Sounds headless: clips by name, sources on the null device that play as
// long as their clip lasts, the event log of what would be heard, and sound
// files that are missing or broken reported with where they are named.
#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/EventLog.h"
#include "engine/core/World.h"
#include "tests/common/TempAssetRoot.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Builds small WAV files in memory, writes them into a temporary asset root and plays them in a
// World on the null device. The fixture's Speaker makes a source from a prefab, Frames moves time
// on in fixed steps, and SoundOps turns the recorded event history into short strings to compare.
// Later tests give damaged files to the prefab builder, the validation and ReadWavInfo, and check
// the messages. Put16 and Put32 write the low byte first, as the WAV format requires.
void Put16(std::string& s, unsigned v) {
  s += static_cast<char>(v & 0xFFU);
  s += static_cast<char>((v >> 8U) & 0xFFU);
}
// The low half goes first, so 16 becomes the bytes 10 00 00 00 in hex.
void Put32(std::string& s, unsigned v) {
  Put16(s, v & 0xFFFFU);
  Put16(s, v >> 16U);
}
// A silent WAV file's bytes; `cut` drops that many bytes of sound from the end.
std::string Wav(float seconds, int rate = 8000, int channels = 1, int bits = 16, unsigned format = 1,
                unsigned cut = 0) {
  // Half a second at the defaults is 4000 samples of 2 bytes, so 8000 bytes.
  const auto dataBytes = static_cast<unsigned>(seconds * static_cast<float>(rate)) * channels * (bits / 8);
  std::string s = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes long, which leaves 36
  // plus the sound.
  Put32(s, 36 + dataBytes);
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, format);
  Put16(s, channels);
  Put32(s, rate);
  Put32(s, rate * channels * bits / 8);
  Put16(s, channels * bits / 8);
  Put16(s, bits);
  s += "data";
  Put32(s, dataBytes);
  // Only the bytes shrink; the sizes written above still claim the full length, which is what
  // makes the file cut short. The cut must not exceed dataBytes, or the unsigned subtraction
  // wraps.
  s += std::string(dataBytes - cut, '\0');
  return s;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root.Write("sounds/beep.wav", Wav(0.5F));
    // Twelve bytes with the right markers but no chunk after them. It lies in every test's root,
    // and the validation test counts on it.
    root.Write("sounds/broken.wav", "RIFF....WAVE");
    root.Write("prefabs/Speaker.json",
               R"({ "name": "Speaker", "components": [ { "type": "AudioSource", "clip": "beep", "volume": 0.5 } ] })");
    AssetDatabase::Initialize({root.Path()});
    EventLog::SetKeepHistory(true);
    // The history is shared between tests; clearing it makes front() and SoundOps start with this
    // test's own sounds.
    EventLog::ClearHistory();
  }
  void TearDown() override { EventLog::SetKeepHistory(false); }

  AudioSource* Speaker() { return Instantiate(*Prefab::Load("Speaker"))->GetComponent<AudioSource>(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(1.0F / 60.0F);
  }
  std::vector<std::string> SoundOps() const {
    std::vector<std::string> ops;
    for (const auto& r : EventLog::History())
      if (r.type == "sound") ops.push_back(r.data["op"].get<std::string>() + " " + r.data["clip"].get<std::string>());
    return ops;
  }

  // Declared before the world, so it is destroyed after it.
  TempAssetRoot root;
  World world;
};

TEST_F(AudioSourceTest, AClipPlaysAsLongAsItLastsOnTheNullDevice) {
  AudioSource* source = Speaker();
  ASSERT_NE(source->Clip(), nullptr);
  EXPECT_FLOAT_EQ(source->Clip()->Length(), 0.5F);
  EXPECT_FALSE(source->IsPlaying());  // sounds wait for the game
  source->Play();
  // 29 frames are about 0.483 s, just under the clip's 0.5 s; the two frames further down bring it
  // to about 0.517 s.
  Frames(29);
  EXPECT_TRUE(source->IsPlaying());
  Frames(2);
  EXPECT_FALSE(source->IsPlaying());
  source->loop = true;
  source->Play();
  // Two seconds, four times the clip's length, so only looping can keep it playing.
  Frames(120);
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  // There is one stop for two plays: a clip that runs out by itself logs nothing, while the call
  // to Stop does.
  EXPECT_EQ(SoundOps(), (std::vector<std::string>{"play beep", "play beep", "stop beep"}));
  const auto& first = EventLog::History().front();
  EXPECT_EQ(first.data["object"], "Speaker");
  EXPECT_EQ(first.data["volume"], 0.5F);
}

TEST_F(AudioSourceTest, PlayingAgainStartsFromTheBeginning) {
  AudioSource* source = Speaker();
  source->Play();
  Frames(20);
  source->Play();
  Frames(20);  // 40 frames since the first play, 20 since the second
  // 40 frames are about 0.667 s, longer than the clip, so it can only still be playing if the
  // second Play began it anew.
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(world.GetSystem<AudioSystem>().Device().IsPlaying(1), false);  // the first voice was stopped
}

TEST_F(AudioSourceTest, VolumeIsClampedAndASoundingClipFollowsIt) {
  auto device = std::make_shared<NullAudioDevice>();
  // Set before Play, so the sound starts on the device the test holds and is its voice 1.
  world.GetSystem<AudioSystem>().SetDevice(device);
  AudioSource* source = Speaker();
  source->Play();
  source->SetVolume(3.0F);
  EXPECT_EQ(source->Volume(), 1.0F);
  source->SetVolume(0.25F);
  EXPECT_EQ(device->VolumeOf(1), 0.25F);
  source->SetVolume(-1.0F);
  EXPECT_EQ(device->VolumeOf(1), 0.0F);
}

TEST_F(AudioSourceTest, ADisabledOrDestroyedSourceFallsSilent) {
  AudioSource* first = Speaker();
  AudioSource* second = Speaker();
  // Looping clips do not run out, so the voices can only vanish through the disabling and the
  // destroying.
  first->loop = second->loop = true;
  first->Play();
  second->Play();
  auto* device = dynamic_cast<NullAudioDevice*>(&world.GetSystem<AudioSystem>().Device());
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->VoiceCount(), 2);
  first->SetEnabled(false);
  Destroy(&second->GetGameObject());
  Frames(1);
  EXPECT_EQ(device->VoiceCount(), 0);
  // Both ways of falling silent log a stop, unlike a clip that reaches its end.
  EXPECT_EQ(SoundOps(), (std::vector<std::string>{"play beep", "play beep", "stop beep", "stop beep"}));
}

TEST_F(AudioSourceTest, ASourceWithoutAClipWarnsAndPlaysNothing) {
  GameObject* object = world.CreateGameObject("Mute");
  auto* source = object->AddComponent<AudioSource>();
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(source->SetClip("nothing"));
  EXPECT_TRUE(SoundOps().empty());
}

TEST_F(AudioSourceTest, MissingAndBrokenSoundsAreReportedWhereTheyAreNamed) {
  struct Case {
    const char* clip;
    const char* message;
  };
  const Case cases[] = {{"missing", "no sound named 'missing'"}, {"broken", "has no format chunk"}};
  for (const Case& c : cases) {
    root.Write("prefabs/Bad.json", std::string(R"({ "name": "Bad", "children": [ { "name": "Horn",
        "components": [ { "type": "AudioSource", "clip": ")") +
                                       c.clip + R"(" } ] } ] })");
    // Bad.json is rewritten under the same name in each round, so the database is set up again
    // before it is loaded.
    AssetDatabase::Initialize({root.Path()});
    LoadReport report;
    auto prefab = Prefab::Load("Bad", report);
    // A bad clip name does not keep the prefab from loading; the problem shows up as the single
    // entry in the report.
    ASSERT_TRUE(prefab);
    World sandbox;
    sandbox.SuspendActivation();
    BuildPrefab(sandbox, *prefab, nullptr, report);
    ASSERT_EQ(report.Errors().size(), 1U) << report.ToString();
    const LoadError& e = report.Errors()[0];
    EXPECT_NE(e.file.find("Bad.json"), std::string::npos);
    // The path starts below the prefab's root, so it is Horn and not Bad/Horn.
    EXPECT_EQ(e.objectPath, "Horn");
    EXPECT_EQ(e.component, "AudioSource");
    EXPECT_EQ(e.field, "clip");
    EXPECT_NE(e.message.find(c.message), std::string::npos) << e.message;
  }
}

TEST_F(AudioSourceTest, ValidationChecksEverySoundFile) {
  LoadReport report;
  Validation::Run(report);
  // Counts only messages that begin with "sound file", so other problems of this small root do not
  // matter. Of its two sounds, beep must pass.
  int soundProblems = 0;
  for (const auto& e : report.Errors())
    if (e.message.rfind("sound file", 0) == 0) {
      ++soundProblems;
      EXPECT_NE(e.file.find("broken.wav"), std::string::npos);
    }
  EXPECT_EQ(soundProblems, 1);
}

// A chunk that says it holds 0xFFFFFFFF bytes (far past the file's end) put before the sound data: the
// reader must skip all of them, not take the data that follows as the sound.
std::string WavWithAHugeChunkBeforeItsData() {
  std::string s = Wav(0.25F);
  std::string huge = "LIST";
  // The chunk's content begins at byte 44; added up in 32 bits, 44 + 0xFFFFFFFF would wrap to 43
  // and lead back into the file.
  Put32(huge, 0xFFFFFFFFU);
  // Byte 36 is where the data chunk begins: 12 bytes of RIFF header, 8 of the format chunk's
  // header and 16 of its content.
  s.insert(12 + 8 + 16, huge);
  return s;
}

TEST(WavFileTest, HeadersAreReadAndBrokenFilesSayWhatIsWrong) {
  TempAssetRoot root;
  struct Case {
    const char* what;
    std::string bytes;
    float seconds;  // < 0: an error containing `error`
    const char* error;
  };
  // The cut-short file promises 4000 bytes and holds 3900. The header-only string gets an explicit
  // length of 12, because its zero bytes would otherwise end it early.
  const Case cases[] = {
      {"mono 16-bit", Wav(0.25F), 0.25F, ""},
      {"stereo 8-bit", Wav(1.0F, 11025, 2, 8), 1.0F, ""},
      {"not a WAV", "hello", -1.0F, "not a WAV file"},
      {"floating-point samples", Wav(0.25F, 8000, 1, 32, 3), -1.0F, "not uncompressed PCM"},
      {"24-bit samples", Wav(0.25F, 8000, 1, 24), -1.0F, "unsupported format"},
      {"cut short", Wav(0.25F, 8000, 1, 16, 1, 100), -1.0F, "cut short"},
      {"only a header", std::string("RIFF\x04\0\0\0WAVE", 12), -1.0F, "no format chunk"},
      {"a chunk longer than the file before the data", WavWithAHugeChunkBeforeItsData(), -1.0F, "no sound data"},
  };
  for (const Case& c : cases) {
    const auto path = root.Write("case.wav", c.bytes);
    std::string error;
    const auto info = ReadWavInfo(path, error);
    if (c.seconds >= 0.0F) {
      ASSERT_TRUE(info) << c.what << ": " << error;
      EXPECT_FLOAT_EQ(info->Seconds(), c.seconds) << c.what;
    } else {
      EXPECT_FALSE(info) << c.what;
      EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
  }
}

TEST(ShippedSoundsTest, EverySoundTheGameNamesIsThereAndPlayable) {
  // Uses the shipped assets in place of a temporary root, so a sound missing from them fails here.
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  for (const char* name : {"tap", "pop", "chime", "coin", "win", "lose", "whoosh", "music_loop"}) {
    std::string error;
    auto clip = AudioClip::Load(name, error);
    ASSERT_TRUE(clip) << error;
    // The bounds also refuse a file that reads well but holds next to no sound, or more than ten
    // seconds.
    EXPECT_GT(clip->Length(), 0.03F) << name;
    EXPECT_LT(clip->Length(), 10.0F) << name;
  }
}

}  // namespace
}  // namespace Velmora::Tests
