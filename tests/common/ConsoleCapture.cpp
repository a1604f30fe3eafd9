// Keeps what tests write to standard error (the log's warnings and errors that many tests
// provoke on purpose) out of the test output: each test's lines are held and printed only
// when the test fails, after its failure. VELMORA_TEST_LOG=1 lets them through as they come.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

namespace Velmora::Tests {
namespace {

class ConsoleCapture : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override {
    m_held.str("");
    m_held.clear();
    m_original = std::cerr.rdbuf(m_held.rdbuf());
  }

  void OnTestEnd(const testing::TestInfo& info) override {
    if (m_original == nullptr) return;
    std::cerr.rdbuf(m_original);
    m_original = nullptr;
    const std::string held = m_held.str();
    if (info.result() != nullptr && info.result()->Failed() && !held.empty()) {
      std::cerr << "standard error of " << info.test_suite_name() << "." << info.name() << ":\n" << held;
      if (held.back() != '\n') std::cerr << "\n";
    }
  }

 private:
  std::ostringstream m_held;
  std::streambuf* m_original = nullptr;
};

bool Install() {
  const char* through = std::getenv("VELMORA_TEST_LOG");
  if (through != nullptr && std::string(through) == "1") return false;
  testing::UnitTest::GetInstance()->listeners().Append(new ConsoleCapture);  // owned by GoogleTest
  return true;
}

const bool kInstalled = Install();

}  // namespace
}  // namespace Velmora::Tests
