// Counts the heap allocations of this process (the bench binary replaces the
// global operator new to count them), so a benchmark can show that a steady
// step allocates nothing.
#pragma once

#include <cstdint>

namespace Velmora::Bench {

// Allocations since the process started.
std::uint64_t AllocationCount();

}  // namespace Velmora::Bench
