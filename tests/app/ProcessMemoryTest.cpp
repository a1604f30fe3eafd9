// The process's memory read from the kernel's status text: the resident set
// and its high-water mark in KiB, and 0 for a line that is missing or does
// not say kilobytes, so that a strange /proc never passes for a figure.
#include "app/ProcessMemory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::App {
namespace {

TEST(ProcessMemory, ReadsTheResidentSetAndItsPeakFromTheStatusText) {
  struct Case {
    const char* what;
    std::string status;
    long long resident;
    long long peak;
  };
  const std::vector<Case> cases = {
      {"a whole status file",
       "Name:\tvelmora\nVmPeak:\t  812345 kB\nVmSize:\t  800000 kB\nVmHWM:\t   56104 kB\nVmRSS:\t   55740 kB\n"
       "RssAnon:\t   20000 kB\nVmSwap:\t       0 kB\n",
       55740, 56104},
      {"the last line without its line break", "VmHWM:\t 9 kB\nVmRSS:\t 7 kB", 7, 9},
      {"spaces instead of a tab", "VmRSS:   120 kB\nVmHWM:   130 kB\n", 120, 130},
      {"no peak line", "VmRSS:\t 100 kB\n", 100, 100},
      {"a peak behind the resident count", "VmHWM:\t 101116 kB\nVmRSS:\t 101148 kB\n", 101148, 101148},
      {"an empty text", "", 0, 0},
      {"a longer name that starts the same", "VmRSSx:\t 5 kB\nVmRSS:\t 6 kB\nVmHWMy:\t 9 kB\n", 6, 6},
      {"a unit that is not kB", "VmRSS:\t 6 MB\nVmHWM:\t 7 kB\n", 0, 7},
      {"no number", "VmRSS:\t kB\nVmHWM:\t x kB\n", 0, 0},
      {"a negative number", "VmRSS:\t -5 kB\n", 0, 0},
      {"a number too large", "VmRSS:\t 99999999999999999999999 kB\n", 0, 0},
  };
  for (const Case& c : cases) {
    const ProcessMemory memory = ProcessMemory::Parse(c.status);
    EXPECT_EQ(memory.residentKiB, c.resident) << c.what;
    EXPECT_EQ(memory.peakKiB, c.peak) << c.what;
  }
}

TEST(ProcessMemory, ThisProcessHoldsWhatItTouchesAndThePeakKeepsItAfterItIsFreed) {
  const ProcessMemory before = ProcessMemory::Now();
  ASSERT_GT(before.residentKiB, 0);
  // 64 MiB written page by page is resident until it is freed, and counted in the peak after.
  constexpr std::size_t kBytes = 64U << 20U;
  std::vector<char> block(kBytes, 1);
  const ProcessMemory holding = ProcessMemory::Now();
  EXPECT_GE(holding.residentKiB, before.residentKiB + 60 * 1024) << static_cast<int>(block[kBytes / 2]);
  block = {};
  block.shrink_to_fit();
  // Freed, it is no longer resident, but the peak still counts it.
  const ProcessMemory after = ProcessMemory::Now();
  EXPECT_LE(after.residentKiB, holding.residentKiB - 60 * 1024);
  EXPECT_GE(after.peakKiB, before.residentKiB + 60 * 1024);
  EXPECT_GE(after.peakKiB, after.residentKiB);
}

}  // namespace
}  // namespace Velmora::App
