// The memory this process holds, as the kernel counts it in /proc/self/status:
// the resident set now (VmRSS) and the most it has held since it started (VmHWM).
#pragma once

#include <string_view>

namespace Velmora::App {

struct ProcessMemory {
  long long residentKiB = 0;  // 0 when the kernel did not say
  long long peakKiB = 0;

  // The two figures of a status file's text; a missing or unreadable line gives 0 (the peak is at
  // least the resident figure).
  static ProcessMemory Parse(std::string_view status);
  // This process's figures now (0 and 0 where /proc is not there).
  static ProcessMemory Now();
};

}  // namespace Velmora::App
