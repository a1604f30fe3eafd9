/*
 * Replaces the global allocation operators so that each plain or array new passes through one
 * atomic counter, and a thread that has tracing on also has its call stack added to a shared
 * table. TraceAllocationSites must come first: it reads the output path once, warms the unwinder
 * and registers WriteSites to run at exit. From then on operator new calls Record, which groups
 * equal stacks, and WriteSites later sorts and prints the groups.
 */
#include "bench/common/AllocationCounter.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

std::atomic<std::uint64_t> g_allocations{0};

// The stack recorder keeps everything in fixed arrays, since it runs inside
// operator new and must not allocate itself.
constexpr int kDepth = 24;
constexpr std::size_t kSites = 4096;

// One distinct call stack with its totals; a count of 0 marks the slot as free.
struct Site {
  std::array<void*, kDepth> frames{};
  int depth = 0;
  std::uint64_t count = 0;
  std::uint64_t bytes = 0;
};

struct SiteTable {
  std::array<Site, kSites> sites{};
  std::uint64_t dropped = 0;
  const char* file = nullptr;
  bool ready = false;
};

// Built in malloc memory, so making the table does not go through the operator new that may be
// asking for it. It is never destroyed, so the exit handler can still read it.
SiteTable& Table() {
  static SiteTable* table = [] {
    void* memory = std::malloc(sizeof(SiteTable));
    return new (memory) SiteTable();
  }();
  return *table;
}

thread_local bool t_tracing = false;
// Set while Record runs, so an allocation made by the recorder is counted but does not start
// another recording.
thread_local bool t_inside = false;

std::uint64_t Hash(void* const* frames, int depth) {
  std::uint64_t hash = 1469598103934665603ULL;
  for (int i = 0; i < depth; ++i) {
    hash ^= reinterpret_cast<std::uintptr_t>(frames[i]);
    hash *= 1099511628211ULL;
  }
  return hash;
}

// Not inlined, so that the stack always starts with this frame and operator new's.
[[gnu::noinline]] void Record(std::size_t size) {
  SiteTable& table = Table();
  std::array<void*, kDepth> frames{};
  const int depth = backtrace(frames.data(), kDepth);
  std::size_t slot = Hash(frames.data(), depth) % kSites;
  // Linear probing with wrap-around: if slot 4095 holds another stack, slot 0 is tried next. Slots
  // are never freed, so reaching a free one proves that this stack is new.
  for (std::size_t probe = 0; probe < kSites; ++probe, slot = (slot + 1) % kSites) {
    Site& site = table.sites[slot];
    if (site.count == 0) {
      site.frames = frames;
      site.depth = depth;
    } else if (site.depth != depth || !std::equal(frames.begin(), frames.begin() + depth, site.frames.begin())) {
      continue;
    }
    ++site.count;
    site.bytes += size;
    return;
  }
  ++table.dropped;
}

void WriteSites() {
  SiteTable& table = Table();
  std::FILE* out = std::fopen(table.file, "w");
  if (out == nullptr) return;
  Dl_info self{};
  dladdr(reinterpret_cast<void*>(&WriteSites), &self);
  const auto base = reinterpret_cast<std::uintptr_t>(self.dli_fbase);
  std::array<Site*, kSites> order{};
  std::size_t used = 0;
  for (Site& site : table.sites)
    if (site.count > 0) order[used++] = &site;
  std::sort(order.begin(), order.begin() + used, [](const Site* a, const Site* b) { return a->count > b->count; });
  std::fprintf(out, "# allocations bytes | return addresses (bench binary offsets; @name in a shared library)\n");
  for (std::size_t i = 0; i < used; ++i) {
    const Site& site = *order[i];
    std::fprintf(out, "%llu %llu |", static_cast<unsigned long long>(site.count),
                 static_cast<unsigned long long>(site.bytes));
    // The first frames are the recorder's and operator new's own.
    for (int f = 2; f < site.depth; ++f) {
      Dl_info info{};
      const auto address = reinterpret_cast<std::uintptr_t>(site.frames[static_cast<std::size_t>(f)]);
      const bool inBench =
          dladdr(site.frames[static_cast<std::size_t>(f)], &info) != 0 && info.dli_fbase == self.dli_fbase;
      // A return address points just past its call, so 1 is taken off to land inside the call and
      // resolve to its line.
      if (inBench)
        std::fprintf(out, " 0x%llx", static_cast<unsigned long long>(address - 1 - base));
      else  // a shared library's frame: its exported name, if it has one
        std::fprintf(out, " @%s", info.dli_sname != nullptr ? info.dli_sname : "?");
    }
    std::fprintf(out, "\n");
  }
  if (table.dropped > 0)
    std::fprintf(out, "# %llu allocations not recorded (table full)\n", static_cast<unsigned long long>(table.dropped));
  std::fclose(out);
}

}  // namespace

std::uint64_t Velmora::Bench::AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

void Velmora::Bench::TraceAllocationSites(bool on) {
  SiteTable& table = Table();
  // Runs once per process; without a path, tracing stays off for good.
  if (!table.ready) {
    table.ready = true;
    table.file = std::getenv("VELMORA_ALLOC_SITES");
    if (table.file == nullptr) return;
    // The unwinder loads itself (and allocates) on its first use: do that here.
    std::array<void*, 4> warm{};
    backtrace(warm.data(), 4);
    std::atexit(WriteSites);
  }
  t_tracing = on && table.file != nullptr;
}

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (t_tracing && !t_inside) {
    t_inside = true;
    Record(size);
    t_inside = false;
  }
  // A request for zero bytes still gets a unique non-null pointer, since malloc(0) may return null
  // and would look like a failure.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
