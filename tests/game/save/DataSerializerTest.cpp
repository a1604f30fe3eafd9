// The file store: file names, the on-disk image, exact round trips of the six
// kinds, writes only of changed keys, failed writes, damaged files.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/core/EventLog.h"
#include "game/save/DataSerializer.h"
#include "tests/common/LogCapture.h"
#include "tests/common/SaveSandbox.h"

namespace Velmora::Tests {
namespace {

namespace fs = std::filesystem;

// Stream buffer iterators take each byte as it is, where formatted reads would skip whitespace. A
// file that cannot be opened gives an empty vector, which callers have to check for.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncation matters when a case overwrites the file of the one before: no old tail may stay
// behind a shorter image. The stream closes on return, so the store can read the bytes straight
// afterwards.
void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Keys come in the order of the log, so comparing the result with a list checks order as well as
// content. It sees only what the history kept since it was last cleared.
std::vector<std::string> WrittenKeys() {
  std::vector<std::string> keys;
  for (const auto& record : Engine::EventLog::History())
    if (record.type == "save" && record.data["op"] == "write") keys.push_back(record.data["key"]);
  return keys;
}

// The kinds must match before anything else, since std::get<float>(b) throws when b holds another
// kind.
bool SameValue(const SaveValue& a, const SaveValue& b) {
  if (a.index() != b.index()) return false;
  // Floats compare by bit pattern, so that -0 and NaN count as restored exactly.
  if (const auto* fa = std::get_if<float>(&a))
    return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  return a == b;
}

// The digest is the file name of a key, so another algorithm or letter case would leave existing
// saves under names the store no longer looks for.
TEST(DataSerializerTest, KeyDigestIsLowerCaseSha256Hex) {
  EXPECT_EQ(DataSerializer::KeyDigest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(DataSerializer::KeyDigest(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(DataSerializerTest, EachKeyHasItsOwnFileOfFlagsByteAndPayload) {
  SaveSandbox sandbox;
  auto& store = DataSerializer::Instance();
  // "level" and "Level" differ only in case, and "level" and "coin" hold the same number, so
  // neither a case-blind name nor one made from the value would pass.
  const std::vector<std::pair<std::string, SaveValue>> values = {{"level", std::int32_t{12}},
                                                                 {"Level", std::int32_t{13}},
                                                                 {"coin", std::int32_t{12}},
                                                                 {"boy_skin", std::string("boy_02")}};
  for (const auto& [key, value] : values) store.SetData(key, value);
  ASSERT_TRUE(store.Apply());

  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(sandbox.StoreDirectory()))
    names.insert(entry.path().filename().string());
  // An equal count also proves that Apply left no temporary file beside the values.
  EXPECT_EQ(names.size(), values.size()) << "two keys share a file";
  for (const auto& [key, value] : values) {
    const fs::path path = sandbox.StoreDirectory() / DataSerializer::KeyDigest(key);
    EXPECT_TRUE(names.contains(path.filename().string())) << key;
    const auto bytes = ReadBytes(path);
    // Stops the test here on a short file, because subspan(1) below needs the flags byte to exist.
    ASSERT_GE(bytes.size(), 2U) << key;
    EXPECT_EQ(bytes[0], 0) << key;
    // The flags byte belongs to the file and not to the payload, so it is cut off before decoding.
    auto decoded = SavePayload::Decode(std::span(bytes).subspan(1));
    ASSERT_TRUE(decoded) << key;
    EXPECT_EQ(*decoded, value) << key;
  }
}

TEST(DataSerializerTest, EverySavedKindComesBackExactly) {
  // The values sit at the edges of each kind. The string with a nul needs its length spelled out,
  // or it would end at the nul: two Chinese characters of 3 bytes each, a space, the nul, a space
  // and x make 10.
  const std::vector<std::pair<const char*, SaveValue>> cases = {
      {"false", false},
      {"true", true},
      {"int min", std::numeric_limits<std::int32_t>::min()},
      {"int max", std::numeric_limits<std::int32_t>::max()},
      {"long min", std::numeric_limits<std::int64_t>::min()},
      {"ticks", std::int64_t{638400000000000000}},
      {"negative zero", -0.0F},
      {"smallest float", std::numeric_limits<float>::denorm_min()},
      {"nan", std::numeric_limits<float>::quiet_NaN()},
      {"one third", 1.0F / 3.0F},
      {"empty string", std::string()},
      {"chinese and a nul", std::string("关卡 \0 x", 10)},
      {"empty list", StringList{}},
      {"list keeps order and duplicates", StringList{"b", "a", "b", ""}},
  };
  SaveSandbox sandbox;
  for (const auto& [name, value] : cases) DataSerializer::Instance().SetData(name, value);
  ASSERT_TRUE(DataSerializer::Instance().Apply());
  // Reading through a reopened store makes the files the source, not the values cached by SetData.
  auto& fresh = sandbox.Reopen();
  for (const auto& [name, value] : cases) {
    auto read = fresh.GetData(name);
    ASSERT_TRUE(read) << name;
    // A plain == would fail for NaN, which never equals itself, and would let -0 come back as +0.
    EXPECT_TRUE(SameValue(*read, value)) << name;
    // A value loaded from disk counts as saved already, so reading alone gives Apply nothing to
    // write.
    EXPECT_TRUE(fresh.Entry(name)->Saved) << name;
  }
}

TEST(DataSerializerTest, ApplyWritesOnlyTheKeysThatChanged) {
  SaveSandbox sandbox;
  auto& store = DataSerializer::Instance();
  // The history is shared by the whole process: it is switched on and emptied first, so that
  // records of earlier tests do not count, and switched off again at the end.
  Engine::EventLog::SetKeepHistory(true);
  Engine::EventLog::ClearHistory();
  store.SetData("a", std::int32_t{1});
  store.SetData("b", std::int32_t{2});
  store.SetData("c", std::int32_t{3});
  store.Apply();
  // The keys were set in alphabetical order, so this list does not tell insertion order from
  // sorted order.
  EXPECT_EQ(WrittenKeys(), (std::vector<std::string>{"a", "b", "c"}));

  Engine::EventLog::ClearHistory();
  store.SetData("b", std::int32_t{20});
  // A read must not mark its key as changed, so "a" has to be absent from the next list.
  store.GetData("a");
  store.Apply();
  EXPECT_EQ(WrittenKeys(), (std::vector<std::string>{"b"}));

  Engine::EventLog::ClearHistory();
  store.Apply();
  EXPECT_TRUE(WrittenKeys().empty());
  Engine::EventLog::SetKeepHistory(false);
}

// Asking for the wrong kind throws, while a key that was never set gives the empty value of the
// kind asked for: 0 or an empty list. The SaveData facade turns the wrong kind into a default
// instead.
TEST(DataSerializerTest, TheKindOfAStoredValueIsChecked) {
  SaveSandbox sandbox;
  auto& store = DataSerializer::Instance();
  store.SetData("level", std::string("seven"));
  EXPECT_EQ(store.GetValue<std::string>("level"), "seven");
  EXPECT_THROW(store.GetValue<std::int32_t>("level"), SaveKindError);
  EXPECT_EQ(store.GetValue<std::int32_t>("never set"), 0);
  EXPECT_EQ(store.GetValue<StringList>("never set"), StringList{});
}

TEST(DataSerializerTest, OnlyTheSixKindsAreAccepted) {
  SaveSandbox sandbox;
  auto& store = DataSerializer::Instance();
  store.SetData("kept", std::any(std::int32_t{5}));
  struct Custom {};
  // 3.5 is a double, and only float is a saved kind, so it is refused rather than narrowed. The
  // last entry is an any that holds nothing.
  for (const std::any& refused : {std::any(3.5), std::any(Custom{}), std::any(std::vector<int>{1}), std::any()}) {
    try {
      store.SetData("kept", refused);
      // Reached only if SetData did not throw. It records the failure and lets the loop go on to
      // the other values.
      ADD_FAILURE() << "accepted a " << refused.type().name();
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "Argument object is not Serializable");
    }
  }
  // A refused value must leave the earlier one in place.
  EXPECT_EQ(store.GetValue<std::int32_t>("kept"), 5);

  // A string literal arrives in the any as a const char* and is stored as a string. 1 << 40 does
  // not fit in 32 bits, so it shows that the long kind keeps its width.
  const std::vector<std::pair<std::any, SaveValue>> accepted = {
      {std::any(true), true},
      {std::any(std::int32_t{-4}), std::int32_t{-4}},
      {std::any(std::int64_t{1} << 40), std::int64_t{1} << 40},
      {std::any(0.25F), 0.25F},
      {std::any(std::string("s")), std::string("s")},
      {std::any("literal"), std::string("literal")},
      {std::any(StringList{"x"}), StringList{"x"}}};
  for (const auto& [input, stored] : accepted) {
    // The same key takes a new kind on each pass, so a set replaces both the value and its kind.
    store.SetData("any", input);
    EXPECT_EQ(store.GetData("any"), stored) << input.type().name();
  }
}

TEST(DataSerializerTest, AFailedWriteIsLoggedKeptUnsavedAndRetried) {
  SaveSandbox sandbox;
  auto& store = DataSerializer::Instance();
  store.SetData("coin", std::int32_t{10});
  ASSERT_TRUE(store.Apply());
  // A directory where the temporary file goes makes the next write fail.
  const fs::path path = store.FilePath("coin");
  const fs::path blocker = path.string() + ".tmp";
  // The inner folder keeps the blocker from being empty, so a plain remove of that one path cannot
  // clear it away.
  fs::create_directories(blocker / "inside");

  store.SetData("coin", std::int32_t{99});
  store.SetData("level", std::int32_t{3});
  LogCapture log;
  // One failure makes the whole result false, but Apply still goes on to the remaining keys, as
  // the check on "level" shows.
  EXPECT_FALSE(store.Apply());
  EXPECT_TRUE(log.Contains("Filed to write file : filepath=" + path.string()));
  EXPECT_FALSE(store.Entry("coin")->Saved);
  EXPECT_TRUE(store.Entry("level")->Saved) << "one failed key kept the others from being written";
  // ReadFile goes to the disk and past the cache, which already holds 99. The old 10 survives
  // because the new value goes to the temporary file first.
  EXPECT_EQ(DataSerializer::ReadFile(path), SaveValue(std::int32_t{10})) << "the last good value was lost";

  fs::remove_all(blocker);
  // No new SetData is needed: "coin" stayed unsaved, so this Apply picks it up again.
  EXPECT_TRUE(store.Apply());
  EXPECT_TRUE(store.Entry("coin")->Saved);
  EXPECT_EQ(DataSerializer::ReadFile(path), SaveValue(std::int32_t{99}));
  // After a good write the temporary name must be free again.
  EXPECT_FALSE(fs::exists(blocker));
}

TEST(DataSerializerTest, DamagedFilesReadAsMissing) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  // The rows with bad flags carry a whole integer behind them, so the flags byte alone has to make
  // them fail. The long string claims 200 bytes and has one.
  const std::vector<Case> cases = {
      {"empty file", {}},
      {"flags only", {0}},
      {"unknown flag bits", {0x04, 2, 7, 0, 0, 0}},
      {"encrypted flag", {0x01, 2, 7, 0, 0, 0}},
      {"compressed flag", {0x02, 2, 7, 0, 0, 0}},
      {"unknown kind", {0, 99, 7, 0, 0, 0}},
      {"integer cut short", {0, 2, 7, 0}},
      {"trailing bytes", {0, 2, 7, 0, 0, 0, 1}},
      {"boolean not 0 or 1", {0, 1, 7}},
      {"string longer than the file", {0, 5, 200, 0, 0, 0, 'a'}},
      {"list count beyond the file", {0, 6, 255, 255, 255, 255}},
      {"list item cut short", {0, 6, 1, 0, 0, 0, 3, 0, 0, 0, 'a'}},
  };
  SaveSandbox sandbox;
  for (const auto& c : cases) {
    // Each case needs a reopened store, so that nothing remembered from the previous read of
    // "level" answers for this file.
    auto& store = sandbox.Reopen();
    WriteBytes(store.FilePath("level"), c.bytes);
    LogCapture log;
    EXPECT_EQ(store.GetData("level"), std::nullopt) << c.name;
    EXPECT_TRUE(log.Contains("cannot be read")) << c.name;
    // A failed read must not leave an entry behind that looks like a stored value.
    EXPECT_EQ(store.Entry("level"), nullptr) << c.name;
  }
}

TEST(DataSerializerTest, RemovedKeysLoseTheirFileOnApply) {
  SaveSandbox sandbox;
  auto& store = DataSerializer::Instance();
  store.SetData("a", true);
  store.SetData("b", false);
  store.Apply();
  store.RemoveData("a");
  // The file is still there at this point, so the store has to remember the removal and not load
  // the value again.
  EXPECT_EQ(store.GetData("a"), std::nullopt);
  EXPECT_TRUE(fs::exists(store.FilePath("a"))) << "removal waits for Apply";
  store.Apply();
  EXPECT_FALSE(fs::exists(store.FilePath("a")));
  EXPECT_EQ(store.Entry("a"), nullptr);

  auto& fresh = sandbox.Reopen();
  // With true the file goes at once, without Apply, and even though this store has not read "b"
  // yet.
  fresh.RemoveData("b", true);
  EXPECT_FALSE(fs::exists(fresh.FilePath("b")));

  fresh.SetData("c", std::int32_t{1}, true);
  // Clearing acts on the disk directly: no Apply follows before the folder is checked.
  fresh.ClearAllData();
  EXPECT_TRUE(fs::is_empty(sandbox.StoreDirectory()));
  EXPECT_FALSE(fresh.ExistsData("c"));
}

TEST(DataSerializerTest, OpeningTheStoreSweepsTemporaryFilesLeftByADeadProcess) {
  SaveSandbox sandbox;
  auto& store = DataSerializer::Instance();
  store.SetData("level", std::int32_t{4}, true);
  const fs::path stale = store.FilePath("level").string() + ".tmp";
  // The leftover is a value cut short. Taking it over in place of the real file would lose the 4
  // saved above.
  WriteBytes(stale, {0, 2, 9});
  auto& fresh = sandbox.Reopen();
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_EQ(fresh.GetData("level"), SaveValue(std::int32_t{4}));
}

}  // namespace
}  // namespace Velmora::Tests
