/*
 * Turns a saved value into a tagged run of bytes and back. Encode picks the branch for the type
 * the variant holds and appends through Writer; Decode reads the tag first, then pulls the
 * matching fields through Reader, which checks the remaining length before it reads. The two must
 * agree on tags, field order and widths, or files already written stop loading.
 */
#include "game/save/SaveValue.h"

#include <bit>
#include <cstring>

namespace Velmora {

namespace {

// Kind tags on disk. Never renumber: files of older builds carry them.
enum Tag : std::uint8_t { kBool = 1, kInt = 2, kLong = 3, kFloat = 4, kString = 5, kStringList = 6 };

// Appends to a growing buffer. Numbers are split by shifting, not by copying memory, so the bytes
// are the same on every processor: 0x01020304 is stored as 04 03 02 01.
class Writer {
 public:
  void Byte(std::uint8_t b) { m_bytes.push_back(b); }
  void U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void U64(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) Byte(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void Text(const std::string& s) {
    U32(static_cast<std::uint32_t>(s.size()));
    m_bytes.insert(m_bytes.end(), s.begin(), s.end());
  }
  // Moves the buffer out, so it is the last call on a writer.
  std::vector<std::uint8_t> Take() { return std::move(m_bytes); }

 private:
  std::vector<std::uint8_t> m_bytes;
};

// A cursor over bytes it does not own; they must outlive it. A number that does not fit returns
// false and leaves both the position and the output untouched, while a failed Text may already
// have moved past its length.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
  bool Byte(std::uint8_t& out) {
    if (m_at + 1 > m_bytes.size()) return false;
    out = m_bytes[m_at++];
    return true;
  }
  bool U32(std::uint32_t& out) {
    if (m_at + 4 > m_bytes.size()) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) out |= static_cast<std::uint32_t>(m_bytes[m_at++]) << (8 * i);
    return true;
  }
  bool U64(std::uint64_t& out) {
    if (m_at + 8 > m_bytes.size()) return false;
    out = 0;
    for (int i = 0; i < 8; ++i) out |= static_cast<std::uint64_t>(m_bytes[m_at++]) << (8 * i);
    return true;
  }
  bool Text(std::string& out) {
    std::uint32_t size = 0;
    // The size is compared with what is left instead of being added to the position, so a huge
    // damaged length cannot overflow the sum. The position never passes the end, so the
    // subtraction cannot wrap.
    if (!U32(size) || size > m_bytes.size() - m_at) return false;
    out.assign(reinterpret_cast<const char*>(m_bytes.data() + m_at), size);
    m_at += size;
    return true;
  }
  bool AtEnd() const { return m_at == m_bytes.size(); }
  size_t Remaining() const { return m_bytes.size() - m_at; }

 private:
  std::span<const std::uint8_t> m_bytes;
  size_t m_at = 0;
};

std::optional<SaveValue> Fail(std::string* error, const char* why) {
  if (error != nullptr) *error = why;
  return std::nullopt;
}

}  // namespace

// The cast holds only while SaveKind lists its kinds in the same order as the alternatives of
// SaveValue. The tags on disk are numbered separately, from 1.
SaveKind KindOf(const SaveValue& value) { return static_cast<SaveKind>(value.index()); }

const char* SaveKindName(SaveKind kind) {
  switch (kind) {
    case SaveKind::Bool:
      return "boolean";
    case SaveKind::Int:
      return "integer";
    case SaveKind::Long:
      return "64-bit integer";
    case SaveKind::Float:
      return "float";
    case SaveKind::String:
      return "string";
    case SaveKind::StringList:
      return "list of strings";
  }
  return "unknown";
}

nlohmann::json SaveValueToJson(const SaveValue& value) {
  return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

// The integer 5 becomes 02 05 00 00 00, and the string "en" becomes 05 02 00 00 00 65 6E. An empty
// list is its tag and a zero count.
std::vector<std::uint8_t> SavePayload::Encode(const SaveValue& value) {
  Writer w;
  std::visit(
      [&w](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) {
          w.Byte(kBool);
          w.Byte(v ? 1 : 0);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
          w.Byte(kInt);
          w.U32(static_cast<std::uint32_t>(v));
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          w.Byte(kLong);
          w.U64(static_cast<std::uint64_t>(v));
        } else if constexpr (std::is_same_v<T, float>) {
          w.Byte(kFloat);
          // The bit pattern is stored, not a rounded text form, so negative zero and fractions
          // come back exactly.
          w.U32(std::bit_cast<std::uint32_t>(v));
        } else if constexpr (std::is_same_v<T, std::string>) {
          w.Byte(kString);
          // The length counts bytes, not characters, and no terminator is written, so text with
          // zero bytes inside survives.
          w.Text(v);
        } else {
          w.Byte(kStringList);
          w.U32(static_cast<std::uint32_t>(v.size()));
          for (const auto& item : v) w.Text(item);
        }
      },
      value);
  return w.Take();
}

std::optional<SaveValue> SavePayload::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
  Reader r(bytes);
  std::uint8_t tag = 0;
  if (!r.Byte(tag)) return Fail(error, "the payload is empty");
  std::optional<SaveValue> value;
  switch (tag) {
    case kBool: {
      std::uint8_t b = 0;
      if (!r.Byte(b)) return Fail(error, "the boolean is cut short");
      // Encode writes only 0 or 1 here, so another byte means damage and is not taken as true.
      if (b > 1) return Fail(error, "the boolean is neither 0 nor 1");
      value = (b == 1);
      break;
    }
    case kInt: {
      std::uint32_t v = 0;
      if (!r.U32(v)) return Fail(error, "the integer is cut short");
      // The cast restores the sign, 0xFFFFFFFB giving -5, and also selects the 32-bit alternative:
      // an unsigned value would land in the 64-bit one.
      value = static_cast<std::int32_t>(v);
      break;
    }
    case kLong: {
      std::uint64_t v = 0;
      if (!r.U64(v)) return Fail(error, "the 64-bit integer is cut short");
      value = static_cast<std::int64_t>(v);
      break;
    }
    case kFloat: {
      std::uint32_t v = 0;
      if (!r.U32(v)) return Fail(error, "the float is cut short");
      value = std::bit_cast<float>(v);
      break;
    }
    case kString: {
      std::string s;
      if (!r.Text(s)) return Fail(error, "the string is cut short");
      value = std::move(s);
      break;
    }
    case kStringList: {
      std::uint32_t count = 0;
      if (!r.U32(count)) return Fail(error, "the list is cut short");
      // Every item takes at least its 4-byte length: a count beyond that is damage, not a list.
      if (count > r.Remaining() / 4) return Fail(error, "the list is cut short");
      StringList list;
      // The check above bounds this reservation by the payload's own size: with 8 bytes left, a
      // count of 3 has already been refused, so damage cannot ask for gigabytes.
      list.reserve(count);
      for (std::uint32_t i = 0; i < count; ++i) {
        std::string item;
        if (!r.Text(item)) return Fail(error, "the list is cut short");
        list.push_back(std::move(item));
      }
      value = std::move(list);
      break;
    }
    default:
      return Fail(error, "the payload names an unknown kind");
  }
  // Checked once for every kind: a value that decoded well is still refused if bytes follow it.
  if (!r.AtEnd()) return Fail(error, "the payload has bytes after its value");
  return value;
}

}  // namespace Velmora
