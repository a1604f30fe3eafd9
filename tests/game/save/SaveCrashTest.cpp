// What a process that dies leaves on disk: values not yet applied are lost,
// and a writer killed at any moment leaves every key with a whole value it
// wrote (never a torn or missing file).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <random>

#include "game/save/DataSerializer.h"
#include "game/save/SaveData.h"
#include "tests/common/SaveSandbox.h"

namespace Velmora::Tests {
namespace {

// Runs `body` in a child process that ends by killing itself (or is killed);
// returns once the child is gone.
template <class Body>
void RunChild(Body body) {
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    body();
    ::raise(SIGKILL);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child was expected to die by a signal";
}

TEST(SaveCrashTest, AValueSetButNotAppliedIsLostWhenTheProcessDies) {
  struct Case {
    const char* name;
    bool applyFirst;
    int expectedLevel;
  };
  for (const Case& c : {Case{"never applied", false, 1}, Case{"applied, then changed", true, 5}}) {
    SaveSandbox sandbox;
    RunChild([&] {
      sandbox.Reopen();
      SaveData::SetLevel(5);
      if (c.applyFirst) SaveData::Apply();
      SaveData::SetLevel(9);
    });
    sandbox.Reopen();
    EXPECT_EQ(SaveData::Level(), c.expectedLevel) << c.name;
  }
}

// The values the writer gives each key in its i-th pass, and a check that a
// value read back is one of them.
constexpr int kListItems = 120;
const std::vector<std::string> kKeys = {"flag", "count", "ticks", "gauge", "name", "items"};

SaveValue ValueFor(const std::string& key, std::int64_t i) {
  if (key == "flag") return i % 2 == 0;
  if (key == "count") return static_cast<std::int32_t>(i);
  if (key == "ticks") return i * 1000003;
  if (key == "gauge") return static_cast<float>(i % 65536);
  if (key == "name") return "pass-" + std::to_string(i) + "-" + std::string(static_cast<size_t>(i % 700), 'x');
  StringList items;
  for (int j = 0; j < kListItems; ++j) items.push_back(std::to_string(i) + ":" + std::to_string(j));
  return items;
}

// The pass number the value belongs to, or -1 if no pass wrote it.
std::int64_t PassOf(const std::string& key, const SaveValue& value) {
  auto number = [](std::string_view text) -> std::int64_t {
    std::int64_t n = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() && end == text.data() + text.size() ? n : -1;
  };
  std::int64_t pass = -1;
  if (key == "flag" && std::holds_alternative<bool>(value)) return 0;
  if (key == "count" && std::holds_alternative<std::int32_t>(value)) pass = std::get<std::int32_t>(value);
  if (key == "ticks" && std::holds_alternative<std::int64_t>(value)) {
    const auto ticks = std::get<std::int64_t>(value);
    pass = ticks % 1000003 == 0 ? ticks / 1000003 : -1;
  }
  if (key == "gauge" && std::holds_alternative<float>(value)) {
    const float f = std::get<float>(value);
    return f >= 0.0F && f < 65536.0F && f == static_cast<float>(static_cast<int>(f)) ? 0 : -1;
  }
  if (key == "name" && std::holds_alternative<std::string>(value)) {
    const auto& s = std::get<std::string>(value);
    const auto dash = s.find('-', 5);
    if (s.rfind("pass-", 0) != 0 || dash == std::string::npos) return -1;
    pass = number(std::string_view(s).substr(5, dash - 5));
  }
  if (key == "items" && std::holds_alternative<StringList>(value)) {
    const auto& items = std::get<StringList>(value);
    if (items.size() != kListItems) return -1;
    pass = number(std::string_view(items[0]).substr(0, items[0].find(':')));
  }
  if (pass < 0 || ValueFor(key, pass) != value) return -1;
  return pass;
}

TEST(SaveCrashTest, AWriterKilledAtRandomMomentsNeverLeavesATornOrMissingFile) {
  SaveSandbox sandbox;
  std::random_device device;
  const unsigned seed = device();
  std::mt19937 random(seed);
  SCOPED_TRACE("seed " + std::to_string(seed));
  constexpr int kRounds = 40;
  int roundsKilledMidway = 0;
  for (int round = 0; round < kRounds; ++round) {
    int ready[2] = {-1, -1};
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(ready[0]);
      auto& store = sandbox.Reopen();
      for (std::int64_t i = round * 1000000LL;; ++i) {
        for (const auto& key : kKeys) store.SetData(key, ValueFor(key, i));
        store.Apply();
        if (i == round * 1000000LL) {
          const char byte = 1;
          [[maybe_unused]] auto n = ::write(ready[1], &byte, 1);
        }
      }
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the writer did not start";
    ::close(ready[0]);
    ::usleep(std::uniform_int_distribution<unsigned>(0, 15000)(random));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    std::set<std::int64_t> passes;
    for (const auto& key : kKeys) {
      std::string error;
      const auto value = DataSerializer::ReadFile(sandbox.Reopen().FilePath(key), &error);
      ASSERT_TRUE(value) << "round " << round << ", key " << key << ": " << error;
      const std::int64_t pass = PassOf(key, *value);
      ASSERT_GE(pass, 0) << "round " << round << ", key " << key << " holds a value no pass wrote";
      if (key != "flag" && key != "gauge") passes.insert(pass);
    }
    // Keys are written one after another, so a kill inside a pass leaves two passes side by side.
    ASSERT_LE(passes.size(), 2U) << "round " << round;
    if (passes.size() == 2) {
      ASSERT_EQ(*passes.rbegin() - *passes.begin(), 1) << "round " << round;
      ++roundsKilledMidway;
    }
  }
  RecordProperty("rounds_killed_inside_a_pass", roundsKilledMidway);
}

}  // namespace
}  // namespace Velmora::Tests
