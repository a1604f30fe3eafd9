/*
 * Keeps each saved value in a map and mirrors it to a file named after the key's digest. Reads go
 * from the map to the file and, on first load, through one process-wide check that may correct the
 * value. Setting and removing only mark the map entry; Apply later turns the marks into a durable
 * write or a deletion. Every write goes through a temporary file, a flush, a rename and then a
 * flush of the folder, in that order. The current store sits in a single slot that Instance fills
 * on demand and Open replaces.
 */
#include "game/save/DataSerializer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/Sha256.h"
#include "engine/core/World.h"
#include "game/save/SaveFaults.h"

namespace Velmora {

using Engine::Log;
namespace fs = std::filesystem;

namespace {

std::unique_ptr<DataSerializer>& Slot() {
  static std::unique_ptr<DataSerializer> instance;
  return instance;
}

// Goes up in both Instance and Open, so code that kept something from a store can tell by the
// number that the store was replaced.
std::uint64_t g_openCount = 0;

std::string ErrnoText(int error) { return std::strerror(error); }

// A local static exists from the first call on, so the check can be installed while other files'
// globals are still being set up.
DataSerializer::ReadCheck& TheReadCheck() {
  static DataSerializer::ReadCheck check;
  return check;
}

// A write that meets an injected fault stops half way through the image, as a
// failing or full disk would leave it.
ssize_t WriteSome(int fd, const std::uint8_t* data, size_t size, size_t written, size_t total, SaveFaultKind fault) {
  if (fault != SaveFaultKind::WriteFails && fault != SaveFaultKind::DiskFull) return ::write(fd, data, size);
  // With a 9-byte image half is 4: the first call writes at most 4 bytes, and once 4 are written
  // the next call fails with the errno of the fault.
  const size_t half = total / 2;
  if (written < half) return ::write(fd, data, std::min(size, half - written));
  errno = fault == SaveFaultKind::DiskFull ? ENOSPC : EIO;
  return -1;
}

// Writes the whole buffer to a new file and flushes it to the disk before closing.
bool WriteDurably(const fs::path& path, const std::vector<std::uint8_t>& image, SaveFaultKind fault,
                  std::string& error) {
  // O_TRUNC drops the contents of an older temporary file, so a shorter image cannot end with
  // stale bytes.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + path.string() + ": " + ErrnoText(errno);
    return false;
  }
  size_t written = 0;
  // write may take fewer bytes than it is given, so the loop goes on from the count reached so
  // far.
  while (written < image.size()) {
    const ssize_t n = WriteSome(fd, image.data() + written, image.size() - written, written, image.size(), fault);
    // A signal arrived before anything was written; the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    // Zero counts as failure too, or the loop would never end.
    if (n <= 0) {
      error = "cannot write " + path.string() + ": " + ErrnoText(errno);
      ::close(fd);
      return false;
    }
    written += static_cast<size_t>(n);
  }
  // The flush has to come before the caller's rename. Otherwise a power cut could leave the final
  // name pointing at contents that never reached the disk.
  if (::fsync(fd) != 0) {
    error = "cannot flush " + path.string() + ": " + ErrnoText(errno);
    ::close(fd);
    return false;
  }
  // Some file systems report a failed write only on close, so its result decides as well.
  if (::close(fd) != 0) {
    error = "cannot close " + path.string() + ": " + ErrnoText(errno);
    return false;
  }
  return true;
}

// Makes a rename inside the directory durable too.
void SyncDirectory(const fs::path& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Without the folder flush the rename has still taken place; only its survival of a power cut is
  // less certain.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

// Without a current world the store opens in the working folder. The reference holds until Open
// replaces the store.
DataSerializer& DataSerializer::Instance() {
  auto& slot = Slot();
  if (!slot) {
    Engine::World* world = Engine::World::CurrentOrNull();
    slot = std::make_unique<DataSerializer>(world != nullptr ? world->GetApplication().DataDirectory() : ".");
    ++g_openCount;
  }
  return *slot;
}

bool DataSerializer::IsOpen() { return Slot() != nullptr; }
std::uint64_t DataSerializer::OpenCount() { return g_openCount; }

DataSerializer& DataSerializer::Open(const fs::path& dataDirectory) {
  // The old store is destroyed here: its unapplied changes are dropped, and references to it or
  // pointers from its Find become invalid.
  Slot() = std::make_unique<DataSerializer>(dataDirectory);
  ++g_openCount;
  return *Slot();
}

DataSerializer::DataSerializer(const fs::path& dataDirectory) : m_directory(dataDirectory / DirectoryName) {
  std::error_code ec;
  fs::create_directories(m_directory, ec);
  if (ec) {
    // The store stays usable from memory; a later write to the absent folder fails and is logged
    // there.
    Log::Error("cannot create the save folder {}: {}", m_directory.string(), ec.message());
    return;
  }
  // A temporary file left by a process that died before its rename holds
  // nothing the store needs: the key's own file is still the last good value.
  for (auto it = fs::directory_iterator(m_directory, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    // Key files are named by bare hexadecimal digits and have no extension, so this matches no
    // saved value.
    if (it->path().extension() == ".tmp") {
      std::error_code removeError;
      fs::remove(it->path(), removeError);
    }
  }
}

std::string DataSerializer::KeyDigest(const std::string& key) { return Engine::Sha256Hex(key); }

fs::path DataSerializer::FilePath(const std::string& key) const { return m_directory / KeyDigest(key); }

// Marks the entry as changed even when the value is the same, and clears a pending removal, so a
// key set after RemoveData is written instead of deleted.
void DataSerializer::SetData(const std::string& key, SaveValue value, bool withApply) {
  auto& entry = m_cache[key];
  entry.Data = std::move(value);
  entry.Saved = false;
  entry.Disabled = false;
  if (withApply) Apply(key);
}

// any_cast matches exact types and converts nothing, so a double or a short is refused. long long
// has its own branch because std::int64_t is long on 64-bit Linux, which makes them different
// types.
void DataSerializer::SetAny(const std::string& key, const std::any& value, bool withApply) {
  std::optional<SaveValue> accepted;
  if (const auto* b = std::any_cast<bool>(&value))
    accepted = *b;
  else if (const auto* i = std::any_cast<std::int32_t>(&value))
    accepted = *i;
  else if (const auto* l = std::any_cast<std::int64_t>(&value))
    accepted = *l;
  else if (const auto* ll = std::any_cast<long long>(&value))
    accepted = static_cast<std::int64_t>(*ll);
  else if (const auto* f = std::any_cast<float>(&value))
    accepted = *f;
  else if (const auto* s = std::any_cast<std::string>(&value))
    accepted = *s;
  else if (const auto* c = std::any_cast<const char*>(&value))
    accepted = std::string(*c);
  else if (const auto* list = std::any_cast<StringList>(&value))
    accepted = *list;
  // Thrown before SetData runs, so neither the cache nor the file has changed.
  if (!accepted) throw std::invalid_argument("Argument object is not Serializable");
  SetData(key, std::move(*accepted), withApply);
}

std::optional<SaveValue> DataSerializer::GetData(const std::string& key) {
  if (const SaveValue* value = Find(key)) return *value;
  return std::nullopt;
}

void DataSerializer::SetReadCheck(ReadCheck check) { TheReadCheck() = std::move(check); }

// Only a successful read is cached. A missing or unreadable file is looked at again on each call,
// until a value is set for the key.
const SaveValue* DataSerializer::Find(const std::string& key) {
  if (auto it = m_cache.find(key); it != m_cache.end()) {
    // The file may still be on disk until Apply, so a removed key must stop here and not fall
    // through to the read.
    if (it->second.Disabled) return nullptr;
    return &it->second.Data;
  }
  const fs::path path = FilePath(key);
  std::error_code ec;
  if (!fs::exists(path, ec)) return nullptr;
  std::string error;
  auto value = ReadFile(path, &error);
  if (!value) {
    // Once per key and store: a key read every frame does not fill the log.
    if (m_unreadable.insert(key).second)
      Log::Warning("saved value '{}' in {} cannot be read ({}); it reads as its default", key, path.string(), error);
    return nullptr;
  }
  // Starts as saved because it equals the file; a correction below takes that back.
  CacheData entry{std::move(*value), true, false};
  if (const ReadCheck& check = TheReadCheck()) {
    std::string why;
    if (auto corrected = check(key, entry.Data, why)) {
      Log::Warning("saved value '{}' {}", key, why);
      entry.Data = std::move(*corrected);
      entry.Saved = false;  // the next Apply writes the value the game holds
    }
  }
  // Map nodes do not move when other keys are added, so the address stays good until this entry is
  // erased or the cache is cleared.
  return &(m_cache[key] = std::move(entry)).Data;
}

bool DataSerializer::ExistsData(const std::string& key) const {
  // A value that was set but not applied has no file yet, so the cache is asked first. The file
  // test below does not check that the contents can be decoded.
  if (m_cache.contains(key)) return true;
  std::error_code ec;
  return fs::exists(FilePath(key), ec);
}

bool DataSerializer::Apply(const std::string& key) {
  bool renamed = false;
  const bool ok = ApplyOne(key, renamed);
  if (renamed) SyncDirectory(m_directory);
  return ok;
}

bool DataSerializer::Apply() {
  bool ok = true;
  bool renamed = false;
  // CachedKeys returns a copy because ApplyOne may erase entries from the map. ApplyOne stands
  // left of && so that one failure does not skip the remaining keys.
  for (const auto& key : CachedKeys()) ok = ApplyOne(key, renamed) && ok;
  // One flush of the folder makes every rename of the pass durable.
  if (renamed) SyncDirectory(m_directory);
  return ok;
}

// Brings one key's file in line with its entry and leaves the folder flush to the caller. A key
// that is not cached or is already saved counts as success without touching the disk.
bool DataSerializer::ApplyOne(const std::string& key, bool& renamed) {
  auto it = m_cache.find(key);
  if (it == m_cache.end() || it->second.Saved) return true;
  if (it->second.Disabled) {
    DeleteFile(key);
    m_cache.erase(it);
    // A deletion changes the folder just as a rename does, so it asks for the same flush.
    renamed = true;
    return true;
  }
  // Saved stays false on failure, which is what makes the next Apply try again.
  if (!WriteFile(key, it->second.Data)) return false;
  it->second.Saved = true;
  renamed = true;
  return true;
}

void DataSerializer::RemoveData(const std::string& key, bool withApply) {
  auto it = m_cache.find(key);
  // Apply sees only cached keys, so a key never read needs an entry to carry the removal. Its
  // value of false is a filler that Find does not hand out while Disabled is set.
  if (it == m_cache.end()) it = m_cache.emplace(key, CacheData{false, false, true}).first;
  it->second.Disabled = true;
  it->second.Saved = false;
  if (withApply) Apply(key);
}

// Works at once, without Apply. Emptying the cache also keeps a later Apply from writing the old
// values back.
void DataSerializer::ClearAllData() {
  std::error_code ec;
  for (auto it = fs::directory_iterator(m_directory, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code removeError;
    fs::remove_all(it->path(), removeError);
  }
  m_cache.clear();
}

void DataSerializer::PreLoad(const std::vector<std::string>& keys) {
  // The result is dropped; the call is made for the cache entry it leaves behind.
  for (const auto& key : keys) GetData(key);
}

// Unlike Find, this never reads the file and also returns entries waiting for removal.
const CacheData* DataSerializer::Entry(const std::string& key) const {
  auto it = m_cache.find(key);
  return it == m_cache.end() ? nullptr : &it->second;
}

std::vector<std::string> DataSerializer::CachedKeys() const {
  std::vector<std::string> keys;
  keys.reserve(m_cache.size());
  for (const auto& [key, entry] : m_cache) keys.push_back(key);
  return keys;
}

std::vector<std::uint8_t> DataSerializer::FileImage(const SaveValue& value) {
  // The leading zero is the flags byte that ReadFile expects, so a 5-byte payload makes a 6-byte
  // file.
  std::vector<std::uint8_t> image{0};
  const auto payload = SavePayload::Encode(value);
  image.insert(image.end(), payload.begin(), payload.end());
  return image;
}

std::optional<SaveValue> DataSerializer::ReadFile(const fs::path& path, std::string* error) {
  const auto fail = [error](std::string why) -> std::optional<SaveValue> {
    if (error != nullptr) *error = std::move(why);
    return std::nullopt;
  };
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  // A missing file can set ec as well, so it is tested first to get its own reason.
  if (status.type() == fs::file_type::not_found) return fail("the file cannot be opened");
  if (ec) return fail("the file cannot be read: " + ec.message());
  if (status.type() == fs::file_type::directory) return fail("it is a folder, not a file");
  // Opening a pipe, for example, could block until a writer appears, so special files are turned
  // away before the open.
  if (status.type() != fs::file_type::regular) return fail("it is not a regular file");
  // Whatever the disk does while it is read, the answer is a reason, never an exception.
  std::vector<std::uint8_t> bytes;
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("the file cannot be opened");
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return fail("the file cannot be read");
  } catch (const std::exception& e) {
    return fail(std::string("the file cannot be read: ") + e.what());
  }
  // The flags test below needs at least one byte.
  if (bytes.empty()) {
    if (error != nullptr) *error = "the file is empty";
    return std::nullopt;
  }
  // A flags byte of 3 has only the two known bits and is reported as encrypted or compressed; 4
  // leaves a bit after masking and is reported as unknown.
  if (bytes[0] != 0) {
    if (error != nullptr)
      *error = (bytes[0] & ~(FlagEncrypted | FlagCompressed)) != 0 ? "the flags byte has unknown bits"
                                                                   : "the value is encrypted or compressed";
    return std::nullopt;
  }
  return SavePayload::Decode(std::span(bytes).subspan(1), error);
}

bool DataSerializer::WriteFile(const std::string& key, const SaveValue& value) {
  const fs::path path = FilePath(key);
  fs::path temporary = path;
  // The temporary file lies in the same folder, hence on the same file system, which rename needs
  // to replace the old file in one step.
  temporary += ".tmp";
  std::string error;
  // Taken once per write, so that the write stage and the rename stage act on the same fault.
  const SaveFaultKind fault = SaveFaults::TakeForWrite();
  bool ok = WriteDurably(temporary, FileImage(value), fault, error);
  // One step from the old value to the new: there is never a moment without a file.
  if (ok && fault == SaveFaultKind::RenameFails) {
    error = "cannot rename " + temporary.string() + " to " + path.string() + ": " + ErrnoText(EACCES);
    ok = false;
  } else if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    error = "cannot rename " + temporary.string() + " to " + path.string() + ": " + ErrnoText(errno);
    ok = false;
  }
  std::error_code ec;
  // After a successful rename the temporary name is gone; this clears up after a failed one.
  if (fs::exists(temporary, ec)) fs::remove(temporary, ec);
  if (!ok) {
    Log::Error("Filed to write file : filepath={}", path.string());
    Log::Error("{}", error);
  }
  Engine::EventLog::Record("save", {{"op", "write"}, {"key", key}, {"value", SaveValueToJson(value)}, {"ok", ok}});
  return ok;
}

void DataSerializer::DeleteFile(const std::string& key) {
  std::error_code ec;
  // Removing a file that does not exist is no error, so a key that was never written deletes
  // cleanly.
  fs::remove(FilePath(key), ec);
  if (ec) Log::Error("cannot delete the saved value '{}': {}", key, ec.message());
  Engine::EventLog::Record("save", {{"op", "delete"}, {"key", key}, {"ok", !ec}});
}

}  // namespace Velmora
