// Faults of the file store switched on by hand: a write that fails, a disk
// that fills up in the middle of a file, a rename that is refused. Tests and
// testers (velmora --save-fault) use them to watch the game carry on with its
// cached values, log the failure, and write again at the next checkpoint,
// while the files already on disk stay as they were.
//
// A fault is met by the store's key writes, one write per key: either every
// write from now on, or only the next N (after which the disk "recovers").
#pragma once

#include <optional>
#include <string>

namespace Velmora {

enum class SaveFaultKind {
  None,
  WriteFails,   // the temporary file's write stops half way with an I/O error
  DiskFull,     // the temporary file's write stops half way: no space left
  RenameFails,  // the temporary file is whole, but it cannot replace the key's file
};

struct SaveFault {
  SaveFaultKind kind = SaveFaultKind::None;
  std::optional<int> count;  // writes that meet it; none: every write until cleared
};

class SaveFaults {
 public:
  static void Inject(SaveFault fault);
  static void Inject(SaveFaultKind kind, std::optional<int> count = std::nullopt) { Inject(SaveFault{kind, count}); }
  static void Clear() { Inject(SaveFault{}); }
  // The fault still waiting for writes (kind None when the store is healthy).
  static SaveFault Active();
  // For the store, once per key write: the fault this write meets, counted down.
  static SaveFaultKind TakeForWrite();

  // "write", "disk-full" or "rename", optionally followed by ":N" (N writes, N >= 1);
  // nullopt with `error` set for anything else.
  static std::optional<SaveFault> Parse(const std::string& text, std::string& error);
  static const char* Name(SaveFaultKind kind);
};

}  // namespace Velmora
