/*
 * Keeps one fault for the whole process: Inject replaces it, and TakeForWrite hands it to one
 * write after another until a limited count runs out. Parse only turns text such as "disk-full:3"
 * into a fault; it takes effect once it is passed to Inject.
 */
#include "game/save/SaveFaults.h"

#include <charconv>

#include "engine/core/Log.h"

namespace Velmora {

namespace {

SaveFault& Current() {
  static SaveFault fault;
  return fault;
}

// None is left out, so Parse rejects the text "none" even though Name can produce it.
constexpr SaveFaultKind kKinds[] = {SaveFaultKind::WriteFails, SaveFaultKind::DiskFull, SaveFaultKind::RenameFails};

}  // namespace

void SaveFaults::Inject(SaveFault fault) {
  // A count of 0 or less means no fault, so TakeForWrite starts from at least 1 and meets 0
  // exactly.
  if (fault.count && *fault.count <= 0) fault = SaveFault{};
  if (fault.kind == SaveFaultKind::None) fault.count.reset();
  Current() = fault;
  if (fault.kind != SaveFaultKind::None)
    Engine::Log::Warning("saved values: the fault '{}' is switched on for {}", Name(fault.kind),
                         fault.count ? std::to_string(*fault.count) + " write(s)" : std::string("every write"));
}

SaveFault SaveFaults::Active() { return Current(); }

SaveFaultKind SaveFaults::TakeForWrite() {
  SaveFault& fault = Current();
  // Copied before the countdown, because the last counted write clears the fault yet must still
  // meet it. With a count of 2, two calls return the kind and the third returns None.
  const SaveFaultKind kind = fault.kind;
  if (kind != SaveFaultKind::None && fault.count && --*fault.count == 0) fault = SaveFault{};
  return kind;
}

std::optional<SaveFault> SaveFaults::Parse(const std::string& text, std::string& error) {
  const auto colon = text.find(':');
  const std::string name = text.substr(0, colon);
  SaveFault fault;
  for (SaveFaultKind kind : kKinds)
    if (name == Name(kind)) fault.kind = kind;
  if (fault.kind == SaveFaultKind::None) {
    error = "a save fault is write, disk-full or rename (optionally :N for the next N writes), not '" + text + "'";
    return std::nullopt;
  }
  if (colon != std::string::npos) {
    const std::string count = text.substr(colon + 1);
    int n = 0;
    const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), n);
    // from_chars stops at the first character that is no digit, so the end check is what refuses
    // "3x".
    if (count.empty() || ec != std::errc() || end != count.data() + count.size() || n < 1) {
      error = "the number of failing writes after ':' must be a whole number of 1 or more, not '" + count + "'";
      return std::nullopt;
    }
    fault.count = n;
  }
  return fault;
}

const char* SaveFaults::Name(SaveFaultKind kind) {
  switch (kind) {
    case SaveFaultKind::None:
      return "none";
    case SaveFaultKind::WriteFails:
      return "write";
    case SaveFaultKind::DiskFull:
      return "disk-full";
    case SaveFaultKind::RenameFails:
      return "rename";
  }
  return "none";
}

}  // namespace Velmora
