// The example script of the automation page runs as the page says, from the save it names.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/common/ChildProcess.h"
#include "tests/common/TempDir.h"

namespace Velmora::Tests {
namespace {

std::string DocumentedExample() {
  std::ifstream file(VELMORA_TEST_FIXTURES "/../../docs/automation.md");
  const std::string page{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const auto start = page.find("```json\n", page.find("A script is JSON"));
  if (start == std::string::npos) return "";
  const auto end = page.find("```", start + 8);
  return page.substr(start + 8, end - start - 8);
}

TEST(DocumentedScriptTest, TheExamplePassesOnAReturningPlayersSave) {
  TempDir dir("velmora-documented-script");
  const std::string script = DocumentedExample();
  ASSERT_FALSE(script.empty());
  std::ofstream(dir / "example.json") << script;
  const std::string data = dir / "returning";
  ASSERT_EQ(RunVelmora({"--headless", "--frames", "1", "--data-dir", data}).exitCode, 0);
  ASSERT_EQ(RunVelmora({"save", "set", "level", "2", "--data-dir", data}).exitCode, 0);
  // In its own folder, since the script's last step dumps the tree to a file named relative to it.
  const ChildResult run =
      RunChild("/bin/sh", {"-c", "cd " + ShellQuote(dir.Path().string()) + " && exec " + ShellQuote(VELMORA_BINARY) +
                                     " --headless --script example.json --data-dir " + ShellQuote(data)});
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("script passed: 13 steps"), std::string::npos) << run.out << run.err;
  std::ifstream tree(dir / "tree.json");
  EXPECT_TRUE(tree.good()) << "the dump step wrote no tree";
}

}  // namespace
}  // namespace Velmora::Tests
