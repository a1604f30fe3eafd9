// The file store when its disk lets it down (injected faults): the game keeps
// its cached values, logs the failure, leaves the files on disk as they were,
// and writes again at the next checkpoint.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/World.h"
#include "game/save/DataSerializer.h"
#include "game/save/SaveData.h"
#include "game/save/SaveFaults.h"
#include "tests/common/LogCapture.h"
#include "tests/common/SaveSandbox.h"

namespace Velmora::Tests {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file of the store with its bytes.
std::map<std::string, std::string> Files(const fs::path& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(directory))
    files[entry.path().filename().string()] = ReadBytes(entry.path());
  return files;
}

// A game world whose pause is a checkpoint, on a fresh save; no fault outlives a test.
class SaveFaultsTest : public ::testing::Test {
 protected:
  SaveFaultsTest() {
    sandbox.PointWorld(world);
    SaveData::Initialize();
  }
  ~SaveFaultsTest() override { SaveFaults::Clear(); }

  // The application is paused (the game saves) and resumed.
  void Checkpoint() {
    world.GetApplication().SetPaused(true);
    world.GetApplication().SetPaused(false);
  }

  SaveSandbox sandbox;
  Engine::World world;
};

TEST_F(SaveFaultsTest, AFailedWriteKeepsTheOldFileAndTheCachedValueAndTheNextCheckpointWritesIt) {
  struct Case {
    SaveFaultKind kind;
    const char* cause;  // what the second log line says
  };
  for (const Case& c :
       {Case{SaveFaultKind::WriteFails, "Input/output error"}, Case{SaveFaultKind::DiskFull, "No space left on device"},
        Case{SaveFaultKind::RenameFails, "cannot rename"}}) {
    SCOPED_TRACE(SaveFaults::Name(c.kind));
    sandbox.Reopen();
    SaveData::SetCoin(10);
    SaveData::SetBoySkin("boy_02");
    Checkpoint();
    const auto before = Files(sandbox.StoreDirectory());
    const fs::path coinFile = DataSerializer::Instance().FilePath(SaveData::CoinKey);
    ASSERT_TRUE(before.contains(coinFile.filename().string()));

    SaveData::SetCoin(25);
    SaveFaults::Inject(c.kind, 1);
    {
      LogCapture log;
      Checkpoint();
      EXPECT_TRUE(log.Contains("Filed to write file : filepath=" + coinFile.string()));
      EXPECT_TRUE(log.Contains(c.cause));
    }
    EXPECT_EQ(Files(sandbox.StoreDirectory()), before) << "a file on disk changed, or a temporary file was left";
    EXPECT_EQ(SaveData::Coin(), 25) << "the game lost the value it had";
    EXPECT_FALSE(DataSerializer::Instance().Entry(SaveData::CoinKey)->Saved);
    EXPECT_EQ(SaveFaults::Active().kind, SaveFaultKind::None) << "the fault was for one write";

    Checkpoint();
    EXPECT_EQ(DataSerializer::ReadFile(coinFile), SaveValue(std::int32_t{25}));
    EXPECT_EQ(sandbox.Reopen().GetData(SaveData::BoySkinKey), SaveValue(std::string("boy_02")));
  }
}

TEST_F(SaveFaultsTest, AFullDiskFailsEveryWriteUntilItHasRoomAgain) {
  SaveData::SetLevel(3);
  SaveData::SetCoin(5);
  SaveFaults::Inject(SaveFaultKind::DiskFull);
  LogCapture log;
  Checkpoint();
  Checkpoint();
  // Two checkpoints, two keys each: four failed writes, and nothing half written left behind.
  EXPECT_EQ(log.Count("Filed to write file : filepath="), 4);
  EXPECT_TRUE(fs::is_empty(sandbox.StoreDirectory()));
  EXPECT_EQ(SaveData::Level(), 3);
  EXPECT_EQ(SaveData::Coin(), 5);
  EXPECT_FALSE(SaveData::Apply()) << "a failed checkpoint reported success";

  SaveFaults::Clear();
  Checkpoint();
  auto& fresh = sandbox.Reopen();
  EXPECT_EQ(fresh.GetData(SaveData::LevelKey), SaveValue(std::int32_t{3}));
  EXPECT_EQ(fresh.GetData(SaveData::CoinKey), SaveValue(std::int32_t{5}));
}

TEST_F(SaveFaultsTest, TheCountedFaultMeetsOnlyThatManyKeyWrites) {
  for (const char* key : {"a", "b", "c"}) DataSerializer::Instance().SetData(key, std::string(key));
  SaveFaults::Inject(SaveFaultKind::RenameFails, 2);
  EXPECT_FALSE(DataSerializer::Instance().Apply());
  // Keys are written in order: the first two met the fault, the third found the disk well again.
  EXPECT_FALSE(DataSerializer::Instance().Entry("a")->Saved);
  EXPECT_FALSE(DataSerializer::Instance().Entry("b")->Saved);
  EXPECT_TRUE(DataSerializer::Instance().Entry("c")->Saved);
  EXPECT_TRUE(DataSerializer::Instance().Apply());
}

TEST(SaveFaultsParseTest, ReadsAKindAndAnOptionalCountOfWrites) {
  struct Case {
    const char* text;
    std::optional<SaveFault> fault;
  };
  const std::vector<Case> cases = {
      {"write", SaveFault{SaveFaultKind::WriteFails, std::nullopt}},
      {"disk-full", SaveFault{SaveFaultKind::DiskFull, std::nullopt}},
      {"rename:3", SaveFault{SaveFaultKind::RenameFails, 3}},
      {"disk-full:1", SaveFault{SaveFaultKind::DiskFull, 1}},
      {"rename:0", std::nullopt},
      {"write:", std::nullopt},
      {"write:2x", std::nullopt},
      {"write:-1", std::nullopt},
      {"none", std::nullopt},
      {"Disk-Full", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto parsed = SaveFaults::Parse(c.text, error);
    ASSERT_EQ(parsed.has_value(), c.fault.has_value()) << c.text;
    if (parsed) {
      EXPECT_EQ(parsed->kind, c.fault->kind) << c.text;
      EXPECT_EQ(parsed->count, c.fault->count) << c.text;
    } else {
      EXPECT_FALSE(error.empty()) << c.text;
    }
  }
}

}  // namespace
}  // namespace Velmora::Tests
