// Counts the heap allocations of this process (the bench binary replaces the
// global operator new to count them), so a benchmark can show that a steady
// step allocates nothing.
//
// It can also tell where they come from: with VELMORA_ALLOC_SITES=FILE set, a
// benchmark that calls TraceAllocationSites(true) around its steady steps has
// the call stack of every allocation made meanwhile counted, and the stacks
// are written to FILE when the process ends, most frequent first, as return
// addresses relative to the bench binary (tools/alloc_sites.sh turns them into
// function names and lines).
#pragma once

#include <cstdint>

namespace Velmora::Bench {

// Allocations since the process started.
std::uint64_t AllocationCount();

// Starts or stops recording the call stacks of this thread's allocations
// (nothing is recorded unless VELMORA_ALLOC_SITES names a file).
void TraceAllocationSites(bool on);

}  // namespace Velmora::Bench
