// Where a stand-in's calls are written: each call is one JSON object with
// "op" and its arguments (and the answer of a query).
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "engine/core/Clock.h"

namespace Velmora::Platform {

using CallSink = std::function<void(nlohmann::json call)>;

// Writes every call to the engine's event log as a record of `type` ("sdk", "bridge", "notification").
CallSink EventLogSink(std::string type);

// "2024-05-01T08:30:00Z".
std::string UtcText(Engine::Clock::TimePoint time);

}  // namespace Velmora::Platform
