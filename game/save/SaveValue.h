// One saved value: one of the six kinds the file store keeps (boolean, 32-bit
// and 64-bit integer, float, string, list of strings), and the binary payload
// that records the kind and gives the value back exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace Velmora {

using StringList = std::vector<std::string>;
using SaveValue = std::variant<bool, std::int32_t, std::int64_t, float, std::string, StringList>;

enum class SaveKind { Bool, Int, Long, Float, String, StringList };

SaveKind KindOf(const SaveValue& value);
const char* SaveKindName(SaveKind kind);

template <class T>
constexpr SaveKind KindFor() {
  if constexpr (std::is_same_v<T, bool>)
    return SaveKind::Bool;
  else if constexpr (std::is_same_v<T, std::int32_t>)
    return SaveKind::Int;
  else if constexpr (std::is_same_v<T, std::int64_t>)
    return SaveKind::Long;
  else if constexpr (std::is_same_v<T, float>)
    return SaveKind::Float;
  else if constexpr (std::is_same_v<T, std::string>)
    return SaveKind::String;
  else {
    static_assert(std::is_same_v<T, StringList>, "not a saved kind");
    return SaveKind::StringList;
  }
}

// The value as JSON, for the event log and the save inspector.
nlohmann::json SaveValueToJson(const SaveValue& value);

namespace SavePayload {
// Kind tag, then the value in little-endian order; strings carry their length.
std::vector<std::uint8_t> Encode(const SaveValue& value);
// The value, or nullopt with the reason in `error` when the bytes are not one
// whole encoded value (unknown kind, truncated, trailing bytes).
std::optional<SaveValue> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
}  // namespace SavePayload

}  // namespace Velmora
