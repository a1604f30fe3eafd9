// What a cut-scene marker reaches: every active behaviour on the marker
// track's object that implements IMarkerReceiver is told the marker's name
// (its notification id, "ModelAnimationMarker") and its data, once each time
// the playhead passes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Fields.h"

namespace Velmora::Engine {

class IMarkerReceiver {
 public:
  virtual ~IMarkerReceiver() = default;
  virtual void OnMarker(std::string_view name, const Json& data) = 0;
};

// Reads a marker's data into a described struct; nullopt (with the problems
// logged, naming the marker) when the data does not fit it.
template <class T>
requires Described<T> std::optional<T> ReadMarkerData(std::string_view markerName, const Json& data) {
  LoadReport report;
  ReadContext ctx("marker '" + std::string(markerName) + "'", report);
  T value{};
  Fields<T>::Of().ReadObject(value, data.is_null() ? Json::object() : data, ctx);
  if (!report.Ok()) {
    report.LogAll();
    return std::nullopt;
  }
  return value;
}

}  // namespace Velmora::Engine
